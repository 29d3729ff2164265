/*
 * Checks that scene text, parsed into the scene builder, ends up as the right groups, objects,
 * cameras, lights and shaders of a live scene. A test usually calls build(), which sets the mode,
 * parses and finishes, and then reads the result through outline(), find() and surface_of() and
 * looks at the recorded messages. The mode decides whether a text is taken as a scene, an import
 * or an update. The scene lives on between the builds of one test, so a later build meets the
 * names of earlier ones unless the scene is cleared or a build is taken back with reset(true).
 */
#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/module_class.h"
#include "core/scene/shading/material.h"
#include "core/scenelang/language_test.h"

#include <random>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Spans 0 to 1 in x and y and lies at z = 0; the bounds in the placement tests are counted from
// this. The blanks at both ends let it be joined to other text.
const std::string triangle = " geometry triangles { vertices [ 0 0 0, 1 0 0, 0 1 0 ], triangles [ 0, 1, 2 ] } ";

std::string object(const std::string& name, const std::string& items = "")
{
    return " object \"" + name + "\" {" + triangle + items + " } ";
}

std::string group(const std::string& name, const std::string& items)
{
    return " group \"" + name + "\" { " + items + " } ";
}

/// The names of the groups and objects below a group, as in "A(x y) B(z)".
std::string outline(const zevGroup& parent)
{
    // Every entry is added with a blank in front, and the last step cuts off the first of these.
    // Items that are neither groups nor objects are passed over.
    std::string text;
    for (const zevGroup_item& item : parent.items()) {
        if (item.type == zevITEM_GROUP)
            text += ' ' + item.group->name + '(' + outline(*item.group) + ')';
        else if (item.holds_object())
            text += ' ' + std::string(item.object->name);
    }
    return text.empty() ? text : text.substr(1);
}

template <class T>
T& parameter_of(zevShader* shader, const char* name)
{
    // The value lies within the shader itself, at the offset that its definition records. T has to
    // match the declared type, since the cast checks nothing, and the name has to be a declared
    // parameter.
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(shader) + shader->definition->parameters->find(name)->offset);
}

class Probe final : public zevShader_base {
public:
    ZEV_PARAMETERS(Probe, (zevShader*, inner, "inner", nullptr, ""), (zevArray<zevVector>, points, "points", {}, ""),
                   (zevArray<const char*>, names, "names", {}, ""), (zevMatrix, place, "place", {}, ""))
};

// An animation that holds nothing but a reference to an id, which shows whether remapping
// identifiers also reaches the animations.
class Still final : public zevAnimation {
public:
    using zevAnimation::zevAnimation;
    ZEV_PARAMETERS(Still, (int32_t, pivot, "pivot id", -1, ""))

    int category() const override { return 0; }
    int get_pivot_id() const override { return pivot; }
    void set_pivot_id(int id) override { pivot = id; }
};

class Builder : public LanguageTest {
protected:
    Builder() : LanguageTest(Modules::Default)
    {
        zev_install_shader<Probe>(scene(), "probe");
        zev_install_animation<Still>(scene(), "still");
    }

    zevGroup& root() { return *scene().root; }

    zevGroup* build(const std::string& text, uint32_t mode = zevAPI_READ_SCENE_FILE)
    {
        // The mode has to be in place before the first statement is parsed, because it governs how
        // statements are taken.
        api().set_api_flags(mode);
        EXPECT_TRUE(parse(text, api()));
        return api().finish();
    }

    // The result is dereferenced at once, so the name must be that of an existing object.
    zevObject& find(const char* name) { return *static_cast<zevObject*>(const_cast<void*>(api().find_object(name))); }

    zevShader* surface_of(const char* name) { return material(name)->surface; }
};

// The import test relies on both named flags: its camera must not arrive, and the materials of its
// objects must be listed as extra ones.
constexpr uint32_t import_mode = 0x116620 | zevAPI_SKIP_CAMERAS | zevAPI_EXTRA_MATERIALS;
constexpr uint32_t update_mode = 0x147620;

} // namespace

