#pragma once

#include "core/scene/math/color.h"
#include "core/scene/math/matrix.h"
#include "core/scene/platform/flags.h"

#include <span>
#include <string>

class zevObject;
class zevScene;
struct zevMaterial;
struct zevRay;

/// A light of the scene language. Its material's surface shader gives the light; its group item owns it.
class zevLight {
public:
    enum Flag : uint32_t { Hidden = 0x4000, Deleted = 0x8000 };

    explicit zevLight(const char* name = nullptr) : name(name ? name : "no name") {}
    virtual ~zevLight() = default;

    virtual void init(zevRay&) {}
    virtual void exit() {}

    /// Adds the light that arrives at the hit of `ray` to `result`. All render threads call it at once.
    virtual void compute_illumination(zevColor& result, const zevRay& ray, zevRay& light_ray) const;
    virtual void set_lights(zevLight* first);

    void transform(const zevMatrix& more) { matrix *= more; }
    void materials_set(std::span<zevMaterial* const> materials);

    /// -1 when not set.
    int get_caustic_photons() const { return caustic_photons_; }
    int get_global_photons() const { return global_photons_; }
    int get_volume_photons() const { return volume_photons_; }
    void set_caustic_photons(int count) { caustic_photons_ = count; }
    void set_global_photons(int count) { global_photons_ = count; }
    void set_volume_photons(int count) { volume_photons_ = count; }

    ZEV_FLAG_ACCESS

    zevMaterial* material = nullptr;
    zevObject* object = nullptr; ///< the geometry that the light was made from, if any
    std::string name;
    zevLight* next = nullptr;
    zevMatrix matrix; ///< light to world
    uint32_t flags = 0;

private:
    int caustic_photons_ = -1;
    int global_photons_ = -1;
    int volume_photons_ = -1;
};

void zev_add_light(zevScene& scene, zevLight* light);
void zev_remove_light(zevScene& scene);
