/*
 * Follows a scene through set-up, change, clearing and teardown. Noting classes write the order of
 * calls into a shared list, and other tests look at bounds, light lists, ray distances and status
 * after each step. Changes to lights take effect at the next zev_scene_setup, so tests call it
 * again before they look.
 */
#include "core/raytrace/illum_api.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/image/image_db.h"
#include "core/scene/info.h"
#include "core/scene/modules/module.h"
#include "support/sample_scene.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;

// Records when the scene calls a module. The list is held by reference and must outlive the scene,
// because the last entry is written during teardown. Being a reference, it can also be extended
// from the const compute().
struct NotingModule final : zevModule {
    explicit NotingModule(Calls& calls) : calls(calls) {}
    void init(zevScene&) override { calls.emplace_back("module init"); }
    void exit(zevScene&) override { calls.emplace_back("module exit"); }
    int compute(zevScene&) const override
    {
        calls.emplace_back("module compute");
        return 0;
    }

    Calls& calls;
};

// Does the same for an illumination method, sharing the list so that the order between the two
// kinds can be seen.
struct NotingMethod final : zevIllum_api {
    explicit NotingMethod(Calls& calls) : calls(calls) {}
    void init(zevScene&) override { calls.emplace_back("method init"); }
    void exit(zevScene&) override { calls.emplace_back("method exit"); }

    Calls& calls;
};

TEST(Scene, EverySetUpExitsWhatTheLastOneInitialised)
{
    Calls calls;
    {
        TestScene test(TestScene::Modules::None);
        zevScene& scene = test.scene();
        zev_register_module(scene, scene.make_owned<NotingModule>(calls), zevMODULE_UTILITY);
        zev_add_renderer(scene, "noting", scene.make_owned<NotingMethod>(calls), nullptr);
        zev_scene_setup(scene, zevINIT_ALL);
        zev_scene_setup(scene, zevINIT_ILLUMINATION);
        EXPECT_THAT(test.messages.problems(), IsEmpty());
    }
    // The first set-up gives the first three entries. The second calls the module's init again,
    // exits the method before its new init and computes once more. The last two entries come from
    // teardown, with the method ahead of the module.
    EXPECT_THAT(calls, ElementsAre("module init", "method init", "module compute", "module init", "method exit",
                                   "method init", "module compute", "method exit", "module exit"));
}

TEST(Scene, ItsTeardownCallsTheExitFunctionsOnce)
{
    // Static because the lambda below captures nothing and could not reach an ordinary local.
    static int calls = 0;
    {
        TestScene test(TestScene::Modules::None);
        zev_add_exit_function(test.scene(), [](zevScene&) { ++calls; });
        zev_scene_setup(test.scene(), zevINIT_ALL);
    }
    EXPECT_EQ(calls, 1);
}

TEST(Scene, ItsBoundsAreWidenedSoThatEvenAnEmptyOneHasAnExtent)
{
    TestScene test;
    ASSERT_TRUE(test.set_up());
    // Nothing is in the scene, so this extent comes from the widening alone. It keeps the extent
    // above 0.
    EXPECT_DOUBLE_EQ(test.scene().extent, 2e-5);

    ASSERT_TRUE(test.load(sample_scene) && test.set_up());
    zevBox bounds;
    ASSERT_TRUE(zev_info(test.scene(), zevQUERY_BOUNDS, &bounds));
    // The tolerance has to leave room for the widening, which moves each bound slightly outwards.
    EXPECT_NEAR(bounds.lower.x, -1, 1e-4);
    EXPECT_NEAR(bounds.upper.y, 1, 1e-4);
    EXPECT_NEAR(test.scene().epsilon, 1.5e-6, 1e-9);
}

