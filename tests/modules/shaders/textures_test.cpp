#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/image/image_db.h"
#include "core/scene/platform/text.h"
#include "modules/brdf/patterns.h"
#include "stage.h"

namespace {

const zevColor red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), white(1), grey(0.25f);

/// Gives the scene a picture of 16 x 16 whose pixels are a function of their centres' coordinates.
void add_picture(Stage& stage, const char* name, auto pixel)
{
    constexpr int size = 16;
    zevImage* image = zev_image_create_rgba_float(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image->row<zevColor_rgba>(y)[x] = pixel((x + 0.5f) / size, (y + 0.5f) / size);
    }
    zev_image_db_add(stage.scene(), name, image);
}

/// Red and green below, blue and white above; the right half has the given alpha.
void add_quarters(Stage& stage, float right_alpha = 1)
{
    add_picture(stage, "quarters", [=](float u, float v) {
        return zevColor_rgba{v < 0.5f ? (u < 0.5f ? red : green) : (u < 0.5f ? blue : white),
                             u < 0.5f ? 1 : right_alpha};
    });
}

std::string flat_with(const std::string& parameters)
{
    return R"("zev_constant" { "color" ! "texture_rgb" { "texture" "quarters", "default_color" 0.25 0.25 0.25, )" +
           parameters + " } }";
}

zevColor from_above(Stage& stage, double x, double z, int samples = 1)
{
    return stage.look({x, 5, z}, {x, 0, z}, samples);
}

TEST(Textures, LieWhereTheirParametersSay)
{
    // On a square of side 2, at the point (0.25, 0, -0.25), whose texture coordinates are (0.625, 0.625).
    const std::pair<const char*, zevColor> cases[] = {
        {R"("project" 3)", white},
        {R"("project" 1)", red},
        {R"("project" 4, "shift_u" -0.5)", green},
        {R"("project" 1, "scale_v" -1.0)", blue},
        {R"("project" 1, "angle" 90.0)", blue},
        {R"("project" 1, "scale_u" 0.3333)", green},
        {R"("project" 1, "scale_u" 0.3333, "wrap" off)", grey},
        {R"("project" 1, "transform_obj_to_uv" 1 0 0 0  0 1 0 0  0 0 1 0  0 0 -0.5 1)", blue},
        {R"("project" 8, "transform_obj_to_uv" 0 1 0 0  1 0 0 0  0 0 -1 0  0.5 0.5 0.5 1)", white},
        {R"("project" 8, "transform_obj_to_uv" 0 1 0 0  1 0 0 0  0 0 -1 0  1.5 0.5 0.5 1)", grey},
        {R"("project" 8, "transform_obj_to_uv" 0 1 0 0  -1 0 0 0  0 0 -1 0  0 0.5 0.5 1, "two_sided" off)", grey},
        {R"("project" 3, "modulate" on, "color_scale" 2.0)", zevColor(0.5f)},
        {R"("disabled" on)", grey},
        {R"("texture" "missing.png")", grey},
    };
    for (const auto& [parameters, expected] : cases) {
        Stage stage(square_at(0, 1, flat_with(parameters)));
        add_quarters(stage);
        EXPECT_THAT(from_above(stage, 0.25, -0.25), IsNear(expected, 1e-4f)) << parameters;
    }
}

TEST(Textures, ReportTheirRawCoordinateAndTheirFile)
{
    const std::pair<int, zevVector2f> cases[] = {{0, {0, 0.5f}}, {5, {0.75f, 2.0f / 3}}, {6, {0.25f - 0.1f, 0.5f}}};
    for (const auto& [mapping, expected] : cases) {
        Stage stage(ball(flat_with(zev_format(R"("project" %d, "shift_u" 0.1, "angle" 30.0)", mapping))));
        add_quarters(stage);
        const zevScoped_ray ray = stage.ray();
        ray->origin = {5, 0.5, 0};
        ray->direction = {-1, 0, 0};
        ASSERT_TRUE(ray->intersect());
        zevShader* texture = zev_get_subshader(ray->material->surface, 0);

        int files = 0;
        EXPECT_TRUE(zev_call_info_shader(nullptr, texture, zevINFO_TEXTURE_COUNT, &files));
        EXPECT_EQ(files, 1);
        zevVector2f position{};
        ASSERT_TRUE(zev_call_info_shader(&*ray, texture, zevINFO_TEXTURE_POSITION, &position));
        EXPECT_LT(length(position - expected), 1e-4f) << mapping;
    }
}

