#include "core/raytrace/illum_api.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/text.h"
#include "stage.h"

namespace {

/// The radiance of a white floor at (x, 0, 0) below a point of the intensity 1 at the height 2.
float below_point(double x)
{
    return float(2 / std::pow(4 + x * x, 1.5)) * zevINV_PI;
}

/// The form factor from a point to a parallel square with the half-side 1 at the distance 2 above it.
const float square_form_factor = 4 * zevINV_PI * std::atan(1 / std::sqrt(5.0f)) / std::sqrt(5.0f);

TEST(Lights, APointLightFollowsTheInverseSquareLaw)
{
    const float intensity = 100 / (4 * zevPI);
    for (const char* power : {R"("power" 100.0)", R"("power" 68300.0, "lumen" on)"}) {
        const std::string lamp = zev_format(R"("zev_point_light" { %s })", power);
        const std::string as_statement =
            "light \"Lamp\" { material \"Lamp\" { surface " + lamp + " } translate 0 2 0 }";
        for (const std::string& light : {ball(lamp, {0, 2, 0}, 0.5), as_statement}) {
            Stage stage(white_floor + light + ball(R"("zev_diffuse" { "diffuse" 0 0 0 })", {-2, 1, 0}, 0.3), 0);
            EXPECT_THAT(stage.look_down(1.5, 0), IsNear(intensity * below_point(1.5), 1e-5f)) << light;
            EXPECT_EQ(stage.look_down(-4, 0), zevColor(0));
            EXPECT_THAT(stage.look({0, 5, 0}, {0, 0, 0}), IsNear(intensity * below_point(0), 1e-5f));

            stage.options().meter_scale = 10;
            EXPECT_THAT(stage.look_down(0, 0), IsNear(100 * intensity * below_point(0), 1e-3f));
        }
    }
}

TEST(Lights, AnAreaLightCountsOnceOnMatteAndGlossySurfaces)
{
    const std::string lamps[] = {R"("zev_emissive" { "intensity" 3.0 })",
                                 zev_format(R"("zev_mesh_light" { "power" %f })", 3 * zevPI * 4),
                                 R"("zev_bumpmap" { "shader" "zev_emissive" { "intensity" 3.0 } })"};
    for (const std::string& lamp : lamps) {
        for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
            Stage stage(white_floor + square_at(2, 1, lamp, false), 0, method);
            EXPECT_THAT(stage.look_down(0, 0, 256), IsNear(3 * square_form_factor, 0.005f)) << lamp;
            EXPECT_THAT(stage.look({0, 1, 0}, {0, 2, 0}), IsNear(3.0f, 1e-4f));
            EXPECT_EQ(stage.look({0, 3, 0}, {0, 2, 0}), zevColor(0));
        }
    }

    const std::string globe = ball(R"("zev_emissive" {})", {0, 2, 0});
    EXPECT_THAT(Stage(white_floor + globe, 0).look_down(0, 0, 4096), IsNear(0.25f, 0.005f));

    // A lamp as bright as the environment that it hides changes nothing.
    for (const char* floor : {R"("zev_metal" { "color" 1 1 1, "roughness" 0.3 })",
                              R"("zev_plastic" { "diffuse" 1 1 1, "roughness" 0.1 })"}) {
        for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
            Stage stage(square_at(0, 100, floor) + square_at(2, 1, R"("zev_emissive" {})", false), 1, method);
            EXPECT_THAT(stage.look_down(0.2, 0, 1024), IsNear(1.0f, 0.015f)) << floor;
        }
    }
}

/// The form factor from a point of a plane to a parallel rectangle at the height `h` above it, which spans [x0, x1]
/// and [z0, z1] from the point's foot; each corner adds that of the rectangle between it and the foot, by its sign.
double rectangle_form_factor(double x0, double x1, double z0, double z1, double h)
{
    const auto corner = [h](double x, double z) {
        const double across_x = std::hypot(x, h), across_z = std::hypot(z, h);
        return (x / across_x * std::atan(z / across_x) + z / across_z * std::atan(x / across_z)) /
               (2 * std::numbers::pi);
    };
    return corner(x1, z1) - corner(x0, z1) - corner(x1, z0) + corner(x0, z0);
}

