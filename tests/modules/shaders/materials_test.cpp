#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/text.h"
#include "modules/brdf/optics.h"
#include "stage.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

constexpr const char* reflecting_types[] = {
    "zev_advanced",    "zev_anisotropic",  "zev_glass",   "zev_diffuse",      "zev_gem",
    "zev_general",     "zev_window_glass", "zev_leather", "zev_liquid",       "metallic_paint",
    "zev_metal",       "zev_paint",        "zev_plastic", "zev_glass_simple", "zev_thinfilm",
    "zev_translucent", "zev_velvet",       "zev_cutaway", "zev_constant",     "zev_ground",
    "zev_toon",        "show_wireframe",   "zev_xray",    "brisco_paint",     "zev_grainor_plastic"};

std::string statement(const char* type)
{
    return zev_format("\"%s\" {}", type);
}

/// Along -Z, at a ball of radius 1 around the origin.
zevColor look_at_ball(Stage& stage, double off_centre, int samples)
{
    return stage.look({0.8 * off_centre, 0.6 * off_centre, 5}, {0.8 * off_centre, 0.6 * off_centre, 0}, samples);
}

std::optional<std::pair<float, float>> slider_of(const zevShader* shader, const char* parameter)
{
    const char* marker = std::strstr(zev_shader_parameter_help(shader, parameter), "-spin,");
    float low, high;
    if (marker && std::sscanf(marker, "-spin,%f,%f,", &low, &high) == 2)
        return {{low, high}};
    return std::nullopt;
}

TEST(Materials, LosslessOnesVanishInAWhiteEnvironment)
{
    const char* const lossless[] = {
        R"("zev_diffuse" { "diffuse" 1 1 1 })",
        R"("zev_metal" { "color" 1 1 1 })",
        R"("zev_metal" { "color" 1 1 1, "roughness" 0.1 })",
        R"("zev_metal" { "color" 1 1 1, "roughness" 1.0 })",
        R"("zev_glass" {})",
        R"("zev_glass" { "roughness" 0.3 })",
        R"("zev_gem" { "abbe_number" 30.0 })",
        R"("zev_liquid" {})",
        R"("zev_window_glass" { "two sided" on })",
        R"("zev_thinfilm" {})",
        R"("zev_paint" { "color" 1 1 1 })",
        R"("zev_plastic" { "diffuse" 1 1 1, "roughness" 0.4 })",
        R"("zev_plastic" { "diffuse" 1 1 1, "specular" 0.3 0.3 0.3, "fresnel" off, "roughness" 0.5 })",
        R"("metallic_paint" { "base" 1 1 1, "metal" 1 1 1, "metal_flake_size" 1.0, "metal_flake_visibility" 1.0 })",
        R"("zev_anisotropic" { "diffuse" 1 1 1 })",
        R"("zev_translucent" { "diffuse" 1 1 1, "transmission" 1 1 1 })",
    };
    for (const char* shader : lossless) {
        for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
            Stage stage(ball(shader), 1, method);
            for (const double off_centre : {0.0, 0.7, 0.98}) {
                EXPECT_THAT(look_at_ball(stage, off_centre, method == Stage::Tiles ? 2048 : 4096), IsNear(1.0f, 0.025f))
                    << shader << " by method " << method << " at " << off_centre;
            }
        }
    }
}

/// The mean light that a ball of the material sends back from a white furnace, by both methods, with every colour set
/// to `colour` and, unless `roughness` is negative, every roughness to it.
float in_a_furnace(const std::string& material, float roughness, float colour)
{
    float sum = 0;
    int count = 0;
    for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
        Stage stage(ball(material), 1, method);
        stage.scene().trace_level = 64;
        zevShader* shader = stage.scene().renderable_objects[0]->material->surface;
        for (const zevParameters::Entry& entry : shader->definition->parameters->entries) {
            const std::string_view name = entry.name;
            if (entry.type == zevCOLOR && name != "ambient" && name[0] != '_')
                *shader->parameter<zevColor>(name) = zevColor(colour);
            if (entry.type == zevFLOAT && roughness >= 0 && name.find("roughness") != name.npos)
                *shader->parameter<float>(name) = roughness;
        }
        zev_call_exit_shader(stage.scene(), shader);
        for (const double off_centre : {0.0, 0.6, 0.9, 0.98}) {
            sum += look_at_ball(stage, off_centre, method == Stage::Tiles ? 512 : 1024).max_channel();
            ++count;
        }
    }
    return sum / count;
}

