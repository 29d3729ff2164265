// Where the renderers put what the camera sees: the light of a lamp, on geometry or in the sky, lands on the picture
// where a pinhole camera puts it, x = W/2 + (W/2) tan(a) / tan(fov/2), to a small part of a pixel.

#include "core/scene/math/vector.h"
#include "core/scene/platform/text.h"
#include "support/message_recorder.h"
#include "support/picture_file.h"
#include "support/test_session.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace {

constexpr int width = 120, height = 80;
const zevVector eye(0, 0, 5);

/// With a field of view of 90 degrees, the camera of `SceneText` sees 10 units across at z = 0.
constexpr double pixels_per_tangent = width / 2.0;

/// The ray of an ideal pinhole through a point of the picture, counted in pixels from its top left corner.
zevVector pinhole_ray(double column, double row)
{
    return normalized(
        zevVector((column - width / 2.0) / pixels_per_tangent, (height / 2.0 - row) / pixels_per_tangent, -1));
}

/// Where that pinhole puts a direction.
std::pair<double, double> pinhole_point(const zevVector& direction)
{
    return {width / 2.0 + pixels_per_tangent * direction.x / -direction.z,
            height / 2.0 - pixels_per_tangent * direction.y / -direction.z};
}

/// Something bright on a black ground, and the light that it sends along a ray from the eye.
struct Lamp {
    zevVector direction; ///< of its middle, from the eye
    std::function<double(const zevVector& ray)> radiance;
    bool sharp; ///< whether its outline is
};

constexpr double square_side = 0.25; ///< three pixels at z = 0

/// A square at z = 0 that faces the camera. A whole number of pixels across, its edges cover the same share of their
/// pixels on either side, so that even a box-filtered picture has the square's own centroid.
Lamp square_at(double x, double y)
{
    return {normalized(zevVector(x, y, 0) - eye),
            [=](const zevVector& ray) {
                const zevVector point = eye + ray * (eye.z / -ray.z);
                return std::max(std::abs(point.x - x), std::abs(point.y - y)) < square_side / 2 ? 1.0 : 0.0;
            },
            true};
}

/// A round lamp of the sky, which fades out over the outer quarter of its radius.
Lamp sky_lamp(double azimuth, double elevation, double radius = 3)
{
    const double a = zev_radians(azimuth), e = zev_radians(elevation);
    const zevVector centre(std::sin(a) * std::cos(e), std::sin(e), -std::cos(a) * std::cos(e));
    return {centre,
            [=](const zevVector& ray) {
                const double off_axis = zev_degrees(std::acos(std::clamp(dot(ray, centre), -1.0, 1.0)));
                return std::clamp((radius - off_axis) / (0.25 * radius), 0.0, 1.0);
            },
            false};
}

/// Two of each lie close to the picture's edges, where a wrong field of view or pixel centre would show most.
const Lamp lamps[] = {square_at(0, 0),  square_at(4.4, -2.8), square_at(-4.4, 2.7), square_at(-2.5, -1.5),
                      sky_lamp(35, 20), sky_lamp(-38, -18),   sky_lamp(-20, 12),    sky_lamp(10, -25)};

/// The sky of the lamps above, as a latitude-longitude picture whose middle looks along -z, with +x to its right.
std::string sky_file(const TemporaryFolder& folder)
{
    constexpr int rows = 1024, columns = 2 * rows;
    std::string bytes;
    bytes.reserve(rows * columns * 4);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double polar = (row + 0.5) / rows * zevPI, azimuth = ((column + 0.5) / rows - 1) * zevPI;
            const zevVector ray(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                                -std::sin(polar) * std::cos(azimuth));
            double value = 0;
            for (const Lamp& lamp : lamps)
                value += lamp.sharp ? 0 : lamp.radiance(ray);

            // Radiance's shared exponent; every channel holds the same value.
            int exponent = 0;
            const double mantissa = std::frexp(value, &exponent);
            const char byte = value > 1e-32 ? char(mantissa * 256) : 0;
            bytes += {byte, byte, byte, char(value > 1e-32 ? exponent + 128 : 0)};
        }
    }
    return folder.write("sky.hdr",
                        zev_format("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y %d +X %d\n", rows, columns) + bytes);
}