TEST(Lights, ASurfaceCloseToAPanelGetsItsLightWithoutFireflies)
{
    // Most of the light then comes from the small part of the panel straight ahead: beneath its middle and its edge,
    // and beside it, where all of it arrives at grazing angles.
    constexpr double height = 0.05;
    for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
        Stage stage(white_floor + square_at(height, 1, R"("zev_emissive" {})", false), 0, method);
        for (const double x : {0.0, 0.97, 1.05}) {
            const zevColor mean = stage.look_down(x, 0.3, 1024);
            const double expected = rectangle_form_factor(-1 - x, 1 - x, -1.3, 0.7, height);
            EXPECT_THAT(mean, IsNear(float(expected), 0.01f * float(expected) + 1e-4f)) << x;
            EXPECT_LT(stage.brightest, 4 * mean.g) << x;
        }
    }
}

TEST(Lights, AnEmitterCanHideFromEachKindOfRay)
{
    const auto stage_with = [](const char* switched_off, const std::string& floor, float environment = 0) {
        const std::string lamp = zev_format(R"("zev_emissive" { "%s" off })", switched_off);
        return std::make_unique<Stage>(floor + square_at(2, 1, lamp, false), environment);
    };
    const auto unseen = stage_with("visible to the eye", white_floor);
    EXPECT_EQ(unseen->look({0, 1, 0}, {0, 2, 0}), zevColor(0));
    EXPECT_EQ(unseen->coverage, 0);
    EXPECT_THAT(unseen->look_down(0, 0, 256), IsNear(square_form_factor, 0.003f));

    for (const char* metal : {R"("zev_metal" {})", R"("zev_metal" { "roughness" 0.2 })"})
        EXPECT_EQ(stage_with("visible in reflections", square_at(0, 9, metal))->look_down(0, 0, 64), zevColor(0));
    EXPECT_THAT(stage_with("visible in shadows", white_floor, 1)->look_down(0, 0, 1024),
                IsNear(1 + square_form_factor, 0.01f));
}

/// The rays that one look straight down at the floor traces.
uint64_t rays_of_one_look(Stage& stage)
{
    const zevScoped_ray probe = stage.ray();
    const uint64_t before = probe->thread->traced_rays;
    stage.look_down(0.3, 0.2);
    return probe->thread->traced_rays - before;
}

TEST(Lights, AHitThatTheCameraSeesTakesTwoSamplesOfTheSkyAndOfEachEmitterWhateverItsColour)
{
    // The sky's two shadow rays and the diffuse bounce, which leaves through the sky or meets a lamp.
    constexpr uint64_t without_lamps = 2 + 1;
    const std::string lamp = square_at(2, 1, R"("zev_emissive" {})", false);
    for (const char* colour : {"1 1 1", "0.3 0.3 0.3", "0.05 0.1 0.05"}) {
        const std::string floor = square_at(0, 100, zev_format(R"("zev_diffuse" { "diffuse" %s })", colour));
        Stage sky_alone(floor, 1);
        EXPECT_EQ(rays_of_one_look(sky_alone), without_lamps) << colour;
        Stage with_lamps(floor + lamp + square_at(3, 0.5, R"("zev_emissive" {})", false), 1);
        EXPECT_EQ(rays_of_one_look(with_lamps), without_lamps + 2 * 2) << colour;
    }
}

TEST(Lights, WhereTheBounceFromAHitThatTheCameraSeesLandsTheSkyTakesTwoSamples)
{
    // Under a ceiling the one bounce always lands: the camera's hit traces two shadow rays and the bounce, and the
    // bounce's hit two shadow rays.
    const std::string floor = square_at(0, 100, R"("zev_diffuse" { "diffuse" 1 1 1 })");
    const std::string ceiling = square_at(0.5, 100, R"("zev_diffuse" { "diffuse" 0.5 0.5 0.5 })", false);
    Stage stage(floor + ceiling, 1);
    stage.options().ambient_trace_level = 1;
    EXPECT_EQ(rays_of_one_look(stage), 2 + 1 + 2u);
}

