#include "core/raytrace/thread_data.h"
#include "core/raytrace/thread_storage.h"
#include "modules/geometry/geometry_test.h"

#include <filesystem>

using testing::IsEmpty;

namespace {

/// How parts of an assembly are grouped in its file.
struct Layout {
    const char* name;
    int parts_in_a_group;
    bool accelerated_groups; ///< each group with an accelerator of its own, as older files have them
};

class ManyParts : public testing::TestWithParam<Layout> {};

/// Squares in a grid on the floor, lit by a lamp above them, seen from above at an angle; rendered where the scene's
/// own `render` statement says so.
std::string assembly_text(const Layout& layout, int parts, const std::string& picture)
{
    constexpr int columns = 50;
    std::string text = zev_format(R"(camera "View" { position 0 40 34 look_at 0 0 0 up 0 1 0 fov 60 }
light "Lamp" { material "Lamp" { surface "zev_point_light" { "power" 40000 } } translate 0 20 0 }
image { resolution 64 48 samples 1 default graphics off default pic off output "%s" "exr" "rgb" }
)",
                                  picture.c_str());
    for (int part = 0; part < parts; ++part) {
        if (part % layout.parts_in_a_group == 0)
            text += zev_format("group \"Group %d\" {\n", part / layout.parts_in_a_group);
        const double x = part % columns - columns / 2, z = part / columns - parts / columns / 2;
        text += zev_format(R"(object "Part %d" { geometry "triangles" { "vertices" [%g 0 %g, %g 0 %g, %g 0 %g, %g 0 %g],
  "triangles" [0, 1, 2, 2, 3, 0] } material "Grey" { surface "zev_diffuse" { "diffuse" 0.5 0.5 0.5 } } }
)",
                           part, x, z, x, z + 0.8, x + 0.8, z + 0.8, x + 0.8, z);
        if ((part + 1) % layout.parts_in_a_group == 0 || part + 1 == parts)
            text += layout.accelerated_groups ? "accel \"auto\"\n}\n" : "}\n";
    }
    return text + "render\n";
}

// Asking every part in turn would make a pass cost the rays times the parts.
TEST_P(ManyParts, ARayAsksAFewObjectsHoweverManyPartsThereAre)
{
    constexpr int parts = 2000;
    TestScene test;
    const std::string picture = test.folder / "assembly.exr";
    ASSERT_TRUE(test.load(assembly_text(GetParam(), parts, picture)));

    const zevScene& scene = test.scene();
    const zevThread_data& first_thread = *zev_tls_base(test.scene(), 0);
    const double rays = double(scene.status.rays + first_thread.traced_rays);
    const double queries = double(scene.status.object_queries + first_thread.object_queries);
    EXPECT_GT(rays, 64 * 48) << "primary and shadow rays";
    EXPECT_LE(queries / rays, 2.0);
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

const Layout layouts[] = {
    {"InOneGroup", 2000, false},
    {"InGroupsOfTwenty", 20, false},
    {"InGroupsOfTwentyEachWithAnAccelerator", 20, true},
};
INSTANTIATE_TEST_SUITE_P(, ManyParts, testing::ValuesIn(layouts), [](const auto& row) { return row.param.name; });

} // namespace
