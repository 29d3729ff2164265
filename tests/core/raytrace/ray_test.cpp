/*
 * Traces single rays and photons through tiny scenes built by the Stage fixture and compares the
 * results with values worked out by hand. A test adds objects and materials, calls set_up(), and
 * then takes rays with ray(), hit() or see(). Scripted materials run inside the trace and record
 * what the renderer hands them in captured locals, which the assertions read once the trace
 * returns. A later change of geometry or environment needs another set_up(), which also ends the
 * ray taken before.
 */
#include "core/raytrace/rays/scattering.h"
#include "core/raytrace/thread_storage.h"
#include "stage.h"

using testing::ElementsAre;
using testing::HasSubstr;

using Rays = Stage;

TEST_F(Rays, ThreadsGetStorageAtCommonOffsets)
{
    set_up();
    EXPECT_EQ(zev_tls_base(scene, 0)->rays.records().size(), 151u);
    // Offsets are rounded up to 16: 12 bytes at 1280 end at 1292, so the next block starts at
    // 1296. A request that does not fit returns 0.
    EXPECT_EQ(zev_tls_alloc(scene, 12), 1280);
    EXPECT_EQ(zev_tls_alloc(scene, 4), 1296);
    EXPECT_EQ(zev_tls_alloc(scene, 1 << 20), 0);
    EXPECT_EQ(zev_get_primary_ray(scene, 5, zevRAY_PRIMARY), nullptr);
    EXPECT_THAT(messages.errors(),
                ElementsAre(HasSubstr("Not enough thread local memory"), HasSubstr("uninitialized thread 5")));

    zev_scene_thread_init(scene, 5);
    {
        const zevScoped_ray held(scene, 5, zevRAY_PRIMARY);
        *static_cast<int*>(zev_tls_get(*held, 1296)) = 42;
        // Initialising a live thread again has to keep its ray stack and its bytes: the next ray
        // gets a different slot from the held one, and the 42 survives.
        zev_scene_thread_init(scene, 5);
        EXPECT_NE(&*zevScoped_ray(scene, 5, zevRAY_PRIMARY), &*held);
    }
    EXPECT_EQ(*static_cast<int*>(zev_tls_get(scene, 5, 1296)), 42);
    EXPECT_EQ(*static_cast<int*>(zev_tls_get(scene, 1296)), 0);

    zev_tls_free(scene, 5);
    EXPECT_EQ(zev_tls_get(scene, 5, 1296), nullptr);
}

TEST_F(Rays, FacingMirrorsEndAtATraceLevelRaisedAfterTheStackWasMade)
{
    zevMaterial* counting = material({[](zevRay& ray) {
        // Each hit adds 1 to what the deeper ray brings back, so the result counts hits: levels 0
        // to 4 give 5, levels 0 to 256 give 257.
        zevColor deeper{};
        ray.trace_reflected(deeper);
        return deeper + zevColor(1);
    }});
    add_plane({0, 0, 1}, {0, 0, -1}, counting);
    add_plane({0, 0, -1}, {0, 0, 1}, counting);
    set_up();
    EXPECT_EQ(see({0, 0, 0}, {0.01, 0, 1}), 5);

    // Raised without a new set_up(), so the existing ray stack has to take the greater depth. The
    // slanted ray drifts 0.02 sideways per crossing, about 5.1 in all, and must still meet the
    // discs.
    scene.trace_level = 256;
    EXPECT_EQ(see({0, 0, 0}, {0.01, 0, 1}), 257);
    EXPECT_EQ(zev_tls_base(scene, 0)->rays.depth(), 1u);
}

TEST_F(Rays, UnimportantRaysAndMissesLeaveTheColourAlone)
{
    add_plane({0, 0, 0}, {0, 0, 1}, glowing(1));
    set_up();

    zevColor colour(7);
    zevRay& missing = ray({0, 0, 1}, {0, 0, 1});
    EXPECT_FALSE(missing.trace(colour));
    EXPECT_EQ(missing.coverage, 0);

    set_environment(1);
    set_up();
    zevRay& faint = hit({0, 0, 1}, {0, 0, -1});
    // The environment would change the colour to 1 if either ray were traced, so an unchanged 7
    // shows that both were dropped.
    faint.weight = 1e-6f;
    EXPECT_FALSE(faint.trace_reflected(colour));
    EXPECT_FALSE(faint.trace_refracted(colour, 1.5f));
    EXPECT_EQ(colour, zevColor(7));
}

TEST_F(Rays, InvalidColoursTurnBlack)
{
    float green = 0;
    set_environment([&](zevRay&) { return zevColor(1, green, 1); });
    set_up();
    // 2e38 is finite but above 2^127, about 1.7e38, which is still accepted below. Only green is
    // bad while see() reads red, so the whole colour has to be cleared.
    for (const float invalid : {NAN, INFINITY, -INFINITY, 2e38f}) {
        green = invalid;
        EXPECT_EQ(see({}, {0, 0, 1}), 0) << invalid;
    }
    green = 0x1p127f;
    EXPECT_EQ(see({}, {0, 0, 1}), 1);
}

TEST_F(Rays, RefractionFollowsSnell)
{
    add_plane({0, 0, 0}, {0, 0, 1}, glowing(1));
    set_up();
    const double angle = zev_radians(60.0);
    zevRay& incoming = hit({0, 0, 1}, {std::sin(angle), 0, -std::cos(angle)});

    // sin 60 / 1.5 = 0.866 / 1.5 = 0.577, the sine of 35.2644 degrees. From the dense side 0.866 *
    // 1.5 = 1.299 exceeds 1, so total internal reflection leaves no direction.
    const double bent = zev_radians(35.2644);
    EXPECT_THAT(*zev_refracted_direction(incoming, 1.5f), IsNear(zevVector(std::sin(bent), 0, -std::cos(bent)), 1e-6));

    incoming.ior = 1.5f;
    EXPECT_FALSE(zev_refracted_direction(incoming, 1));
}

