/*
 * Generates test scenes as text with binary arrays embedded in it, so every stream that takes them
 * is opened in binary mode. Both scene writers lay their parts out on the square grid that
 * `grid_side` sizes and derive camera, floor or lamp from half its width, so the view fits at any
 * part count. Each part is built as a `Mesh`, turned into text by `object_text` and streamed
 * before the next one is made. `write_bench_scene` joins the pieces: it puts the sky picture into
 * a `BenchFolder` first, because the scene text names that picture by path.
 */
#include "bench/scenes.h"

#include "core/scene/image/rgbe.h"
#include "core/scene/math/vector.h"
#include "core/scene/platform/text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

/// The scene language's binary array: a mark, the type letter, the count of values and the values, little-endian.
template <class Value>
void append_array(std::string& out, const char* name, char type, const std::vector<Value>& values)
{
    // The values are copied as raw bytes below, so a type of another size, such as double, would
    // make the count disagree with the data.
    static_assert(sizeof(Value) == 4);
    const int32_t count = int32_t(values.size());
    out += zev_format("\"%s\" [ \x01\x02\x03%c", name, type);
    // The count is of single numbers, not of points: a knot of 125 rings and 20 sides has 2,500
    // vertices and writes 7,500 here. These bytes may be zero, so the result must be handled by
    // its length and never as a C string.
    out.append(reinterpret_cast<const char*>(&count), sizeof count);
    out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
    out += " ]";
}

struct Mesh {
    std::vector<float> vertices, normals;
    std::vector<int32_t> triangles;
};

/// A tube of radius 0.45 along a (2, q) torus knot, scaled and moved to `centre`; its rings and sides are closed.
Mesh knot(zevVector centre, double scale, int rings, int sides, int q)
{
    Mesh mesh;
    // The curve circles the Y axis twice while it goes q times around the ring's section, at a
    // distance of 1 to 3 from the axis. An odd q makes it one closed curve; with an even q the
    // second half of t would retrace the first.
    const auto path = [q](double t) {
        const double reach = 2 + std::cos(q * t);
        return zevVector(reach * std::cos(2 * t), std::sin(q * t), reach * std::sin(2 * t));
    };
    for (int ring = 0; ring < rings; ++ring) {
        const double t = 2 * pi * ring / rings, step = 2 * pi / rings;
        const zevVector point = path(t);
        // A central difference gives the direction. It needs at least three rings, since with
        // fewer both samples fall on the same point and the difference has no length.
        const zevVector tangent = normalized(path(t + step) - path(t - step));
        // The curve never runs parallel to Y, as it keeps moving around that axis, so this cross
        // product does not vanish. `across` and `over` then span the plane of the ring, both of
        // unit length.
        const zevVector across = normalized(cross(tangent, zevVector(0, 1, 0)));
        const zevVector over = cross(tangent, across);
        for (int side = 0; side < sides; ++side) {
            const double angle = 2 * pi * side / sides;
            const zevVector normal = across * std::cos(angle) + over * std::sin(angle);
            // The scale is uniform, so the normal stays valid without a correction of its own.
            const zevVector vertex = (point + normal * 0.45) * scale + centre;
            mesh.vertices.insert(mesh.vertices.end(), {float(vertex.x), float(vertex.y), float(vertex.z)});
            mesh.normals.insert(mesh.normals.end(), {float(normal.x), float(normal.y), float(normal.z)});
        }
    }
    // Faces wind clockwise seen from outside.
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            // The modulo joins the last ring to the first and the last side to the first. With 125
            // rings and 20 sides, ring 124 and side 19 give a = 2499, b = 2480, c = 0 and d = 19.
            // The two triangles of each quad share the diagonal from a to c.
            const int below = (ring + 1) % rings, right = (side + 1) % sides;
            const int32_t a = ring * sides + side, b = ring * sides + right;
            const int32_t c = below * sides + right, d = below * sides + side;
            mesh.triangles.insert(mesh.triangles.end(), {c, b, a, d, c, a});
        }
    }
    return mesh;
}

// The name serves for both the object and its material, so parts with distinct names get materials
// of their own. Normals are left out when the mesh has none, as for the floor.
std::string object_text(const std::string& name, int id, const Mesh& mesh, const std::string& surface)
{
    std::string text = zev_format("object \"%s\" {\nid %d\ngeometry \"triangles\" { ", name.c_str(), id);
    append_array(text, "vertices", 'c', mesh.vertices);
    text += ", ";
    if (!mesh.normals.empty()) {
        append_array(text, "normals", 'c', mesh.normals);
        text += ", ";
    }
    append_array(text, "triangles", 'i', mesh.triangles);
    // The tail is formatted apart and then appended, because passing `text` through a `%s` would
    // cut it at the first zero byte of its arrays.
    return text + zev_format(" }\nmaterial \"%s\" { surface %s }\n}\n", name.c_str(), surface.c_str());
}