TEST(Textures, StayOnAPartThatIsMoved)
{
    for (const std::string& shader :
         {flat_with(R"("project" 1)"), std::string(R"("zev_constant" { "color" ! "zev_wood" {} })")}) {
        Stage stage(square_at(0, 1, shader));
        add_quarters(stage);
        const zevColor before = from_above(stage, 0.25, -0.25);
        zevMatrix move;
        move.translate(0.5, 0, 0);
        stage.scene().renderable_objects[0]->group->apply_local_transform(move);
        zev_scene_setup(stage.scene(), zevINIT_UPDATE_OBJECTS);
        EXPECT_THAT(from_above(stage, 0.75, -0.25), IsNear(before, 1e-3f)) << shader;
    }
}

TEST(Textures, BumpsTiltTheNormalDownhill)
{
    // A ramp that rises by 1 over the picture's width is 0.01 x 10 steep; the normal map says the same.
    const zevVectorf expected = normalized(zevVectorf(-0.1f, 1, 0));
    for (const char* texture : {R"("texture_bumpmap_normal" { "texture" "ramp", "bump_scale" 10.0, "project" 3 })",
                                R"("texture_bumpmap_normal" { "texture" "ramp", "bump_scale" 10.0, "project" 1 })",
                                R"("texture_normalmap_normal" { "texture" "normals", "project" 3 })"}) {
        Stage stage(
            square_at(0, 1, zev_format(R"("zev_bumpmap" { "bumpmap" %s, "shader" "zev_diffuse" {} })", texture)));
        add_picture(stage, "ramp", [](float u, float) { return zevColor_rgba{zevColor(u), 1}; });
        add_picture(stage, "normals", [](float, float) { return zevColor_rgba{{0.45f, 0.5f, 1}, 1}; });
        const zevScoped_ray ray = stage.ray();
        ray->origin = {0.4, 1, -0.3};
        ray->direction = {0, -1, 0};
        ASSERT_TRUE(ray->intersect());
        zevVectorf normal(ray->shading_normal);
        zev_call_bump_shader(normal, *ray, *ray->material->surface->parameter<zevShader*>("bumpmap"));
        EXPECT_LT(length(normal - expected), 1e-3f) << texture;
    }
}

/// A round body along z, of radius 1, from z = -4 to a flat end at z = 0 that faces the stage's camera. Both ends
/// are rounded off with a radius of 0.25.
std::string rounded_body(const std::string& shader)
{
    constexpr double radius = 1, edge = 0.25, length = 4;
    constexpr int around = 64, steps = 8;
    // The outline from the rim of the front end to that of the back end, as distance from the axis and z.
    std::vector<std::pair<double, double>> outline;
    for (int k = 0; k <= 2 * steps + 1; ++k) {
        const bool back = k > steps;
        const double turn = (back ? k - 1 : k) * std::numbers::pi / (2 * steps);
        outline.emplace_back(radius - edge + edge * std::sin(turn),
                             (back ? edge - length : -edge) + edge * std::cos(turn));
    }
    std::vector<zevVector> points{{0, 0, 0}, {0, 0, -length}};
    for (const auto& [distance, z] : outline)
        for (int j = 0; j < around; ++j) {
            const double angle = 2 * std::numbers::pi * j / around;
            points.push_back({distance * std::cos(angle), distance * std::sin(angle), z});
        }
    const auto at = [&](int ring, int j) { return 2 + ring * around + j % around; };

    std::string vertices, triangles;
    for (const zevVector& point : points)
        vertices += zev_format("%s%g %g %g", vertices.empty() ? "" : ", ", point.x, point.y, point.z);
    // Clockwise as seen from outside, which for a body this shape is away from the middle of its axis.
    const auto face = [&](int a, int b, int c) {
        const zevVector middle = (points[a] + points[b] + points[c]) / 3 - zevVector(0, 0, -length / 2);
        if (dot(cross(points[c] - points[a], points[b] - points[a]), middle) < 0)
            std::swap(b, c);
        triangles += zev_format("%s%d, %d, %d", triangles.empty() ? "" : ", ", a, b, c);
    };
    const int last = int(outline.size()) - 1;
    for (int j = 0; j < around; ++j) {
        face(0, at(0, j), at(0, j + 1));
        face(1, at(last, j), at(last, j + 1));
        for (int ring = 0; ring < last; ++ring) {
            face(at(ring, j), at(ring, j + 1), at(ring + 1, j + 1));
            face(at(ring + 1, j + 1), at(ring + 1, j), at(ring, j));
        }
    }
    return zev_format(R"(object "Body" { geometry "triangles" { "vertices" [ %s ], "triangles" [ %s ] }
  material "Body" { surface %s } }
)",
                      vertices.c_str(), triangles.c_str(), shader.c_str());
}

