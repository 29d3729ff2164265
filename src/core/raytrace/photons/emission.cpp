// Fills the photon maps of "globillum" from the scene's lights.

#include "core/raytrace/photons/photon_map_set.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/output.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/platform/threads.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "core/scene/status.h"

#include <deque>

namespace {

// The photons of one light for one map are cut into this many batches per thread, so that threads
// with quick batches can take over more of them.
constexpr int batches_for_thread = 10;

/// A thread takes this many sample numbers at a time, and looks for a stop request in between.
constexpr int sequence_block = 100;
// Must be a multiple of `sequence_block`, because `fill` compares with `==` after whole blocks:
// 10050 would never be met.
constexpr int paths_before_warning = 10000;

// What sets the maps apart. The member pointers let the same code serve them all: `enabled` and
// `settings` are read from the options, `own_count` from a light.
struct Kind {
    zevPhotonmap_type map;
    const char* name;
    uint32_t path_mark;
    uint32_t scattering;
    bool zevOptions::*enabled;
    zevOptions::Photons zevOptions::*settings;
    int (zevLight::*own_count)() const;
};

constexpr Kind kinds[] = {
    {zevPHOTONMAP_CAUSTIC, "caustic", zevPHOTON_CAUSTIC, zevPHOTON_REFLECTED | zevPHOTON_REFRACTED,
     &zevOptions::caustics, &zevOptions::caustic_photons, &zevLight::get_caustic_photons},
    {zevPHOTONMAP_GLOBAL, "global", zevPHOTON_GLOBAL, zevPHOTON_REFRACTED | zevPHOTON_DIFFUSE, //
     &zevOptions::ambient, &zevOptions::global_photons, &zevLight::get_global_photons},
    {zevPHOTONMAP_VOLUME, "volume", zevPHOTON_VOLUME, zevPHOTON_REFRACTED | zevPHOTON_DIFFUSE, //
     &zevOptions::ambient, &zevOptions::volume_photons, &zevLight::get_volume_photons},
};

/// The photons that one light is to store in one map.
struct Budget {
    zevLight& light;
    const Kind& kind;
    // `first` is the offset in the map. Budgets of one map never share it, since each has a count
    // above 0, so the pair of offset and map given to `begin_sample` is different for every
    // budget.
    size_t first, count;
    std::span<zevPhoton> photons = {};
    // The next sample number that no batch has reserved.
    std::atomic<int> sequence = 0;
    std::atomic<int64_t> emitted = 0, stored = 0;
    // Set when a batch gives up; the threads then leave what remains of this budget unfilled.
    std::atomic<bool> hopeless = false;
};

struct Batch {
    Budget* budget;
    std::span<zevPhoton> slots;
};

// Call `plan`, `run` and `normalise` in this order, once each. The budgets point into the maps'
// arrays, which must not be resized or reordered until `normalise` is through.
class Emission {
public:
    explicit Emission(zevScene& scene) : scene_(scene) {}

    /// Shares each map's photons among the lights by their power, and sizes the maps.
    void plan(std::span<zevPhoton_map> maps);
    bool has_work() const { return !batches_.empty(); }
    size_t total() const { return total_; }

    void run();

    /// Each photon carries the light's whole flux until it is known how many were emitted.
    void normalise();

private:
    float power_of(zevLight& light) const;
    size_t add_budgets(const Kind& kind);
    void add_batches(Budget& budget);
    void work(int thread);
    void fill(const Batch& batch, int thread, zevRender_checkpoint& checkpoint);
    void emit_photon(Budget& budget, int thread, int sample);

