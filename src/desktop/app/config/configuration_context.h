#pragma once

#include "desktop/app/config/settings.h"

#include <memory>

class LumCredentialStore;
struct LumRenderPaths;

enum class LumResourceKind {
    Renderings,
    Backplates,
    Textures,
    Environments,
    Scenes,
    Materials,
    Animations,
    Colors,
    MaterialTemplates
};

/// The settings and the file that keeps them. Assign a member, then `save`. For the GUI thread only.
class LumConfigurationContext : public LumSettings {
public:
    /// Reads the file of that major version. Only the application's own instance has a credential store; its
    /// passwords arrive later, through the event loop.
    explicit LumConfigurationContext(int majorVersion, std::unique_ptr<LumCredentialStore> credentials);
    explicit LumConfigurationContext(int majorVersion);

    /// Saves, unless that is switched off or the file belongs to another major version.
    ~LumConfigurationContext();

    /// False when the file is missing or has an error; what came before the error is taken. Appends to the lists.
    bool load();

    /// After a failure the file is as it was.
    bool save();

    void setSaveOnExit(bool enabled) { saveOnExit = enabled; }
    void resetFtpSettings();

    /// A snapshot for the renderer, which later changes do not reach. It lives as long as the configuration.
    LumRenderPaths* renderPaths();
    /// Takes the snapshot anew from the settings as they are now, at the same address, for a renderer that starts
    /// over with other settings.
    void retakeRenderPaths();

    /// While there is no configuration file: makes the resource root with its folders and the starter content. Later
    /// on, brings the starter content of this version where the user left the earlier one as it was.
    void prepareFirstStart();

    /// Points each kind whose folder is gone at its folder in the resource root. Returns the kinds for which that is
    /// missing too.
    QList<LumResourceKind> ensureDefaultFolders();

    /// The folder of that kind in the resource root.
    QString standardFolder(LumResourceKind kind) const;

    /// The first entry marked as the default, or else the first.
    static QString defaultFolder(const LumFolderList& folders);
    static void setDefaultFolder(LumFolderList& folders, const QString& path);

    QString defaultMaterialFolder() const { return defaultFolder(materialFolders); }
    QString defaultEnvironmentFolder() const { return defaultFolder(environmentFolders); }
    QString defaultBackplateFolder() const { return defaultFolder(backplateFolders); }
    QString defaultTextureFolder() const { return defaultFolder(textureFolders); }
    QString defaultColorFolder() const { return defaultFolder(colorFolders); }
    QString defaultMaterialTemplateFolder() const { return defaultFolder(materialTemplateFolders); }
    /// Where the texture and label dialogs start: the folder of the last texture chosen, and before the first
    /// choice the texture library.
    QString textureStartFolder() const
    {
        return lastTextureFolder.isEmpty() ? defaultTextureFolder() : lastTextureFolder;
    }
    /// The same for labels, whose first choice starts among the labels of the texture library when it has them.
    QString labelStartFolder() const;

    /// The file of that name in or below the environment folders, or else `path` itself.
    QString resolveEnvironmentFile(const QString& path) const;

    /// Searches depth first, and on success replaces `name` by the full path.
    static bool findFileInFolder(QString& name, const QString& folder);

    const int majorVersion;
    const QString applicationFolder;
    const QString resourceFolder;
    const QString pluginsFolder;
    const QString configurationFileName;
    bool saveOnExit = true;

private:
    void provideFolder(LumFolderList& folders, LumResourceKind kind) const;
    void fetchPasswords();
    void storePasswords();

    std::unique_ptr<LumRenderPaths> renderPaths_;

    /// What the credential store is known to hold, by account.
    QMap<QString, QString> storedPasswords_;
    const std::unique_ptr<LumCredentialStore> credentials_;
};

/// Puts a folder and every folder below it on the render core's search path. An empty or missing one adds nothing.
void addSearchPathRecursive(const QString& folder);

/// Puts every folder where a picture that is not where the scene names it is looked for by its file name on the render
/// core's search path: the environments that come with the program beside `applicationPath` (the start-up scene names
/// one, which the user's folders may lack) and the folders of the texture, environment and backplate libraries with
/// every folder below them. The folder of the scene itself comes first, put there as the scene is opened. Every
/// program that renders a scene, the window, `lumetra4 -render` and `-server` and `lumetra_render`, calls this once
/// its renderer is started, so that all of them find the same pictures.
void addPictureFoldersToSearchPath(const LumConfigurationContext& configuration, const QString& applicationPath);
