#include "desktop/app/main_window/update_check.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/main_window/main_window.h"
#include "libs/utility/installation.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QDateTime>
#include <QNetworkInterface>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <unistd.h>

namespace {

constexpr qint64 secondsTo2000 = 946684800;
constexpr int platformCode = 3;

QString hardwareAddress()
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (interface.isValid() && flags.testFlag(QNetworkInterface::IsUp) &&
            flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return interface.hardwareAddress().remove(':').toLower();
    }
    return {};
}

/// The OpenGL versions that a context of this machine offers; none without one.
QString openGlVersions()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    const QSurfaceFormat format = context.format();
    const int offered = format.majorVersion() * 10 + format.minorVersion();
    QStringList versions;
    for (const int version : {15, 20, 21, 30, 31, 32, 33, 40})
        if (version <= offered)
            versions.append(QString("%1.%2").arg(version / 10).arg(version % 10));
    return versions.join(' ');
}

QString hostName()
{
    char buffer[99] = {};
    gethostname(buffer, sizeof buffer - 1);
    return QString::fromLocal8Bit(buffer);
}

} // namespace

int updateClockHours()
{
    return int((QDateTime::currentSecsSinceEpoch() - secondsTo2000) / 3600);
}

UpdateInfo describeInstallation(const LumSettings& settings, bool automatic)
{
    UpdateInfo record;
    record.vendor = "ORVANE";
    record.machineAddress = hardwareAddress();
    qint32 version = 0;
    const qint32 family = osVersionCode(&version);
    record.systemDescription = osFullName(family, version, 64) + QString(" %1 cores").arg(QThread::idealThreadCount()) +
                               " OGL " + openGlVersions();
    record.systemDescription = record.systemDescription.trimmed();
    record.majorVersion = LumProduct::majorVersion;
    record.minorVersion = LumProduct::minorVersion;
    record.patchVersion = LumProduct::buildNumber;
    record.fixedCode = platformCode;
    record.fixedFlag = true;
    record.automaticCheck = automatic;
    record.optionFlag = settings.betaUpdates == 1;
    record.userName = userFullName();
    record.hostName = hostName();
    record.languageCode = UpdateInfo::codeOfLanguage(settings.language);

    const QMap<QString, QString> plugins = installedPluginVersions("Lumetra 4", LumProduct::organization);
    qDebug() << "Plugins" << plugins;
    for (const auto& [name, text] : plugins.asKeyValueRange()) {
        const QStringList parts = text.split('.', Qt::SkipEmptyParts);
        if (parts.size() >= 2)
            record.pluginVersions.insert(name, {parts[0].toInt(), parts[1].toInt(), 0});
    }
    return record;
}

QStringList updaterArguments(const UpdateInfo& record, const LumSettings& settings, bool automatic)
{
    // The updater numbers the kinds of proxy its own way.
    static const QMap<int, QString> proxyKinds = {{0, "2"}, {1, "0"}, {2, "3"}, {3, "1"}};
    const bool authenticated = settings.proxyAuthentication;
    return {
        QString::fromLatin1(record.toHex()),
        automatic ? "1" : "0",
        proxyKinds.value(settings.proxyType, "0"),
        settings.proxyHost,
        QString::number(settings.proxyPort),
        authenticated ? settings.proxyUserName : QString(),
        QString(),
    };
}

void LumMainWindow::checkForUpdates(bool explicitCheck, bool automatic)
{
    const int hours = updateClockHours();
    if (!explicitCheck && !(hours > configuration_.nextUpdateCheck && configuration_.enableAutoUpdate))
        return;
    configuration_.nextUpdateCheck = hours + int(QDateTime::currentSecsSinceEpoch() % 16) + 144;

    const UpdateInfo record = describeInstallation(configuration_, automatic);
    const QStringList arguments = updaterArguments(record, configuration_, automatic);

    // The child takes the password from its environment, where the process list does not show it.
    const bool withPassword = configuration_.proxyAuthentication && !configuration_.proxyPassword.isEmpty();
    if (withPassword)
        qputenv(proxyPasswordVariable, configuration_.proxyPassword.toUtf8());
    LumShell::instance().startDetached(configuration_.applicationFolder + "/zev_upd", arguments);
    if (withPassword)
        qunsetenv(proxyPasswordVariable);
}
