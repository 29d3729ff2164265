#include "core/raytrace/thread_data.h"
#include "core/raytrace/thread_storage.h"
#include "modules/geometry/geometry_test.h"

#include <filesystem>

using testing::IsEmpty;

namespace {

/// The object that a ray straight down through (x, z) meets first, or null.
template <class Test>
const zevObject* object_hit_from_above(Test& test, double x, double z)
{
    const zevScoped_ray ray = test.ray();
    ray->origin = {x, 30, z};
    ray->direction = {0, -1, 0};
    ray->distance = zevHUGE;
    return ray->intersect() ? ray->object : nullptr;
}

/// How parts of an assembly are grouped in its file.
struct Layout {
    const char* name;
    int parts_in_a_group;
    bool accelerated_groups;         ///< each group with an accelerator of its own, as older files have them
    bool placed_by_matrices = false; ///< each part's square at its origin, moved into place by a matrix of its own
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
        const double at_x = layout.placed_by_matrices ? 0 : x, at_z = layout.placed_by_matrices ? 0 : z;
        text += zev_format(R"(object "Part %d" { geometry "triangles" { "vertices" [%g 0 %g, %g 0 %g, %g 0 %g, %g 0 %g],
  "triangles" [0, 1, 2, 2, 3, 0] } material "Grey" { surface "zev_diffuse" { "diffuse" 0.5 0.5 0.5 } } %s}
)",
                           part, at_x, at_z, at_x, at_z + 0.8, at_x + 0.8, at_z + 0.8, at_x + 0.8, at_z,
                           layout.placed_by_matrices ? zev_format("translate %g 0 %g ", x, z).c_str() : "");
        if ((part + 1) % layout.parts_in_a_group == 0 || part + 1 == parts)
            text += layout.accelerated_groups ? "accel \"auto\"\n}\n" : "}\n";
    }
    return text + "render\n";
}

/// The assembly of `assembly_text` in one group, under the accelerator that the renderer's edits go through, with
/// `more` objects beside it.
std::string edited_assembly_text(int parts, bool placed_by_matrices = false, const std::string& more = "")
{
    std::string text = assembly_text({"InOneGroup", parts, false, placed_by_matrices}, parts, "unused.exr");
    return text.replace(text.rfind("render\n"), 7, more + "accel \"auto2\"\n");
}

