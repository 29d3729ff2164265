/*
 * Builds small scenes as text and runs them through the engine's API. `SceneText::text` wraps
 * cameras, settings and contents into one scene, which `TestSession::open` writes to the session's
 * folder, loads and sets up. `view_after` then waits for the render thread to hand over a frame,
 * so the session must have been started first.
 */
#include "support/test_session.h"

#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/platform/text.h"
#include "core/scene/shading/material.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>

std::string SceneText::square(const std::string& name, int id, double x, const std::string& colour, double y)
{
    // The name serves both object and material. A y of 0 is put in as the literal "0.0", since %f
    // would print "0.000000": the default left square ends in "translate -2.000000 0.0 0.0".
    return zev_format(R"(
        object "%s" {
            id %d
            geometry "triangles" {
                "vertices" [ -1.0 -1.0 0.0, -1.0 1.0 0.0, 1.0 1.0 0.0, 1.0 -1.0 0.0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ]
            }
            material "%s" { surface "zev_diffuse" { "diffuse" %s } }
            translate %f %s 0.0
        })",
                      name.c_str(), id, name.c_str(), colour.c_str(), x, y == 0 ? "0.0" : zev_format("%f", y).c_str());
}

std::string SceneText::text() const
{
    const auto camera = [this](const char* name, const char* flags) {
        return zev_format(R"(
        camera "%s" {
            position 0.0 0.0 5.0 direction 0.0 0.0 -1.0 up 0.0 1.0 0.0 fov 90.0 %s
            reflection map "zev_envmap" { "brightness" 2.0, "ground" off, "flatten_ground" off, "radius" 1000.0, %s }
        })",
                          name, flags, environment.c_str());
    };
    const std::string cameras =
        viewApart ? camera("Camera 1", "flags 2") + camera("last_active", "flags 2") : camera("Camera 1", "");
    return zev_format(R"(//---orvane:vor:6---
        version 4
        load "zevrtopt.so" { %s "no_wait" on }
        image { resolution %d %d gain 1.0 gamma 1.0 }%s
        group "model" { id 10 %s }
        )",
                      settings.c_str(), width, height, cameras.c_str(), contents.c_str());
}

// The API object is declared last in the class and so destroyed first, while the paths and the
// folder it was given still exist.
TestSession::TestSession(int threads, bool batch_mode)
{
    paths.screenshotsFolder = paths.zsnFilesFolder = folder.path();
    zevRT_init_params params;
    params.home_directory = LUMETRA_BIN_DIR;
    params.thread_count = threads;
    params.batch_mode = batch_mode;
    EXPECT_EQ(api->init(params, &paths), zevRT_OK);
}

bool TestSession::open(const std::string& scene_text)
{
    if (api->load_scene(folder.write("scene.zsn", scene_text)) != zevRT_OK)
        return false;
    zev_scene_hierarchy_remap_identifiers(*api->scene(), nullptr);
    return api->setup(true) == zevRT_OK;
}

zevRT_float_frame view_after(zevRT_api& api, int passes)
{
    // The callback shares the promise because a promise cannot be copied, and a lambda that held
    // one could not be either.
    const auto frame = std::make_shared<std::promise<zevRT_float_frame>>();
    std::future<zevRT_float_frame> result = frame->get_future();
    {
        // Holds the API over both calls, so that the restart and the queued callback belong
        // together. The lock ends before the wait below, which only the callback can finish.
        const std::lock_guard in_one_run(api);
        api.restart_render();
        api.run_on_render_thread([&api, frame, passes]() mutable {
            // Returning true asks for another call after the next pass. With 16 passes, sixteen
            // calls return true and the seventeenth delivers the frame; with 0 the first call
            // does.
            if (passes-- > 0)
                return true;
            frame->set_value(api.new_frame_buffer(false));
            return false;
        });
    }
    return result.get();
}

zevRT_settings TestSession::get(zevRT_settings_mask mask, zevRT_settings_kind kind)
{
    zevRT_settings settings;
    EXPECT_TRUE(api->get_settings(settings, mask, kind));
    return settings;
}

int TestSession::material_id(const char* name)
{
    // Held until the id has been read, as the material belongs to the live scene.
    const std::lock_guard lock(*api);
    const zevMaterial* material =
        zev_material_find(*api->scene(), name, zevMaterial::InProject | zevMaterial::InLibrary);
    return material ? material->id : -1;
}

zevColor colour_at(const zevRT_float_frame& frame, int x, int y, int eye)
{
    // The frame's rows run from the bottom up: at a height of 48, y = 0 reads row 47 and y = 47
    // reads row 0.
    return zevColor::load(frame.pixel(x, frame.height - 1 - y, eye));
}