TEST(Materials, EveryTypeGivesBackAllAWhiteFurnaceGivesIt)
{
    // The measured paint is made white by its curve, which its colour only tints.
    const auto white = [](const char* type) {
        return std::string_view(type) == "brisco_paint" ? R"("brisco_paint" { "_A" 0 0 0, "_C" 94.811 100 107.304 })"
                                                        : statement(type);
    };
    for (const char* type : reflecting_types) {
        for (const float roughness : {0.0f, 0.3f, 1.0f})
            EXPECT_NEAR(in_a_furnace(white(type), roughness, 1), 1, 0.01) << type << " at roughness " << roughness;
    }

    // Settings whose lobes once lost light: grooves of unequal roughness, a pile that throws all back, a bumpy coat.
    const char* const settings[] = {
        R"("zev_anisotropic" { "roughness_x" 1.0, "roughness_y" 0.1 })",
        R"("zev_anisotropic" { "roughness_x" 0.3, "roughness_y" 0.03, "angle" 30.0 })",
        R"("zev_anisotropic" { "roughness_x" 0.05, "roughness_y" 0.8, "mode" 2 })",
        R"("zev_velvet" { "backscatter" 1.0, "roughness" 0.1 })",
        R"("zev_velvet" { "backscatter" 1.0, "roughness" 1.0 })",
        R"("zev_leather" { "specularity" 1.0 })",
        R"("zev_leather" { "specularity" 1.0, "bumpiness" 2.0 })",
    };
    for (const char* material : settings)
        EXPECT_NEAR(in_a_furnace(material, -1, 1), 1, 0.01) << material;
}

TEST(Materials, ColoursAboveWhiteAndMeasuredCurvesGiveNoMoreThanWhite)
{
    // These paint their colour into the picture instead of reflecting light.
    const std::set<std::string_view> painting{"zev_constant", "zev_toon", "zev_xray"};
    for (const char* type : reflecting_types) {
        for (const float roughness : {0.0f, 1.0f})
            EXPECT_TRUE(painting.contains(type) || in_a_furnace(statement(type), roughness, 1.5f) <= 1.01f)
                << type << " at roughness " << roughness;
    }
    EXPECT_LE(in_a_furnace(R"("brisco_paint" { "_A" 300 300 300, "_B" 1 1 1, "_C" 100 100 100 })", -1, 1), 1.01f);
}

/// Every colour is white, and each number in turn goes to the ends of its slider.
TEST(Materials, NoneIsBrighterThanAWhiteEnvironmentOrGivesNoNumber)
{
    for (const char* type : reflecting_types) {
        Stage stage(ball(statement(type)));
        zevShader* shader = stage.scene().renderable_objects[0]->material->surface;
        const auto check = [&](const std::string& change) {
            zev_call_exit_shader(stage.scene(), shader);
            for (const double off_centre : {0.3, 0.9, 0.999999}) {
                const zevColor colour = look_at_ball(stage, off_centre, 512);
                EXPECT_LE(colour.max_channel(), 1.06f) << type << change << " at " << off_centre;
                EXPECT_GE(stage.darkest, 0) << type << change << " at " << off_centre;

                // Unlike a trace, this lets what is not a number through.
                const zevScoped_ray ray = stage.ray();
                ray->origin = {off_centre, 0, 5};
                ray->direction = {0, 0, -1};
                zevColor unguarded{};
                ASSERT_TRUE(ray->intersect() && ray->shade(unguarded));
                EXPECT_TRUE(unguarded.is_finite()) << type << change << " at " << off_centre;
            }
        };

        check("");
        for (const zevParameters::Entry& entry : shader->definition->parameters->entries) {
            const std::string_view name = entry.name;
            if (entry.type == zevCOLOR && name != "ambient" && name[0] != '_' && !name.ends_with("transmission"))
                *shader->parameter<zevColor>(name) = zevColor(1);
        }
        for (const zevParameters::Entry& entry : shader->definition->parameters->entries) {
            float* number = shader->parameter<float>(entry.name);
            if (const auto slider = number ? slider_of(shader, entry.name) : std::nullopt) {
                const float usual = *number;
                for (const float end : {slider->first, slider->second}) {
                    *number = end;
                    check(zev_format(" with %s %g", entry.name, end));
                }
                *number = usual;
            }
        }
        EXPECT_THAT(stage.messages.problems(), testing::IsEmpty()) << type;
    }
}