TEST_F(Builder, BuildsTheSampleScene)
{
    EXPECT_EQ(build(sample_scene)->name, "Sample");
    EXPECT_THAT(messages.problems(), IsEmpty());
    EXPECT_EQ(outline(root()), "Sample(Square)");
    EXPECT_EQ(scene().objects, &find("Square"));
    EXPECT_EQ(zev_number_of_vertices(scene().objects), 4);
    EXPECT_EQ(parameter_of<zevColor>(scene().objects->material->surface, "color"), zevColor(0.8f, 0.1f, 0.1f));

    EXPECT_STREQ(scene().cameras->name, "Camera 1");
    EXPECT_THAT(scene().cameras->fov, testing::FieldsAre(45, 45, 45, 45));
    EXPECT_EQ(std::tuple(scene().options.width, scene().options.height, scene().options.samples),
              std::tuple(128, 96, 1));
}

TEST_F(Builder, EditsSettingsAndCameras)
{
    build(
        "options { shadows sort ambient on min weight 0.5 trace level 9 } image { output off region 1 2 3 4 filter "
        "gauss }"
        "camera a { fov 10 20 30 40 projection orthographic clipping 1 2 } camera b { fov 60 } camera a { up 0 1 0 }");
    const zevOptions& options = scene().options;
    EXPECT_EQ(std::tuple(options.shadow_mode, options.ambient, options.min_weight, options.trace_level),
              std::tuple(zevShadow_mode::Sorted, true, 0.5f, 9));
    EXPECT_THAT(options.region, testing::FieldsAre(1, 2, 3, 4));
    EXPECT_STREQ(options.filter, "gauss");
    EXPECT_TRUE(options.output_flags & zevOptions::NoRendering);

    const zevCamera& camera = *scene().cameras;
    // The text gives 10 20 30 40, but the fields read 10, 30, 40, 20 in their own order, so the
    // two orders must not be confused.
    EXPECT_THAT(camera.fov, testing::FieldsAre(10, 30, 40, 20));
    // The second block for camera a gives only an up vector, and what the first one set has to
    // survive it.
    EXPECT_EQ(std::tuple(camera.orthographic, camera.near, camera.far), std::tuple(true, 1.f, 2.f));

    // With this flag neither the new camera c nor the edited camera b may take the place of a at
    // the head of the list.
    build("camera c { fov 1 } camera b { fov 2 }", zevAPI_KEEP_ACTIVE_CAMERA);
    EXPECT_EQ(scene().cameras, &camera);
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Builder, FillsShadersByTheirDeclaredTypes)
{
    // What a bare word means depends on the declared type of the parameter: m is looked up as a
    // matrix and preset as a shader, while a and b stay text. The three floats of the binary block
    // make one vector.
    build("#define matrix m { translate 1 2 3 } #define shader preset probe { place m }"
          "#define material outer { surface probe { names [ a, b ], points [ " +
          block_of<float>('c', {1, 2, 3}) + " ], inner preset { \"attribute\" inside } } }");
    zevShader* const outer = surface_of("outer");
    zevShader* const inner = parameter_of<zevShader*>(outer, "inner");

    EXPECT_STREQ(parameter_of<zevArray<const char*>>(outer, "names")[1], "b");
    EXPECT_EQ(parameter_of<zevArray<zevVector>>(outer, "points")[0], zevVector(1, 2, 3));
    EXPECT_EQ(parameter_of<zevMatrix>(inner, "place").translation(), zevVector(1, 2, 3));
    // The attribute stands in the braces after preset, so it belongs to the inner shader and must
    // not reach the outer one.
    EXPECT_STREQ(inner->attributes, "inside");
    EXPECT_EQ(outer->attributes, nullptr);
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Builder, StandsInForMissingMaterialsAndShaders)
{
    // The values for the unknown shader are a number, a word, an array and shaders. There is no
    // definition to check them against, so they must pass without a complaint of their own.
    build(object("bare") +
          object("odd", "material m { surface unheard_of { a 1, b word, c [ 1 ], d ! probe, color probe {} } }"));
    EXPECT_THAT(messages.problems(), ElementsAre(HasSubstr("Cannot find shader \"unheard_of\" (using default)")));
    EXPECT_NE(find("odd").material->surface, nullptr);
    // An object without any material gets a red one of this name, and no message is recorded for
    // it.
    EXPECT_STREQ(find("bare").material->name, "Missing material");
    EXPECT_EQ(parameter_of<zevColor>(find("bare").material->surface, "diffuse"), zevColor(1, 0, 0));

    build(object("o", "material m { surface probe { nothing 1 } }"));
    EXPECT_TRUE(messages.saw("In object \"o\": \"probe\" does not have a parameter \"nothing\""));
}

