/*
 * Lets plugins take part in the main window's menus and file commands. Plugins are picked by
 * capability through the plugin context, and the menu and import requests pass a pointer that
 * starts out null, so a plugin that offers nothing is skipped. An importer's result goes into
 * options_, and an editor's scene data goes to the renderer.
 */
#include "desktop/app/context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/library/library_window.h"
#include "desktop/plugins/plugin.h"
#include "desktop/plugins/plugin_context.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include <memory>

void LumMainWindow::addPluginMenuEntries(int menuId, int& count, QMenu* menu)
{
    for (LumPluginInterface* plugin :
         context_.pluginContext->interfacesWithCapability(LumPluginInterface::ProgramMenuItem)) {
        LumPluginMenuEntry* offered = nullptr;
        plugin->getValue(LumPluginKey::FileMenuEntry, &offered);
        if (!offered)
            continue;
        const auto release = [offered] {
            if (!offered->retained())
                delete offered;
        };
        // count is the menu position reached so far, separators included. An entry with a fixed
        // position is taken only if count equals it when its turn comes: at 3, an entry with a
        // separator before it moves count to 5, so the next must ask for 5 or for any position.
        if (offered->menu() != menuId || (!offered->anyPosition() && offered->position() != count)) {
            release();
            continue;
        }
        if (offered->kind() == LumPluginMenuEntry::ShowsRenderings) {
            // The slot captures only the window, because release() may delete the entry long
            // before the action is triggered.
            connect(offered->action(), &QAction::triggered, this, [this] {
                if (libraryWindow_)
                    libraryWindow_->open(LumLibraryWindow::RenderingsPage);
            });
        }
        const auto separator = [&](int bit) {
            if (offered->separators() & bit) {
                menu->addSeparator();
                ++count;
            }
        };
        separator(LumPluginMenuEntry::SeparatorBefore);
        menu->addAction(offered->action());
        ++count;
        separator(LumPluginMenuEntry::SeparatorAfter);
        release();
    }
}

void LumMainWindow::importUriThroughPlugins()
{
    for (LumPlugin* plugin : context_.pluginContext->pluginsWithCapability(LumPluginInterface::UriImport, true)) {
        LumPluginInterface* interface = plugin->pluginInterface();
        uriImporter* offered = nullptr;
        if (interface)
            interface->getValue(LumPluginKey::UriImporter, &offered);
        if (!offered)
            continue;
        const std::unique_ptr<uriImporter> importer(offered);
        qDebug() << "Plugin:" << plugin->name();
        QString file;
        // The first importer that succeeds ends the search, and the file it names replaces the URI
        // in importFile.
        if (importer->import(options_.importFile, QDir::tempPath(), file)) {
            qDebug() << "Imported to" << file;
            options_.importFile = file;
            return;
        }
        qDebug() << "Could not import";
    }
    // Reached only when no plugin could import; importFile is then unchanged.
    options_.doImportUri = false;
}

void LumMainWindow::collectPluginSceneData()
{
    LumPluginContext& plugins = *context_.pluginContext;
    for (LumHDRPluginInterface* editor : plugins.runningEnvironmentEditors()) {
        QString text;
        if (editor->sceneData(text) && !text.isEmpty()) {
            // Owns the characters that hdri_data points to, so it must outlive the call.
            const QByteArray bytes = text.toLatin1();
            render_.api->set_settings({.hdri_data = bytes.constData()}, ZEVRT_SETTINGS_HDRI_DATA);
        }
    }
    plugins.commitEnvironmentEdits();
    plugins.saveState();
}

void LumMainWindow::notifySceneSaved(const QString& file)
{
    if (suppressPostSaveEvent_)
        return;
    // Plugins get a pointer to this copy, which is gone once the method returns.
    QString saved = file;
    context_.pluginContext->sendEvent(LumPluginInterface::PostSceneSave, LumPluginEvent::SceneSaved, &saved);
}