std::vector<zevColor> small_picture(Stage& stage)
{
    std::vector<zevColor> pixels;
    for (int y = 0; y < stage.options().height; y += 12) {
        for (int x = 0; x < stage.options().width; x += 12) {
            const zevScoped_ray ray = stage.ray();
            const int per_side = stage.options().samples_per_side;
            ray->thread->begin_sample(x, y, 0);
            ray->trace_primary(pixels.emplace_back(zevColor{}), x * per_side, y * per_side, 0, 0);
        }
    }
    return pixels;
}

/// Gives a parameter the first or the second of two values; false for a type that has no editor.
bool set_value(zevShader* shader, const zevParameters::Entry& entry, bool second)
{
    const auto [low, high] = slider_of(shader, entry.name).value_or(std::pair(0.0f, 1.0f));
    if (zevColor* colour = shader->parameter<zevColor>(entry.name))
        *colour = second ? zevColor(0.1f, 0.3f, 0.7f) : zevColor(0.5f, 0.4f, 0.2f);
    else if (float* number = shader->parameter<float>(entry.name))
        *number = mix(low, high, second ? 0.6f : 0.2f);
    else if (int* count = shader->parameter<int>(entry.name))
        *count = int(low) + 2 * second;
    else if (zevBoolean* flag = shader->parameter<zevBoolean>(entry.name))
        *flag = !second;
    else
        return false;
    return true;
}

TEST(Materials, EveryParameterChangesThePicture)
{
    // Those that need a texture are tested with the textures.
    const std::set<std::string> exempt{"alpha", "use_diffuse_map_alpha", "opacity_mode", "_set"};
    const std::string grey = statement("zev_diffuse");
    const std::string others = square_at(-0.8, 9, grey) + ball(grey, {0.15, 0.1, 0}, 0.7) +
                               ball(grey, {0, 0, -0.8}, 0.4) + ball(grey, {}, 0.3) +
                               ball(R"("zev_point_light" { "power" 200.0 })", {3, 2, 2}, 0.1);
    for (const char* type : reflecting_types) {
        Stage stage(ball(statement(type), {}, 0.8) + ball(grey, {-0.3, -0.2, 0.7}, 0.4) + others, 1, Stage::Tiles);
        stage.options().ambient_trace_level = 1;
        stage.scene().trace_level = 4;
        const std::vector<zevObject*>& objects = stage.scene().renderable_objects;
        objects[1]->material = objects[0]->material;
        zevShader* shader = objects[0]->material->surface;

        const auto entries = shader->definition->parameters->entries;
        for (const zevParameters::Entry& entry : entries)
            set_value(shader, entry, false);
        const std::vector<zevColor> before = small_picture(stage);
        for (const zevParameters::Entry& entry : entries) {
            zev_call_exit_shader(stage.scene(), shader);
            if (!exempt.contains(entry.name) && set_value(shader, entry, true)) {
                EXPECT_FALSE(small_picture(stage) == before) << type << ' ' << entry.name;
            }
            set_value(shader, entry, false);
        }
        zev_call_exit_shader(stage.scene(), shader);
        EXPECT_TRUE(small_picture(stage) == before) << type;
    }
}

