/*
 * Builds small shader trees from scene text, shades them and compares the colour with a product
 * worked out by hand. "tint" multiplies its colour by its gain, both 1 unless set, and "!" binds a
 * parameter to the result of another shader. The counters in Tint show how often shaders are
 * initialised and exited. Between them the tests cover the life of a shader: first use, rebinding,
 * derivation, exit, cloning and the end of its scene.
 */
#include "test_shaders.h"

#include <gmock/gmock.h>

#include <latch>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The sub-shader calls take the place of a parameter instead of its name, and this is the place of
// "color" in "tint".
constexpr int color_parameter = 0;

TEST(Shader, ACompoundOneIsInitialisedOnceAndEvaluatedInCopies)
{
    ShaderScene test;
    // The innermost colour 1 2 3 is multiplied by 1, 3 and 2 on its way out, which gives 6 12 18.
    zevShader* shader =
        test.shader(R"("tint" { "gain" 2, "color" ! "tint" { "gain" 3, "color" ! "tint" { "color" 1 2 3 } } })");
    ASSERT_NE(shader, nullptr);

    constexpr int thread_count = 4;
    // Lets all threads go at the same moment, so that they compete for the first use and its
    // initialisation.
    std::latch start(thread_count);
    std::atomic<int> wrong_results = 0;
    const auto work = [&](int thread) {
        zev_scene_thread_init(test.scene(), thread);
        const zevScoped_ray ray(test.scene(), thread, zevRAY_PRIMARY);
        start.arrive_and_wait();
        for (int i = 0; i < 1000; ++i) {
            zevColor result;
            zev_call_shader(&result, *ray, shader);
            wrong_results += result != zevColor(6, 12, 18);
        }
    };
    {
        // The inner block joins the threads before the counters are read.
        std::vector<std::jthread> threads;
        for (int thread = 1; thread <= thread_count; ++thread)
            threads.emplace_back(work, thread);
    }

    EXPECT_EQ(wrong_results, 0);
    // One for each "tint" in the tree, however many threads arrived first.
    EXPECT_EQ(Tint::inits, 3);
    // Still the default: results of sub-shaders go into a copy for each evaluation. Writing them
    // into the shared shader would let threads see each other's values.
    EXPECT_EQ(*shader->parameter<zevColor>("color"), zevColor(1));
    EXPECT_EQ(*zev_get_subshader(shader, 0)->parameter<zevColor>("color"), zevColor(1));
}

TEST(Shader, AResultOfAnotherTypeIsConvertedAndSparesTheNeighbouringParameters)
{
    ShaderScene test;
    // The bound result has four channels and the parameter three, so an unconverted write would
    // spill into the next parameter. The converted colour is 1 2 6, doubled by the gain.
    EXPECT_EQ(test.shade(test.shader(R"("tint" { "gain" 2, "color" ! "translucent" { } })")), zevColor(2, 4, 12));
    EXPECT_THAT(test.messages.problems(), IsEmpty());

    // A single number takes the mean of the channels, (1 + 2 + 6) / 3 = 3. The mismatch is
    // reported, yet the binding is kept.
    EXPECT_EQ(test.shade(test.shader(R"("tint" { "gain" ! "translucent" { } })")), zevColor(3));
    EXPECT_TRUE(test.messages.saw("\"translucent\" is zevColor_rgba. Expected zevFloat for shader \"tint\""));

    const zevShader* text_from_colour = test.shader(R"("tint" { "file" ! "tint" { } })");
    ASSERT_NE(text_from_colour, nullptr);
    // A colour cannot become text, so the binding is dropped while the shader itself is still
    // made.
    EXPECT_THAT(text_from_colour->bindings(), IsEmpty());
}

TEST(Shader, BindingsChangeWhileItIsInUse)
{
    ShaderScene test;
    zevShader* shader = test.shader(R"("tint" { "gain" 2 })");
    ASSERT_EQ(test.shade(shader), zevColor(2));

    EXPECT_TRUE(zev_set_sub_shader(shader, color_parameter, test.shader(R"("tint" { "gain" 3 })")));
    EXPECT_EQ(test.shade(shader), zevColor(6));

    zevShader* second = test.shader(R"("tint" { "gain" 4 })");
    EXPECT_TRUE(zev_set_sub_shader(shader, color_parameter, second));
    // Binding the same parameter again replaces the old sub-shader instead of adding a second one.
    EXPECT_EQ(shader->bindings().size(), 1u);
    EXPECT_EQ(zev_shader_parameter_get_subshader(shader, color_parameter), second);
    EXPECT_FALSE(zev_set_sub_shader(shader, 3, second));

    EXPECT_TRUE(zev_clear_sub_shader(shader, color_parameter));
    // Without a binding the parameter's own value counts again, the default 1, times the gain of
    // 2.
    EXPECT_EQ(test.shade(shader), zevColor(2));
}

