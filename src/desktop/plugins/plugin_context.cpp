/*
 * Keeps the list of plug-in wrappers and carries their state to and from the configuration. After
 * construction `loadPlugins()` scans one folder, creates the plug-ins that are not stored as
 * disabled, and then applies the stored states. The queries filter that list by mask, and events,
 * scene reloads, environment commits and highlight clicks are built on them. Asking a wrapper for
 * its interface may start the plug-in, so the code paths differ in whether they ask. The wrappers
 * are owned here and deleted in the destructor.
 */
#include "desktop/plugins/plugin_context.h"

#include "core/raytrace/ray.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/plugins/plugin.h"
#include "desktop/realtime/realtime_context.h"
#include "libs/utility/files.h"
#include "libs/utility/installation.h"
#include "libs/utility/shell.h"

#include <QDebug>
#include <QFileInfo>

#include <cmath>

namespace {

/// The mirror image of the viewing direction at the hit, turned back by the environment's rotation about the up axis.
std::array<float, 3> highlightDirection(RealtimeImageClickMode mode, const zevRay& ray, float environmentDegrees)
{
    const zevVector normal = ray.hit_norm;
    // A diffuse highlight is placed along the surface normal itself; neither the mirroring nor the
    // rotation applies to it.
    if (mode == RealtimeImageClickMode::DiffuseHighlight)
        return {float(normal.x), float(normal.y), float(normal.z)};
    const zevVector d = ray.direction;
    const double along = d.x * normal.x + d.y * normal.y + d.z * normal.z;
    // Mirrors by d - 2(d·n)n, which needs a normal of unit length. With d = (0.6, -0.8, 0) and n =
    // (0, 1, 0), `along` is -0.8 and r is (0.6, 0.8, 0).
    const zevVector r{d.x - 2 * along * normal.x, d.y - 2 * along * normal.y, d.z - 2 * along * normal.z};
    // The minus sign undoes the environment's rotation. At 90 degrees c is 0 and s is -1, so r =
    // (1, 0, 0) becomes (0, 0, 1); y never changes.
    const double angle = -environmentDegrees * M_PI / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    return {float(c * r.x + s * r.z), float(r.y), float(-s * r.x + c * r.z)};
}

} // namespace

// Members are initialised in the order of their declaration, so `pluginFolder_` must stay declared
// before the two folders built from it. A folder "/p" gives "/p/32" and "/p/64".
LumPluginContext::LumPluginContext(LumContext* context, const QString& folder)
    : context_(*context), pluginFolder_(folder.isEmpty() ? context->configuration->pluginsFolder : folder),
      folder32_(pluginFolder_.absolutePath() + "/32"), folder64_(pluginFolder_.absolutePath() + "/64"),
      bitness_(programBitness())
{
    createFolders();
    // Clicks are connected only if the realtime context exists by now; nothing connects them
    // later.
    if (context->realtimeContext)
        connect(context->realtimeContext, &LumRealtimeContext::imageClicked, this,
                &LumPluginContext::pick_highlight_point);
}

LumPluginContext::~LumPluginContext()
{
    // States and blocks have to be read while the plug-ins still run. Deleting a wrapper does not
    // shut its plug-in down, hence the separate loop before the deletion. The configuration must
    // outlive this object.
    saveState();
    for (LumPlugin* plugin : plugins_)
        plugin->shutdown();
    qDeleteAll(plugins_);
}

void LumPluginContext::createFolders() const
{
    // The parent comes first so that its own failure is reported under its own message. A failure
    // is logged and the remaining folders are still tried.
    const std::pair<const QDir*, const char*> folders[] = {
        {&pluginFolder_, QT_TR_NOOP("Could not create plugin directory!")},
        {&folder32_, QT_TR_NOOP("Could not create plugin-32 directory!")},
        {&folder64_, QT_TR_NOOP("Could not create plugin-64 directory!")},
    };
    for (const auto& [folder, failure] : folders)
        if (!folder->exists() && !QDir().mkpath(folder->absolutePath()))
            qCritical().noquote() << tr(failure);
}

void LumPluginContext::loadPlugins()
{
    scanFolder(folderForBitness(bitness_));

    // A library of another interface version stays disabled, whatever was stored for it.
    LumConfigurationContext& configuration = *context_.configuration;
    // Goes over all stored ids, so wrappers from an earlier scan also return to their stored
    // state. Ids without a library in the folder are passed over and keep their entry. The map
    // must not gain or lose entries inside this loop.
    for (const auto& [id, enabled] : configuration.pluginEnabled.asKeyValueRange()) {
        if (LumPlugin* plugin = findPlugin(id, ById)) {
            if (enabled && plugin->version() == LumPluginInterface::Version)
                plugin->enable();
            else
                plugin->disable();
        }
    }
    // Records the outcome, including plug-ins that were just disabled for their version.
    saveState();
}