TEST(Materials, DeclareWhatTheEditorReliesOn)
{
    TestScene test;
    for (const char* type : reflecting_types) {
        zevShader* shader = test.shader(statement(type));
        ASSERT_TRUE(shader) << type;
        for (const zevParameters::Entry& entry : shader->definition->parameters->entries) {
            const std::string_view name = entry.name;
            EXPECT_LE(name.size(), 30u);
            if (name == "diffuse" || name == "base" || name == "color" || name == "specular") {
                EXPECT_EQ(entry.type, zevCOLOR) << type << ' ' << name;
            }
            if (name.find("roughness") != name.npos) {
                EXPECT_EQ(slider_of(shader, entry.name), std::pair(0.0f, 1.0f)) << type << ' ' << name;
            }
        }
    }
    for (const char* type : {"zev_point_light", "zev_mesh_light"})
        EXPECT_TRUE(slider_of(test.shader(statement(type)), "power")) << type;

    // A texture with alpha writes four floats into these colours.
    for (const auto& [type, colour] : {std::pair("zev_advanced", "diffuse"), std::pair("zev_emissive", "color")}) {
        zevShader* shader = test.shader(statement(type));
        EXPECT_EQ(static_cast<void*>(shader->parameter<zevColor>(colour) + 1), shader->parameter<float>("alpha"));
    }
}

TEST(Materials, GlassAbsorbsByBeersLawInViewAndInShadow)
{
    const std::string glass = R"("zev_glass" { "transmission" 0.5 0.8 1, "thickness" 0.5, "ior" 1.0 })";
    const zevColor through_one_unit(0.25f, 0.64f, 1);
    const std::string slab = square_at(2, 50, glass) + square_at(1, 50, glass, false);
    EXPECT_THAT(Stage(slab).look({1, 3, 0}, {1, 0, 0}), IsNear(through_one_unit, 1e-3f));

    const std::string lamp = ball(R"("zev_point_light" { "power" 100.0 })", {1, 5, 0}, 0.1);
    Stage shaded(slab + lamp + white_floor, 0);
    const zevColor light = shaded.look_down(1, 0);
    EXPECT_THAT(light / light.b, IsNear(through_one_unit, 1e-3f));
}

TEST(Materials, GlassAndMirrorsShowWhatTheRayOfTheDeepestTraceLevelMeets)
{
    // A camera's ray is of level 0 and each surface that it crosses or that reflects it adds one: the ray of the trace
    // level is the deepest that is traced, so the lamp shows through as many surfaces as the trace level counts.
    const std::string lamp = R"("zev_emissive" {})";
    const auto through_balls = [&](int count) {
        std::string scene = square_at(0, 1, lamp);
        for (int i = 0; i < count; ++i)
            scene += ball(R"("zev_glass" {})", {0, 1.5 + i, 0}, 0.4);
        return scene;
    };
    // Between two mirrors 1 apart and 20 long, which the ray leaves for the lamps above and below them.
    const std::string corridor = square_at(0, 10, R"("zev_metal" { "color" 1 1 1 })") +
                                 square_at(1, 10, R"("zev_metal" { "color" 1 1 1 })", false) +
                                 square_at(-5, 100, lamp) + square_at(6, 100, lamp, false);
    const auto between_mirrors = [](Stage& stage, int reflections) {
        return stage.look({0, 0.5, 0}, {10, 0.5 + reflections, 0}, 16).g;
    };

    for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
        for (const int level : {1, 2, 12}) {
            for (const int balls : {level / 2, level / 2 + 1}) {
                Stage stage(through_balls(balls), 0, method);
                stage.scene().trace_level = level;
                const float seen = stage.look({0, 2.0 + balls, 0}, {0, 0, 0}, 64).g;
                if (2 * balls <= level)
                    EXPECT_GT(seen, 0.5f) << balls << " balls at trace level " << level << " by method " << method;
                else
                    EXPECT_EQ(seen, 0) << balls << " balls at trace level " << level << " by method " << method;
            }

            Stage mirrors(corridor, 0, method);
            mirrors.scene().trace_level = level;
            EXPECT_THAT(between_mirrors(mirrors, level), testing::FloatNear(1, 1e-3f)) << level << " by " << method;
            EXPECT_EQ(between_mirrors(mirrors, level + 1), 0) << level << " by method " << method;
        }
    }
}

