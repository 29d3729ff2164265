#pragma once

#include "core/raytrace/ray.h"
#include "modules/brdf/ggx.h"
#include "modules/brdf/lobe.h"
#include "modules/brdf/optics.h"

#include <array>
#include <new>

struct zevInterface;

/// How rough a layer is, and how many rays the tile sampler spends on it.
struct zevFinish {
    float roughness = 0;
    int samples = 1;

    /// Without `glossy` the layer is polished, whatever its roughness.
    zevFinish when(bool glossy) const { return glossy ? *this : zevFinish{}; }
};

/// The boundary of a transparent body, which lies behind the front of its surface.
struct zevGlass {
    float ior;
    float ior_out = 1;
    zevFinish finish;
    std::optional<float> refraction_roughness; ///< where it differs from that of the reflection
    float abbe_number = 0;
    int dispersion_samples = 1;
    zevAbsorption inside, outside;
    zevColor reflection{1};    ///< tints the reflection at the front
    zevColor transmission{1};  ///< tints each crossing
    bool culls_inside = false; ///< other materials within the body are not seen
};

/// Light that wanders within a body and leaves it elsewhere.
struct zevSubsurface {
    zevColor albedo{};  ///< of a thick piece, but for the tint
    zevAbsorption tint; ///< by the distance between entry and exit; it also sets how far light wanders
    int samples = 1;
    float share = 0; ///< of the light at the surface; `add_subsurface` sets it
};

/// What a material does with the light at one hit. The material adds its layers from the top down, and each takes its
/// share of the light that those above have left, so that no stack of layers gives more than it gets.
class zevSurface {
public:
    static constexpr size_t max_lobes = 4;

    explicit zevSurface(zevRay& hit);
    zevSurface(const zevSurface&) = delete;
    zevSurface& operator=(const zevSurface&) = delete;

    /// A varnish, which reflects as Fresnel's equations say.
    void add_coat(float ior, zevFinish finish, const zevColor& tint = zevColor(1));

    /// A layer that reflects alike at every angle.
    void add_mirror(const zevColor& colour, zevFinish finish = {});

    /// Metal on `coverage` of the surface; a tilted normal makes it a flake.
    void add_metal(const zevColor& colour, zevFinish finish, float coverage = 1);
    void add_metal(const zevColor& colour, zevFinish finish, float coverage, const zevVectorf& tilted_normal);

    /// Metal with one roughness along a direction and another across it, over whatever is added next.
    void add_brushed_metal(const zevColor& colour, const zevVectorf& direction, zevFinish along, float across);

    void add_glass(const zevGlass& glass, float coverage = 1);

    /// A sheet that reflects a colour and lets the rest of each channel pass. Nothing is left for further layers.
    void add_filter(const zevColor& reflectance);

    /// Light that crosses the surface without a change of direction.
    void add_clear(const zevColor& colour) { clear += take(colour); }
    void add_diffuse(const zevColor& colour) { diffuse += take(colour); }
    void add_diffuse_transmission(const zevColor& colour) { diffuse_transmission += take(colour); }
    void add_subsurface(const zevSubsurface& body);

    /// A screen with holes: `opacity` of the surface is left for the further layers.
    void cut_out(float opacity) { add_clear(zevColor(1 - opacity)); }
    void add_emission(const zevColor& radiance) { emission += radiance * remaining_; }

    /// A lobe of the material's own, which is constructed from a frame, the view, a colour and the further arguments.
    template <class Lobe>
    void add_lobe(const zevColor& colour, int samples, const auto&... arguments)
    {
        place<Lobe>(samples, frame(), take(colour), arguments...);
    }

    std::span<const zevLobe* const> lobes() const { return {lobes_.data(), lobe_count_}; }
    float cosine() const { return dot(view, normal); }

    /// The share of the light that no layer has taken yet.
    float remaining() const { return remaining_; }

    /// The medium on that side of the surface to which a direction points.
    const zevAbsorption& medium(const zevVectorf& direction) const { return is_inward(direction) ? inside : outside; }
    bool is_inward(const zevVectorf& direction) const { return is_across(direction) == front; }
    bool is_across(const zevVectorf& direction) const { return dot(direction, plane) < 0; }

    zevRay& ray;
    const zevVectorf view;   ///< towards the viewer
    const bool front;        ///< whether the ray meets the outside
    const zevVectorf plane;  ///< the geometric normal, on the viewer's side
    const zevVectorf normal; ///< the shading normal, on the viewer's side

    zevColor emission{}, diffuse{}, diffuse_transmission{}, clear{};
    zevSubsurface subsurface;
    zevAbsorption inside, outside;
    float ior_beyond;
    bool culls_inside = false;

private:
    struct alignas(8) Lobe_storage {
        std::byte bytes[160];
    };

    template <class Lobe>
    const Lobe& place(int samples, const zevFramef& lobe_frame, const auto&... arguments)
    {
        static_assert(sizeof(Lobe) <= sizeof(Lobe_storage) && std::is_trivially_destructible_v<Lobe>);
        Lobe* lobe = ::new (&storage_.at(lobe_count_)) Lobe(lobe_frame, view, arguments...);
        lobe->samples = lobe->sharp && !lobe->dispersive ? 1 : samples;
        if (!lobe->sharp || lobe->albedo > 0)
            lobes_[lobe_count_++] = lobe;
        return *lobe;
    }

    zevColor take(const zevColor& colour);
    zevFramef frame() const { return zevFramef::around(normal); }
    zevGgx facets(float roughness) const { return zevGgx(std::max(roughness, least_roughness_)); }
    void add_interface(const zevGlass& glass, const zevInterface& interface, float share);
    void add_unbent_glass(const zevGlass& glass, float share);

    float remaining_ = 1;
    float least_roughness_;
    size_t lobe_count_ = 0;
    std::array<const zevLobe*, max_lobes> lobes_;
    std::array<Lobe_storage, max_lobes> storage_;
};
