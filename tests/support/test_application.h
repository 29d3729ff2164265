#pragma once

#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "support/scripted_shell.h"
#include "support/test_session.h"

/// The application context with the real renderer, and no window. Its folder is the current one while it lives, and
/// holds the start-up scene.
class TestApplication {
public:
    TestApplication();
    ~TestApplication();

    /// Each opens a scene as the main window does, and builds the scene model; false when it cannot be loaded.
    bool openFile(const QString& file);
    bool open(const std::string& sceneText);
    bool open(const SceneText& scene = {}) { return open(scene.text()); }

    /// The renderer, with all commands applied.
    zevRT_api& api();

    /// The view, refined anew for that many passes behind all commands.
    zevRT_float_frame view(int passes = 16);

    LumContext* operator->() const { return &context; }

    TemporaryFolder folder;
    ScriptedShell shell;
    LumContext& context = *LumContext::instance();
    LumRenderContext& render = *context.renderContext;

private:
    const std::filesystem::path formerFolder_ = std::filesystem::current_path();
};