/// The centroid of the light within a few pixels of a point, with pixels counted from the top left.
std::pair<double, double> centroid_near(const std::pair<double, double>& point, const auto& value)
{
    constexpr int reach = 8;
    double sum = 0, x_sum = 0, y_sum = 0;
    const int column = int(point.first), row = int(point.second);
    for (int y = row - reach; y <= row + reach; ++y) {
        for (int x = column - reach; x <= column + reach; ++x) {
            const double v = value(x, y);
            sum += v;
            x_sum += v * (x + 0.5);
            y_sum += v * (y + 0.5);
        }
    }
    return {x_sum / sum, y_sum / sum};
}

/// The centroid of the lamp in the picture of an ideal pinhole camera, each pixel the mean of its area. That of a
/// square is its middle's point; a lamp of the sky is smooth enough to be summed over a grid.
std::pair<double, double> ideal_centroid(const Lamp& lamp)
{
    constexpr int steps = 16;
    if (lamp.sharp)
        return pinhole_point(lamp.direction);
    return centroid_near(pinhole_point(lamp.direction), [&](int x, int y) {
        double sum = 0;
        for (int i = 0; i < steps; ++i) {
            for (int j = 0; j < steps; ++j)
                sum += lamp.radiance(pinhole_ray(x + (i + 0.5) / steps, y + (j + 0.5) / steps));
        }
        return sum / square(steps);
    });
}

MATCHER_P(LiesWithinAFiftiethOfAPixelOf, expected, "")
{
    *result_listener << "which is " << arg.first - expected.first << ", " << arg.second - expected.second << " px off";
    return std::abs(arg.first - expected.first) <= 0.02 && std::abs(arg.second - expected.second) <= 0.02;
}

class Pinhole : public testing::Test {
protected:
    void SetUp() override
    {
        SceneText scene{.width = width, .height = height};
        scene.environment =
            zev_format(R"("file" "%s", "brightness" 1.0, "gamma" 1.0, "background_mode" 1, "radius" 100000.0,)",
                       sky_file(session.folder).c_str());
        scene.contents.clear();
        for (const Lamp& lamp : lamps) {
            if (!lamp.sharp)
                continue;
            const zevVector middle = eye + lamp.direction * (eye.z / -lamp.direction.z);
            const double h = square_side / 2;
            scene.contents += zev_format(R"(
                object "lamp" {
                    geometry "triangles" {
                        "vertices" [ %f %f 0.0, %f %f 0.0, %f %f 0.0, %f %f 0.0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ]
                    }
                    material "lamp" { surface "zev_constant" { "color" 1 1 1 } }
                })",
                                         middle.x - h, middle.y - h, middle.x - h, middle.y + h, middle.x + h,
                                         middle.y + h, middle.x + h, middle.y - h);
        }
        ASSERT_TRUE(session.start(scene));
        job.render_folder = session.folder.path();
        job.render_filename = "lamps.exr";
        job.render_output_type = zevRT_OUTPUT_EXR;
        job.render_width = width;
        job.render_height = height;
        job.no_wait = true;
        job.render_depth = job.render_normals = job.render_clown = true;
    }

    /// Those lamps that lie within the region `job` asks for, if any, and none outside it. The tile renderer weights
    /// the samples of a pixel by a Gaussian around its middle, by which a sharp edge's picture moves with the edge's
    /// place in its pixel: its sharp lamps are not measured.
    void expect_lamps_in_place(const auto& pixel, bool sharp_too, bool sharp_only = false)
    {
        const auto value = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height ? pixel(x, y) : 0; };
        for (const Lamp& lamp : lamps) {
            const auto point = pinhole_point(lamp.direction);
            const bool inside =
                !job.region_rendering || (point.first - 8 > job.region_sx && point.second - 8 > job.region_sy &&
                                          point.first + 8 < job.region_ex && point.second + 8 < job.region_ey);
            if (!inside)
                EXPECT_EQ(value(int(point.first), int(point.second)), 0);
            else if (lamp.sharp ? sharp_too : !sharp_only)
                EXPECT_THAT(centroid_near(point, value), LiesWithinAFiftiethOfAPixelOf(ideal_centroid(lamp)))
                    << (lamp.sharp ? "the square towards " : "the sky lamp towards ") << lamp.direction.x << ", "
                    << lamp.direction.y << ", " << lamp.direction.z;
        }
    }

    /// The picture's and its passes'. Depth, normals and object colours are weighted by coverage as the picture is,
    /// and know only the squares.
    void expect_lamps_in_place(const char* name, bool sharp_too)
    {
        const PictureFile picture(session.folder / (std::string(name) + ".exr"));
        ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(width, height));
        expect_lamps_in_place([&](int x, int y) { return picture.value(x, y, 1); }, sharp_too);
        if (!sharp_too)
            return;
        for (const char* pass : {"_depth.exr", "_normals.exr", "_clown.png"}) {
            SCOPED_TRACE(pass);
            const PictureFile passed(session.folder / (name + std::string(pass)));
            ASSERT_EQ(std::pair(passed.width, passed.height), std::pair(width, height));
            expect_lamps_in_place(
                [&](int x, int y) {
                    float sum = 0;
                    for (size_t channel = 0; channel < passed.channels.size(); ++channel)
                        sum += passed.value(x, y, int(channel));
                    return sum;
                },
                true, true);
        }
    }

    MessageRecorder messages;
    TestSession session;
    zevRT_output_settings job;
};

} // namespace