TEST(Materials, LightThatCrossesGlassCountsOnce)
{
    for (const char* roof : {R"("zev_glass" {})", R"("zev_glass" { "roughness" 0.2 })", R"("zev_window_glass" {})"}) {
        for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
            Stage stage(white_floor + ball(roof, {0, 1.1, 0}), 1, method);
            EXPECT_THAT(stage.look_down(0, 0, 2048), IsNear(1.0f, 0.03f)) << roof << " by method " << method;
        }
    }
}

TEST(Materials, ALampSeenThroughGlassCountsOnce)
{
    // A lamp that is a light must look as bright as the same radiance on a surface that is none, whichever surface
    // sees it through glass: rough glass itself, rough metal under a clear sheet, or plastic there, whose matte part
    // and highlights share each shadow ray.
    const auto sheet = [](const std::string& glass) {
        return square_at(2, 50, glass) + square_at(1.9, 50, glass, false);
    };
    const std::string lamp = R"("zev_emissive" { "intensity" 10.0, "twosided" on })";
    const std::string painted = R"("zev_constant" { "color" 10 10 10 })";
    struct Case {
        std::string scene, painted_scene;
        zevVector eye, target;
        int samples;
        float tolerance;
    };
    // A small lamp above a clear sheet, seen in a floor of `surface` beneath it, at `target`.
    const auto under_a_sheet = [&](const std::string& surface, const zevVector& target, float tolerance) {
        const std::string below = sheet(R"("zev_glass" {})") + square_at(0, 100, surface);
        return Case{below + square_at(3, 0.5, lamp),
                    below + square_at(3, 0.5, painted, false),
                    {0, 1, 0},
                    target,
                    8192,
                    tolerance};
    };
    const Case cases[] = {
        {sheet(R"("zev_glass" { "roughness" 0.3 })") + square_at(-1, 50, lamp),
         sheet(R"("zev_glass" { "roughness" 0.3 })") + square_at(-1, 50, painted),
         {0, 5, 0},
         {0, 0, 0},
         1024,
         0.2f},
        under_a_sheet(R"("zev_metal" { "roughness" 0.3 })", {0.5, 0, 0}, 0.03f),
        under_a_sheet(R"("zev_plastic" { "diffuse" 0.1 0.1 0.1, "roughness" 0.3 })", {0.05, 0, 0}, 0.003f),
    };
    for (const Case& c : cases) {
        for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
            const zevColor seen = Stage(c.scene, 0, method).look(c.eye, c.target, c.samples);
            const zevColor truth = Stage(c.painted_scene, 0, method).look(c.eye, c.target, c.samples);
            EXPECT_THAT(seen, IsNear(truth, c.tolerance)) << c.scene << " by method " << method;
        }
    }

    // A point light, which no ray meets, still shines through glass.
    const std::string point = ball(R"("zev_point_light" { "power" 100.0 })", {1, 5, 0}, 0.1);
    const std::string metal = square_at(0, 100, R"("zev_metal" { "roughness" 0.3 })");
    EXPECT_GT(Stage(sheet(R"("zev_glass" {})") + point + metal, 0).look({0, 1, 0}, {1, 0, 0}, 256).g, 0.1f);
}

/// Of a uniform sky, what a rough surface of glass of index 1.5 seen at the cosine `view` reflects at its first facet
/// in view: all of it, and the part that no other facet hides from the sky. GGX facets with Smith's height-correlated
/// masking, summed over the directions of the facets.
struct First_reflection {
    double all = 0, unhidden = 0;
};

