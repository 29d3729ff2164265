#pragma once

#include "core/raytrace/ray.h"
#include "core/scene/render.h"
#include "core/scene/shading/material.h"
#include "core/scenelang/scene_api.h"
#include "support/message_recorder.h"
#include "support/temporary_folder.h"

/// The bytes that the core's allocator has handed out and not got back.
uint64_t tracked_memory();

/// A rendered picture: linear floats, top row first.
struct TestImage {
    int width = 0, height = 0;
    int channels = 0;
    std::vector<float> values;

    float value(int x, int y, int channel) const { return values.at((size_t(y) * width + x) * channels + channel); }
    zevColor color(int x, int y) const { return {value(x, y, 0), value(x, y, 1), value(x, y, 2)}; }
    float alpha(int x, int y) const { return value(x, y, 3); }

    /// Over the pixels from (x0, y0) up to, but without, (x1, y1).
    zevColor average(int x0, int y0, int x1, int y1) const;
    zevColor average() const { return average(0, 0, width, height); }
};

/// A render facade with the real modules, for as long as it lives. The test program needs the target
/// `renderer_modules`, or those of the modules that it uses.
///
///     TestScene test(sample_scene);
///     EXPECT_EQ(test.render().color(40, 20), zevColor(0.8f, 0.1f, 0.1f));
class TestScene {
public:
    enum class Modules { Default, None };

    /// An empty scene, to be filled by `load` or through `api`.
    explicit TestScene(Modules modules = Modules::Default);

    /// Loads the text and sets the scene up; the test fails if either does.
    explicit TestScene(std::string_view text);
    ~TestScene();

    /// Reads scene text into what is there, and finishes the scene. False when the parse fails.
    bool load(std::string_view text);
    bool load_file(const std::string& path);

    /// All steps; those that must not be repeated, only the first time.
    bool set_up();

    /// Sets up and renders with the scene's image sampler. The test fails if that does.
    TestImage render(const char* elements = "rgba");

    zevRender& facade() { return *facade_; }
    zevScene& scene() { return *facade_->get_scene(); }
    zevOptions& options() { return scene().options; }
    zevScene_api& api() { return *facade_->get_scene_api(); }

    /// Null when there is none of that name.
    zevMaterial* material(const char* name);

    /// The shader of a statement such as `"zev_diffuse" { "diffuse" 1 0 0 }`. Null when the text is at fault.
    zevShader* shader(std::string_view statement);

    /// A primary ray of thread 0, which has hit nothing yet. Sets the scene up if that has not been done.
    zevScoped_ray ray();

    /// All that the core said after the modules were loaded. Of several scenes, the newest hears everything.
    MessageRecorder messages;

    /// The scene texts are written here, so they find its files by their bare names.
    TemporaryFolder folder;

private:
    zevRender* facade_;
    int loads_ = 0;
};
