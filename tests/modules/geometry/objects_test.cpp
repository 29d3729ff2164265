/*
 * Checks geometry objects from the outside. Each test loads scene text, then looks down the z axis
 * at chosen points to see which object, material, position or normal a ray meets, in several cases
 * after editing objects, groups or materials. The points follow from the sizes of the shapes: the
 * square and the sphere both reach 1 from their centres. Edits are usually followed by update()
 * before the next look; where that call is absent, the change is expected to show without it.
 */
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/module_class.h"
#include "core/scenelang/scene_language.h"
#include "modules/geometry/geometry_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

zevMatrix shift(double x, double y, double z)
{
    zevMatrix matrix;
    matrix.translate(x, y, z);
    return matrix;
}

// The square reaches 1 to each side, so a card at x = 5 covers x from 4 to 6 and y from -1 to 1.
// The name and the material go between quotes as they are, so neither may contain a quote itself.
std::string card(const char* name, double x, const char* material = "Red")
{
    return zev_format("object \"%s\" { %s material \"%s\" translate %f 0 0 }\n", name, square_geometry.c_str(),
                      material, x);
}

/// Blue where y < x, red elsewhere.
const std::string two_coloured = R"(material "Red" material "Blue" geometry "triangles" {
    "vertices" [-1 -1 0, -1 1 0, 1 1 0, 1 -1 0], "triangles" [0, 1, 2, 2, 3, 0], "material_indices" [0, 1] })";

// Asks the object for its mesh through info(). A refusal is reported but does not end the test.
// Callers compare vertices.data() of two returned meshes, which relies on the returned value still
// pointing at the object's own arrays instead of at a copy.
zevTrimesh mesh_of(zevObject& object)
{
    zevTrimesh mesh;
    EXPECT_TRUE(object.info(nullptr, zevOBJ_MESH, &mesh));
    return mesh;
}