TEST_F(Rays, NestedMediaAreLeftInTheOrderOfEntry)
{
    std::vector<std::pair<float, const zevShader*>> media;
    const auto medium = [&](float index) {
        // The index is copied because the shader outlives this call. Passing ray.direction on
        // keeps the path straight.
        zevMaterial* made = material({[&, index](zevRay& ray) {
            media.emplace_back(ray.ior, ray.volume);
            zevColor colour{};
            ray.trace_refracted(colour, index, ray.direction);
            return colour;
        }});
        made->volume = shader({[](zevRay& ray) {
            zevColor colour{};
            ray.shade(colour);
            return colour * 0.5f;
        }});
        return made;
    };
    zevMaterial *water = medium(1.3f), *ice = medium(1.5f);
    add_sphere({}, 2, water);
    add_sphere({}, 1, ice);
    set_environment([&](zevRay& ray) {
        media.emplace_back(ray.ior, ray.volume);
        return zevColor(1);
    });
    set_up();

    // Three of the five segments lie in a medium, water, ice and water again, and each halves the
    // light: 0.5^3 = 0.125. Leaving the ice, the surface still passes 1.5, so the 1.3 seen next
    // has to come from the remembered media.
    EXPECT_EQ(see({0, -3, 0}, {0, 1, 0}), 0.125f);
    using testing::Pair;
    EXPECT_THAT(media, ElementsAre(Pair(1, nullptr), Pair(1.3f, water->volume), Pair(1.5f, ice->volume),
                                   Pair(1.3f, water->volume), Pair(1, nullptr)));
    EXPECT_EQ(zev_tls_base(scene, 0)->medium->next, nullptr);
}

TEST_F(Rays, LosslessMirrorsAndGlassVanishInAUniformEnvironment)
{
    add_sphere({-2, 0, 0}, 1, mirror());
    add_sphere({2, 0, 0}, 1, glass(1.5f));
    set_environment(1);
    set_up();
    for (const double x : {-2.9, -2.0, 2.0, 2.5, 2.9})
        EXPECT_EQ(see({x, -4, 0}, {0, 1, 0}), 1) << x;
}

TEST_F(Rays, DifferentialsThroughAFlatMirrorEqualFiniteDifferences)
{
    zevVector position;
    zevVectorf along_x, along_y;
    add_plane({0, 1, 0}, normalized(zevVector(0, -1, 1)), mirror(), 2);
    add_plane({0, 0, 6}, normalized(zevVector(0.3, 0, -1)), material({[&](zevRay& ray) {
                  ray.compute_ray_differentials();
                  ray.compute_ray_differentials();
                  position = ray.hit_pos;
                  along_x = ray.dorigin_dx;
                  along_y = ray.dorigin_dy;
                  return zevColor(float(ray.level));
              }}));
    options.samples = 1;
    set_up();

    const auto position_at = [&](float sx, float sy) {
        zevColor level{};
        ray({}, {}).trace_primary(level, 340, 220, sx, sy);
        EXPECT_EQ(level.r, 1);
        return position;
    };
    // Opposite edges lie one whole pixel apart, the step that the differentials describe. The call
    // at the centre comes last because each call overwrites along_x and along_y.
    const zevVector right = position_at(1, 0.5f) - position_at(0, 0.5f);
    const zevVector up = position_at(0.5f, 0) - position_at(0.5f, 1);
    position_at(0.5f, 0.5f);
    EXPECT_THAT(along_x, IsNear(right, 0.01 * length(right)));
    EXPECT_THAT(along_y, IsNear(up, 0.01 * length(up)));
}

TEST_F(Rays, PhotonsPassLampsBounceAndStopAtTheirTraceLevel)
{
    std::vector<int> landings;
    zevMaterial* matte = material({.photon = [&](const zevColor& power, zevRay& ray) {
        landings.push_back(ray.level);
        EXPECT_LT(dot(ray.direction, ray.hit_norm), 0);
        ray.trace_diffuse_reflected_photon(power);
    }});
    add_plane({0, 0, 0}, {0, 0, 1}, matte, 1e9);
    add_plane({0, 0, 3}, {0, 0, -1}, mirror(), 1e9);
    add_sphere({0, 0, 2}, 1e-3, matte).set(zevObject::LightGeometry);
    set_up();

    int hook_calls = 0;
    const auto emit = [&](uint32_t path_types) {
        landings.clear();
        zevRay& photon = ray({0, 0, 2}, {0, 0, -1});
        photon.type = zevPHOTON_LIGHT;
        photon.path_types = path_types;
        photon.trace_light_photon(zevColor(1));
        return landings;
    };
    zevThread_data& thread = *zev_tls_base(scene, 0);
    thread.photon_hook = [](zevColor&, zevRay&, void* calls) { ++*static_cast<int*>(calls); };
    thread.photon_hook_user = &hook_calls;

    // The floor is met at levels 0, 2 and 4, the mirror at 1 and 3. A caustic path ends at the
    // first matte surface. The hook count covers both emissions together.
    EXPECT_THAT(emit(zevPHOTON_LIGHT), ElementsAre(0, 2, 4));
    EXPECT_THAT(emit(zevPHOTON_LIGHT | zevPHOTON_CAUSTIC), ElementsAre(0));
    EXPECT_EQ(hook_calls, 1);
}
