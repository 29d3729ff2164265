/*
 * Small shaders whose results can be worked out by hand, and a scene that installs them and
 * evaluates one at a time. ShaderScene installs them, zeroes the counters that Tint and ShadowTint
 * share, and then sets the scene up; after that shade() calls a shader with the scene's ray and
 * returns its colour. Layers passes the same ray on to further shaders, so shaders can be nested.
 */
#pragma once

#include "core/scene/module_class.h"
#include "support/test_scene.h"

#include <thread>

// clang-format off

/// Returns `color * gain`, and counts how often it is initialised and exited.
struct Tint : zevShader_base {
    ZEV_PARAMETERS(Tint,
        (zevColor,    color, "color", zevColor(1), "Colour"),
        (float,       gain,  "gain",  1,           "Factor"),
        (const char*, file,  "file",  nullptr,     "Any text"))

    static inline std::atomic<int> inits, exits;

    void shade(void* result, zevRay&) const override { zev_result(result) = color * gain; }
    void exit(zevScene&) override { ++exits; }

    void init(zevScene&, const zevRay*) override
    {
        ++inits;
        // Keeps init() busy long enough for other threads to arrive meanwhile, so that a second
        // initialisation would show in the count.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

struct ShadowTint final : Tint {
    static constexpr uint16_t installer_flags = zevInstaller::ShadowShader | zevInstaller::PositionDependent;
};

struct Translucent final : zevShader_base {
    static constexpr zevType return_type = zevCOLOR_RGBA;

    void shade(void* result, zevRay&) const override { zev_result<zevColor_rgba>(result) = {{1, 2, 6}, 0.5f}; }
};

/// Adds up its layers, which it asks a question as it initialises.
struct Layers final : zevShader_base {
    ZEV_PARAMETERS(Layers,
        (zevArray<zevShader*>, layers,  "layers",  {}, "Shaders"),
        (zevArray<float>,      weights, "weights", {}, "One for each layer"))

    void init(zevScene&, const zevRay* ray) override
    {
        for (zevShader* layer : layers)
            zev_call_info_shader(ray, layer, zevINFO_RADIANCE, nullptr);
    }

    void shade(void* result, zevRay& ray) const override
    {
        zev_result(result) = {};
        for (size_t i = 0; i < layers.size(); ++i) {
            zevColor color;
            zev_call_shader(&color, ray, layers[i]);
            // Needs a weight for each layer: layers of 1 and 4 with weights 2 and 0.5 give 2 + 2 =
            // 4.
            zev_result(result) += color * weights[i];
        }
    }
};

// clang-format on

/// A scene that knows the shaders above and no others.
struct ShaderScene : TestScene {
    ShaderScene() : TestScene(Modules::None)
    {
        zev_install_shader<Tint>(scene(), "tint");
        zev_install_shader<ShadowTint>(scene(), "shadow tint");
        zev_install_shader<Translucent>(scene(), "translucent");
        zev_install_shader<Layers>(scene(), "layers");
        Tint::inits = Tint::exits = 0;
        zev_scene_setup(scene(), zevINIT_GENERIC);
    }

    zevColor shade(zevShader* shader)
    {
        // Stays -1 if there is no shader, which cannot be mistaken for black.
        zevColor result(-1);
        if (shader)
            zev_call_shader(&result, *ray(), shader);
        return result;
    }
};