TEST_F(Geometry, TheAcceleratorFollowsEveryEdit)
{
    load("group \"Model\" { " + card("A", 0) + card("B", 0) + card("C", 5) +
         R"(object "D" { geometry "sphere" material "Blue" translate 9 0 0 } })");
    zevObject &a = object("A"), &b = object("B"), &c = object("C");
    zevGroup& model = *a.group;
    // The text names no object like this: the head of the scene's list is one with a generated
    // name.
    EXPECT_STREQ(test.scene().objects->name, "auto2");

    // B leaves the place it shared with A, so the look at (0, 0) has one candidate left, and (0,
    // 3) finds B where there was nothing before.
    b.set_local_transform(shift(0, 3, 0));
    c.set(zevObject::Hidden);
    update();
    EXPECT_EQ(look_down_at(0, 0).object, &a);
    EXPECT_EQ(look_down_at(0, 3).object, &b);
    EXPECT_EQ(look_down_at(5, 0).object, nullptr);

    c.set(zevObject::Hidden, false);
    a.set(zevObject::Deleted);
    // Moves the whole group while A is deleted. B keeps its own shift inside the group and lands
    // at (100, 3), C at 105 and the sphere D at 109, all raised by 1.
    model.apply_local_transform(shift(100, 0, 1));
    update();
    EXPECT_EQ(look_down_at(100, 0).object, nullptr);
    EXPECT_EQ(look_down_at(0, 3).object, nullptr);
    EXPECT_EQ(look_down_at(100, 3).object, &b);
    EXPECT_EQ(look_down_at(105, 0).object, &c);
    // The sphere's top is at z = 1 + 1 = 2 and the look starts at z = 10, which leaves 8.
    EXPECT_NEAR(look_down_at(109, 0).distance, 8, 1e-5);
    // The lower corner is put together from different objects: x = 100 - 1 from B, y = -1 from C
    // and D, and z = 1 - 1 = 0 from the underside of the sphere.
    EXPECT_THAT(test.scene().bounds.lower, IsNear(zevVector(99, -1, 0), 1e-4));

    a.set(zevObject::Deleted, false);
    // Asking twice for an instance of the same object has to give the same one, and the look below
    // must report it with no update() in between.
    zevObject* instance = zev_make_instance(test.scene(), &a);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(zev_make_instance(test.scene(), &a), instance);
    EXPECT_EQ(look_down_at(100, 0).instance, instance);
    // The transform of an instance is its full placement: it replaces the group's shift too, so A
    // turns up at (0, -7) and not at (100, -7). The hit still names A as its object.
    instance->set_transform(shift(0, -7, 0));
    update();
    EXPECT_EQ(look_down_at(100, 0).object, nullptr);
    EXPECT_EQ(look_down_at(0, -7).object, &a);

    // Taking the group out of the root must take its members out of the accelerator as well, here
    // C at 105.
    test.scene().root->remove_group(&model);
    update();
    EXPECT_EQ(look_down_at(105, 0).object, nullptr);
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

TEST_F(Geometry, InstancesShareTheMeshAndNothingElse)
{
    // The two definitions are not drawn themselves; the instances One, Two and Three show them.
    // Two starts hidden and replaces the material, so that sharing a mesh can be told apart from
    // sharing flags or materials.
    load("#define " + card("Target", 1) + R"(
          object "One" { instance "Target" id 5 }
          object "Two" { instance "Target" id 6 material "Blue" translate 0 3 0 hidden on }
          #define group "Pair" { accel "auto" )" +
         card("Left", -2) + card("Right", 2, "Blue") + R"( translate 0 10 0 }
          object "Three" { instance "Pair" translate 0 10 0 })");
    zev_scene_hierarchy_remap_identifiers(test.scene(), nullptr);
    zevObject *one = zev_object_from_id(test.scene(), 5), *two = zev_object_from_id(test.scene(), 6);
    ASSERT_TRUE(one && two);
    // Equal addresses, not just equal values: both instances must use one vertex array.
    EXPECT_EQ(mesh_of(*one).vertices.data(), mesh_of(*two).vertices.data());
    // The definition keeps its own shift by 1 and so covers x from 0 to 2. Without that shift it
    // would end at 1 and the look at 1.9 would miss.
    EXPECT_EQ(look_down_at(1.9, 0).instance->id, 5);
    EXPECT_EQ(look_down_at(1.9, 3).object, nullptr);

    // Swaps which of the two is visible. If the flag were kept with the shared mesh, both would
    // change together.
    one->set(zevObject::Hidden);
    two->set(zevObject::Hidden, false);
    update();
    EXPECT_EQ(look_down_at(1.9, 0).object, nullptr);
    EXPECT_EQ(look_down_at(1.9, 3).material, test.material("Blue"));

    // The shifts of the group and of its instance add up, 10 + 10 = 20, and without a material of
    // its own the instance leaves Left red and Right blue. Nothing is drawn at y = 10, where the
    // definition alone would be.
    EXPECT_EQ(look_down_at(-2, 20).material, test.material("Red"));
    EXPECT_EQ(look_down_at(2, 20).material, test.material("Blue"));
    EXPECT_EQ(look_down_at(2, 10).object, nullptr);
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

TEST_F(Geometry, MeshesAreMergedSplitCheckedAndCloned)
{
    load(R"(group "Model" { object "Mixed" { translate 0 5 0 )" + two_coloured + "}" + card("Part", 0) + R"(
            object "Part" { material "Red" geometry "triangles" { "vertices" [2 0 0, 2 1 0, 3 0 0], "triangles" [0,1,2, 0,0,1], "uvs" [0,0, 0,1, 1,0] } })" +
         card("Part", 8) + "}");
    zevGroup& model = *test.scene().root->find_group("Model");
    // At (0.5, 5) the local point is (0.5, 0), below the diagonal and therefore on the blue
    // triangle. Hiding the material has to open that half without an update().
    test.material("Blue")->set(zevMaterial::Hidden);
    EXPECT_EQ(look_down_at(0.5, 5).object, nullptr);
    test.material("Blue")->set(zevMaterial::Hidden, false);

    zev_scene_hierarchy_merge(&model, true, true);
    EXPECT_TRUE(zev_scene_hierarchy_check_and_fix_meshes(test.scene()));
    std::vector<int> sizes;
    for (const zevGroup_item& item : model.items())
        sizes.push_back(item.object->number_of_elements());
    // Mixed is split into one triangle for each material, 1 and 1. The first Part brings 2
    // triangles and the second adds 1, since its [0, 0, 1] has no area and is dropped, which gives
    // 3. The Part at x = 8 stays separate with 2.
    EXPECT_THAT(sizes, ElementsAre(1, 1, 3, 2));

    zevGroup* copy = model.clone(test.scene(), true);
    copy->set_local_transform(shift(0, 20, 0));
    test.scene().root->add_group(copy);
    test.api().finish();
    update();
    // The original and the clone must look alike 20 apart. The point (2.2, 0.2) lies on the second
    // Part and must belong to the same object as (0, 0) on the first, which shows the merge.
    for (const double y : {0, 20}) {
        EXPECT_EQ(look_down_at(-0.5, y + 5).material, test.material("Red"));
        EXPECT_EQ(look_down_at(0.5, y + 5).material, test.material("Blue"));
        EXPECT_EQ(look_down_at(2.2, y + 0.2).object, look_down_at(0, y).object);
    }
    EXPECT_NE(look_down_at(0, 0).object->id, look_down_at(0, 20).object->id);
}

TEST_F(Geometry, ADefectNamesItsObjectAndSparesTheRest)
{
    // The literal is broken before the c because a hex escape takes in every hex digit that
    // follows it. The explicit length of 8 keeps the zero bytes, at which a plain C string would
    // end. Nine floats with all bits set follow, and these are NaN.
    const std::string binary_nans = std::string("\x01\x02\x03"
                                                "c\x09\0\0\0",
                                                8) +
                                    std::string(9 * sizeof(float), '\xff');
    // Each entry gives an object's name and the one thing wrong with it, such as index 3 where
    // there are vertices 0 to 2, four indices where triangles need a multiple of three, or
    // material slot 1 on an object with a single material.
    const std::pair<std::string, std::string> defects[] = {
        {"Index", R"("vertices" [0 0 0, 0 1 0, 1 0 0], "triangles" [0, 1, 3])"},
        {"Remote", R"("vertices" [0 0 0, 0 1 0, 1e30 0 0], "triangles" [0, 1, 2])"},
        {"Undefined", "\"triangles\" [0, 1, 2], \"vertices\" [ " + binary_nans + " ]"},
        {"Cut", R"("vertices" [0 0 0, 0 1 0, 1 0 0], "triangles" [0, 1, 2, 0])"},
        {"Normals", R"("vertices" [0 0 0, 0 1 0, 1 0 0], "triangles" [0, 1, 2], "normals" [0 0 1])"},
        {"Slot", R"("vertices" [5 0 0, 5 1 0, 6 0 0], "triangles" [0, 1, 2], "material_indices" [1])"},
        {"Levels", R"("vertices" [0 0 0, 0 1 0, 1 0 0], "triangles" [0, 1, 2], "subdivisions" 40)"},
        {"Definition", R"("definition" "none")"},
        {"Empty", R"("file" "empty.obj")"},
    };
    // The file has to exist, so that the error comes from its lack of content and not from a
    // missing file.
    test.folder.write("empty.obj", "");
    std::string text = card("Sound", 0) + R"(object "Patch" { material "Red" geometry "nurbs" { "nu" 2 } })";
    for (const auto& [name, parameters] : defects)
        text +=
            "object \"" + name + R"(" { material "Red" translate 0 0 1 geometry "triangles" { )" + parameters + " } } ";
    // A file with such meshes fails its reading, each named with its place; what was read still renders.
    load(text, true, false);
    update();

    // The defective objects sit at z = 1, above Sound at z = 0, and several would cover this
    // point. Meeting Sound shows that they were left out. Slot lies at x = 5, out of the way.
    EXPECT_EQ(look_down_at(0.1, 0.1).object, &object("Sound"));
    const std::vector<std::string> errors = test.messages.errors();
    // Nine defects and two more: one error for Patch and one for the summary of the file. The
    // summary counts 9 as well, but these are Patch and the eight defects found while reading,
    // without Slot.
    ASSERT_EQ(errors.size(), 2 + std::size(defects)) << testing::PrintToString(errors);
    EXPECT_THAT(errors[0], HasSubstr("\"Patch\""));
    for (const auto& [name, parameters] : defects) {
        // A material slot beyond the object's materials is found only once the scene is set up.
        if (name == "Slot")
            EXPECT_THAT(errors, Contains(HasSubstr("\"Slot\": a material index is out of range")));
        else
            EXPECT_THAT(errors, Contains(testing::MatchesRegex(".*scene 1\\.zsn:[0-9]+: Object \"" + name +
                                                               "\" is left out: .*")));
    }
    EXPECT_THAT(errors, Contains(HasSubstr("has 9 errors")));
    EXPECT_FALSE(zev_scene_hierarchy_check_and_fix_meshes(test.scene()));
}