/// The object of that name, to be edited.
template <class Test>
zevObject& object_named(Test& test, const std::string& name)
{
    return *const_cast<zevObject*>(static_cast<const zevObject*>(test.api().find_object(name.c_str())));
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

/// For each step, what the accelerator changed in its tree, how many entries the levels that it rebuilt hold and how
/// many places the update worked out, and what a ray from above found afterwards.
struct EditsOfOnePart {
    struct Step {
        uint64_t changes = 0, placements = 0, rebuilt = 0;
    };
    Step building, moving, hiding, showing, nothing;
    bool found_moved = false, passed_hidden = false;
};

/// Builds squares in one group, then moves one of them up and aside, hides it, shows it again, and updates once
/// more without a change. With `named`, each update is told which part changed, as the renderer interface tells it.
EditsOfOnePart edit_one_of(int parts, bool placed_by_matrices, bool named = false)
{
    TestScene test;
    EditsOfOnePart result;
    if (!test.load(edited_assembly_text(parts, placed_by_matrices)) || !test.set_up())
        return result;

    zevScene& scene = test.scene();
    const auto changes = [&] {
        return EditsOfOnePart::Step{scene.status.accelerator_changes.exchange(0),
                                    scene.status.placements_taken_up.exchange(0),
                                    scene.status.accelerator_rebuilt.exchange(0)};
    };
    zevObject* edited = nullptr;
    const auto update = [&] {
        if (named)
            scene.edited_objects = edited ? std::vector{edited} : std::vector<zevObject*>();
        return test.facade().setup(zevINIT_UPDATE_OBJECTS) ? changes() : EditsOfOnePart::Step{~0u, ~0u, ~0u};
    };
    const auto hit_from_above = [&](double x, double z) { return object_hit_from_above(test, x, z); };
    result.building = changes();

    zevObject& part = object_named(test, "Part 7");
    edited = &part;
    zevMatrix moved = part.local_matrix();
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
    edited = nullptr;
    result.nothing = update();
    return result;
}

// An edit must not take up all parts again: its cost in the tree is that of the part, not of the assembly. Told
// which part changed, the accelerator takes up that part alone, and the tree must come out the same.
TEST(ManyPartEdits, AnEditOfOnePartChangesTheSameFewEntriesOfTheTreeHoweverManyPartsThereAre)
{
    const EditsOfOnePart few = edit_one_of(100, false), many = edit_one_of(5000, false),
                         named = edit_one_of(5000, false, true);
    EXPECT_GE(few.building.changes, 100);
    EXPECT_GE(many.building.changes, 5000);
    for (const EditsOfOnePart& edits : {few, many, named}) {
        EXPECT_EQ(edits.moving.changes, 2) << "the part leaves the model's space for an instance of its own";
        EXPECT_EQ(edits.hiding.changes, 1);
        EXPECT_EQ(edits.showing.changes, 1);
        EXPECT_EQ(edits.nothing.changes, 0);
        EXPECT_EQ(edits.nothing.rebuilt, 0);
        EXPECT_TRUE(edits.found_moved);
        EXPECT_TRUE(edits.passed_hidden);
    }
    EXPECT_GE(many.hiding.rebuilt, 5000) << "some thousands of parts lie in one level";
}

// In a very large assembly, the parts lie in groups of neighbours, and an edit of one rebuilds its group and the top
// level, not a level over all parts.
TEST(ManyPartEdits, AnEditOfOnePartOfAVeryLargeAssemblyRebuildsItsGroupAlone)
{
    constexpr int parts = 30000;
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "the set-up told of the edited part" : "a set-up of all objects");
        const EditsOfOnePart edits = edit_one_of(parts, false, named);
        EXPECT_GE(edits.building.rebuilt, parts);
        for (const EditsOfOnePart::Step& step : {edits.moving, edits.hiding, edits.showing}) {
            EXPECT_GT(step.rebuilt, 0);
            EXPECT_LE(step.rebuilt, parts / 10);
        }
        EXPECT_EQ(edits.moving.changes, 2);
        EXPECT_EQ(edits.hiding.changes, 1);
        EXPECT_EQ(edits.showing.changes, 1);
        EXPECT_EQ(edits.nothing.changes, 0);
        EXPECT_EQ(edits.nothing.rebuilt, 0);
        EXPECT_TRUE(edits.found_moved);
        EXPECT_TRUE(edits.passed_hidden);
    }
}

// Parts that keep their places cost an update no inverted matrix and no placing in the tree, whether they lie in the
// model's space or each have a matrix of its own, as the parts of an imported assembly do.
TEST(ManyPartEdits, AnEditOfOnePartWorksOutThePlaceOfThatPartAlone)
{
    for (const bool placed_by_matrices : {false, true}) {
        SCOPED_TRACE(placed_by_matrices ? "each part placed by a matrix" : "parts in the model's space");
        const EditsOfOnePart few = edit_one_of(100, placed_by_matrices), many = edit_one_of(5000, placed_by_matrices),
                             named = edit_one_of(5000, placed_by_matrices, true);
        EXPECT_GE(few.building.placements, 100);
        EXPECT_GE(many.building.placements, 5000);
        for (const EditsOfOnePart& edits : {few, many, named}) {
            EXPECT_EQ(edits.moving.placements, 2) << "its inverse, and its instance in the tree";
            EXPECT_EQ(edits.hiding.placements, 0);
            EXPECT_EQ(edits.showing.placements, 0);
            EXPECT_EQ(edits.nothing.placements, 0);
            EXPECT_TRUE(edits.found_moved);
            EXPECT_TRUE(edits.passed_hidden);
        }
        if (placed_by_matrices) {
            for (const EditsOfOnePart& edits : {many, named}) {
                EXPECT_EQ(edits.moving.changes, 1) << "the instance takes its new matrix";
                EXPECT_EQ(edits.hiding.changes, 1);
                EXPECT_EQ(edits.nothing.changes, 0);
            }
        }
    }
}

