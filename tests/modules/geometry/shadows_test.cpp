/*
 * Measures how much light passes from z = 50 down to z = 0 through plates and media, by tracing a
 * shadow ray upwards and reading what is left of a white light. The fixture's load() installs the
 * two shaders first, since the materials it puts ahead of each scene refer to them by name.
 */
#include "core/scene/module_class.h"
#include "modules/geometry/geometry_test.h"

namespace {

/// Lets half of the light through each surface.
class Veil final : public zevShader_base {
public:
    void shadow(zevColor& light, zevRay&) const override { light *= 0.5f; }
};

/// Absorbs in proportion to the distance.
class Fog final : public zevShader_base {
public:
    void shade(void* result, zevRay& ray) const override { zev_result(result) *= std::exp(-float(ray.distance)); }
};

class GeometryShadows : public Geometry {
protected:
    void load(const std::string& objects)
    {
        zev_install_shader<Veil>(test.scene(), "veil");
        zev_install_shader<Fog>(test.scene(), "fog");
        Geometry::load(R"(#define material "Veil" { surface "zev_constant" {} shadow "veil" {} }
                          #define material "Fog" { volume "fog" {} }
                       )" +
                       objects);
    }

    static std::string plate(const char* name, const char* material, double z)
    {
        return zev_format("object \"%s\" { %s material \"%s\" translate 0 0 %f }\n", name, square_geometry.c_str(),
                          material, z);
    }

    /// The share of a light at z = 50 that reaches z = 0.
    float arriving(double x = 0.3, double y = 0.1)
    {
        // The shadow ray is derived from the test's own ray, through whose thread a test sets the
        // ignored objects.
        const zevScoped_ray shaded = test.ray(), ray(*shaded, zevRAY_SHADOW);
        ray->origin = {x, y, 0};
        ray->direction = {0, 0, 1};
        ray->distance = 50;
        zevColor light(1);
        return ray->trace_shadow(light) ? light.r : 0;
    }
};

TEST_F(GeometryShadows, AnOpaquePlateBehindGlassCastsAFullShadowUnlessItIsExempt)
{
    // Beyond lies at z = 51, past the ray's end at 50, and must not count. Once Plate is exempt,
    // the two veils leave 0.5 * 0.5 = 0.25.
    load(plate("Near", "Veil", 1) + plate("Plate", "Red", 2) + plate("Far", "Veil", 3) + plate("Beyond", "Blue", 51));
    EXPECT_EQ(arriving(), 0);
    EXPECT_EQ(arriving(2, 0), 1);

    zevObject& plate = object("Plate");
    plate.set(zevObject::LightGeometry);
    EXPECT_EQ(arriving(), 0.25f);
    EXPECT_EQ(arriving(0.5, 0.5), 0.25f) << "through the edge between two triangles";
    plate.set(zevObject::LightGeometry, false);

    const zevObject* ignored[] = {&plate, &object("Far")};
    test.ray()->thread->ignored_objects = ignored;
    EXPECT_EQ(arriving(), 0.5f);
    test.ray()->thread->ignored_objects = {};

    // Neither change needs a set-up.
    test.material("Red")->set(zevMaterial::Hidden);
    EXPECT_EQ(arriving(), 0.25f);
    plate.info(nullptr, zevOBJ_SET_MATERIAL, test.material("Veil"));
    EXPECT_EQ(arriving(), 0.125f);
}

TEST_F(GeometryShadows, EverySurfaceOfADeepStackFiltersOnce)
{
    std::string stack;
    // 17 and 40 share no factor, so the layers take each height from 1 to 40 once, in shuffled
    // order.
    for (int i = 0; i < 40; ++i)
        stack += plate("Layer", "Veil", 1 + i * 17 % 40);
    load(stack);
    EXPECT_EQ(arriving(), std::exp2(-40.0f));
}

TEST_F(GeometryShadows, MediaAbsorbBetweenTheirBoundaries)
{
    load("object \"Box\" { material \"Fog\" scale 1 1 0.25 translate 0 0 2 " + geometry_of(cube_mesh()) + R"(}
          object "Ball" { material "Fog" geometry "sphere" translate 0 0 9 })");
    // The ray crosses 0.5 of the flattened box and 2 of the ball, 2.5 in all; the gap between them
    // absorbs nothing.
    EXPECT_NEAR(arriving(0, 0), std::exp(-2.5), 1e-5);
}

} // namespace