    zevScene& scene_;
    const int threads_ = std::max(1, scene_.options.threads);
    // A deque, because batches hold pointers to the budgets and the atomics make a budget
    // immovable.
    std::deque<Budget> budgets_;
    std::vector<Batch> batches_;
    size_t total_ = 0;
    std::atomic<size_t> next_batch_ = 0;
};

// Asks the light's surface shader. Zero stands for a missing surface, a negative answer, infinity
// and NaN, so that one light cannot spoil the sum by which the shares are divided.
float Emission::power_of(zevLight& light) const
{
    const zevScoped_ray ray(scene_, 0, zevPHOTON_LIGHT);
    float power = 0;
    if (ray && light.material && light.material->surface) {
        ray->light = &light;
        zev_call_info_shader(&*ray, light.material->surface, zevINFO_POWER, &power);
    }
    return power > 0 && std::isfinite(power) ? power : 0;
}

// A light with a count of its own, 0 included, keeps it; a negative count asks for a share of the
// map's total. With a total of 10000, two such lights of power 1 and 3 get 2500 and 7500. Own
// counts come on top of the total, and fractions are cut off.
size_t Emission::add_budgets(const Kind& kind)
{
    double shared_power = 0;
    for (zevLight& light : zev_linked(scene_.lights))
        shared_power += (light.*kind.own_count)() < 0 ? power_of(light) : 0;

    size_t total = 0;
    for (zevLight& light : zev_linked(scene_.lights)) {
        int count = (light.*kind.own_count)();
        if (count < 0 && shared_power > 0)
            count = int(power_of(light) / shared_power * (scene_.options.*kind.settings).total);
        // The count is still negative here if no sharing light has any power, and then the light
        // gets no room in the map.
        if (count > 0 && light.material && light.material->surface) {
            budgets_.emplace_back(light, kind, total, size_t(count));
            total += count;
        }
    }
    return total;
}

void Emission::plan(std::span<zevPhoton_map> maps)
{
    for (const Kind& kind : kinds) {
        const size_t count = scene_.options.*kind.enabled ? add_budgets(kind) : 0;
        // Counted before the allocation, so that the message in `emit` includes the map that did
        // not fit.
        total_ += count;
        // A zeroed photon has `flags` 0, by which `zevPhoton_map::build` later drops the slots
        // that were never filled.
        maps[kind.map].photons.assign(count, zevPhoton{});
    }
    for (Budget& budget : budgets_) {
        budget.photons = std::span(maps[budget.kind.map].photons).subspan(budget.first, budget.count);
        add_batches(budget);
    }
}

void Emission::add_batches(Budget& budget)
{
    const size_t batches = size_t(batches_for_thread) * threads_;
    const size_t size = budget.count / batches;
    // The first batch also takes the remainder. With 4 threads and 1003 photons the size is 25, so
    // the first gets 28 and 39 more get 25 each. With 30 photons the size is 0: the first takes
    // all 30, and the loop, which could not advance, is not entered.
    size_t start = size + budget.count % batches;
    batches_.push_back({&budget, budget.photons.first(start)});
    for (; start < budget.count; start += size)
        batches_.push_back({&budget, budget.photons.subspan(start, size)});
}

void Emission::run()
{
    struct Helper {
        Emission* emission;
        int thread;
        zevThread_id id{};
    };
    const auto zev_emit_photons_thread = [](void* argument) {
        static_cast<Helper*>(argument)->emission->work(static_cast<Helper*>(argument)->thread);
        return 0;
    };

    // The batches are a common pile, so a thread that cannot be started is not missed.
    std::deque<Helper> helpers;
    for (int thread = 1; thread < threads_; ++thread) {
        Helper& helper = helpers.emplace_back(this, thread);
        // The thread is given the helper's address, which stays valid as the deque grows; only a
        // helper whose thread did not start is removed.
        if (zev_thread_start(zev_emit_photons_thread, &helper, &helper.id, 0) != 0)
            helpers.pop_back();
    }
    work(0);
    for (const Helper& helper : helpers)
        zev_thread_join(helper.id);
    zev_progress_set(scene_, 1);
}

void Emission::work(int thread)
{
    zev_scene_thread_init(scene_, thread);
    // The calling thread hears the outputs, so that the user can stop the render, or hold it, while photons fly.
    zevRender_checkpoint checkpoint(scene_, thread == 0);
    // The counter may run past the last batch, so it is compared before use. A batch taken just as
    // a stop arrives stays empty.
    for (size_t index; (index = next_batch_++) < batches_.size() && checkpoint.goes_on();) {
        fill(batches_[index], thread, checkpoint);
        if (thread == 0)
            zev_progress_set(scene_, float(index + 1) / float(batches_.size()));
    }
    zev_scene_thread_exit(scene_, thread);
}

void Emission::fill(const Batch& batch, int thread, zevRender_checkpoint& checkpoint)
{
    Budget& budget = *batch.budget;
    // No other batch covers these slots. They must exist while `emit_photon` runs, although it is
    // not handed them, as their filling up ends the loop.
    const zevPhoton_slots slots(batch.slots);
    int64_t emitted = 0;
    while (!slots.is_full() && !budget.hopeless && checkpoint.goes_on()) {
        // Reserves a block, so that batches of one budget never trace the same number: with an
        // offset of 0 the first gets 0 to 99, the next 100 to 199. If the slots fill up in
        // mid-block, the rest of its numbers are skipped and not counted as emitted.
        const int first_sample = scene_.options.sample_offset + budget.sequence.fetch_add(sequence_block);
        for (int i = 0; i < sequence_block && !slots.is_full(); ++i, ++emitted)
            emit_photon(budget, thread, first_sample + i);

        if (slots.used() == 0 && emitted == paths_before_warning && budget.stored == 0)
            zev_warning("Emitted %d photons but stored none!\n", int(emitted));
        // `exchange` lets only the first thread that gives up print the message.
        if (slots.used() == 0 && emitted >= scene_.options.max_unstored_photons && !budget.hopeless.exchange(true))
            zev_warning("Emitted %d photons but stored none! Stopping\n", int(emitted));
    }
    // Added once per batch, so the totals are complete only when `run` has joined the threads.
    budget.emitted += emitted;
    budget.stored += int64_t(slots.used());
}

void Emission::emit_photon(Budget& budget, int thread, int sample)
{
    const zevScoped_ray ray(scene_, thread, zevPHOTON_LIGHT);
    ray->path_types |= budget.kind.path_mark;
    ray->light = &budget.light;
    ray->thread->photon_mask = budget.kind.scattering;
    // Comes before the first draw from the sampler, which with motion is the time of the path.
    ray->thread->begin_sample(int(budget.first), budget.kind.map, sample);
    if (scene_.options.motion)
        ray->thread->time = ray->sampler().next();
    zev_init_medium(*ray, budget.light.material, 1);
    zev_call_material_shader(nullptr, *ray, budget.light.material, zevSHADER_PHOTON);
}

void Emission::normalise()
{
    for (Budget& budget : budgets_) {
        // At least 1, as a stop can come before any path is traced. With 4000 emitted and 1000
        // stored, each photon keeps 1/4000 of its power and the log shows 0.25 per ray.
        const auto emitted = float(std::max<int64_t>(1, budget.emitted));
        for (zevPhoton& photon : budget.photons)
            photon.power /= emitted;
        zev_info("Emitted %d photons from \"%s\" to get %d %s photons (%.3g per ray)\n", int(budget.emitted),
                 budget.light.name.c_str(), int(budget.stored), budget.kind.name, float(budget.stored) / emitted);
    }
}

} // namespace

// False when memory ran out, when no light has photons to store, or after a stop request, which
// can leave the maps partly filled.
bool zevPhoton_map_set::emit(zevScene& scene)
{
    Emission emission(scene);
    try {
        emission.plan(maps_);
    } catch (const std::bad_alloc&) {
        zev_error("Not enough memory for %d photons\n", int(emission.total()));
        return false;
    }
    if (!emission.has_work())
        return false;
    emission.run();
    emission.normalise();
    return !zev_stop_requested(scene);
}
