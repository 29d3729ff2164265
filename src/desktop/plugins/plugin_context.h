#pragma once

#include <QDir>
#include <QList>
#include <QObject>

class LumContext;
class LumHDRPluginInterface;
class LumPlugin;
class LumPluginInterface;
struct LumRealtimeImageClickData;
enum class RealtimeImageClickMode;

/// Finds the plug-in libraries in the folder for this program's word size, keeps a wrapper for each, and stores
/// their enabled states and settings blocks in the configuration. Loading again only adds libraries that appeared
/// since. Other windows reach plug-ins through its queries and `LumPlugin::pluginInterface`. For the GUI thread only.
class LumPluginContext : public QObject {
    Q_OBJECT

public:
    enum FindBy { ById = 0, ByFilePath = 1 };

    /// `folder` replaces the configured plug-in folder.
    explicit LumPluginContext(LumContext* context, const QString& folder = {});

    /// Stores the states and shuts every plug-in down; the configuration writes them when it saves.
    ~LumPluginContext() override;

    void loadPlugins();
    void saveState();

    /// The first match in list order, or null.
    LumPlugin* findPlugin(const QString& key, int by) const;
    QList<LumPlugin*> pluginsWithCapability(int mask, bool enabledOnly) const;
    QList<LumPlugin*> pluginsOfType(int mask, bool enabledOnly) const;
    const QList<LumPlugin*>& plugins() const { return plugins_; }

    // The user's switch on the preferences page.
    void enablePlugin(LumPlugin* plugin);
    void disablePlugin(LumPlugin* plugin);

    /// Copies a library into the folder for its word size; the next `loadPlugins` finds it.
    void installPlugin(const QString& file);

    /// The interfaces of the enabled plug-ins with that capability, each initialised on its first use.
    QList<LumPluginInterface*> interfacesWithCapability(int capability) const;

    /// Hands an event to every enabled plug-in with that capability.
    void sendEvent(int capability, int type, void* data) const;

    /// Reloads the enabled plug-ins that are tied to the scene, as a new one opens.
    void reloadScenePlugins() const;
    void hideWindows() const;

    /// Which environment editors `commitEnvironmentEdits` asks.
    enum class EditorScope { Running, StartAndClose };

    /// The interfaces of the enabled environment editors that run already.
    QList<LumHDRPluginInterface*> runningEnvironmentEditors() const;

    /// Has the enabled environment editors hand their edits over to the scene. Before a save or a render only those
    /// that run are asked, since one that has not started holds no edits; as another camera or environment takes
    /// over, every one is asked, started when needed, and its window is closed after.
    void commitEnvironmentEdits(EditorScope scope = EditorScope::Running) const;

    QDir pluginFolder() const { return pluginFolder_; }
    QDir folderForBitness(int bits) const { return bits == 64 ? folder64_ : folder32_; }

public slots:
    /// Sends the mirrored direction of a highlight click to the environment plug-ins that place highlights.
    void pick_highlight_point(RealtimeImageClickMode mode, LumRealtimeImageClickData& data);

private:
    void scanFolder(const QDir& folder);
    void createFolders() const;
    void reportVersionMismatch(LumPlugin* plugin, const QString& shownName) const;

    LumContext& context_;
    QDir pluginFolder_;
    QDir folder32_;
    QDir folder64_;
    QList<LumPlugin*> plugins_;
    int bitness_;
};