First_reflection first_reflection(double roughness, double view)
{
    const auto lambda = [&](double cosine) {
        return (std::sqrt(1 + square(roughness) * (1 - square(cosine)) / square(cosine)) - 1) / 2;
    };
    const zevVector towards_view(std::sqrt(1 - square(view)), 0, view);
    constexpr int steps = 1000;
    const double cell = zevPI / 2 / steps * zevPI / steps;
    First_reflection sum;
    for (int i = 0; i < steps; ++i) {
        const double polar = (i + 0.5) * zevPI / 2 / steps;
        for (int j = 0; j < 2 * steps; ++j) {
            const double azimuth = (j + 0.5) * zevPI / steps;
            const zevVector facet(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth),
                                  std::cos(polar));
            const double cosine = dot(facet, towards_view);
            if (cosine <= 0)
                continue;
            const double density = square(roughness) / (zevPI * square(square(facet.z) * (square(roughness) - 1) + 1));
            const double seen = density * cosine / (view * (1 + lambda(view))) * std::sin(polar) * cell;
            const double reflected = seen * zev_dielectric_reflectance(float(cosine), 1.5f);
            const zevVector light = facet * (2 * cosine) - towards_view;
            sum.all += reflected;
            if (light.z > 0)
                sum.unhidden += reflected * (1 + lambda(view)) / (1 + lambda(view) + lambda(light.z));
        }
    }
    return sum;
}

TEST(Materials, RoughGlassGivesBackLittleOfTheLightThatItsFacetsReflectIntoOthers)
{
    // Light that one facet reflects into another mostly enters the glass there. Over a black body a rough surface
    // gives back what its unhidden facets reflect, and only a little of the rest.
    for (const double roughness : {0.3, 0.6}) {
        const std::string dark = zev_format(R"("zev_glass" { "roughness" %f, "transmission" 0 0 0 })", roughness);
        for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
            Stage stage(square_at(0, 100, dark), 1, method);
            for (const double view : {1.0, 0.5}) {
                const auto [all, unhidden] = first_reflection(roughness, view);
                const float seen = stage.look({std::sqrt(1 - square(view)), view, 0}, {}, 8192).g;
                const std::string where = zev_format("%g by method %d at %g", roughness, method, view);
                EXPECT_GT(seen, 0.99 * unhidden) << where;
                EXPECT_LT(seen, unhidden + 0.3 * (all - unhidden)) << where << ", of " << unhidden << " to " << all;
            }
        }
    }
}

TEST(Materials, TheViewFollowsBothWaysThroughGlassWhileEachCarriesMuchOfThePixel)
{
    // Seen through the middle of a glass ball, a lamp below it is reached by the light that leaves the far face; what
    // that face reflects goes up into a black sky. A choice between the two at the far face would make every sample
    // either bright or dark.
    const std::string scene = ball(R"("zev_glass" {})") + square_at(-3, 0.5, R"("zev_emissive" { "intensity" 1.0 })");
    const zevVector eye{0, 5, 0}, target{0, 0, 0};
    Stage view(scene, 0);
    const zevColor seen = view.look(eye, target, 64);
    EXPECT_GT(seen.g, 0.5f);
    EXPECT_LT(view.brightest - view.darkest, 0.05f * seen.g);

    // The value that samples converge to stays that of the tile renderer, which has always split such ways.
    Stage tiles(scene, 0, Stage::Tiles);
    EXPECT_THAT(seen, IsNear(tiles.look(eye, target, 64), 0.01f * seen.g));
}

TEST(Materials, DispersionSendsBlueFurtherAside)
{
    // Beneath a surface of dense glass, a white lamp ends where green light arrives.
    const double angle = std::asin(std::sqrt(0.5) / 1.8);
    const std::string lamp = square_at(-1, 10, R"("zev_emissive" {})");
    Stage stage(square_at(0, 20, R"("zev_gem" { "ior" 1.8, "abbe_number" 10.0 })") + lamp, 0);
    const double x = 10 - std::tan(angle) + 0.008;
    const zevColor seen = stage.look({x - 1, 1, 0}, {x, 0, 0}, 256);
    EXPECT_GT(seen.b, 0.8f);
    EXPECT_LT(seen.r, 0.1f);
}

TEST(Materials, ASmallSunGivesNoFireflies)
{
    constexpr int width = 256, height = 128;
    std::vector<std::array<uint8_t, 4>> pixels(width * height, {128, 128, 128, 120});
    pixels[width * height / 4 + width / 2] = {128, 128, 128, 141};
    const TemporaryFolder folder;
    const std::string bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4);
    const std::string sun = folder.write("sun.hdr", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 128 +X 256\n" + bytes);

    for (const char* shader : {R"("zev_metal" { "roughness" 0.2 })", R"("zev_plastic" { "roughness" 0.1 })"}) {
        Stage stage(square_at(0, 10, shader), 1, Stage::Progressive, ", \"file\" \"" + sun + '"');
        const zevColor mean = stage.look({0.2, 1, 1}, {0, 0, 0}, 4096);
        EXPECT_GT(mean.g, 0.1f) << shader;
        EXPECT_LT(stage.brightest, 5 * mean.g) << shader;
    }
}

