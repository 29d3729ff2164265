/*
 * Collects photons over several passes and estimates irradiance from them. After `resize`, threads
 * claim places through the atomic count in `store`; `normalise_pass` then scales what the pass
 * added, and `build` indexes all photons so far for `estimate`. The photons of earlier passes
 * stay, so the estimate divides by the number of passes.
 */
#include "core/raytrace/photons/photon_octree.h"

#include "core/scene/platform/system.h"
#include "core/scene/scene.h"

#include <algorithm>

namespace {

constexpr int spare_photons = 100;
constexpr float outlier_ratio = 10;
constexpr int fewest_lookups = 10;

} // namespace

void zevPhoton_octree::resize(int count)
{
    clear();
    // The room of a larger map goes back to the system rather than staying resident.
    photons_ = {};
    emitters_ = {};

    const uint64_t most = zev_physical_memory() / 2 / (sizeof(zevPhoton) + sizeof(int));
    size_t room = size_t(std::max(count, 0)) + spare_photons;
    // A memory size of 0 sets no limit.
    if (most > 0 && room > most) {
        room = size_t(most);
        zev_warning("The photon map holds at most %zu photons in this machine's memory\n", room);
    }
    try {
        emitters_.resize(room);
        photons_.resize(room);
    } catch (const std::bad_alloc&) {
        // Both arrays go, which leaves a capacity of 0: `store` then refuses every photon.
        zev_critical("Out of memory initializing photon map\n");
        photons_ = {};
        emitters_ = {};
    }
}

void zevPhoton_octree::clear()
{
    index_.clear();
    count_ = pass_start_ = passes_ = 0;
}

void zevPhoton_octree::store(const zevRay& ray, const zevColor& power, zevPhoton_path& path)
{
    const auto capacity = int(photons_.size());
    // Testing the count before raising it keeps it from growing without end once the map is full.
    if (ray.type == zevPHOTON_LIGHT || !zev_receives_caustics(ray) || !power.is_finite() || count_ >= capacity)
        return;
    // The atomic increment gives each thread an index of its own. Several threads may pass the
    // test above together, so the index is tested again, and the count can end above the capacity;
    // `count()` clamps it.
    const int index = count_++;
    if (index >= capacity)
        return;

    photons_[index] = zevPhoton::at(ray, power);
    emitters_[index] = path.emitter;
    if (path.count < int(path.landings.size()))
        path.landings[path.count] = {index, power};
    ++path.count;
}

// Adds the path's power once more to the photons it already stored, up to the 16 landings kept.
// The kept powers are unscaled, so this belongs before the `normalise_pass` of the same pass.
void zevPhoton_octree::replay_visible(const zevPhoton_path& path)
{
    for (int i = 0; i < std::min(path.count, int(path.landings.size())); ++i)
        photons_[path.landings[i].index].power += path.landings[i].power;
}

void zevPhoton_octree::normalise_pass(std::span<const float> scales)
{
    count_ = count();
    double total = 0;
    zevPhoton* brightest = nullptr;
    for (int i = pass_start_; i < count_; ++i) {
        zevPhoton& photon = photons_[i];
        photon.power *= scales[emitters_[i]];
        total += photon.power.sum();
        if (!brightest || photon.power.sum() > brightest->power.sum())
            brightest = &photon;
    }
    if (brightest) {
        // The mean includes the brightest photon itself. With 19 photons of sum 1 and one of 81,
        // the mean is 5; 81 exceeds 50, so that photon is scaled down to 5.
        const auto mean = float(total / (count_ - pass_start_));
        if (brightest->power.sum() > outlier_ratio * mean)
            brightest->power *= mean / brightest->power.sum();
    }
    ++passes_;
    pass_start_ = count_;
}

void zevPhoton_octree::build(const zevScene& scene)
{
    index_.build(std::span(photons_).first(count()));
    default_radius2_ = float(0.05 * scene.extent);
}

bool zevPhoton_octree::estimate(zevColor& irradiance, const zevRay& ray) const
{
    irradiance = {};
    if (!index_.is_built())
        return false;

    const float radius = ray.compute_direct_pixel_size() * radius_factor;
    // Rays that count for less search fewer photons: with a `lookup_count` of 200, a weight of
    // 0.25 asks for 100, and 0.0001 for 2, which is raised to 10. The room never exceeds
    // `lookup_count`.
    const int wanted = std::max(fewest_lookups, int(float(lookup_count) * std::sqrt(ray.pweight)));
    const zevScratch<zevFound_photon> room(*ray.thread, std::min(lookup_count, wanted));
    const auto [found, radius2] =
        index_.locate(zevVectorf(ray.hit_pos), radius > 0 ? square(radius) : default_radius2_, room);
    if (int(found.size()) < min_photons || radius2 == 0)
        return false;

    // Counts only photons that arrive against the shading normal and lie on a surface facing the
    // same way, which keeps out light from the far side of a thin wall. A photon at half the
    // radius weighs (1 - 0.25)² = 0.5625.
    const zevVectorf normal(ray.shading_normal);
    for (const auto& [photon, distance2] : found)
        if (dot(photon->direction.unpacked(), normal) < 0 && dot(photon->normal.unpacked(), normal) > 1.0f / 127)
            irradiance += photon->power * square(1 - distance2 / radius2);
    // The weight integrates to a third of the disc's area, hence the factor 3 over pi times the
    // squared radius.
    irradiance *= 3 * zevINV_PI / (radius2 * float(std::max(passes_, 1)));
    return true;
}