TEST_F(Geometry, ReadsMeshFilesAndRefinesThem)
{
    // write() creates an empty file and gives its path, which save_zev() then fills. The endings
    // in mixed and upper case check that the reader's choice of format does not depend on case.
    ASSERT_TRUE(cube_mesh().save_zev(test.folder.write("cube.zevT", "").c_str()));
    test.folder.write("card.OBJ", "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nf 1 2 3 4\n");
    load(R"(object "Round" { material "Red" geometry "triangles" { "file" "cube.zevT", "subdivisions" 3 } }
            object "Sharp" { material "Red" geometry "triangles" { "file" "cube.zevT", "smooth_angle" 30 } translate 3 0 0 }
            object "Soft" { material "Red" geometry "triangles" { "file" "cube.zevT", "smooth_angle" 100 } translate 6 0 0 }
            object "Card" { material "Red" geometry "triangles" { "file" "card.OBJ" } translate 9 0 0 }
            object "Hidden" { material "Red" geometry "triangles" { "file" "card.OBJ", "hidden" on } translate 12 0 0 })");
    // Each level of subdivision turns a triangle into four, so three levels make 4 * 4 * 4 = 64
    // out of each of the cube's 12.
    EXPECT_EQ(object("Round").number_of_elements(), 12 * 64);
    // Refinement rounds the cube, whose corner would otherwise cover this point.
    EXPECT_EQ(look_down_at(0.9, 0.9).object, nullptr);
    // The faces of a cube meet at 90 degrees. A limit of 30 keeps the edge sharp and the normal
    // straight up; a limit of 100 blends the normals across it, so close to the edge they lean
    // towards x.
    EXPECT_THAT(look_down_at(3.9, 0).shading_normal, IsNear(zevVector(0, 0, 1), 1e-6));
    EXPECT_GT(look_down_at(6.9, 0).shading_normal.x, 0.3);
    EXPECT_THAT(look_down_at(9, 0).normal, IsNear(zevVector(0, 0, 1), 1e-6));
    EXPECT_EQ(look_down_at(12, 0).object, nullptr);
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

TEST_F(Geometry, ATrimLoopCutsAHoleIntoAPatch)
{
    // The patch is flat and 4 wide, so u = x / 4 and v = y / 4. The first loop runs
    // counterclockwise round the whole patch and the second clockwise round 0.25 to 0.5, which
    // cuts out x and y from 1 to 2. Each loop has 5 points of order 2 and therefore 5 + 2 = 7
    // knots.
    load(R"(object "Patch" { material "Red" geometry "nurbs" {
              "nu" 2, "uorder" 2, "uknot" [0, 0, 1, 1], "nv" 2, "vorder" 2, "vknot" [0, 0, 1, 1],
              "control_points" [0 0 0, 4 0 0, 0 4 0, 4 4 0],
              "trim_ncurves" [1, 1], "trim_order" [2, 2], "trim_n" [5, 5], "trim_min" [0, 0], "trim_max" [4, 4],
              "trim_knot" [0, 0, 1, 2, 3, 4, 4,  0, 0, 1, 2, 3, 4, 4], "trim_w" [1, 1, 1, 1, 1,  1, 1, 1, 1, 1],
              "trim_u" [0, 1, 1, 0, 0,  0.25, 0.25, 0.5, 0.5, 0.25], "trim_v" [0, 0, 1, 1, 0,  0.25, 0.5, 0.5, 0.25, 0.25] } })");
    EXPECT_EQ(look_down_at(1.5, 1.5).object, nullptr);
    // Here u = 2.1 / 4 = 0.525, just past the hole's edge at 0.5.
    EXPECT_EQ(look_down_at(2.1, 1.5).object, &object("Patch"));
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

