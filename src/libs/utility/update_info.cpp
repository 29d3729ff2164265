/*
 * Turns an UpdateInfo into hexadecimal text and back. Both directions take the common fields from
 * withCommonFields, so their order cannot differ; the fields of later versions follow by hand in
 * toHex and fromHex and must be kept in step there.
 */
#include "libs/utility/update_info.h"

#include "libs/utility/streams.h"

namespace {

/// Hands the fields that every version has to `function`, in their order on the stream.
template <class Info, class Function>
auto withCommonFields(Info& info, Function function)
{
    // This order is the format itself: moving a field breaks every reader of the text.
    return function(info.version, info.vendor, info.machineAddress, info.installationId, info.userName, info.hostName,
                    info.systemDescription, info.majorVersion, info.minorVersion, info.patchVersion, info.kindCode,
                    info.languageCode, info.fixedCode, info.optionFlag, info.fixedFlag, info.automaticCheck);
}

} // namespace

QDataStream& operator<<(QDataStream& stream, const VersionNumber& version)
{
    return stream << version.first << version.second << version.third;
}

QDataStream& operator>>(QDataStream& stream, VersionNumber& version)
{
    return stream >> version.first >> version.second >> version.third;
}

QByteArray UpdateInfo::toHex() const
{
    const QByteArray common = withCommonFields(*this, [](const auto&... fields) { return serialized(fields...); });
    return (common + serialized(Descending{pluginVersions}, extraMarker, extraVersions, extraValueA, extraValueB))
        .toHex();
}

UpdateInfo UpdateInfo::fromHex(const QByteArray& text)
{
    UpdateInfo info;
    LumDataStream stream(QByteArray::fromHex(text));
    // Reads past the end give zeros and empty values, so a short text needs no check here.
    withCommonFields(info, [&](auto&... fields) { (stream >> ... >> fields); });
    // The cast makes a negative version count as a high one: -1 becomes 65535 and has all the
    // fields.
    if (quint16(info.version) >= 2)
        stream >> info.pluginVersions;
    if (quint16(info.version) >= 3)
        stream >> info.extraMarker;
    if (info.extraMarker != 1)
        return info;

    // The count is not trusted with an allocation.
    quint32 count = 0;
    // Ends at the count or at the end of the data, whichever comes first.
    for (stream >> count; count > 0 && !stream.atEnd(); --count)
        stream >> info.extraVersions.emplace_back();
    stream >> info.extraValueA >> info.extraValueB;
    return info;
}

qint8 UpdateInfo::codeOfLanguage(const QString& key)
{
    static const QStringList keys = {"chinese",  "czech",  "german", "french",  "italian",
                                     "japanese", "korean", "polish", "spanish", "traditional_chinese"};
    // A missing key has index -1 and so gives 0; "czech" at index 1 gives 2. The position is the
    // code, so new keys belong at the end.
    return qint8(keys.indexOf(key) + 1);
}
