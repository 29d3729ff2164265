/*
 * Checks how materials are created, found, cloned, named and removed, and how scenes share a
 * material library. Materials belong either to a scene's project or to its library, and searches
 * take flags that say where to look. A scene can adopt another scene's library, so several tests
 * let one of the two scenes end first and then look at what the other still finds. Colours
 * returned by shading, such as 2 for a "tint" with gain 2, show that a material's shader still
 * works.
 */
#include "core/scene/math/color.h"
#include "core/scene/shading/material_library.h"
#include "test_shaders.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

constexpr uint32_t anywhere = zevMaterial::InProject | zevMaterial::InLibrary;

zevMaterial* create(TestScene& test, const char* name)
{
    return test.scene().materials->create(test.scene(), name);
}

zevMaterial* create_in_library(ShaderScene& test, const char* name)
{
    // The source lives only until the function returns; what stays in the library is the clone.
    const zevMaterial source{.surface = test.shader(R"("tint" { "gain" 2 })")};
    return zev_material_clone(test.scene(), &source, name, zevMaterial::InLibrary);
}

TEST(Materials, AreFoundByNameIdentifierAndIndexUntilTheyAreRemoved)
{
    ShaderScene test;
    zevScene& scene = test.scene();
    zevMaterial* first = create(test, "A");
    zevMaterial* second = create(test, "B");
    EXPECT_EQ(zev_material_get(scene, 1), first);
    EXPECT_EQ(zev_material_get(scene, 2), second);

    zev_material_remove(scene, first);
    EXPECT_EQ(test.material("A"), nullptr);
    EXPECT_EQ(zev_material_get(scene, 1), nullptr);
    // A removed material keeps its index, with an empty name, but is no longer found by name or
    // identifier. Its identifier is not given out again either: the next material gets 3.
    EXPECT_EQ(zev_material_from_index(scene, 0), first);
    EXPECT_STREQ(first->name, "");
    EXPECT_EQ(create(test, "C")->id, 3);

    zev_material_rename(scene, second, "D");
    // The mapping makes a second name lead to "D", while the name from before the renaming is
    // forgotten.
    zev_material_mapping_add(scene, "Imported", "D");
    EXPECT_EQ(test.material("B"), nullptr);
    EXPECT_EQ(test.material("Imported"), second);

    zevMaterial* shelved = create_in_library(test, "Gold");
    EXPECT_EQ(zev_material_find(scene, "Gold", zevMaterial::InProject), nullptr);
    EXPECT_EQ(zev_material_find(scene, "Gold", anywhere), shelved);
    // Library materials are counted after those of the project, so the last index is the library's
    // first entry here. LibraryIndex reaches the same entry without knowing the count.
    EXPECT_EQ(zev_material_from_index(scene, zev_number_of_materials(scene) - 1), shelved);
    EXPECT_EQ(zev_material_from_index(scene, zevMaterial_library::LibraryIndex), shelved);
    for (const int outside : {-1, zev_number_of_materials(scene), zevMaterial_library::LibraryIndex + 1})
        EXPECT_EQ(zev_material_from_index(scene, outside), nullptr);
    EXPECT_THAT(test.messages.problems(), IsEmpty());
}

TEST(Materials, RemovingOneOfTwoNamesakesLeavesTheOther)
{
    ShaderScene test;
    zevMaterial* older = create(test, "Paint");
    const zevMaterial* newer = create(test, "Paint");
    zev_material_remove(test.scene(), older);
    // The name must now lead to the newer material instead of vanishing with the older one.
    EXPECT_EQ(test.material("Paint"), newer);
}

TEST(Materials, CopiesGetFreeNames)
{
    ShaderScene test;
    const auto name_for_copy = [&](const char* taken) {
        // The taken name is really created first, so names pile up from call to call; the proposed
        // names are not created.
        return zev_material_create_unique_name_for_copy(test.scene(), create(test, taken), anywhere);
    };
    EXPECT_EQ(name_for_copy("Paint"), "Paint #1");
    // "Paint #1" was only proposed before and is still free. Once the next line has created it,
    // the answer moves on to "Paint #2".
    EXPECT_EQ(name_for_copy("Paint #3"), "Paint #1");
    EXPECT_EQ(name_for_copy("Paint #1"), "Paint #2");
    EXPECT_THAT(test.messages.problems(), IsEmpty());
    // A "#" without a number cannot be counted up, so the name comes back unchanged, with a
    // message.
    EXPECT_EQ(name_for_copy("Paint #"), "Paint #");
    EXPECT_TRUE(test.messages.saw("Cannot create unique material for \"Paint #\""));
}

TEST(Materials, TheShadowSlotFollowsASurfaceShaderThatServesAsBoth)
{
    ShaderScene test;
    zevMaterial* material = create(test, "Glass");
    // This shader can also serve for shadows, so setting the surface fills the shadow slot as
    // well.
    material->set_shader(zevSHADER_SURFACE, test.shader(R"("shadow tint" { })"));

    const zevMaterial* clone = zev_material_clone(test.scene(), material, "Copy", zevMaterial::InProject);
    EXPECT_NE(clone->surface, material->surface);
    // The clone's shadow must point to its own surface shader, not to that of the original.
    EXPECT_EQ(clone->shadow, clone->surface);
    EXPECT_NE(clone->id, material->id);

    material->set_shader(zevSHADER_SURFACE, test.shader(R"("tint" { })"));
    // The new shader does not serve for shadows, and the old one must not remain behind in the
    // slot.
    EXPECT_EQ(material->shadow, nullptr);
}

