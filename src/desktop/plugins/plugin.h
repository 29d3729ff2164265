#pragma once

#include "desktop/plugins/interface/plugin_interface.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>

class QLibrary;
struct LumSettings;

/// The host's side of one plug-in library: the library, its three entry points and the interface object, whose life
/// it drives. A wrapper exists for every library file found, also for one that cannot be loaded. The settings keep
/// the plug-in's language and its stored settings block. For the GUI thread only.
class LumPlugin : public QObject {
    Q_OBJECT

public:
    LumPlugin(const QString& filePath, LumSettings& settings);
    ~LumPlugin() override;

    // From the interface once it is initialised, else from the library's record. Without a record the id is the
    // SHA-1 of the file's name, and the name is the file's path.
    QString id();
    QString name();
    QString description();

    /// Makes the interface object, unless the library's version is not the one that this host speaks.
    void create();
    void reload();
    void initialize();

    /// Stores the settings block, then ends and deletes the interface object.
    void shutdown();
    void enable();
    void disable();
    void showWindow();
    void hideWindow();

    /// -1 when the library has no "version".
    int version();

    // Empty unless the plug-in is initialised.
    QByteArray settings();
    QByteArray extraData();

    /// The interface, initialised on its first use; null when there is none.
    LumPluginInterface* pluginInterface();

    QString capabilitiesText() const;
    QString typeName() const;
    static QString capabilityName(int bit);
    static QString attributeName(int bit);

    bool hasCapability(int bit) const { return capabilities & bit; }
    bool hasAttribute(int bit) const { return attributes & bit; }

    int type = LumPluginInterface::Generic;
    const QString filePath;
    bool initialised = false;
    bool windowShown = false;
    bool enabled = true;
    int capabilities = 0;
    int attributes = 0;

public slots:
    void onPluginClosed() { windowShown = false; }

private:
    using VersionFunction = int (*)();
    using InfoFunction = LumPluginInfo* (*)();
    using CreateFunction = LumPluginInterface* (*)();

    void load();
    QByteArray block(int key);
    void storeSettings();

    VersionFunction versionFunction_ = nullptr;
    InfoFunction infoFunction_ = nullptr;
    CreateFunction createFunction_ = nullptr;
    std::unique_ptr<LumPluginInterface> interface_;
    std::unique_ptr<QLibrary> library_;
    std::optional<int> version_;
    LumSettings& settings_;
};