TEST(Lights, AWhiteSetUnderAWhiteSkyIsAsBrightAsTheSky)
{
    // Light that reaches the eighth bounce is all but lost: what the further samples at the first bounce's hits
    // bring must be weighted so that a white floor beside a white ball, and the ball, look as bright as the sky. Where
    // the ball meets the floor about 1.5 % of the light goes beyond the eighth bounce.
    const std::string white = R"("zev_diffuse" { "diffuse" 1 1 1 })";
    Stage stage(square_at(0, 100, white) + ball(white, {0, 1, 0}), 1);
    for (const auto& [eye, target] : {std::pair<zevVector, zevVector>{{1.3, 0.01, 0}, {1.3, 0, 0}},
                                      {{1.3, 0.3, 0}, {0.9, 0.3, 0}},
                                      {{2, 1, 0}, {0, 1, 0}}})
        EXPECT_THAT(stage.look(eye, target, 16384), IsNear(1.0f, 0.03f)) << eye.x << ' ' << eye.y;
}

TEST(Lights, AnEmitterLightsFromWhereItHasBeenMoved)
{
    Stage stage(white_floor + square_at(9, 1, R"("zev_emissive" {})", false), 0);
    EXPECT_LT(stage.look_down(0, 0, 16).g, 0.02f);

    zevMatrix lowered;
    lowered.translate(0, -7, 0);
    stage.scene().emissive_objects.at(0)->set_transform(lowered);
    zev_scene_setup(stage.scene(), zevINIT_UPDATE_OBJECTS);
    EXPECT_THAT(stage.look_down(0, 0, 256), IsNear(square_form_factor, 0.003f));
}

/// Adds up the photons that land.
class Photon_counter final : public zevIllum_api {
public:
    void store_photon(const zevColor& power, const zevRay& ray) override
    {
        (ray.path_types & (zevPHOTON_REFLECTED | zevPHOTON_REFRACTED) ? caustic : direct) += power.g;
    }

    double direct = 0, caustic = 0;
};

TEST(Lights, PhotonsCarryThePowerOfTheirLightThroughMirrorsAndGlass)
{
    const std::string room = ball(R"("zev_diffuse" {})", {}, 20);
    const std::string point = ball(R"("zev_point_light" { "power" 7.0 })", {}, 0.1);
    const std::string panel = square_at(0, 0.1, R"("zev_mesh_light" { "power" 7.0 })");
    const struct {
        std::string contents;
        double direct, caustic;
    } cases[] = {
        {point, 7, 0},
        {panel, 7, 0},
        {point + square_at(-0.01, 30, R"("zev_metal" { "color" 1 1 1, "roughness" 0.3 })"), 3.5, 3.5},
        {panel + ball(R"("zev_glass" { "ior" 1.2, "roughness" 0.1 })", {}, 3), 0, 7},
        {point + ball(R"("zev_glass" { "transmission" 0.5 0.5 0.5, "ior" 1.01 })", {}, 2), 0, 7 * 0.25},
    };
    for (const auto& [contents, direct, caustic] : cases) {
        Stage stage(room + contents, 0);
        auto* counter = stage.scene().make_owned<Photon_counter>();
        zevIllum_api* const usual = std::exchange(stage.scene().illum_api, counter);
        zevObject* lamp = stage.scene().emissive_objects.at(0);
        constexpr int count = 4096;
        for (int i = 0; i < count; ++i) {
            const zevScoped_ray ray(stage.scene(), 0, zevPHOTON_LIGHT);
            ray->thread->begin_sample(0, 0, i);
            ray->path_types |= zevPHOTON_CAUSTIC;
            ray->source_object = lamp;
            zev_call_photon_shader(nullptr, *ray, lamp->material->surface);

            float power = 0;
            ASSERT_TRUE(zev_call_info_shader(&*ray, lamp->material->surface, zevINFO_POWER, &power));
            ASSERT_NEAR(power, 7, 1e-3f);
        }
        stage.scene().illum_api = usual;
        EXPECT_NEAR(counter->direct / count, direct, 0.1) << contents;
        EXPECT_NEAR(counter->caustic / count, caustic, 0.1) << contents;
    }
}

std::string ies_lamp(const std::string& file)
{
    return ball(R"("zev_ies_light" { "multiplier" 683.0, "file" ")" + file + "\" }", {0, 2, 0}, 0.1);
}

