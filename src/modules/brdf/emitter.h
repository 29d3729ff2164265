#pragma once

#include "core/scene/module_class.h"

#include <optional>
#include <vector>

class zevObject;
struct zevRay;

/// The triangles of an object that emits light, in world space.
class zevEmitting_shape {
public:
    struct Point {
        zevVector position;
        zevVector normal; ///< to the front
        int triangle;
        float u, v;
    };

    /// An object without a mesh gives a shape without area.
    explicit zevEmitting_shape(zevObject& object);

    zevObject& object() const { return *object_; }
    double area() const { return areas_.empty() ? 0 : areas_.back(); }

    /// Whether the point is closer to the shape's bounds than half their diagonal.
    bool is_near(const zevVector& point) const
    {
        return length_squared(point - min(max(point, bounds_.lower), bounds_.upper)) <
               length_squared(bounds_.size()) / 4;
    }

    /// With the density 1 / `area`.
    Point sample(zevVector2f point) const;

    /// Whether points can be drawn by the directions in which a point sees them: for a flat mesh of few triangles.
    bool is_drawn_by_solid_angle() const { return !is_sphere_ && triangles_.size() <= most_triangles_by_solid_angle; }

    /// The solid angle that the triangles whose emitting sides face `from` fill, seen from there.
    double solid_angle(const zevVector& from, bool front, bool back) const;

    struct Seen {
        Point point;
        double solid_angle; ///< of all those triangles
    };

    /// A point of those triangles whose direction from `from` is drawn with the density 1 / `solid_angle`; none
    /// where they fill too little of the sphere to draw from.
    std::optional<Seen> sample_seen_from(const zevVector& from, bool front, bool back, zevVector2f point) const;

private:
    static constexpr size_t most_triangles_by_solid_angle = 32;

    zevVector on_surface(const zevVector& point) const;

    /// The solid angle of each triangle whose emitting side faces `from`, and 0 for the others.
    std::array<double, most_triangles_by_solid_angle> solid_angles(const zevVector& from, bool front, bool back) const;

    zevObject* object_;
    std::vector<std::array<zevVector, 3>> triangles_;
    std::vector<zevVector> normals_; ///< of each triangle, to the front
    std::vector<double> areas_;      ///< running sums
    zevBox bounds_;
    bool mirrored_ = false;
    bool is_sphere_ = false;
};

/// A material whose surface glows evenly in all directions. Matte surfaces get its light from light samples alone;
/// glossy ones combine those with the rays that hit it.
class zevArea_emitter : public zevShader_base {
public:
    static constexpr uint16_t installer_flags = zevInstaller::Emissive | zevInstaller::PositionDependent;

    void shade(void* result, zevRay& hit) const override;
    void illum(zevColor& result, const zevRay& hit, zevRay& light_ray) const override;
    void shadow(zevColor& light, zevRay& hit) const override;
    void photon(const zevColor* power, zevRay& ray) const override;
    void init(zevScene& scene, const zevRay*) override;
    void exit(zevScene&) override;
    int info(const zevRay* ray, zevShader_info kind, void* data) override;

protected:
    struct Behaviour {
        bool front, back; ///< the sides that emit
        bool seen_by_eye, seen_in_reflections, seen_in_caustics;
        bool casts_shadows;
        bool cut_out;
        int samples;

        int sides() const { return front + back; }
    };

    ~zevArea_emitter() = default;

    /// The shader need not be initialised.
    virtual Behaviour behaviour() const = 0;

    /// For an object whose emitting sides have this area, in square metres.
    virtual zevColor radiance(double area) const = 0;
    virtual float opacity() const { return 1; }

private:
    struct Choice {
        zevEmitting_shape::Point point;
        float weight;  ///< 0 when no point faces the hit
        float density; ///< of the point's direction from the hit, for one sample
    };

    Choice
    choose_point(const zevEmitting_shape& shape, std::span<const zevVector2f> candidates, const zevRay& hit) const;
    Choice point_seen_from(const zevEmitting_shape& shape, zevVector2f point, const zevRay& hit) const;

    /// Whether a hit draws its light samples by the directions in which it sees the shape.
    static bool draws_by_solid_angle(const zevEmitting_shape& shape, const zevVector& lit)
    {
        return shape.is_drawn_by_solid_angle() && shape.is_near(lit);
    }
    const zevEmitting_shape* shape_of(const zevObject* object) const;
    zevColor radiance_of(const zevObject* object, const zevScene& scene) const;
    /// What `radiance_of` gives for the shape's object, once the shader is initialised.
    zevColor radiance_of(const zevEmitting_shape& shape, const zevScene& scene) const;
    zevColor
    radiance_at(const zevEmitting_shape& shape, const zevEmitting_shape::Point& point, const zevRay& ray) const;
    bool is_seen_by(const zevRay& ray) const;
    bool meets_bounces(const zevObject& object) const;

    /// The light samples that a hit takes of each emitting object.
    int sample_count(const zevRay& lit) const;
    float share_of_hit(const zevRay& hit) const;
    void emit_photon(zevRay& ray) const;
    float power(const zevRay& ray) const;

    const std::vector<zevEmitting_shape>* shapes_ = nullptr;

    /// What `behaviour` says, kept at `init` for the calls of each sample.
    Behaviour behaviour_{};
};

/// The object whose light is asked for through a ray. That of a light statement counts through the statement alone.
zevObject* zev_emitting_object(const zevRay& ray, const zevRay& light_ray);

/// The square of the number of scene units in a metre.
inline double zev_units_in_square_metre(const zevScene& scene)
{
    return scene.options.meter_scale > 0 ? square(double(scene.options.meter_scale)) : 1;
}

/// Aims a shadow ray from a hit at a point, and adds what the hit makes of the light that gets through.
void zev_add_light_from(zevColor& result, const zevRay& hit, zevRay& light_ray, const zevVector& point, zevColor light);
