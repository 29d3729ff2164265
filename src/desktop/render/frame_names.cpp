/*
 * Builds and recognises the names of stills, movies and numbered frames. The number field's
 * expression is shared by the replacing, matching and pattern-making functions, so they agree on
 * what counts as a field. Extensions come from one table of output types, which both the typed
 * names and the written names go through.
 */
#include "desktop/render/frame_names.h"

#include "core/scene/platform/text.h"
#include "engine_api/records/output_settings.h"

#include <QFileInfo>

const QRegularExpression& lumFrameNumberField()
{
    static const QRegularExpression field("%(0\\d)?d");
    return field;
}

QString lumFrameFileName(const QString& pattern, int frame)
{
    return QString::fromStdString(zev_format_frame_name(pattern.toStdString(), frame));
}

QString lumReplaceFrameNumbers(const QString& pattern, int number)
{
    QString name = pattern;
    return name.replace(lumFrameNumberField(), QString::number(number));
}

// Text between the fields is escaped and each field becomes a group of digits: "shot.%04d.png"
// matches "shot.0012.png" with the capture "0012". The digit count is not checked, so
// "shot.12.png" matches too.
QRegularExpression lumFrameNameMatcher(const QString& pattern)
{
    QString expression;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator fields = lumFrameNumberField().globalMatch(pattern); fields.hasNext();) {
        const QRegularExpressionMatch field = fields.next();
        expression += QRegularExpression::escape(pattern.mid(from, field.capturedStart() - from)) + "(\\d+)";
        from = field.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

QString lumOutputExtension(int outputType)
{
    switch (outputType) {
    case zevRT_OUTPUT_TIFF:
    case zevRT_OUTPUT_TIFF_FLOAT:
        return ".tif";
    case zevRT_OUTPUT_EXR:
        return ".exr";
    case zevRT_OUTPUT_PNG:
        return ".png";
    default:
        return ".jpg";
    }
}

QString lumBaseName(const QString& name)
{
    return QFileInfo(name).fileName().section('.', 0, 0);
}

QString lumCountedFileName(const QString& current, int counter, const QString& extension)
{
    // The base loses everything from its first dot: "a.b.png" with counter 3 and ".png" gives
    // "a.3.png".
    return QString("%1.%2%3").arg(current.section('.', 0, 0)).arg(counter).arg(extension);
}

int lumFreeRunningNumber(int from, const std::function<bool(int)>& taken)
{
    // Past this many taken names the user is asked about the first one rather than searched for a free one.
    constexpr int numbersLookedAt = 10000;
    // `taken` is asked for `from` up to `from` + 9999, and the search stops at the first number it
    // leaves free.
    for (int number = from; number < from + numbersLookedAt; ++number)
        if (!taken(number))
            return number;
    return from;
}

QString lumWithOutputExtension(const QString& name, int outputType)
{
    const QString extension = lumOutputExtension(outputType);
    return name.contains(extension, Qt::CaseInsensitive) ? name : name + extension;
}

QString lumFramePattern(const QString& typed, int outputType)
{
    QString pattern = typed;
    // Without a field, everything after the first dot goes: "shot.old.png" becomes "shot.%d", and
    // for EXR then "shot.%d.exr".
    if (!pattern.contains(lumFrameNumberField()))
        pattern = pattern.section('.', 0, 0) + ".%d";
    const QString extension = lumOutputExtension(outputType);
    if (pattern.contains(extension, Qt::CaseInsensitive))
        return pattern;
    // A suffix of another image type is exchanged rather than kept in front of the new one:
    // "shot.%04d.png" for EXR gives "shot.%04d.exr".
    const QString suffix = pattern.section('.', -1).toLower();
    if (QStringList{"jpg", "png", "tif", "exr"}.contains(suffix))
        pattern.remove("." + suffix, Qt::CaseSensitive);
    return pattern + extension;
}

QString lumWrittenFramePattern(const QString& pattern, int outputType)
{
    QStringList suffixes = {lumOutputExtension(outputType)};
    if (suffixes.front() == ".jpg")
        suffixes.append(".jpeg");
    else if (suffixes.front() == ".tif")
        suffixes.append(".tiff");
    // Unlike in `lumFramePattern`, the suffix has to stand at the end, and a foreign one stays: as
    // JPEG, "a.%d.jpeg" is kept, while "a.%d.png" becomes "a.%d.png.jpg".
    for (const QString& suffix : suffixes)
        if (pattern.endsWith(suffix, Qt::CaseInsensitive))
            return pattern;
    return pattern + suffixes.front();
}