// A label placed on the side of a round body near its end, as a click there places it: its plane touches the body at
// (1, 0, -0.4), it is 1 wide and reaches past the end, and it keeps its depth of 1.
TEST(Textures, APlacedLabelShowsOnTheSideOfARoundBodyAndNotOnItsEnd)
{
    const std::string label = R"("zev_constant" { "color" ! "texture_rgb" { "texture" "label", "project" 8,
        "wrap" off, "default_color" 0.25 0.25 0.25, "transform_obj_to_uv" 1 0 0 0  0 0 1 0  0 -1 0 0  -1 0.1 0.5 1 } })";
    Stage stage(rounded_body(label));
    add_picture(stage, "label", [](float, float) { return zevColor_rgba{red, 1}; });

    // Along the side the label runs from its edge at z = -0.9 over the start of the rounded edge at z = -0.25.
    const std::pair<double, zevColor> along_the_side[] = {{-1.0, grey}, {-0.8, red}, {-0.4, red}, {-0.26, red}};
    for (const auto& [z, expected] : along_the_side)
        EXPECT_THAT(stage.look({5, 0, z}, {0, 0, z}), IsNear(expected, 1e-4f)) << "the side at z = " << z;
    // On the rounded edge it goes on while the surface turns at most 60 degrees away from the side.
    const std::pair<double, zevColor> over_the_edge[] = {{20, red}, {50, red}, {70, grey}};
    for (const auto& [degrees, expected] : over_the_edge) {
        const double turn = degrees * std::numbers::pi / 180;
        const zevVector normal(std::cos(turn), 0, std::sin(turn)), point = zevVector(0.75, 0, -0.25) + normal * 0.25;
        EXPECT_THAT(stage.look(point + normal * 5, point), IsNear(expected, 1e-4f))
            << "the rounded edge, turned by " << degrees << " degrees";
    }

    // The flat end, which lies along the label's direction, seen end on in a picture of 64 x 64: its rim lies about
    // 18 pixels from the middle.
    stage.options().width = stage.options().height = 64;
    stage.options().samples = 1;
    const TestImage picture = stage.render();
    int labelled = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (std::hypot(x + 0.5 - 32, y + 0.5 - 32) < 15 && !(abs(picture.color(x, y) - grey).max_channel() < 0.01f))
                ++labelled;
    EXPECT_EQ(labelled, 0) << "pixels of the flat end that show the label";
    EXPECT_THAT(picture.color(32, 32), IsNear(grey, 0.01f));
}

/// A closed box around the origin, 1.2 wide, 1 high and 0.3 thick, whose front faces +z.
std::string closed_box(const std::string& shader)
{
    std::vector<zevVector> points;
    for (const double z : {0.15, -0.15})
        for (const auto& [x, y] : {std::pair{-0.6, -0.5}, {0.6, -0.5}, {0.6, 0.5}, {-0.6, 0.5}})
            points.push_back({x, y, z});
    std::string vertices, triangles;
    for (const zevVector& point : points)
        vertices += zev_format("%s%g %g %g", vertices.empty() ? "" : ", ", point.x, point.y, point.z);
    // Clockwise as seen from outside.
    const auto quad = [&](int a, int b, int c, int d) {
        for (auto [p, q, r] : {std::array{a, b, c}, std::array{c, d, a}}) {
            const zevVector middle = (points[p] + points[q] + points[r]) / 3;
            if (dot(cross(points[r] - points[p], points[q] - points[p]), middle) < 0)
                std::swap(q, r);
            triangles += zev_format("%s%d, %d, %d", triangles.empty() ? "" : ", ", p, q, r);
        }
    };
    quad(0, 1, 2, 3), quad(5, 4, 7, 6), quad(4, 0, 3, 7), quad(1, 5, 6, 2), quad(3, 2, 6, 7), quad(4, 5, 1, 0);
    return zev_format(R"(object "Box" { geometry "triangles" { "vertices" [ %s ], "triangles" [ %s ] }
  material "Box" { surface %s } }
)",
                      vertices.c_str(), triangles.c_str(), shader.c_str());
}