/// Raises a dome over the square.
class Dome final : public zevShader_base {
public:
    static constexpr zevType return_type = zevVECTOR;

    // The height is (1 - x * x) * (1 - y * y): 1 in the middle, 0.75 at (0.5, 0) and 0 along the
    // border, which therefore stays in place. The point is taken in the object's own space; Mixed,
    // which is shifted by 3, depends on that.
    void shade(void* result, zevRay& ray) const override
    {
        const zevVector& point = ray.hit_pos;
        zev_result<zevVector>(result) = point + ray.shading_normal * ((1 - square(point.x)) * (1 - square(point.y)));
    }
};

TEST_F(Geometry, DisplacementFollowsTheMaterial)
{
    zev_install_shader<Dome>(test.scene(), "dome");
    // Mixed takes the text of the two-coloured square from its blue material on, so Domed replaces
    // red in slot 0. The half where y > x is then displaced and the blue half stays flat.
    load(R"(camera "C" { position 0 0 5 direction 0 0 -1 up 0 1 0 fov 40 }
            #define material "Domed" { surface "zev_constant" {} displace "dome" {} }
            object "Card" { material "Domed" )" +
         square_geometry + R"( }
            object "Mixed" { material "Domed" )" +
         two_coloured.substr(two_coloured.find("material \"Blue\"")) + " translate 3 0 0 }");
    EXPECT_NEAR(look_down_at(0.5, 0).position.z, 0.75, 0.01);
    EXPECT_NEAR(look_down_at(2.5, 0).position.z, 0.75, 0.01);
    EXPECT_EQ(look_down_at(3.5, 0).position.z, 0);
    EXPECT_EQ(look_down_at(3.5, 0).material, test.material("Blue"));

    // The height has to return to exactly 0, so the displaced surface may not replace the original
    // mesh for good.
    object("Card").info(nullptr, zevOBJ_SET_MATERIAL, test.material("Red"));
    update();
    EXPECT_EQ(look_down_at(0.5, 0).position.z, 0);
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

TEST_F(Geometry, WritesWhatBringsItBack)
{
    load("options { motion on } #define " + card("Target", 0) + R"(
          object "One" { instance "Target" } object "Two" { instance "Target" translate 3 0 0 }
          object "Mixed" { translate 6 0 0 )" +
         two_coloured + R"( }
          object "Ball" { material "Red" geometry "sphere" translate 9 0 0 motion { translate 0 5 0 } }
          object "Cube" { material "Red" translate 12 0 0 )" +
         geometry_of(cube_mesh(), R"(, "smooth_angle" 30, "rounded_edge_radius" 0.2)") + "}");
    // Taken before anything is written, close to an edge where the rounding bends the normal, to
    // be compared with the copy at the end.
    const zevVector rounded = look_down_at(12.9, 0).shading_normal;
    test.material("Red")->set(zevMaterial::Removed);

    const std::string path = test.folder.write("saved.zsn", "");
    std::unique_ptr<zevScene_api> writer = zev_make_scene_writer(path.c_str(), true);
    // Definitions go out ahead of the objects, so that the instances written next can refer to
    // them and share one mesh again after reading.
    for (const zevGeometry_instance& definition : test.scene().geometry_instances)
        definition.object->info(nullptr, zevOBJ_WRITE_DEFINITION, writer.get());
    for (const std::string name : {"One", "Two", "Mixed", "Ball", "Cube"}) {
        // Red counts as removed just while Mixed is written, which should cost it its red
        // triangle. The other objects are written with red in place.
        test.material("Red")->set(zevMaterial::Removed, name == "Mixed");
        // An instance is written through the object that instanced() gives for it; any other
        // object is written directly.
        zevObject& shown = object(name.c_str()).instanced() ? *object(name.c_str()).instanced() : object(name.c_str());
        writer->begin_object((name + " again").c_str(), true);
        EXPECT_EQ(shown.info(nullptr, zevOBJ_WRITE, writer.get()), 1);
        writer->use_material("Blue", true);
        // Each copy is placed 20 further along y, so that it can be looked at beside its original,
        // which stays in the scene.
        writer->transform(shown.local_matrix() * shift(0, 20, 0), false);
        writer->end_object();
    }
    writer->finish();
    // Destroys the writer before the file is read back.
    writer.reset();
    ASSERT_TRUE(test.load_file(path));
    update();

    EXPECT_EQ(mesh_of(object("One again")).vertices.data(), mesh_of(object("Two again")).vertices.data());
    EXPECT_THAT(mesh_of(object("Two again")).uv_tex, testing::ElementsAreArray(mesh_of(object("Two")).uv_tex));
    EXPECT_EQ(look_down_at(3, 20).object, &object("Two again"));
    EXPECT_EQ(look_down_at(5.5, 20).object, nullptr) << "the triangle of the removed material";
    EXPECT_EQ(look_down_at(6.5, 20).object, &object("Mixed again"));
    EXPECT_EQ(mesh_of(object("Cube again")).number_of_normals(), mesh_of(object("Cube")).number_of_normals());
    EXPECT_THAT(look_down_at(12.9, 20).shading_normal, IsNear(rounded, 1e-5));
    // At time 1 the motion has carried the ball by 5, from y = 20 to 25. With a radius of 1 it
    // could not be met there if its motion had been lost.
    test.ray()->thread->time = 1;
    EXPECT_NE(look_down_at(9, 25).object, nullptr);
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

} // namespace