void LumPluginContext::scanFolder(const QDir& folder)
{
    LumConfigurationContext& configuration = *context_.configuration;
    const QFileInfoList files = folder.entryInfoList({"*.dll", "*.dylib", "*.so"}, QDir::Files, QDir::Unsorted);
    bool found = false;
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        // Known paths are skipped, which makes a repeated scan keep running plug-ins and their
        // objects.
        if (findPlugin(path, ByFilePath))
            continue;
        found = true;
        auto* plugin = new LumPlugin(path, configuration);
        plugins_.append(plugin);
        const QString id = plugin->id();
        // An id with no entry counts as enabled, so a new library starts without being switched on
        // first. A disabled one keeps its wrapper, and so stays listed, but gets no interface
        // object.
        if (configuration.pluginEnabled.contains(id) && !configuration.pluginEnabled.value(id)) {
            plugin->disable();
            continue;
        }
        if (plugin->version() == LumPluginInterface::Version) {
            plugin->create();
            qDebug() << "loaded plugin:" << path;
            // Entered now so that the save at the end already contains the new plug-in.
            configuration.pluginEnabled[id] = true;
            plugin->enable();
        } else {
            reportVersionMismatch(plugin, file.fileName());
        }
    }
    // Opening the preferences scans again; a cancelled dialog must leave the file as it was.
    if (found)
        configuration.save();
}

void LumPluginContext::reportVersionMismatch(LumPlugin* plugin, const QString& shownName) const
{
    // The version shown is -1 for a file that could not be loaded or has no "version", so those
    // end up here too.
    qDebug() << "Version mismatch: " << plugin->version() << ", " << LumPluginInterface::Version << "for" << shownName;
    LumShell::warning(nullptr, "Lumetra", tr("Version mismatch. Cannot load plugin %1.").arg(shownName));
    // Once `saveState()` has stored this, a later scan takes the disabled path and does not warn
    // again.
    plugin->disable();
}

void LumPluginContext::saveState()
{
    LumConfigurationContext& configuration = *context_.configuration;
    for (LumPlugin* plugin : plugins_) {
        const QString id = plugin->id();
        configuration.pluginEnabled[id] = plugin->enabled;
        // A plug-in that is not running has no block to give; its stored one is left alone.
        if (plugin->initialised)
            configuration.pluginConfig[id] = plugin->settings();
    }
}

LumPlugin* LumPluginContext::findPlugin(const QString& key, int by) const
{
    // Paths are compared as plain text, so a key must have the absolute form that the scan
    // produced.
    for (LumPlugin* plugin : plugins_)
        if ((by == ById && plugin->id() == key) || (by == ByFilePath && plugin->filePath == key))
            return plugin;
    return nullptr;
}

QList<LumPlugin*> LumPluginContext::pluginsWithCapability(int mask, bool enabledOnly) const
{
    QList<LumPlugin*> found;
    // One shared bit is enough for a match, and a mask of 0 finds nothing.
    for (LumPlugin* plugin : plugins_)
        if ((plugin->capabilities & mask) && (plugin->enabled || !enabledOnly))
            found.append(plugin);
    return found;
}

QList<LumPlugin*> LumPluginContext::pluginsOfType(int mask, bool enabledOnly) const
{
    QList<LumPlugin*> found;
    for (LumPlugin* plugin : plugins_)
        if ((plugin->type & mask) && (plugin->enabled || !enabledOnly))
            found.append(plugin);
    return found;
}

void LumPluginContext::enablePlugin(LumPlugin* plugin)
{
    if (plugin->version() != LumPluginInterface::Version)
        return reportVersionMismatch(plugin, plugin->name());
    // An auto-loading plug-in is not created here. Only its flag changes, which the next start
    // reads from the configuration.
    if (plugin->hasAttribute(LumPluginInterface::AutoLoad)) {
        qDebug() << "Enabling autoloaded plugin " << plugin->name();
        LumShell::information(nullptr, "Lumetra",
                              tr("%1 will be enabled upon next start of Lumetra.").arg(plugin->name()));
    } else {
        // Makes the object without starting it; a plug-in that does not load automatically starts
        // when its interface is first asked for.
        plugin->create();
        qDebug() << "enabled plugin:" << plugin->filePath;
    }
    plugin->enable();
}

void LumPluginContext::disablePlugin(LumPlugin* plugin)
{
    if (plugin->hasAttribute(LumPluginInterface::AutoLoad)) {
        qDebug() << "Disabling autoloaded plugin " << plugin->name();
        LumShell::information(nullptr, "Lumetra",
                              tr("%1 will be disabled upon next start of Lumetra.").arg(plugin->name()));
    } else if (plugin->initialised) {
        // Stores the settings block and deletes the object, so pointers to this interface end
        // here. An auto-loading plug-in keeps running until the program closes.
        plugin->shutdown();
    }
    plugin->disable();
}