TEST(Materials, TheGroundShowsOnlyShadows)
{
    const std::string black = R"("zev_diffuse" { "diffuse" 0 0 0 })";
    Stage stage(square_at(0, 100, statement("zev_ground")) + ball(black, {0, 2, 0}) + ball(black, {50, -2, 0}));
    EXPECT_THAT(stage.look_down(0, 0, 2048), IsNear(0.75f, 0.02f));
    EXPECT_NEAR(stage.coverage, 0.25f, 0.02f);
    EXPECT_THAT(stage.look_down(-90, 0, 64), IsNear(1.0f, 0.02f));
    EXPECT_THAT(stage.look_down(50, 0, 64), IsNear(0.0f, 0.02f));

    Stage clipped(square_at(0, 100, R"("zev_ground" { "clip" on })") + ball(black, {50, -2, 0}));
    EXPECT_THAT(clipped.look_down(50, 0, 64), IsNear(1.0f, 0.02f));
}

TEST(Materials, ACutawayRemovesWhatItHoldsAndCapsWhatItCuts)
{
    const std::string green = R"("zev_constant" { "color" 0 1 0 })";
    Stage stage(ball(green) + ball(R"("zev_cutaway" { "color" 1 0 0 })", {0, 0, 1}, 0.6) +
                ball(green, {0.3, 0, 1.3}, 0.1));
    for (const double x : {0.0, 0.3}) {
        const zevColor cap = stage.look({x, 0, 5}, {x, 0, 0}, 64);
        EXPECT_GT(cap.r, 0.5f);
        EXPECT_EQ(cap.g, 0);
    }
    EXPECT_EQ(stage.look({0.8, 0, 5}, {0.8, 0, 0}), zevColor(0, 1, 0));
}

TEST(Materials, TheLibrarysGlassShowsWhatLiesBehindItUnlessItIsFrosted)
{
    // Each glass of the starter library, as a thin sheet over a lamp in the dark, by both renderers. Through a clear
    // one a small lamp shines nearly as a large one does; a frosted one spreads the small lamp's light.
    const std::map<std::string, bool> sharp{{"Clear Glass", true},  {"Frosted Glass", false}, {"Window Glass", true},
                                            {"Green Bottle", true}, {"Coated Lens", true},    {"Tinted Acrylic", true}};
    const std::filesystem::path folder = LUMETRA_BIN_DIR "/content/Materials/Glass";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is made by the content target";
    std::set<std::string> seen_items;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        ASSERT_TRUE(sharp.contains(name)) << name << " needs a row";
        seen_items.insert(name);
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string definition = text.str();
        const size_t from = definition.find("surface "), to = definition.rfind('}');
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << definition;
        const std::string glass = definition.substr(from + 8, to - from - 8);
        const std::string sheet = square_at(2, 50, glass) + square_at(1.9, 50, glass, false);
        const std::string lamp = R"("zev_emissive" { "intensity" 1.0 })";
        for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
            const zevColor large = Stage(sheet + square_at(-1, 50, lamp), 0, method).look({0, 5, 0}, {0, 0, 0}, 256);
            const zevColor small = Stage(sheet + square_at(-1, 0.1, lamp), 0, method).look({0, 5, 0}, {0, 0, 0}, 256);
            const std::string where = name + " by method " + std::to_string(method);
            EXPECT_GT(large.max_channel(), 0.5f) << where;
            if (sharp.at(name))
                EXPECT_GT(small.max_channel(), 0.8f * large.max_channel()) << where;
            else
                EXPECT_LT(small.max_channel(), 0.5f * large.max_channel()) << where;
        }
    }
    EXPECT_EQ(seen_items.size(), sharp.size());
}

} // namespace