// What the tree keeps of a hidden part must not outlive a move of the tree's space, which follows the model.
TEST(ManyPartEdits, APartShownAfterTheModelMovedIsFoundWhereItIs)
{
    constexpr int parts = 100;
    TestScene test;
    ASSERT_TRUE(test.load(edited_assembly_text(parts, true)));
    ASSERT_TRUE(test.set_up());

    const auto part = [&](const char* name) -> zevObject& { return object_named(test, name); };
    const auto update = [&] { return test.facade().setup(zevINIT_UPDATE_OBJECTS); };
    const auto hit_from_above = [&](double x, double z) { return object_hit_from_above(test, x, z); };
    // Part 7 covers x from -18 to -17.2 and z from -1 to -0.2; the first part holds the tree's space.
    zevObject &shown = part("Part 7"), &first = part("Part 0");
    ASSERT_EQ(hit_from_above(-17.6, -0.6), &shown);

    shown.set(zevObject::Hidden);
    ASSERT_TRUE(update());
    zevMatrix raised = first.local_matrix();
    raised.translate(0, 5, 3);
    first.set_local_transform(raised);
    ASSERT_TRUE(update());
    shown.set(zevObject::Hidden, false);
    ASSERT_TRUE(update());
    EXPECT_EQ(hit_from_above(-17.6, -0.6), &shown);
    EXPECT_EQ(hit_from_above(-24.6, 2.4), &first);
}

// A very large assembly's parts lie in groups of neighbours. A ray must find the part and the triangle that it meets,
// whichever group holds it, while a part leaves its group for a place far from it, parts are hidden and shown, and a
// part hidden from the start joins a group.
TEST(ManyPartEdits, RaysFindTheRightPartOfEveryGroupWhileGroupedPartsAreMovedHiddenAndShown)
{
    constexpr int parts = 32000, columns = 50, late_index = 4321;
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "the set-up told of each edited part" : "a set-up of all objects");
        TestScene test;
        ASSERT_TRUE(test.load(edited_assembly_text(parts, false, R"(object "Ball" { geometry "sphere"
  material "Grey" { surface "zev_diffuse" { "diffuse" 0.5 0.5 0.5 } } scale 2 2 2 translate 40 0 0 }
)")));
        const auto part = [&](int index) -> zevObject& { return object_named(test, zev_format("Part %d", index)); };
        zevObject &late = part(late_index), &ball = object_named(test, "Ball");
        late.set(zevObject::Hidden);
        ASSERT_TRUE(test.set_up());

        zevScene& scene = test.scene();
        const auto update = [&](zevObject& edited) {
            if (named)
                scene.edited_objects = std::vector{&edited};
            return test.facade().setup(zevINIT_UPDATE_OBJECTS);
        };
        // A part's square begins at its corner; of its two triangles, the first lies where z exceeds x within it.
        const auto corner_of = [](int index) {
            return std::pair{double(index % columns - columns / 2), double(index / columns - parts / columns / 2)};
        };
        const auto hit_at = [&](double x, double z) {
            const zevScoped_ray ray = test.ray();
            ray->origin = {x, 30, z};
            ray->direction = {0, -1, 0};
            ray->distance = zevHUGE;
            return ray->intersect() ? std::pair{ray->object, ray->hit_triangle} : std::pair{nullptr, -1};
        };
        const auto found_at = [&](int index, double dx = 0.2, double dz = 0.6) {
            const auto [x, z] = corner_of(index);
            return hit_at(x + dx, z + dz).first;
        };
        const auto expect_every_group_found = [&] {
            for (int index = 0; index < parts; index += 293) {
                const auto [x, z] = corner_of(index);
                EXPECT_EQ(hit_at(x + 0.2, z + 0.6), std::pair(&part(index), 0)) << index;
                EXPECT_EQ(hit_at(x + 0.6, z + 0.2), std::pair(&part(index), 1)) << index;
            }
            EXPECT_EQ(hit_at(40, 0).first, &ball);
        };
        expect_every_group_found();
        EXPECT_EQ(found_at(late_index), nullptr);

        zevObject& moved = part(7);
        zevMatrix far = moved.local_matrix();
        far.translate(60, 0, 100);
        moved.set_local_transform(far);
        ASSERT_TRUE(update(moved));
        const auto [moved_x, moved_z] = corner_of(7);
        EXPECT_EQ(found_at(7), nullptr);
        EXPECT_EQ(hit_at(moved_x + 60.2, moved_z + 100.6).first, &moved);

        zevObject& other = part(2500);
        moved.set(zevObject::Hidden);
        ASSERT_TRUE(update(moved));
        other.set(zevObject::Hidden);
        ASSERT_TRUE(update(other));
        EXPECT_EQ(hit_at(moved_x + 60.2, moved_z + 100.6).first, nullptr);
        EXPECT_EQ(found_at(2500), nullptr);
        EXPECT_EQ(found_at(2501), &part(2501));

        moved.set(zevObject::Hidden, false);
        ASSERT_TRUE(update(moved));
        other.set(zevObject::Hidden, false);
        ASSERT_TRUE(update(other));
        late.set(zevObject::Hidden, false);
        ASSERT_TRUE(update(late));
        EXPECT_EQ(hit_at(moved_x + 60.2, moved_z + 100.6).first, &moved);
        EXPECT_EQ(found_at(2500), &other);
        EXPECT_EQ(found_at(late_index), &late);
        EXPECT_EQ(found_at(late_index, 0.6, 0.2), &late);
        expect_every_group_found();
    }
}

} // namespace