TEST_F(Builder, GivesTheGlobalMaterialToAllButLights)
{
    build("options { global material clay { surface probe } }" + object("o", "material own { surface probe }") +
          "light l { material lamp { surface probe } }");
    EXPECT_STREQ(find("o").material->name, "clay");
    EXPECT_STREQ(scene().lights->material->name, "lamp");
}

TEST_F(Builder, ImportsTouchNothingButTheirOwnGroup)
{
    build(sample_scene);
    // Carries a library, options, image settings, a camera, and a transform and an animation of
    // the group, none of which may take effect. As no problem is recorded, the library that it
    // names is not missed either.
    const zevGroup* imported =
        build("load \"other.so\" options { trace level 9 } image { width 9 }" +
                  group("Sample", "camera c { translate 5 0 0 animation still a {} }" + object("bare") +
                                      object("red", "material Red { surface probe }")),
              import_mode);

    EXPECT_THAT(messages.problems(), IsEmpty());
    EXPECT_EQ(outline(root()), "Sample(Square) Sample #1(bare red)");
    EXPECT_TRUE(imported->transform.is_identity() && !imported->has(zevGroup::Animated));
    EXPECT_EQ(zev_camera_get(scene(), "c"), nullptr);
    EXPECT_EQ(std::tuple(scene().options.width, scene().options.trace_level), std::tuple(128, 4));
    // The sample already has a material Red, and the imported one of the same name must not
    // replace its surface.
    EXPECT_STREQ(surface_of("Red")->definition->name, "zev_constant");
    EXPECT_THAT(zev_extra_materials_get(scene()), ElementsAre(find("bare").material, find("red").material));

    // Later the list has to consist of this object alone, so no imported object may stay linked
    // behind it.
    const zevObject* const first = scene().objects;
    // Finishing again is harmless and returns the same group.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(api().finish(), imported);
    // Takes back the whole import, although it was finished before.
    api().reset(true);
    EXPECT_EQ(outline(root()), "Sample(Square)");
    EXPECT_TRUE(scene().objects == first && !first->next);
}

TEST_F(Builder, NumbersTopLevelGroupsAndDropsEmptyOnes)
{
    const std::string part = object("x");
    // Names are settled in order. The first A keeps its name and the second becomes A #1, so the
    // group that is really called A #1 finds its name taken and becomes A #2. The A inside the
    // second group stays as it is, because it is not at the top level. K has no items either, but
    // its flags are enough to keep it.
    build(group("A", part) + group("A", group("A", part)) + group("A #1", part) + group("E", "") +
          group("K", "flags 512"));
    EXPECT_EQ(outline(root()), "A(x) A #1(A(x)) A #2(x) K()");
    EXPECT_THAT(messages.problems(), ElementsAre(HasSubstr("Ignoring empty group \"E\"")));
}

TEST_F(Builder, UpdatesKeepWhatTheUserHasSetUp)
{
    build(group("G", object("a", "id 77 translate 1 0 0 material m { surface probe } animation still spin {}") +
                         object("old")));
    zevMaterial* const material = find("a").material;
    // Mentions a without its id, transform and animation, and with another surface; all four must
    // stay as they were.
    const std::string changed = group("G", object("new") + object("a", "material m { surface zev_constant }"));
    build(changed + group("H", "object copy { instance a }"), update_mode);

    EXPECT_THAT(messages.problems(), IsEmpty());
    // Objects named by the update come first, in its order, and old, which it does not mention,
    // follows them.
    EXPECT_EQ(outline(root()), "G(new a old) H(copy)");
    const zevObject& updated = find("a");
    EXPECT_EQ(std::tuple(updated.id, updated.material), std::tuple(77, material));
    EXPECT_STREQ(material->surface->definition->name, "probe");
    EXPECT_EQ(updated.transform->local.translation(), zevVector(1, 0, 0));
    EXPECT_EQ(updated.animations->animation->name, "spin");

    api().set_api_flags(update_mode);
    // The text ends within the vertices, so the object is half built when parsing fails. The reset
    // must remove it without undoing the update before it.
    EXPECT_FALSE(parse("group G { object cut { geometry triangles { vertices [ 0 0 0,", api()));
    api().reset(true);
    EXPECT_EQ(outline(root()), "G(new a old) H(copy)");
}

