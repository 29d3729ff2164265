/*
 * Answers questions about the system and the installed software: the name of the operating system,
 * the user's name, the plugin versions kept in an application's settings, and whether a library is
 * built for 32 or 64 bits. Names for system codes come from one table of families. The library
 * check reads a few header bytes without loading the library, and gives 0 where it cannot tell.
 */
#include "libs/utility/installation.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QtEndian>

#include <pwd.h>
#include <unistd.h>

namespace {

struct Family {
    QString name;
    QString tag;
    QMap<qint32, QString> versions;
};

// A family without a version table is named without a version, whatever code comes with it.
Family familyOf(qint32 code)
{
    switch (code) {
    case WindowsFamily:
        return {"Windows", "Win", {{48, "XP"}, {64, "2003"}, {128, "Vista"}, {144, "7"}, {160, "8"}}};
    case MacFamily:
        return {"Mac",
                "Mac",
                {{6, "OS X Tiger"},
                 {7, "OS X Leopard"},
                 {8, "OS X Snow Leopard"},
                 {9, "OS X Lion"},
                 {10, "OS X Mountain Lion"},
                 {11, "OS X Mavericks"}}};
    case LinuxFamily:
        return {"Linux", "Linux", {}};
    default:
        return {"Unknown OS", "UnknownOS", {}};
    }
}

QString nativeFullUserName()
{
    passwd record{};
    passwd* user = nullptr;
    char buffer[4096];
    getpwuid_r(getuid(), &record, buffer, sizeof buffer, &user);
    // The strings of the record lie in the local buffer, so they are copied before it goes.
    if (!user)
        return {};
    // The field can hold more after the name, separated by commas: `Full Name,Room,Phone` gives
    // `Full Name`.
    const QString fullName = QString::fromUtf8(user->pw_gecos).section(u',', 0, 0);
    return fullName.isEmpty() ? QString::fromUtf8(user->pw_name) : fullName;
}

// Gives exactly `count` bytes, filled up with zeros where the file ends early or the seek fails,
// so callers can read fixed positions without checking the length.
QByteArray bytesAt(QFile& file, qint64 offset, int count)
{
    return (file.seek(offset) ? file.read(count) : QByteArray()).leftJustified(count, '\0');
}

int windowsLibraryBitness(QFile& file)
{
    constexpr qint64 headerOffsetPosition = 0x3c;
    constexpr quint16 amd64 = 0x8664, itanium = 0x0200;
    // The position is stored in the file itself: the bytes 80 00 00 00 mean 128, so the signature
    // is read at 128 and the machine type at 132.
    const qint64 header = qFromLittleEndian<quint32>(bytesAt(file, headerOffsetPosition, 4).constData());
    if (bytesAt(file, header, 4) != QByteArray("PE\0\0", 4))
        return 0;
    const auto machine = qFromLittleEndian<quint16>(bytesAt(file, header + 4, 2).constData());
    return machine == amd64 || machine == itanium ? 64 : 32;
}

} // namespace

qint32 osVersionCode(qint32* version)
{
    *version = 0;
    return LinuxFamily;
}

QString osFullName(qint32 family, qint32 version, int bits)
{
    const auto [name, tag, versions] = familyOf(family);
    const QString versionName = versions.isEmpty() ? QString() : versions.value(version, "(unknown version)");
    // Windows with version 144 and 64 bits gives "Windows 7 64 bit". The number fills the lowest
    // marker first, which leaves the other two for the names.
    return QStringLiteral("%2 %3 %1 bit").arg(bits).arg(name, versionName);
}

QString osFamilyTag(qint32 family, int number)
{
    return familyOf(family).tag + QString::number(number);
}

QString userFullName()
{
    // Looked up on the first call and kept for the life of the program.
    static const QString name = nativeFullUserName();
    return name;
}

QMap<QString, QString> installedPluginVersions(const QString& application, const QString& organization)
{
    QSettings settings(organization, application);
    settings.beginGroup("Plugins");
    QMap<QString, QString> versions;
    // A plugin without a stored version is left out.
    for (const QString& plugin : settings.childGroups())
        if (const QVariant version = settings.value(plugin + "/Version"); version.isValid())
            versions[plugin] = version.toString();
    return versions;
}

int libraryBitness(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    if (path.endsWith(".dll"))
        return windowsLibraryBitness(file);

    const QByteArray head = bytesAt(file, 0, 5);
    // The first byte tells the two Mach-O sizes apart, and the next three are the same for both.
    if ((path.endsWith(".so") || path.endsWith(".dylib")) && head.mid(1, 3) == "\xfa\xed\xfe")
        return head[0] == '\xcf' ? 64 : 32;
    const char elfClass = path.endsWith(".so") ? head[4] : '\0';
    // The class byte is 1 or 2, which gives 32 or 64.
    return elfClass == 1 || elfClass == 2 ? 32 * elfClass : 0;
}

void setLibraryPathToApplicationDir()
{
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
}