TEST(Materials, EachUseOfOneWithPerObjectDataGetsItsOwnShaderWatchedOnRequest)
{
    ShaderScene test;
    zevMaterial* material = create(test, "Odd");
    material->set_shader(zevSHADER_SURFACE, test.shader(R"("tint" { "gain" -1 })"));
    // The rest of the test needs a shader with per-object data, which this gain provides.
    ASSERT_TRUE(material->surface->definition->per_object);
    EXPECT_EQ(test.scene().materials->use(test.scene(), "Odd", true), material);

    // Unlike the call above, this returns a duplicate with a shader of its own. The name still
    // leads to the original.
    const zevMaterial* duplicate = zev_material_use(test.scene(), "Odd");
    EXPECT_NE(duplicate->surface, material->surface);
    EXPECT_EQ(test.shade(duplicate->surface), zevColor(-1));
    EXPECT_EQ(test.material("Odd"), material);

    test.options().shader_debug = true;
    // With shader debugging on, the negative colour is reported and replaced by black.
    EXPECT_EQ(test.shade(zev_material_use(test.scene(), "Odd")->surface), zevColor(0));
    EXPECT_TRUE(test.messages.saw("Object \"(none)\", Material \"Odd\" Shader \"tint\" returned <-1,-1,-1>"));
}

TEST(Materials, OneLibraryServesSceneAfterScene)
{
    ShaderScene preview;
    zevMaterial* gold = create_in_library(preview, "Gold");
    const int count = zev_number_of_materials(preview.scene());

    // Repeating the round shows that nothing of an ended scene piles up in the shared library.
    for (int i = 0; i < 3; ++i) {
        int own_id = 0;
        {
            ShaderScene main;
            own_id = create(main, "Own")->id;
            zev_material_library_set(main.scene(), zev_material_library_get(preview.scene()));

            EXPECT_EQ(main.material("Gold"), gold);
            // Both scenes number their materials themselves, so without care the adopted material
            // could clash with the one made here.
            EXPECT_NE(gold->id, own_id);
            EXPECT_EQ(zev_material_get(main.scene(), gold->id), gold);
            EXPECT_EQ(main.shade(zev_material_clone(main.scene(), gold, "Mine", zevMaterial::InProject)->surface),
                      zevColor(2));

            // It is created through the adopting scene but in the shared library, so the other
            // scene sees it until this scene ends.
            const zevMaterial* silver = create_in_library(main, "Silver");
            EXPECT_EQ(preview.material("Silver"), silver);
        }

        EXPECT_EQ(zev_material_get(preview.scene(), gold->id), gold);
        EXPECT_EQ(zev_material_get(preview.scene(), own_id), nullptr);
        EXPECT_EQ(preview.material("Silver"), nullptr);
        EXPECT_EQ(zev_number_of_materials(preview.scene()), count);
    }
    EXPECT_EQ(preview.shade(gold->surface), zevColor(2));
}

TEST(Materials, AnAdoptedLibraryEmptiesWhenItsSceneEnds)
{
    ShaderScene main;
    {
        ShaderScene preview;
        create_in_library(preview, "Gold");
        zev_material_library_set(main.scene(), zev_material_library_get(preview.scene()));
        // Makes sure that the library was adopted, or the zero below would prove nothing.
        ASSERT_EQ(zev_number_of_materials(main.scene()), 1);
    }
    // The library's own scene ended first, so the adopting scene must find nothing by count, name
    // or identifier.
    EXPECT_EQ(zev_number_of_materials(main.scene()), 0);
    EXPECT_EQ(main.material("Gold"), nullptr);
    EXPECT_EQ(zev_material_get(main.scene(), 1), nullptr);
}

// As a user met it: a file's colour 0.1, 0.1, 0.1 came in as "Color 595959", the screen's number in hex, while the
// colour dialog showed 26, 26, 26, so the number read in the name and typed back gave a much lighter part.
TEST(Materials, AFileColoursMaterialIsNamedByTheNumbersOfTheColourDialogAndAnEarlierHexNameLeadsToThem)
{
    // 0.1 * 255 = 25.5 is rounded to 26. In the same way 0.5 becomes 128, and an opacity that
    // rounds to 100% is left out of the name.
    EXPECT_EQ(zev_color_material_name(zevColor(0.1f), 1), "Color 26 26 26");
    EXPECT_EQ(zev_color_material_name(zevColor(1, 0, 0.5f), 0.5f), "Color 255 0 128 50%");
    EXPECT_EQ(zev_color_material_name(zevColor(1, 0, 0), 0.999f), "Color 255 0 0");

    using testing::Contains;
    using testing::Not;
    const auto of = zev_color_material_names_of_hex_name;
    EXPECT_THAT(of("Color 595959"), Contains("Color 26 26 26"));
    // Hex 59 is 89, but that is the screen's number and not the dialog's, so reading the digits
    // directly would be wrong.
    EXPECT_THAT(of("Color 595959"), Not(Contains("Color 89 89 89")));
    // The last two digits are the opacity: hex 80 is 128, and 128 / 255 is about 50%.
    EXPECT_THAT(of("Color FF000080"), Contains("Color 255 0 0 50%"));
    EXPECT_THAT(of("Color 000000"), testing::ElementsAre("Color 0 0 0"));
    // Only "Color " with six or eight hex digits counts; five or seven digits, a "g" or another
    // word give an empty list.
    for (const char* other : {"Color 26 26 26", "Colour 595959", "Color 59595", "Color 59595g", "Color 595959A", "Red"})
        EXPECT_THAT(of(other), IsEmpty()) << other;
}

} // namespace