TEST(Scene, ALightThatIsSwitchedOffIsParkedUntilItIsSwitchedOn)
{
    TestScene test(TestScene::Modules::None);
    zevScene& scene = test.scene();
    for (const char* name : {"a", "b", "c"})
        scene.root->add_light(new zevLight(name), true);
    scene.root->install_hierarchy(scene);
    // Of three lights the second is "b" whether new ones join at the front or at the back. The
    // pointer stays in use while the light moves between the lists.
    zevLight* middle = scene.lights->next;

    const auto active_after_set_up = [&] {
        zev_scene_setup(scene, zevINIT_LIGHTS);
        std::string names;
        for (const zevLight& light : zev_linked(scene.lights))
            names += light.name;
        // Sorted because a light that comes back may take another place in the list.
        std::ranges::sort(names);
        return names;
    };
    middle->set(zevLight::Hidden);
    EXPECT_EQ(active_after_set_up(), "ac");
    middle->set(zevLight::Hidden, false);
    EXPECT_EQ(active_after_set_up(), "abc");
    // The light has to leave the parked list when it returns, or it would be in both.
    EXPECT_EQ(scene.parked_lights, nullptr);
}

TEST(Scene, APushedSphereIsAllThatRaysMeetUntilItIsPopped)
{
    TestScene test(sample_scene);
    // Sends a ray through the centre of the 128 by 96 picture and gives -1 if it meets nothing.
    const auto distance_along_the_axis = [&] {
        const zevScoped_ray ray = test.ray();
        return ray->intersect_primary(64, 48, 0, 0) ? ray->distance : -1;
    };

    // Released through zev_object_destroy instead of delete. It is declared after the scene and so
    // goes before it.
    const std::unique_ptr<zevObject, decltype(&zev_object_destroy)> sphere(zev_get_sphere(test.scene()),
                                                                           zev_object_destroy);
    ASSERT_NE(sphere, nullptr);
    sphere->material = test.material("Red");
    sphere->init(*test.ray());

    // The scene gets a bare pointer while this test keeps ownership, so the sphere has to be
    // popped before it is destroyed. It is met at 1, and the sample scene at 2 once the sphere is
    // gone.
    zev_push_scene(test.scene(), sphere.get());
    EXPECT_NEAR(distance_along_the_axis(), 1, 1e-4);
    zev_pop_scene(test.scene());
    EXPECT_NEAR(distance_along_the_axis(), 2, 1e-4);
}

TEST(Scene, CanBeClearedAndFilledAgain)
{
    TestScene test(sample_scene);
    zevScene& scene = test.scene();
    for (const char* name : {"locked", "loose"})
        zev_image_db_add(scene, name, zev_image_create_float(1, 1));
    // The lock is what lets this image survive the clearing, while the loose one is dropped.
    zev_image_lock(scene, "locked");

    zev_clear_scene(scene, true);
    EXPECT_FALSE(zev_scene_has_geometry(scene));
    EXPECT_EQ(scene.root->first_item, nullptr);
    EXPECT_NE(zev_image_find(scene, "locked"), nullptr);
    EXPECT_EQ(zev_image_find(scene, "loose"), nullptr);
    // A cleared scene can still be rendered and gives a black picture.
    EXPECT_EQ(test.render().average(), zevColor(0));

    ASSERT_TRUE(test.load(sample_scene));
    // One object and not two, so nothing of the first load was left behind.
    EXPECT_EQ(scene.renderable_objects.size(), 1u);
    EXPECT_NEAR(test.render().color(40, 20).r, 0.8f, 1e-5);
}

TEST(Scene, ReportsTheProgressOfASubTaskAsItsPartOfTheWhole)
{
    TestScene test(TestScene::Modules::None);
    zevScene& scene = test.scene();
    zev_mode_set(scene, std::string(200, 'm').c_str());
    // Progress is reported as base + scale * own progress. Setting 0.25 and adding 0.5 makes 0.75,
    // so the whole stands at 0.25 + 0.5 * 0.75 = 0.625. These numbers are exact in binary, which
    // allows an exact comparison.
    zev_progress_set_base_and_scale(scene, 0.25f, 0.5f);
    zev_progress_set(scene, 0.25f);
    zev_progress_add(scene, 0.5f);

    zev_status_info info;
    zev_get_status(scene, info);
    EXPECT_EQ(info.progress, 0.625f);
    // Longer names are cut to 127 characters.
    EXPECT_EQ(info.mode, std::string(127, 'm'));
}

} // namespace