// Told which objects an edit changed, the set-up goes over those alone: a part changed without a word stays where the
// tree had it until a set-up of all objects.
TEST(ManyPartEdits, ASetUpToldOfTheEditedPartsGoesOverThoseAlone)
{
    constexpr int parts = 5000;
    TestScene test;
    ASSERT_TRUE(test.load(edited_assembly_text(parts)));
    ASSERT_TRUE(test.set_up());

    zevScene& scene = test.scene();
    const auto part = [&](const char* name) -> zevObject& { return object_named(test, name); };
    const auto hit_from_above = [&](double x, double z) { return object_hit_from_above(test, x, z); };
    const auto raise = [](zevObject& object) {
        zevMatrix raised = object.local_matrix();
        raised.translate(0, 2, 0.4);
        object.set_local_transform(raised);
    };
    // Parts 7 and 9 of the first row cover x from -18 to -17.2 and from -16 to -15.2; the row begins at z = -50.
    zevObject &told = part("Part 7"), &untold = part("Part 9");
    const double z = -parts / 50 / 2 + 0.2, told_x = -17.6, untold_x = -15.6;
    ASSERT_EQ(hit_from_above(told_x, z), &told);
    ASSERT_EQ(hit_from_above(untold_x, z), &untold);

    raise(told);
    raise(untold);
    scene.edited_objects = std::vector{&told};
    ASSERT_TRUE(test.facade().setup(zevINIT_UPDATE_OBJECTS));
    EXPECT_FALSE(scene.edited_objects) << "a set-up forgets what it was told";
    EXPECT_EQ(hit_from_above(told_x, z), nullptr);
    EXPECT_EQ(hit_from_above(told_x, z + 0.4), &told);
    EXPECT_EQ(hit_from_above(untold_x, z), &untold) << "the part that the set-up was not told of was left alone";

    ASSERT_TRUE(test.facade().setup(zevINIT_UPDATE_OBJECTS));
    EXPECT_EQ(hit_from_above(untold_x, z), nullptr);
    EXPECT_EQ(hit_from_above(untold_x, z + 0.4), &untold);
}

// Undoing the hiding of a whole assembly names every part to one set-up, some of them more than once.
TEST(ManyPartEdits, ASetUpToldOfEveryPartTakesEachUpOnce)
{
    constexpr int parts = 2000;
    TestScene test;
    ASSERT_TRUE(test.load(edited_assembly_text(parts)));
    ASSERT_TRUE(test.set_up());

    zevScene& scene = test.scene();
    std::vector<zevObject*> named;
    for (int index = 0; index < parts; ++index) {
        const std::string name = zev_format("Part %d", index);
        zevObject& part = object_named(test, name);
        zevMatrix raised = part.local_matrix();
        raised.translate(0, 2, 0.4);
        part.set_local_transform(raised);
        named.push_back(&part);
    }
    named.insert(named.end(), named.rbegin(), named.rend());
    scene.edited_objects = named;
    ASSERT_TRUE(test.facade().setup(zevINIT_UPDATE_OBJECTS));

    // Each row of fifty squares begins at x = -25; the first row at z = -20, the last at z = 19.
    for (const int index : {0, 7, parts / 2 + 13, parts - 1}) {
        const double x = index % 50 - 25 + 0.4, z = index / 50 - parts / 50 / 2 + 0.2;
        EXPECT_EQ(object_hit_from_above(test, x, z), nullptr) << "part " << index << " where it was";
        EXPECT_EQ(object_hit_from_above(test, x, z + 0.4), named[index]) << "part " << index << " where it is";
    }
}