TEST_F(Builder, UpdatesMatchGroupsInAnyOrder)
{
    // In mode 0 the second A keeps its plain name instead of becoming A #1, so the update finds
    // two groups that it could match.
    build(group("A", object("1")) + group("B", object("2")) + group("C", object("3")) + group("A", object("4")), 0);
    build(group("B", "") + group("C", "") + group("A", "") + group("D", object("5")), update_mode);
    // The groups take the order of the update: B, C, the first A and the new D. The second A is
    // left unmatched and goes to the end with its object. An empty group in the update does not
    // empty the one it matches.
    EXPECT_EQ(outline(root()), "B(2) C(3) A(1) D(5) A(4)");
}

TEST_F(Builder, RendersAtEachRenderStatement)
{
    const auto frame = [&](const std::string& file) {
        return "image { default graphics off default pic off output \"" + folder / file + "\" png rgb } render ";
    };
    // Each picture is made when the parser reaches its render statement, so the first must show
    // the square before the change and the second after it.
    build(sample_scene + frame("red.png") +
          "#modify object Square { material blue { surface zev_constant { color 0 0 1 } } }" + frame("blue.png"));
    EXPECT_THAT(messages.problems(), IsEmpty());
    EXPECT_EQ(options().frame_number, 2);
    EXPECT_THAT(read_file(folder / "blue.png"),
                testing::AllOf(HasSubstr("PNG"), testing::Ne(read_file(folder / "red.png"))));
}

TEST_F(Builder, ResolvesCollidingIdentifiers)
{
    // The animation refers to the object by its id, so changing one without the other would break
    // the link.
    const std::string part = group("P", object("x", "id 5") + "animation still turn { \"pivot id\" 5 }");
    build(part);
    zev_scene_hierarchy_remap_identifiers(scene(), nullptr);

    zevGroup* const second = build(part, import_mode);
    zev_group_item_remap_identifiers(scene(), second->own_item);
    // The object and the reference to it must get the same new id. The exact number can be
    // expected only because remapping is repeatable.
    EXPECT_EQ(find("x").id, 1022226848);
    EXPECT_EQ(second->first_item->animation->get_pivot_id(), 1022226848);
    EXPECT_THAT(messages.problems(), IsEmpty());

    // Without the import mode the clash is settled while building: y gets another id at once, and
    // this time a message is recorded.
    build(object("y", "id 5"));
    EXPECT_NE(find("y").id, 5);
    EXPECT_THAT(messages.problems(), ElementsAre(HasSubstr("Object \"y\" id 5 already exists")));
}

TEST_F(Builder, ModifiesInPlace)
{
    // Modifying the unknown object b creates it, as its block brings geometry, whereas modifying
    // the unknown light leaves no light behind.
    build(group("G", "translate 1 0 0" + object("a", "material m { surface probe }") +
                         "#modify object a { hidden on caustics trace off } #modify light none { scale 2 }"
                         "#modify object b {" +
                         triangle + "} light l { material m } #modify light l { translate 0 1 0 }"));

    EXPECT_EQ(outline(root()), "G(a b)");
    EXPECT_EQ(root().find_group("G")->transform.translation(), zevVector(1, 0, 0));
    EXPECT_TRUE(find("a").has(zevObject::Hidden) && !find("a").has(zevObject::CausticsTrace));
    EXPECT_STREQ(find("a").material->name, "m");
    EXPECT_TRUE(scene().lights->matrix.translation() == zevVector(0, 1, 0) && !scene().lights->next);
}

TEST_F(Builder, PlacesInstancesAndMovingObjects)
{
    build("options { motion on } #define" + object("shape") + "object copy { instance shape translate 5 0 0 }" +
          object("one", "motion { translate 0 3 0 }") +
          object("many", "motion 1 { translate 0 0 2 } motion 0 { scale 1 } motion 1 { translate 0 0 2 }"));
    ASSERT_TRUE(set_up());

    EXPECT_THAT(messages.problems(), IsEmpty());
    // The shape is only defined, not placed, so the list holds copy, one and many.
    EXPECT_EQ(std::ranges::distance(zev_linked(scene().objects)), 3);
    // The triangle reaches x = 1 and the instance is moved by 5, which gives 6.
    EXPECT_NEAR(find("copy").get_bounding_box().upper.x, 6, 1e-3);
    // A moving object is bounded over its whole path: y runs from 0 at rest to 1 + 3 = 4 at the
    // end.
    EXPECT_NEAR(find("one").get_bounding_box().upper.y, 4, 1e-3);
    EXPECT_NEAR(find("one").get_bounding_box().lower.y, 0, 1e-3);
    // The two blocks for time 1 add up instead of replacing each other: 2 + 2 = 4, from a triangle
    // at z = 0.
    EXPECT_NEAR(find("many").get_bounding_box().upper.z, 4, 1e-3);
}

