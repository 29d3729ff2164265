// A plug-in library for the host's tests. It notes every call in a log that the test reads through the extra entry
// point "callLog", and keeps the settings block that the host hands it. Its variants differ by the definitions
// TEST_PLUGIN_ID, TEST_PLUGIN_VERSION, TEST_PLUGIN_TYPE, TEST_PLUGIN_CAPABILITIES and TEST_PLUGIN_ATTRIBUTES, and
// optionally TEST_PLUGIN_NAME and TEST_PLUGIN_FAILS (its initialisation fails).

#include "desktop/plugins/interface/plugin_interface.h"

#include <QAction>
#include <QDialog>
#include <QStringList>

#ifndef TEST_PLUGIN_NAME
// Adjacent string literals are joined at compile time, so TEST_PLUGIN_ID must itself be a string
// literal: "a" gives "Test plug-in a".
#define TEST_PLUGIN_NAME "Test plug-in " TEST_PLUGIN_ID
#endif
#ifndef TEST_PLUGIN_FAILS
#define TEST_PLUGIN_FAILS 0
#endif

namespace {

// Lives outside the plug-in object, so "createPlugin" is noted before an object exists and
// "deleted" can still be read after it is gone. Nothing here clears it.
QStringList calls;
// Shared by all plug-in objects of the library: a block set through one of them, or through
// setSettingsBlock(), is what getValue() hands out from another.
QByteArray settingsBlock;

LumPluginInfo record{
    .id = TEST_PLUGIN_ID,
    .name = TEST_PLUGIN_NAME,
    .description = "Notes what the host calls",
    .capabilities = TEST_PLUGIN_CAPABILITIES,
    .type = TEST_PLUGIN_TYPE,
    .attributes = TEST_PLUGIN_ATTRIBUTES,
};

// Wraps an action that it does not own: the QAction is a member of TestPlugin, so an entry must
// not be used once its plug-in is deleted. The destructor's note lets a test see that the host
// freed the entry.
class MenuEntry final : public LumPluginMenuEntry {
public:
    MenuEntry(QAction* action, int kind) : action_(action), kind_(kind) {}
    ~MenuEntry() override { calls.append("entry deleted"); }
    int menu() override { return FileMenu; }
    int anyPosition() override { return 0; }
    int position() override { return 3; }
    int separators() override { return SeparatorBefore | SeparatorAfter; }
    int kind() override { return kind_; }
    QAction* action() override { return action_; }
    bool retained() override { return false; }

private:
    QAction* action_;
    int kind_;
};

class TestPlugin final : public LumHDRPluginInterface {
public:
    ~TestPlugin() override { calls.append("deleted"); }

    bool isInitialized() override
    {
        calls.append("isInitialized");
        return initialised_;
    }

    // `data` carries no type, so the key decides the cast: a QString for Language, a QByteArray
    // for SettingsBlock, three floats for the two highlight keys. Other keys are noted by number
    // and their data is not touched.
    bool setValue(int key, void* data) override
    {
        QString call = QString("key %1").arg(key);
        if (key == LumPluginKey::Language)
            call += ": " + *static_cast<QString*>(data);
        if (key == LumPluginKey::SettingsBlock) {
            settingsBlock = *static_cast<QByteArray*>(data);
            call += ": " + QString::fromLatin1(settingsBlock);
        }
        if (key == LumPluginKey::AddHighlight || key == LumPluginKey::PlaceHighlight) {
            const float* v = static_cast<float*>(data);
            // Fixed at three decimals, so that the log can be compared as text: 0.5, 0.25 and 1
            // give ": 0.500 0.250 1.000".
            call += QString(": %1 %2 %3").arg(v[0], 0, 'f', 3).arg(v[1], 0, 'f', 3).arg(v[2], 0, 'f', 3);
        }
        calls.append(call);
        return true;
    }

    bool getValue(int key, void* out) override
    {
        calls.append(QString("get %1").arg(key));
        if (key == LumPluginKey::SettingsBlock)
            *static_cast<QByteArray*>(out) = settingsBlock;
        // Makes a new entry at each request, around the same action. Nothing here keeps or deletes
        // it, so the caller holds the sole pointer.
        if (key == LumPluginKey::FileMenuEntry)
            *static_cast<LumPluginMenuEntry**>(out) = new MenuEntry(&action_, LumPluginMenuEntry::ShowsRenderings);
        // Without the capability `out` is left as the caller set it, though the result is still
        // true.
        if (key == LumPluginKey::RenderingsEntry && (record.capabilities & RenderingsMenuItem))
            *static_cast<LumPluginMenuEntry**>(out) =
                new MenuEntry(&renderingsAction_, LumPluginMenuEntry::TakesSelectedRenderings);
        if (key == LumPluginKey::SettingsDialog) {
            auto* dialog = new QDialog;
            dialog->setWindowTitle("Test plug-in settings");
            *static_cast<QDialog**>(out) = dialog;
        }
        return true;
    }

    bool initialize() override
    {
        calls.append("initialize");
        initialised_ = !TEST_PLUGIN_FAILS;
        return initialised_;
    }

    bool shutdown() override
    {
        calls.append("shutdown");
        initialised_ = false;
        return true;
    }

    void showWindow() override { calls.append("showWindow"); }
    void hideWindow() override { calls.append("hideWindow"); }
    void onDisable() override { calls.append("onDisable"); }
    void onEnable() override { calls.append("onEnable"); }

    // Data of every type but SceneSaved is read as a QStringList, so the host must pass one; "a"
    // and "b" are noted as "a b".
    bool handleEvent(LumPluginEvent* event) override
    {
        QString call = QString("event %1").arg(event->type);
        if (event->type == LumPluginEvent::SceneSaved)
            call += ": " + *static_cast<QString*>(event->data);
        else
            call += ": " + static_cast<QStringList*>(event->data)->join(" ");
        calls.append(call);
        return true;
    }

    LumPluginInfo* info() override { return &record; }
    void reserved() override {}
    void commit() override { calls.append("commit"); }

    bool sceneData(QString& out) override
    {
        calls.append("sceneData");
        out = "edited by " TEST_PLUGIN_ID;
        return true;
    }

    void setSceneData(const QString& data) override { calls.append("setSceneData: " + data); }

private:
    bool initialised_ = false;
    QAction action_{"Test plug-in entry " TEST_PLUGIN_ID};
    QAction renderingsAction_{"Send renderings to " TEST_PLUGIN_ID};
};

} // namespace

extern "C" Q_DECL_EXPORT int version()
{
    return TEST_PLUGIN_VERSION;
}

// Gives the same record as TestPlugin::info(), but without needing a plug-in object.
extern "C" Q_DECL_EXPORT LumPluginInfo* info()
{
    return &record;
}

extern "C" Q_DECL_EXPORT LumPluginInterface* createPlugin()
{
    calls.append("createPlugin");
    return new TestPlugin;
}

// Hands out the live list, not a copy: later calls show up in it, and the pointer is good while
// the library stays loaded.
extern "C" Q_DECL_EXPORT QStringList* callLog()
{
    return &calls;
}

// Copies the bytes up to the first zero byte and, unlike setValue(), leaves no note in the log.
extern "C" Q_DECL_EXPORT void setSettingsBlock(const char* bytes)
{
    settingsBlock = bytes;
}