// The smallest side whose square holds all parts: 400 gives 20, and 401 gives 21 with the last
// rows partly empty. The lower bound of 1 keeps the camera's distance above zero for a scene
// without parts.
int grid_side(int parts)
{
    return std::max(1, int(std::ceil(std::sqrt(double(parts)))));
}

} // namespace

void BenchAssembly::write(std::ostream& out, const std::string& environment, const std::string& settings,
                          const std::string& image) const
{
    const int side = grid_side(parts);
    const double reach = side / 2.0;
    // The positions are meant for a grid of 20 by 20, where the factor is 1, and move out in
    // proportion: four times the parts put the eye twice as far away.
    const zevVector eye = zevVector(6, 7, 14) * (reach / 10), target = zevVector(0, 0, 2) * (reach / 10);
    const zevVector view = normalized(target - eye);
    out << zev_format(R"(//---orvane:vor:6---
version 4
load "zevrtopt.so" { %s "no_wait" on, "environment_height" 0.0, "effects" off }
camera "Camera 1" {
  position %g %g %g direction %g %g %g up 0.0 1.0 0.0 fov 40.0
  reflection map "zev_envmap" { "file" "%s", "radius" 100000.0, "ground" off, "ground_shadows" off,
    "flatten_ground" off, "gamma" 1.0, "brightness" 1.0 }
}
image { resolution 800 450 gain 1.0 gamma 1.0 %s }
group "assembly" {
id 10
)",
                      settings.c_str(), eye.x, eye.y, eye.z, view.x, view.y, view.z, environment.c_str(),
                      image.c_str());

    // The floor reaches four units beyond the grid on each side, so 400 parts get one from -14 to
    // 14.
    const double size = reach + 4;
    const Mesh floor{{float(-size), 0, float(size), float(size), 0, float(size), float(size), 0, float(-size),
                      float(-size), 0, float(-size)},
                     {},
                     {2, 1, 0, 3, 2, 0}};
    out << object_text("floor", 11, floor, R"("zev_diffuse" { "diffuse" 0.6 0.6 0.6 })");
    for (int index = 0; index < parts; ++index) {
        // Each knot is centred in a cell of one unit; with 20 to a side the centres run from -9.5
        // to 9.5. At scale 0.14 a knot reaches at most (3 + 0.45) * 0.14 = 0.483 sideways and 1.45
        // * 0.14 = 0.203 down, so it stays within its cell and just above the floor at 0.
        const zevVector centre((index % side) - reach + 0.5, 0.21, (index / side) - reach + 0.5);
        const Mesh mesh = knot(centre, 0.14, rings, sides, 3 + 2 * (index % 2));
        // The values stay between 0.1 and 0.8, and the three phases keep the channels apart, so
        // neighbouring parts differ in colour.
        const auto channel = [index](double phase) { return 0.45 + 0.35 * std::cos(index * 0.37 + phase); };
        const std::string surface =
            zev_format(R"("zev_diffuse" { "diffuse" %.4f %.4f %.4f })", channel(0), channel(2), channel(4));
        out << object_text(zev_format("knot %d", index), 100 + index, mesh, surface);
    }
    out << "}\n";
}