TEST_F(Builder, SurvivesDamagedFiles)
{
    const std::string whole =
        sample_scene + group("More", "accel auto light l { material Red } object i { instance Square }"
                                     "#modify object Square { animation still a { } }");
    // The fixed seed damages the same places in every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        // At each position the text is once cut off and once loses 1 to 30 characters, after which
        // it goes on.
        for (const std::string& text : {whole.substr(0, cut), std::string(whole).erase(cut, 1 + random() % 30)}) {
            api().set_api_flags(zevAPI_NEW_IMPORT);
            // The result is ignored, because some of the damaged texts are still valid.
            parse(text, api());
            api().reset(true);
        }
    }

    zev_clear_scene(scene(), false);
    // The damaged texts have left many messages, which would hide whether the whole file builds
    // cleanly afterwards.
    messages.clear();
    build(sample_scene);
    EXPECT_EQ(outline(root()), "Sample(Square)");
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(Builder, ARepeatedArrayOfAnObjectReplacesTheEarlierOneAndLeaksNothing)
{
    const auto leftOver = [&](const std::string& arrays) {
        const uint64_t before = tracked_memory();
        build(group("G", "object o { geometry triangles { " + arrays + " } }"));
        // The last vertices reach y = 1, and the earlier ones 5 or 6, so this shows which of them
        // were kept.
        EXPECT_EQ(find("o").get_bounding_box().upper.y, 1) << arrays;
        zev_clear_scene(scene(), false);
        return tracked_memory() - before;
    };
    const std::string last =
        "vertices [ 0 0 0, 1 0 0, 0 1 0 ], triangles [ " + block_of<int32_t>('i', {0, 1, 2}) + " ]";
    leftOver(last); // which makes what the scene keeps for later parses
    // The measure for the other runs: an earlier array that is not released would leave more than
    // this.
    const uint64_t once = leftOver(last);
    // Given as text, and as binary blocks that are taken whole.
    EXPECT_EQ(leftOver("vertices [ 5 5 5, 6 6 6 ], triangles [ 0, 0, 0 ], " + last), once);
    EXPECT_EQ(leftOver("triangles [ " + block_of<int32_t>('i', {2, 1, 0}) + " ], " + last), once);
}

TEST_F(Builder, KeepsWhatLiesTooDeepInTheDeepestGroupThatItAllows)
{
    api().set_api_flags(zevAPI_READ_SCENE_FILE);
    constexpr int levels = zevDEEPEST_GROUP_NESTING + 500;
    // Levels 0 to 899 are opened and the 500 after them refused, which the return value tells.
    for (int level = 0; level < levels; ++level)
        EXPECT_EQ(api().begin_group(("g" + std::to_string(level)).c_str(), true), level < zevDEEPEST_GROUP_NESTING);
    api().begin_object("Deep", true);
    api().begin_geometry("sphere");
    api().end_geometry();
    api().end_object();
    // Refused groups are ended as well, so the first 500 calls must close nothing, or the groups
    // above would be closed too early.
    for (int level = 0; level < levels; ++level)
        api().end_group();
    api().finish();
    // One error stands for all 500 refusals.
    EXPECT_THAT(messages.errors(), ElementsAre(HasSubstr("nested deeper than 900 levels")));

    int depth = 0;
    const zevGroup* group = &root();
    while (group->first_item && group->first_item->type == zevITEM_GROUP) {
        group = group->first_item->group;
        ++depth;
    }
    EXPECT_EQ(depth, zevDEEPEST_GROUP_NESTING);
    ASSERT_TRUE(group->first_item && group->first_item->holds_object());
    EXPECT_STREQ(group->first_item->object->name, "Deep");

    // Every walk of the tree, from the set-up to its removal, copes with the deepest one.
    EXPECT_TRUE(set_up());
    EXPECT_EQ(render("rgb").width, scene().options.width);
    zev_clear_scene(scene(), false);
    build(sample_scene);
    EXPECT_EQ(outline(root()), "Sample(Square)");
}
