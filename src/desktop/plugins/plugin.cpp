/*
 * Drives one plug-in library from file to running object and back. The constructor resolves the
 * entry points and copies type, capabilities and attributes from the library's record, so a
 * plug-in can be queried before it has an object. `create()` then makes the interface object,
 * `initialize()` starts it and hands it the language and its stored settings block, and
 * `shutdown()` saves that block before deleting the object. The flag `initialised` decides where
 * ids, names and settings come from, and calls that need an interface do nothing while there is
 * none.
 */
#include "desktop/plugins/plugin.h"

#include "desktop/app/config/settings.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

namespace {

struct BitText {
    int bit;
    const char* text;
};

// The texts are only marked for translation here, under the context "LumPlugin". They are
// translated at each lookup with that same context, so a constant table still follows the
// translator installed at that moment.
constexpr BitText capabilityTexts[] = {
    {LumPluginInterface::SettingsDialog, QT_TRANSLATE_NOOP("LumPlugin", "Provides settings dialog")},
    {LumPluginInterface::EditHdrImage, QT_TRANSLATE_NOOP("LumPlugin", "Edit HDR image")},
    {LumPluginInterface::AddHighlight, QT_TRANSLATE_NOOP("LumPlugin", "Add highlight")},
    {LumPluginInterface::ProgramMenuItem, QT_TRANSLATE_NOOP("LumPlugin", "Adds menu item to program menu")},
    {LumPluginInterface::RenderingsMenuItem,
     QT_TRANSLATE_NOOP("LumPlugin",
                       "Adds menu item to context menus of items in the Rendering tab in the Library window")},
    {LumPluginInterface::CameraProxy, QT_TRANSLATE_NOOP("LumPlugin", "Provides a proxy for camera manipulation")},
    {LumPluginInterface::UriImport, QT_TRANSLATE_NOOP("LumPlugin", "Import model through URI")},
    {LumPluginInterface::PostSceneSave, QT_TRANSLATE_NOOP("LumPlugin", "Performs action on post scene save")},
    {LumPluginInterface::PostPackageSave, QT_TRANSLATE_NOOP("LumPlugin", "Performs action on post package save")},
};

constexpr BitText attributeTexts[] = {
    {LumPluginInterface::AutoLoad, QT_TRANSLATE_NOOP("LumPlugin", "Auto load")},
    {LumPluginInterface::HasWindow, QT_TRANSLATE_NOOP("LumPlugin", "Has a window")},
    {LumPluginInterface::TiedToScene, QT_TRANSLATE_NOOP("LumPlugin", "Tied to scene")},
};

constexpr BitText typeTexts[] = {
    {LumPluginInterface::Generic, QT_TRANSLATE_NOOP("LumPlugin", "Generic Plugin")},
    {LumPluginInterface::Environment, QT_TRANSLATE_NOOP("LumPlugin", "Environment Plugin")},
    {LumPluginInterface::DataIntegration, QT_TRANSLATE_NOOP("LumPlugin", "Data Integration Plugin")},
    {LumPluginInterface::CameraInputDevice, QT_TRANSLATE_NOOP("LumPlugin", "Camera Input Device Plugin")},
};

template <size_t count>
QString textOf(const BitText (&table)[count], int value)
{
    // Compares for equality, not by bit: a value that combines several table bits matches no row
    // and gives an empty string.
    for (const auto& [bit, text] : table)
        if (bit == value)
            return QCoreApplication::translate("LumPlugin", text);
    return {};
}

/// The file's name after the last separator of either kind, with all its suffixes.
QString fileNameOf(const QString& path)
{
    // `lastIndexOf` gives -1 for a missing separator, so a bare name starts at 0 and is kept
    // whole. In "C:\p/a.dll" the separators are at 2 and 4, and the text from 5 on is "a.dll".
    return path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

} // namespace

LumPlugin::LumPlugin(const QString& filePath, LumSettings& settings) : filePath(filePath), settings_(settings)
{
    // A failed load is only logged. The object stays usable with null entry points: its version is
    // -1 and `create()` makes nothing.
    load();
}

LumPlugin::~LumPlugin()
{
    // `interface_` is declared before `library_`, so the default order would destroy the library
    // object first. The explicit resets end the interface first, since its code comes from that
    // library. Settings are not stored here; `shutdown()` has to run before for that.
    interface_.reset();
    library_.reset();
}

void LumPlugin::load()
{
    if (!QFileInfo::exists(filePath)) {
        qDebug() << "Plugin File not found" << filePath;
        return;
    }
    if (!QLibrary::isLibrary(filePath)) {
        qDebug() << "Plugin File not a dynamic library" << filePath;
        return;
    }
    library_ = std::make_unique<QLibrary>(filePath);
    if (!library_->load()) {
        qDebug() << "Failed to load" << filePath << ", error:" << library_->errorString();
        return;
    }
    // A missing "version" does not end the load: the record is still read, so the plug-in can be
    // listed with its name although `create()` will refuse it.
    versionFunction_ = reinterpret_cast<VersionFunction>(library_->resolve("version"));
    if (!versionFunction_)
        qDebug() << "Failed to resolve" << filePath << ", error:" << library_->errorString();
    createFunction_ = reinterpret_cast<CreateFunction>(library_->resolve("createPlugin"));
    infoFunction_ = reinterpret_cast<InfoFunction>(library_->resolve("info"));
    if (infoFunction_) {
        // These values serve until `create()` replaces them with the interface's own. Without a
        // record they keep the defaults from the class.
        if (const LumPluginInfo* record = infoFunction_()) {
            attributes = record->attributes;
            capabilities = record->capabilities;
            type = record->type;
        }
    }
}

QString LumPlugin::id()
{
    // The answer can change once the plug-in is initialised, if interface and record disagree.
    // Code that uses the id as a key should ask again rather than keep an old one.
    if (initialised && interface_)
        return interface_->id();
    if (const LumPluginInfo* record = infoFunction_ ? infoFunction_() : nullptr)
        return record->id;
    // Hashes the name without its folder, so the id survives a move of the plug-in folder but not
    // a renaming of the file.
    return QCryptographicHash::hash(fileNameOf(filePath).toUtf8(), QCryptographicHash::Sha1).toHex();
}

QString LumPlugin::name()
{
    if (initialised && interface_)
        return interface_->name();
    if (const LumPluginInfo* record = infoFunction_ ? infoFunction_() : nullptr)
        return record->name;
    return filePath;
}

QString LumPlugin::description()
{
    if (initialised && interface_)
        return interface_->description();
    if (const LumPluginInfo* record = infoFunction_ ? infoFunction_() : nullptr)
        return record->description;
    return {};
}

int LumPlugin::version()
{
    // The library is asked once and the answer kept. Without the function `version_` stays empty
    // and the result is -1.
    if (!version_ && versionFunction_)
        version_ = versionFunction_();
    return version_.value_or(-1);
}

void LumPlugin::create()
{
    // A library of another interface version would be called through a table that it does not have.
    if (interface_)
        return;
    // The version is tested before the factory is called, so a mismatch runs none of the plug-in's
    // creation code.
    LumPluginInterface* made =
        version() == LumPluginInterface::Version && createFunction_ ? createFunction_() : nullptr;
    if (!made) {
        initialised = false;
        return;
    }
    interface_.reset(made);
    type = interface_->type();
    capabilities = interface_->capabilities();
    attributes = interface_->attributes();
    if (hasAttribute(LumPluginInterface::HasWindow))
        connect(made, &LumPluginInterface::windowClosed, this, &LumPlugin::onPluginClosed);
    // Such plug-ins start right here, while others wait for `pluginInterface()` or `reload()`. The
    // attributes tested are the interface's own, assigned just above.
    if (hasAttribute(LumPluginInterface::AutoLoad)) {
        qDebug() << "Auto loading plugin";
        initialize();
    }
}

void LumPlugin::reload()
{
    // Storing the block in `shutdown()` lets the new object get it back in `initialize()`. For an
    // auto-loading plug-in that `create()` has started already, the last call returns at once.
    shutdown();
    create();
    initialize();
}

void LumPlugin::initialize()
{
    if (initialised || !interface_)
        return;
    interface_->initialize();
    // The plug-in reports for itself whether it started; if not, a later call tries again. The
    // flag is set before `id()` is asked below, so the block of a started plug-in is looked up
    // under the interface's id, the same one `storeSettings()` writes to.
    initialised = interface_->isInitialized();
    QString language = settings_.language;
    // The value is passed as a pointer to a local, valid only during the call.
    interface_->setValue(LumPluginKey::Language, &language);
    QByteArray stored = settings_.pluginConfig.value(id());
    if (!stored.isEmpty())
        interface_->setValue(LumPluginKey::SettingsBlock, &stored);
}

void LumPlugin::shutdown()
{
    if (!interface_)
        return;
    // Has to come first: the block is read through the live interface, and only while
    // `initialised` is still set.
    storeSettings();
    interface_->shutdown();
    interface_.reset();
    initialised = false;
}

void LumPlugin::storeSettings()
{
    // Without this test a plug-in that never started would replace its stored block with an empty
    // one.
    if (initialised)
        settings_.pluginConfig[id()] = settings();
}

void LumPlugin::enable()
{
    // The plug-in is told only if it loads automatically and is running; the flag is set in any
    // case, as it is what gets stored.
    if (interface_ && interface_->isInitialized() && hasAttribute(LumPluginInterface::AutoLoad))
        interface_->onEnable();
    enabled = true;
}

void LumPlugin::disable()
{
    if (interface_ && hasAttribute(LumPluginInterface::AutoLoad))
        interface_->onDisable();
    enabled = false;
}

void LumPlugin::showWindow()
{
    if (!interface_)
        return;
    interface_->showWindow();
    // Set back by `hideWindow()`, or by the `windowClosed` signal when the user closes the window.
    windowShown = true;
}

void LumPlugin::hideWindow()
{
    if (!interface_)
        return;
    interface_->hideWindow();
    windowShown = false;
}

QByteArray LumPlugin::block(int key)
{
    QByteArray out;
    if (interface_ && initialised)
        interface_->getValue(key, &out);
    return out;
}

QByteArray LumPlugin::settings()
{
    return block(LumPluginKey::SettingsBlock);
}

QByteArray LumPlugin::extraData()
{
    return block(LumPluginKey::ExtraData);
}

LumPluginInterface* LumPlugin::pluginInterface()
{
    // Auto-loading plug-ins are left out because `create()` has already tried to start them. The
    // result can be an interface whose start failed, so a non-null pointer does not prove that it
    // is initialised.
    if (!initialised && !hasAttribute(LumPluginInterface::AutoLoad)) {
        qDebug() << "Loading plugin";
        initialize();
    }
    return interface_.get();
}

QString LumPlugin::capabilitiesText() const
{
    QStringList texts;
    // Here the bits are tested one by one, so combined capabilities give several texts, in table
    // order: the HDR and highlight bits together give "Edit HDR image, Add highlight".
    for (const auto& [bit, text] : capabilityTexts)
        if (hasCapability(bit))
            texts.append(QCoreApplication::translate("LumPlugin", text));
    return texts.isEmpty() ? tr("None specified") : texts.join(", ");
}

QString LumPlugin::typeName() const
{
    return textOf(typeTexts, type);
}

QString LumPlugin::capabilityName(int bit)
{
    return textOf(capabilityTexts, bit);
}

QString LumPlugin::attributeName(int bit)
{
    return textOf(attributeTexts, bit);
}