TEST(Shader, ADerivedClassPassesOnItsValuesAndBindings)
{
    ShaderScene test;
    ASSERT_TRUE(test.load(R"(#define shader "warm" "tint" { "gain" 2, "color" ! "tint" { "color" 3 2 1 } })"));

    zevShader* changed = test.shader(R"("warm" { "gain" 10 })");
    // The derived shader overrides the gain but keeps the inherited binding: 10 times 3 2 1.
    EXPECT_EQ(test.shade(changed), zevColor(30, 20, 10));
    zev_clear_sub_shader(changed, color_parameter);
    // Clearing the binding above changed that one shader, not the class, so a new one still gives
    // 2 times 3 2 1.
    EXPECT_EQ(test.shade(test.shader(R"("warm" { })")), zevColor(6, 4, 2));
}

TEST(Shader, ExitsOnceAndInitialisesAgain)
{
    ShaderScene test;
    ASSERT_TRUE(test.load(R"(#define material "m" { surface "shadow tint" { "color" ! "tint" { } } })"));
    zevMaterial* material = test.material("m");
    // One shader fills both roles, so an exit that went through the roles one by one would meet it
    // twice.
    ASSERT_EQ(material->shadow, material->surface);

    test.shade(material->surface);
    EXPECT_TRUE(zev_material_active(test.scene(), material));
    zev_call_material_exit_shaders(test.scene(), material);
    EXPECT_FALSE(zev_material_active(test.scene(), material));
    // The shader and its sub-shader, once each, although the material refers to the shader twice.
    EXPECT_EQ(Tint::exits, 2);

    test.shade(material->surface);
    zev_call_exit_shaders_position_dependent(test.scene());
    // Shading has initialised both again. This call exits just one of the two, and the general
    // call below takes the other without repeating the first.
    EXPECT_EQ(Tint::exits, 3);
    zev_call_exit_shaders(test.scene());
    EXPECT_EQ(Tint::exits, 4);
    EXPECT_EQ(Tint::inits, 4);
}

TEST(Shader, ACloneIsDeepAndOutlivesTheSceneOfItsOriginal)
{
    ShaderScene test;
    // Declared outside the block, because the clone is used after the scene of its original has
    // gone.
    zevShader* clone = nullptr;
    {
        ShaderScene other;
        zevShader* original = other.shader(R"("layers" {
            "weights" [ 1, 10 ],
            "layers" [ "tint" { "file" "wood.png" }, "tint" { "color" ! "tint" { "color" 1 2 3 } } ] })");
        // The first layer gives 1 with weight 1, the second 1 2 3 with weight 10, so red is 1 + 10
        // = 11.
        ASSERT_EQ(other.shade(original), zevColor(11, 21, 31));
        clone = zev_shader_clone(test.scene(), original);
        (*original->parameter<zevArray<float>>("weights"))[0] = 5;
    }

    // The clone belongs to the new scene and must use that scene's definition, as the other one is
    // gone.
    EXPECT_EQ(clone->definition, zev_shader_definition_lookup(test.scene(), "layers"));
    // The weight changed in the original after cloning would make red 15 if the array were shared.
    EXPECT_EQ(test.shade(clone), zevColor(11, 21, 31));
    zevShader* first_layer = (*clone->parameter<zevArray<zevShader*>>("layers"))[0];
    EXPECT_STREQ(*first_layer->parameter<const char*>("file"), "wood.png");
}

TEST(Shader, ItsArraysEndWithItsScene)
{
    // Stays alive throughout, so that what scenes may share is counted both before and after.
    const ShaderScene lasting;
    const uint64_t memory_before = tracked_memory();
    // The temporary scene is destroyed at the end of this statement, so its arrays must be
    // released before the next line measures memory.
    ASSERT_NE(ShaderScene().shader(R"("layers" { "weights" [ 1 ], "layers" [ "tint" { } ] })"), nullptr);
    EXPECT_EQ(tracked_memory(), memory_before);
}

TEST(Shader, ARequestThatAMaterialCannotServeIsReported)
{
    ShaderScene test;
    const zevMaterial material{.surface = test.shader(R"("tint" { "gain" 2 })")};
    zevColor result{};
    // Shading comes first and sets the result. The other three requests report one problem each
    // and must leave that colour alone.
    for (const zevShader_type request : {zevSHADER_SHADE, zevSHADER_VOLUME, zevSHADER_ILLUM, zevSHADER_SHADOW})
        zev_call_material_shader(&result, *test.ray(), &material, request);

    EXPECT_EQ(result, zevColor(2));
    EXPECT_THAT(test.messages.problems(),
                ElementsAre(HasSubstr("NULL volume"), HasSubstr("illum shaders"), HasSubstr("unknown shader request")));
}

} // namespace