// A label placed on the front of a closed part, 0.3 thick, well within its depth of 1: it lands on the front, while
// the outside of the back, which turns away from it, stays bare seen from behind, two-sided or not. The inner side of
// a face it lands on is what two-sided is for: a thin sheet labelled from above shows it from below.
TEST(Textures, APlacedLabelLandsOnTheFaceItIsPlacedOnAndNotOnTheFarSideOfAClosedPart)
{
    const auto labelled = [](const char* placement, const char* two_sided) {
        return zev_format(R"("zev_constant" { "color" ! "texture_rgb" { "texture" "label", "project" 8, "wrap" off,
            "default_color" 0.25 0.25 0.25, "two_sided" %s, "transform_obj_to_uv" %s } })",
                          two_sided, placement);
    };
    const char* on_the_front = "0 1 0 0  0 0 1 0  1 0 0 0  -0.15 0.5 0.5 1";
    const char* on_top = "0 1 0 0  1 0 0 0  0 0 -1 0  0 0.5 0.5 1";
    for (const char* two_sided : {"on", "off"}) {
        Stage box(closed_box(labelled(on_the_front, two_sided)));
        add_picture(box, "label", [](float, float) { return zevColor_rgba{red, 1}; });
        EXPECT_THAT(box.look({0.1, 0.1, 5}, {0.1, 0.1, 0}), IsNear(red, 1e-4f)) << "the front, two-sided " << two_sided;
        EXPECT_THAT(box.look({0.1, 0.1, -5}, {0.1, 0.1, 0}), IsNear(grey, 1e-4f))
            << "the back seen from behind, two-sided " << two_sided;
        EXPECT_THAT(box.look({3, 0.1, -1}, {0.3, 0.1, -0.15}), IsNear(grey, 1e-4f))
            << "the back seen aslant, two-sided " << two_sided;

        Stage sheet(square_at(0, 1, labelled(on_top, two_sided)));
        add_picture(sheet, "label", [](float, float) { return zevColor_rgba{red, 1}; });
        EXPECT_THAT(sheet.look({0.1, 5, 0.1}, {0.1, 0, 0.1}), IsNear(red, 1e-4f)) << "a sheet from above";
        const zevColor below = std::string(two_sided) == "on" ? red : grey;
        EXPECT_THAT(sheet.look({0.1, -5, 0.1}, {0.1, 0, 0.1}), IsNear(below, 1e-4f))
            << "a sheet from below, two-sided " << two_sided;
    }
}

// A label added to a part that nothing placed keeps the identity as its placement, which lays it across the plane
// through the model's origin: there it would show on the box's side, which that plane faces, in every render, while
// the user never saw it put there. It shows nowhere until it is placed; one placed on that plane shows.
TEST(Textures, APlacedLabelThatWasNeverPlacedShowsNowhere)
{
    const std::pair<const char*, zevColor> cases[] = {
        {"1 0 0 0  0 1 0 0  0 0 1 0  0 0 0 1", grey},
        {"1 0 0 0  0 1 0 0  0 0 1 0  0 0 0.001 1", red},
    };
    for (const auto& [placement, expected] : cases) {
        Stage box(closed_box(zev_format(R"("zev_constant" { "color" ! "texture_rgb" { "texture" "label", "project" 8,
            "wrap" off, "default_color" 0.25 0.25 0.25, "transform_obj_to_uv" %s } })",
                                        placement)));
        add_picture(box, "label", [](float, float) { return zevColor_rgba{red, 1}; });
        EXPECT_THAT(box.look({5, 0.25, 0.05}, {0.6, 0.25, 0.05}), IsNear(expected, 1e-4f)) << placement;
    }
}

std::string layer(const std::string& picture, const char* more = "")
{
    return zev_format(R"("zev_advanced" { "diffuse" ! "texture_rgba" { "texture" "%s", "project" 3 } %s })",
                      picture.c_str(), more);
}

TEST(Textures, LabelsCoverByTheirAlphaFromTheTopDown)
{
    const std::string base = R"("zev_constant" { "color" 0.25 0.25 0.25 })";
    Stage stage(square_at(0, 1,
                          R"("zev_composite" { "shaders" [ )" + layer("missing.png") + ", " + layer("quarters") + ", " +
                              layer("veil") + ", " + base + " ] }"));
    add_quarters(stage, 0);
    add_picture(stage, "veil", [](float, float) { return zevColor_rgba{blue, 0.5f}; });
    EXPECT_THAT(from_above(stage, -0.5, 0.5, 256), IsNear(red, 0.01f));
    EXPECT_THAT(from_above(stage, 0.5, 0.5, 256), IsNear(mix(grey, blue, 0.5f), 0.01f));

    // The images of a preview are freed once its material has been exited.
    zevShader* composite = stage.scene().renderable_objects[0]->material->surface;
    zev_call_exit_shader(stage.scene(), composite);
    EXPECT_FALSE(zev_get_subshader((*composite->parameter<zevArray<zevShader*>>("shaders"))[1], 0)->is_live());
}

