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

/// What the accelerator changed in its tree for each step, and what a ray from above found afterwards.
struct EditsOfOnePart {
    uint64_t building = 0, moving = 0, hiding = 0, showing = 0, nothing = 0;
    bool found_moved = false, passed_hidden = false;
};

/// Builds squares in one group, then moves one of them up and aside, hides it, shows it again, and updates once
/// more without a change.
EditsOfOnePart edit_one_of(int parts)
{
    TestScene test;
    std::string text = assembly_text({"InOneGroup", parts, false}, parts, "unused.exr");
    text.replace(text.rfind("render\n"), 7, "accel \"auto2\"\n");
    EditsOfOnePart result;
    if (!test.load(text) || !test.set_up())
        return result;

    zevScene& scene = test.scene();
    const auto changes = [&] { return scene.status.accelerator_changes.exchange(0); };
    const auto update = [&] { return test.facade().setup(zevINIT_UPDATE_OBJECTS) ? changes() : ~uint64_t(0); };
    const auto hit_from_above = [&](double x, double z) {
        const zevScoped_ray ray = test.ray();
        ray->origin = {x, 30, z};
        ray->direction = {0, -1, 0};
        ray->distance = zevHUGE;
        return ray->intersect() ? ray->object : nullptr;
    };
    result.building = changes();

    auto& part = *const_cast<zevObject*>(static_cast<const zevObject*>(test.api().find_object("Part 7")));
    zevMatrix moved;
    moved.translate(0.4, 2, 0);
    part.set_local_transform(moved);
    result.moving = update();
    // Part 7 covered x from -18 to -17.2 in the first row, and now covers -17.6 to -16.8 higher up; its neighbour
    // begins at -17.
    const double x = -17.1, z = -parts / 50 / 2 + 0.4;
    result.found_moved = hit_from_above(x, z) == &part;
    part.set(zevObject::Hidden);
    result.hiding = update();
    result.passed_hidden = hit_from_above(x, z) == nullptr;
    part.set(zevObject::Hidden, false);
    result.showing = update();
    result.nothing = update();
    return result;
}

// An edit must not take up all parts again: its cost in the tree is that of the part, not of the assembly.
TEST(ManyPartEdits, AnEditOfOnePartChangesTheSameFewEntriesOfTheTreeHoweverManyPartsThereAre)
{
    const EditsOfOnePart few = edit_one_of(100), many = edit_one_of(5000);
    EXPECT_GE(few.building, 100);
    EXPECT_GE(many.building, 5000);
    for (const EditsOfOnePart& edits : {few, many}) {
        EXPECT_EQ(edits.moving, 2) << "the part leaves the model's space for an instance of its own";
        EXPECT_EQ(edits.hiding, 1);
        EXPECT_EQ(edits.showing, 1);
        EXPECT_EQ(edits.nothing, 0);
        EXPECT_TRUE(edits.found_moved);
        EXPECT_TRUE(edits.passed_hidden);
    }
    EXPECT_EQ(few.moving, many.moving);
}

} // namespace