void LumPluginContext::installPlugin(const QString& file)
{
    // The file's own word size picks the folder, not the program's. A library of the other size is
    // copied as well, but this program does not scan that folder. Any size other than 64 goes to
    // the 32 folder.
    const QString target = folderForBitness(libraryBitness(file)).absoluteFilePath(QFileInfo(file).fileName());
    if (!copyFile(file, target, true))
        LumShell::warning(nullptr, "Lumetra",
                          tr("Could not copy plugin to the plugin directory! (%1 -> %2)").arg(file, target));
}

QList<LumPluginInterface*> LumPluginContext::interfacesWithCapability(int capability) const
{
    QList<LumPluginInterface*> interfaces;
    for (LumPlugin* plugin : pluginsWithCapability(capability, true))
        if (LumPluginInterface* interface = plugin->pluginInterface())
            interfaces.append(interface);
    return interfaces;
}

void LumPluginContext::sendEvent(int capability, int type, void* data) const
{
    // Collecting the interfaces first starts all receivers before the first of them sees the
    // event.
    const QList<LumPluginInterface*> receivers = interfacesWithCapability(capability);
    if (receivers.isEmpty())
        return;
    // One event on the stack serves all receivers in turn, so a receiver must not keep its
    // address.
    LumPluginEvent event(type, data);
    for (LumPluginInterface* receiver : receivers)
        receiver->handleEvent(&event);
}

void LumPluginContext::reloadScenePlugins() const
{
    // A reload replaces the interface object, so pointers obtained before are no longer valid. It
    // also starts a plug-in that was not running.
    for (LumPlugin* plugin : pluginsOfType(LumPluginInterface::AnyType, true))
        if (plugin->hasAttribute(LumPluginInterface::TiedToScene))
            plugin->reload();
}

void LumPluginContext::hideWindows() const
{
    // Plug-ins without an interface ignore the call, and none is started by it.
    for (LumPlugin* plugin : pluginsOfType(LumPluginInterface::AnyType, true))
        plugin->hideWindow();
}

QList<LumHDRPluginInterface*> LumPluginContext::runningEnvironmentEditors() const
{
    QList<LumHDRPluginInterface*> editors;
    // The query matches by shared bits, so the exact type is compared again below.
    for (LumPlugin* plugin : pluginsOfType(LumPluginInterface::Environment, true)) {
        // Asking a plug-in that has not started for its interface would start it.
        if (plugin->type != LumPluginInterface::Environment || !plugin->initialised)
            continue;
        auto* editor = qobject_cast<LumHDRPluginInterface*>(plugin->pluginInterface());
        if (editor && editor->isInitialized())
            editors.append(editor);
    }
    return editors;
}

void LumPluginContext::commitEnvironmentEdits(EditorScope scope) const
{
    if (scope == EditorScope::Running) {
        for (LumHDRPluginInterface* editor : runningEnvironmentEditors())
            editor->commit();
        return;
    }
    for (LumPlugin* plugin : pluginsOfType(LumPluginInterface::Environment, true)) {
        if (plugin->type != LumPluginInterface::Environment)
            continue;
        // Asking for the interface is what starts an editor here. The cast gives null for a
        // plug-in without the HDR interface, which is then skipped.
        if (auto* editor = qobject_cast<LumHDRPluginInterface*>(plugin->pluginInterface())) {
            editor->commit();
            plugin->hideWindow();
        }
    }
}

void LumPluginContext::pick_highlight_point(RealtimeImageClickMode mode, LumRealtimeImageClickData& data)
{
    using enum RealtimeImageClickMode;
    zevRT_api* api = context_.renderContext->api;
    // Other click modes, and clicks without a renderer, are ignored before any picking is done.
    if ((mode != Highlight && mode != DiffuseHighlight) || !api)
        return;
    const float rotation = mode == Highlight ? context_.renderContext->environmentRotation() : 0;
    zevRT_pick pick;
    // When nothing is picked no plug-in is asked for its interface, so a miss starts none.
    if (!api->pick(data.position.x(), data.position.y(), pick))
        return;
    std::array<float, 3> direction = highlightDirection(mode, *pick.ray, rotation);
    // With Ctrl held the click adds a highlight, otherwise it places one. The direction is the
    // same for both.
    const int key =
        data.modifiers.testFlag(Qt::ControlModifier) ? LumPluginKey::AddHighlight : LumPluginKey::PlaceHighlight;
    // The receivers share one array of three floats, valid only during the calls. Plug-ins that
    // have not started yet are started by the click.
    for (LumPlugin* plugin : pluginsOfType(LumPluginInterface::Environment, true))
        if (plugin->hasCapability(LumPluginInterface::AddHighlight))
            if (LumPluginInterface* interface = plugin->pluginInterface())
                interface->setValue(key, direction.data());
}