TEST(Textures, CutOutsPassTheViewAndTheLight)
{
    const std::string black = R"("zev_constant" { "color" 0 0 0 })";
    const auto composite = [&](const std::string& picture, int mode) {
        const std::string more = zev_format(R"(, "use_diffuse_map_alpha" on, "opacity_mode" %d)", mode);
        return R"("zev_composite" { "opacity_map" 1, "shaders" [ )" + layer(picture, more.c_str()) + ", " + black +
               " ] }";
    };

    // Over the green quarter, whose alpha is 0.25.
    const std::pair<std::string, float> cases[] = {
        {composite("quarters", 1), 0.25f},
        {composite("quarters", 2), 1.0f / 3},
        {composite("quarters", 3), 2.0f / 3},
        {composite("missing.png", 2), 1},
        {layer("quarters", R"(, "use_diffuse_map_alpha" on)"), 0.25f},
    };
    for (const auto& [shader, opacity] : cases) {
        const std::string lamp = ball(R"("zev_point_light" { "power" 39.4784 })", {0.5, 1, 0.5}, 0.01);
        Stage stage(square_at(0.5, 1, shader) + lamp + white_floor, 0);
        add_quarters(stage, 0.25f);
        EXPECT_NEAR(stage.look_down(0.5, 0.5).r, 1 - opacity, 0.05f) << shader;
        stage.look({0.5, 0.2, 0.5}, {0.5, 0.5, 0.51});
        EXPECT_NEAR(stage.coverage, opacity, 1e-4f) << shader;
    }
}

TEST(Textures, AGlowingPictureLightsWithItsOwnColours)
{
    const std::string screen = R"("zev_emissive" { "color" ! "texture_rgba" { "texture" "quarters", "project" 3 } })";
    Stage stage(white_floor + square_at(0.05, 1, screen, false), 0);
    add_quarters(stage);
    EXPECT_THAT(stage.look_down(0.5, 0.5, 4096), IsNear(green, 0.05f));
}

TEST(Textures, EachProceduralGivesColoursAndBumps)
{
    for (const char* type :
         {"zev_granite", "zev_leather_tex", "zev_marble", "zev_noise", "zev_fractal_noise", "zev_wood"}) {
        Stage stage(square_at(
            0, 1, zev_format(R"("zev_constant" { "color" ! "%s" { "color1" 1 0 0, "color2" 0 0 1 } })", type)));
        float least = 1, most = 0, steepest = 0;
        for (int i = 0; i < 400; ++i) {
            const zevScoped_ray ray = stage.ray();
            ray->origin = {i / 201.0 - 0.99, 1, std::sin(i) * 0.9};
            ray->direction = {0, -1, 0};
            zevColor colour;
            ASSERT_TRUE(ray->trace(colour));
            ASSERT_NEAR(colour.r + colour.b, 1, 1e-5f) << type;
            least = std::min(least, colour.r);
            most = std::max(most, colour.r);

            zevVectorf normal(0, 1, 0);
            zev_call_bump_shader(normal, *ray, zev_get_subshader(ray->material->surface, 0));
            ASSERT_NEAR(length(normal), 1, 1e-4f) << type;
            steepest = std::max(steepest, std::hypot(normal.x, normal.z));
        }
        EXPECT_GT(most - least, 0.5f) << type;
        EXPECT_GT(steepest, 0.05f) << type;
    }
}

} // namespace

TEST(Patterns, ABumpThatIsGivenTheHeightAtItsPointAsksForTheHeightOnlyBesideIt)
{
    Stage stage(white_floor);
    const zevScoped_ray hit = stage.ray();
    hit->hit_pos = {0.3, 0, 0.7};
    const zevPattern_space space(*hit, 0.5f);

    int asked = 0;
    const auto height = [&](const zevVectorf& point) {
        ++asked;
        return 0.1f * std::sin(3 * point.x) * std::cos(2 * point.z);
    };
    const zevVectorf up(0, 1, 0);
    const zevVectorf asking_everywhere = space.bumped(up, 0.03f, height);
    EXPECT_EQ(asked, 3);

    const float here = height(space.point());
    asked = 0;
    EXPECT_EQ(space.bumped(up, 0.03f, here, height), asking_everywhere);
    EXPECT_EQ(asked, 2);
    EXPECT_GT(length(asking_everywhere - up), 0.01f);
}
