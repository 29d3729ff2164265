#pragma once

#include "engine_api/api.h"
#include "support/temporary_folder.h"

/// The text of a small scene: the camera looks down -z from (0, 0, 5) and sees 10 units across at z = 0, in a uniform
/// environment of radiance 1 without a ground.
struct SceneText {
    int width = 64;
    int height = 48;

    /// Further keys of the settings block, and parameters of the environment, each ending in a comma.
    std::string settings;
    std::string environment;

    /// Whether the view is a camera of its own, as a saved scene has it, that looks through "Camera 1" in use.
    bool viewApart = false;

    /// By default two matte squares: a red "left" one with the identifier 11, and a green "right" one with 12.
    std::string contents = square("left", 11, -2, "1 0 0") + square("right", 12, 2, "0 1 0");

    /// A square with sides of 2 that faces the camera, centred at (x, y, 0), with a material of its own name. Its
    /// translation ends in "0.0 0.0" where y is 0, which tests may rewrite.
    static std::string square(const std::string& name, int id, double x, const std::string& colour, double y = 0);

    std::string text() const;
};

/// Restarts the running view behind all queued commands, and returns it as it is after exactly that many passes.
/// With fast updates it takes sixteen of them to give each pixel a sample.
zevRT_float_frame view_after(zevRT_api& api, int passes);

/// A session with a folder of its own.
class TestSession {
public:
    explicit TestSession(int threads = 2, bool batch_mode = false);

    /// Loads and sets the scene up; false when a step fails.
    bool open(const std::string& scene_text);
    bool open(const SceneText& scene = {}) { return open(scene.text()); }
    bool start(const SceneText& scene = {}) { return open(scene) && api->start(); }

    zevRT_float_frame view_after(int passes = 16) { return ::view_after(*api, passes); }

    zevRT_settings get(zevRT_settings_mask mask, zevRT_settings_kind kind = {});
    int material_id(const char* name);

    zevRT_api* operator->() const { return api.get(); }

    TemporaryFolder folder;
    LumRenderPaths paths;
    std::unique_ptr<zevRT_api> api = zevRT_api_create();
};

/// The colour of a pixel, counted from the top left as for `pick`.
zevColor colour_at(const zevRT_float_frame& frame, int x, int y, int eye = 0);
