#include "desktop/app/config/configuration_context.h"

#include "desktop/app/config/credential_store.h"
#include "desktop/app/config/settings_file.h"
#include "engine_api/records/render_paths.h"
#include "libs/utility/files.h"
#include "libs/utility/product.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

namespace {

struct Password {
    const char* account;
    QString LumSettings::*member;
};

constexpr Password passwords[] = {{"proxy", &LumSettings::proxyPassword}, {"ftp", &LumSettings::ftpPassword}};

QString resourceRoot(int version)
{
    const QString chosen = qEnvironmentVariable(qPrintable(QString("LUMETRA%1").arg(version)));
    if (!chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QString("/Lumetra%1").arg(version);
}

/// A file beside the program wins: it is copied into a resource root that has none, and otherwise used in place.
QString locateFile(int version, const QDir& resources, const QDir& application)
{
    const QString name = QString("lumetra%1.xml").arg(version);
    const QString own = resources.filePath(name);
    const QString shipped = application.filePath(name);
    return QFile::exists(shipped) && !QFile::copy(shipped, own) ? shipped : own;
}

/// The renderer appends "/name" to its folders, so an empty one would mean the root of the file system.
std::string orCurrent(const QString& folder)
{
    return folder.isEmpty() ? "." : folder.toStdString();
}

} // namespace

LumConfigurationContext::LumConfigurationContext(int majorVersion) : LumConfigurationContext(majorVersion, nullptr) {}

LumConfigurationContext::LumConfigurationContext(int majorVersion, std::unique_ptr<LumCredentialStore> credentials)
    : majorVersion(majorVersion), applicationFolder(QCoreApplication::applicationDirPath()),
      resourceFolder(resourceRoot(majorVersion)), pluginsFolder(applicationFolder + "/plugins"),
      configurationFileName(locateFile(majorVersion, resourceFolder, applicationFolder)),
      credentials_(std::move(credentials))
{
    if (QFile::exists(configurationFileName)) {
        load();
        retakeRenderPaths();
    }
    provideFolder(materialTemplateFolders, LumResourceKind::MaterialTemplates);
    provideFolder(colorFolders, LumResourceKind::Colors);
    if (credentials_)
        fetchPasswords();
}

LumConfigurationContext::~LumConfigurationContext()
{
    if (saveOnExit && majorVersion == LumProduct::majorVersion)
        save();
}

bool LumConfigurationContext::load()
{
    QFile file(configurationFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Could not open" << configurationFileName << "for reading.";
        return false;
    }
    if (!readSettings(file.readAll(), *this)) {
        qDebug() << configurationFileName << "contains errors.";
        return false;
    }
    if (animationsFolder.isEmpty()) {
        animationsFolder = standardFolder(LumResourceKind::Animations);
        QDir().mkpath(animationsFolder);
    }
    return true;
}

bool LumConfigurationContext::save()
{
    if (credentials_)
        storePasswords();

    // The earlier file stays until the new one is complete. A full disk shows as a short write, not as an error.
    QSaveFile file(configurationFileName);
    const QByteArray contents = writeSettings(*this);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && commitWhole(file))
        return true;
    qCritical().noquote()
        << QString("Could not write the configuration %1: %2").arg(configurationFileName, file.errorString());
    return false;
}

void LumConfigurationContext::fetchPasswords()
{
    for (const Password& password : passwords)
        credentials_->read(password.account, [this, &password](const QString& stored) {
            // A password from an old file, or one entered meanwhile, is the newer.
            if (QString& current = this->*password.member; current.isEmpty())
                current = storedPasswords_[password.account] = stored;
        });
}

void LumConfigurationContext::storePasswords()
{
    // Only changes are written, so a save cannot erase a password that has yet to arrive.
    for (const auto& [account, member] : passwords)
        if (QString& stored = storedPasswords_[account]; stored != this->*member) {
            stored = this->*member;
            credentials_->write(account, stored);
        }
}

void LumConfigurationContext::resetFtpSettings()
{
    const LumSettings defaults;
    ftpHost = defaults.ftpHost;
    ftpPort = defaults.ftpPort;
    ftpRemoteRoot = defaults.ftpRemoteRoot;
    ftpUsername = defaults.ftpUsername;
    ftpPassword = defaults.ftpPassword;
    ftpConfirm = defaults.ftpConfirm;
    ftpGenTag = defaults.ftpGenTag;
}

QString LumConfigurationContext::labelStartFolder() const
{
    if (!lastTextureFolder.isEmpty())
        return lastTextureFolder;
    const QString textures = defaultTextureFolder();
    const QString labels = QDir(textures).filePath(QStringLiteral("Labels"));
    return !textures.isEmpty() && QFileInfo(labels).isDir() ? labels : textures;
}

LumRenderPaths* LumConfigurationContext::renderPaths()
{
    if (!renderPaths_)
        retakeRenderPaths();
    return renderPaths_.get();
}

void LumConfigurationContext::retakeRenderPaths()
{
    // Made afresh where it was, since its atomic members cannot be assigned.
    if (renderPaths_) {
        std::destroy_at(renderPaths_.get());
        std::construct_at(renderPaths_.get());
    } else {
        renderPaths_ = std::make_unique<LumRenderPaths>();
    }
    LumRenderPaths& paths = *renderPaths_;
    paths.screenshotsFolder = orCurrent(renderingsFolder);
    paths.zsnFilesFolder = orCurrent(scenesFolder);
    paths.startupHdr = startupHdr.toStdString();
    paths.networkMaster = networkMaster.toStdString();
    paths.screenshotNumber = screenshotNumber;
    paths.pauseAfterSeconds = pauseAfterSeconds;
    paths.aggressiveScheduler = aggressiveScheduler;
    paths.renderThreads = renderThreads;
    paths.width = defaultWidth;
    paths.height = defaultHeight;
    paths.resourceFolder = resourceFolder.toStdString();
    paths.applicationFolder = applicationFolder.toStdString();
    paths.executableName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();

    // Scenes name their environment without a folder, also in a batch run, which has no libraries.
    paths.environmentImagesFolder = orCurrent(defaultEnvironmentFolder());
}