TEST_F(Pinhole, TheViewPutsEveryLampWhereAPinholeDoes)
{
    const zevRT_float_frame frame = session.view_after(16 * 63);
    expect_lamps_in_place([&](int x, int y) { return colour_at(frame, x, y).g; }, true);
}

TEST_F(Pinhole, StillsAndRegionsOfBothRenderersPutEveryLampWhereAPinholeDoes)
{
    for (const bool progressive : {true, false}) {
        SCOPED_TRACE(progressive ? "progressive" : "tiles");
        job.use_realtime_renderer = progressive;
        job.max_frames = 63;
        job.render_samples = 64;
        job.region_rendering = false;
        ASSERT_TRUE(session->render_image(job));
        expect_lamps_in_place("lamps", progressive);

        job.region_rendering = true;
        job.region_sx = 30;
        job.region_sy = 0;
        job.region_ex = width - 1;
        job.region_ey = 50;
        ASSERT_TRUE(session->render_image(job));
        expect_lamps_in_place("lamps", progressive);
    }
}

TEST(PinholeInASurface, SeesASurfaceThroughTheEyeEdgeOnAndTheInsideOfAClosedPart)
{
    const auto picture = [](const std::string& contents) {
        TestSession session;
        SceneText scene{.width = 32, .height = 24};
        scene.contents = contents;
        EXPECT_TRUE(session.start(scene));
        return session.view_after(16 * 3);
    };
    const auto face = [](const char* name, const std::string& corners, const char* surface) {
        return zev_format(R"(object "%s" { geometry "triangles" { "vertices" [ %s ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
                             material "%s" { surface %s } })",
                          name, corners.c_str(), name, surface);
    };

    // A red floor, both of whose sides the eye touches, in the uniform white sky.
    const zevRT_float_frame level =
        picture(face("floor", "-50 0 -50, -50 0 50, 50 0 50, 50 0 -50", R"("zev_diffuse" { "diffuse" 1 0 0 })"));
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x)
            ASSERT_EQ(colour_at(level, x, y), zevColor(1)) << x << ", " << y;
    }

    // A green box around the eye, seen from within.
    const char* green = R"("zev_constant" { "color" 0 1 0 })";
    std::string box;
    for (const int side : {-1, 1}) {
        box +=
            face("x", zev_format("%d -1 4, %d 1 4, %d 1 6, %d -1 6", side, side, side, side), green) +
            face("y", zev_format("-1 %d 4, 1 %d 4, 1 %d 6, -1 %d 6", side, side, side, side), green) +
            face("z", zev_format("-1 -1 %d, -1 1 %d, 1 1 %d, 1 -1 %d", 5 + side, 5 + side, 5 + side, 5 + side), green);
    }
    const zevRT_float_frame inside = picture(box);
    for (int y = 0; y < inside.height; ++y) {
        for (int x = 0; x < inside.width; ++x)
            ASSERT_EQ(colour_at(inside, x, y), zevColor(0, 1, 0)) << x << ", " << y;
    }
}