TEST(Lights, AnIesLightFollowsItsFile)
{
    // One quadrant; twice as bright towards 0 degrees as towards 90, with a table for tilting and a multiplier of 2.
    const TemporaryFolder folder;
    const std::string file =
        folder.write("lamp.ies", "IESNA:LM-63-2002\r\n[MANUFAC] 12 Lamps\r\nTILT=INCLUDE\r\n1\r\n2\r\n0 90\r\n1 1\r\n"
                                 "1 1000 2 3 2 1 2 0 0 0\r\n1 1 50\r\n0, 45, 90\r\n0 90\r\n5 4 0\r\n5 2 0\r\n");
    Stage stage(white_floor + ies_lamp(file), 0);
    EXPECT_THAT(stage.look_down(0, 0), IsNear(10 * below_point(0), 1e-3f));
    EXPECT_THAT(stage.look_down(-2, 0), IsNear(8 * below_point(2), 1e-4f));
    EXPECT_THAT(stage.look_down(0, 2), IsNear(4 * below_point(2), 1e-4f));

    zevShader* shader = stage.scene().emissive_objects.at(0)->material->surface;
    const zevScoped_ray upwards = stage.ray();
    upwards->direction = {0, 1, 0};
    float intensity = -1;
    const char* name = nullptr;
    EXPECT_TRUE(zev_call_info_shader(&*upwards, shader, zevINFO_LIGHT_PROFILE, &intensity));
    EXPECT_EQ(intensity, 0);
    EXPECT_TRUE(zev_call_info_shader(nullptr, shader, zevINFO_TEXTURE_NAMES, &name));
    EXPECT_EQ(name, file);
}

TEST(Lights, ABadIesFileGivesAWarningAndNoLight)
{
    const TemporaryFolder folder;
    const std::string files[] = {folder / "missing.ies", folder.write("text.ies", "no lamp"),
                                 folder.write("cut.ies", "TILT=NONE\n1 1 1 3 1 1 2 0 0 0 1 1 5 0 45 90 0 7"),
                                 folder.write("huge.ies", "TILT=INCLUDE\n1 1e30 1 2e9 2e9 1 2 0 0 0 1 1 5"),
                                 folder.write("order.ies", "TILT=NONE\n1 1 1 2 1 1 2 0 0 0 1 1 5 90 0 0 7 7")};
    for (const std::string& file : files) {
        Stage stage(white_floor + ies_lamp(file), 0);
        EXPECT_EQ(stage.look_down(0, 0), zevColor(0));
        EXPECT_THAT(stage.messages.problems(), testing::ElementsAre(testing::HasSubstr(file)));
    }
    Stage without_file(white_floor + ies_lamp(""), 0);
    EXPECT_EQ(without_file.look_down(0, 0), zevColor(0));
    EXPECT_THAT(without_file.messages.problems(), testing::IsEmpty());
}

} // namespace

TEST(Lights, AGlossySurfaceOfTheDeepestTraceLevelGetsAllTheLightOfALampAndTheSky)
{
    // Its lobes send no rays there, so its light samples must not leave to them the share that such rays would bring.
    for (const char* floor : {R"("zev_metal" { "color" 1 1 1, "roughness" 0.3 })",
                              R"("zev_plastic" { "diffuse" 1 1 1, "roughness" 0.1 })"}) {
        for (const Stage::Method method : {Stage::Progressive, Stage::Tiles}) {
            const auto lit = [&](int level, bool by_the_lamp) {
                const std::string lamp = by_the_lamp ? square_at(2, 1, R"("zev_emissive" {})", false) : "";
                Stage stage(square_at(0, 100, floor) + lamp, by_the_lamp ? 0 : 1, method);
                stage.scene().trace_level = level;
                return stage.look_down(0.2, 0, 4096).g;
            };
            const float deeper = lit(4, true);
            EXPECT_NEAR(lit(0, true), deeper, 0.01f * deeper) << floor << " by method " << method;
            EXPECT_NEAR(lit(1, true), deeper, 0.01f * deeper) << floor << " by method " << method;
        }
    }
    Stage sky(square_at(0, 100, R"("zev_metal" { "color" 1 1 1, "roughness" 0.3 })"), 1);
    sky.scene().trace_level = 0;
    EXPECT_NEAR(sky.look_down(0.2, 0, 4096).g, 1, 0.01f);
}