void BenchParts::write(std::ostream& out, const std::string& settings, const std::string& image,
                       const std::string& ending) const
{
    // The lamp's power grows with the square of `reach` because its height grows with `reach`,
    // which roughly evens out the falloff of its light over distance.
    const int side = grid_side(parts);
    const double reach = side / 2.0;
    out << zev_format(R"(//---orvane:vor:6---
version 4
load "zevrtopt.so" { %s "no_wait" on, "environment_height" 0.0, "effects" off }
camera "Camera 1" {
  position %g %g %g look_at 0 0 0 up 0.0 1.0 0.0 fov 40.0
  reflection map "zev_envmap" { "brightness" 0.2, "ground" off }
}
light "Lamp" { material "Lamp" { surface "zev_point_light" { "power" %g } } translate 0 %g 0 }
image { resolution 800 450 gain 1.0 gamma 1.0 %s }
)",
                      settings.c_str(), 0.6 * reach, 1.4 * reach + 1, 1.4 * reach + 1, 200 * reach * reach,
                      2 * reach + 3, image.c_str());

    constexpr float size = 0.8f;
    for (int index = 0; index < parts; ++index) {
        if (index % parts_in_a_group == 0)
            out << zev_format("group \"parts %d\" {\n", index / parts_in_a_group);
        const float x = float((index % side) - reach), z = float((index / side) - reach);
        // All four vertices are written even for a single triangle, which then leaves the last one
        // unused. Any value of `triangles` other than 1 gives two.
        const Mesh square{{x, 0, z, x + size, 0, z, x + size, size, z + size, x, 0, z + size},
                          {},
                          triangles == 1 ? std::vector<int32_t>{0, 1, 2} : std::vector<int32_t>{0, 1, 2, 2, 3, 0}};
        const std::string surface = zev_format(R"("zev_diffuse" { "diffuse" 0.6 %.3f 0.4 })", 0.3 + 0.4 * (index % 2));
        out << object_text(zev_format("part %d", index), 100 + index, square, surface);
        // A group closes when it is full or when the parts run out, so 250 parts in groups of 100
        // make a last group of 50. A full last group meets both conditions and is still closed
        // once.
        if ((index + 1) % parts_in_a_group == 0 || index + 1 == parts)
            out << "}\n";
    }
    out << ending;
}

BenchFolder::BenchFolder()
{
    // `mkdtemp` replaces the six X in place with a unique ending, so it needs a writable string,
    // and makes the folder accessible to its owner only.
    std::string pattern = (std::filesystem::temp_directory_path() / "lumetra-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the benchmark's scenes");
    path_ = pattern;
}

BenchFolder::~BenchFolder()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor;
    // whatever could not be removed stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string BenchFolder::write_file(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test, since a full disk may show only when the buffered bytes reach
    // the file.
    if (!file.write(bytes.data(), std::streamsize(bytes.size())) || !file.flush())
        throw std::runtime_error("cannot write " + path.string());
    return path.string();
}

std::string bench_sky_picture(int rows)
{
    struct Lamp {
        zevVector direction;
        double radius; // degrees
        zevColor radiance;
    };
    const Lamp lamps[] = {{normalized(zevVector(-1, 1.2, 0.8)), 22, {7, 6.4f, 5.6f}},
                          {normalized(zevVector(1, 0.5, -0.6)), 14, {3, 4, 6}}};
    const zevColor ambient(0.25f, 0.27f, 0.32f);

    const int columns = 2 * rows;
    std::string picture = zev_format("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y %d +X %d\n", rows, columns);
    picture.reserve(picture.size() + size_t(rows) * columns * sizeof(zevRgbe));
    for (int row = 0; row < rows; ++row) {
        // Directions are taken at pixel centres. The first row looks almost straight up along +Y,
        // the last almost straight down.
        const double polar = (row + 0.5) / rows * pi;
        for (int column = 0; column < columns; ++column) {
            // The azimuth runs from -pi to pi across the picture, so its middle looks along -Z and
            // its right half towards +X.
            const double azimuth = ((column + 0.5) / rows - 1) * pi;
            const zevVector ray(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                                -std::sin(polar) * std::cos(azimuth));
            zevColor colour = ambient * float(0.75 + 0.25 * ray.y + 0.2 * ray.x);
            for (const Lamp& lamp : lamps) {
                // Rounding can push the product of two unit vectors slightly past 1, where `acos`
                // would return NaN and spoil the pixel.
                const double off_axis = std::acos(std::clamp(dot(ray, lamp.direction), -1.0, 1.0)) * 180 / pi;
                // Full strength holds up to three quarters of the radius, then fades linearly to
                // nothing at its edge: for 22 degrees, full to 16.5, half at 19.25.
                colour += lamp.radiance * float(std::clamp((lamp.radius - off_axis) / (0.25 * lamp.radius), 0.0, 1.0));
            }
            const zevRgbe pixel = zevRgbe::encode(colour);
            picture.append(reinterpret_cast<const char*>(&pixel), sizeof pixel);
        }
    }
    return picture;
}

std::string write_bench_scene(const BenchFolder& folder, const BenchAssembly& assembly, const std::string& name,
                              const std::string& settings, const std::string& image)
{
    // Scenes in the same folder share one sky, which is computed for the first of them only.
    const std::string sky = folder.path() / "sky.hdr";
    if (!std::filesystem::exists(sky))
        folder.write("sky.hdr", bench_sky_picture());
    const std::string path = folder / name;
    std::ofstream file(path, std::ios::binary);
    assembly.write(file, sky, settings, image);
    // A file that could not be opened fails this test too, as the stream keeps its error state
    // through all the writing.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
    return path;
}
