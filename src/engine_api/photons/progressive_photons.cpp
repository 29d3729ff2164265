/*
 * Traces photons in passes into one map while lookups read another, and exchanges the two between
 * passes. Each pass runs a list of batches, shared among the emitters by power and by how often
 * their paths were of use, then scales and indexes the map and marks it ready. Passes run on a
 * background thread that holds the scene lock while tracing and waits for the swap before it goes
 * on, or once in the foreground for a full-quality map.
 */
#include "engine_api/photons/progressive_photons.h"

#include "core/scene/output.h"
#include "engine_api/realtime/thread_team.h"
#include "engine_api/session/state.h"

#include <chrono>
#include <utility>

namespace {

constexpr int default_steps = 500;
constexpr int batches_in_pass = 100;
constexpr int fewest_batches_of_environment = 10;
constexpr int passes_before_new_plan = 10;

/// A map that holds more starts afresh when its turn to be filled comes.
constexpr int most_photons_kept = 50000;

/// The tracer's threads enter the scene under numbers that no render thread has.
constexpr int first_thread = 1 << 16;

constexpr std::chrono::milliseconds idle_time{20};

} // namespace

zevProgressive_photons::zevProgressive_photons(zevRT_state& owner) : owner_(owner), scene_(owner.scene) {}

zevProgressive_photons::~zevProgressive_photons()
{
    stop();
}

void zevProgressive_photons::start(bool start_thread)
{
    // An earlier thread has to be joined first, as assigning to a joinable std::thread ends the
    // program. The reset follows while no thread uses the batches.
    stop();
    reset();
    running_ = true;
    if (start_thread)
        thread_ = std::thread(&zevProgressive_photons::run_in_background, this);
}

void zevProgressive_photons::start_full()
{
    const float quality = std::clamp(owner_.options.render_caustics_quality, 0.01f, 100.0f);
    scene_.options.photon_trace_level = scene_.options.trace_level;
    // Quality 1 gives 10000 steps per batch, and the clamped ends give 100 and 1000000.
    prepare(int(10000 * quality), int(10000 * quality));

    // The pass of a final render, which may take long: its window is heard while it runs. A render stopped in it uses
    // no map, so the photons stored so far are neither weighed nor indexed, which takes seconds for tens of millions.
    zevRT_thread_team team(std::max(1, scene_.options.threads));
    if (!trace_pass(team, true))
        return;
    finish_pass();
    // These replace the values that finish_pass has just set, so they must follow it. Quality 4
    // looks up 400 photons; at 0.5 the root would give 141, so the fixed 140 joins on closely. The
    // result is in the filling map until swap_maps is called.
    filling_->lookup_count = quality > 0.5f ? int(200 * std::sqrt(quality)) : 140;
    filling_->radius_factor = 80 / (quality + 10);
    filling_->min_photons = 8;
}

void zevProgressive_photons::stop()
{
    // Cleared before the notification, so that a woken thread sees it. The thread takes the scene
    // lock once more before it ends, so a caller that holds this lock would wait forever in the
    // join.
    running_ = false;
    if (!thread_.joinable())
        return;
    owner_.signal.notify();
    thread_.join();
    owner_.tell_environment(nullptr, zevEnv_request::EndPhotons);
}

bool zevProgressive_photons::is_running() const
{
    return running_;
}

void zevProgressive_photons::reset()
{
    prepare(default_steps, 2 * default_steps);
    finished_->resize(int(batches_.size()) * limit_);
}

void zevProgressive_photons::prepare(int steps, int limit)
{
    // The order matters: collecting needs the thread entered, the plan needs emitters, steps,
    // limit and pass count, and the map size needs the planned batches.
    zev_scene_thread_init(scene_, first_thread);
    emitters_ = zev_collect_photon_emitters(scene_, first_thread);
    steps_ = steps;
    limit_ = limit;
    passes_ = 0;
    plan();
    // The product is formed in 64 bits and capped: 3000 batches of 1000000 photons would not fit
    // into an int.
    filling_->resize(int(std::min<int64_t>(int64_t(batches_.size()) * limit, 1 << 30)));
    finished_->clear();
}

/// Shares the batches among the emitters by the power that they have been seen to deliver.
void zevProgressive_photons::plan()
{
    // The ratio is 1 until an emitter has been traced, so the first plan goes by power alone.
    const auto weight = [](const zevPhoton_emitter& emitter) { return double(emitter.power) * emitter.ratio(); };
    double total = 0;
    for (const zevPhoton_emitter& emitter : emitters_)
        total += weight(emitter);

    batches_.clear();
    for (int index = 0; const zevPhoton_emitter& emitter : emitters_) {
        const int share = total > 0 ? int(weight(emitter) / total * batches_in_pass) : 0;
        // Weights of 3 and 1 give 75 and 25 batches. A share that rounds down to 0 still gets one
        // batch, so an emitter's ratio goes on being measured and the total can pass 100. The pass
        // count in the seed gives a new plan other random numbers.
        for (int n = std::max(share, emitter.is_environment() ? fewest_batches_of_environment : 1); n > 0; --n)
            batches_.emplace_back(index, steps_, limit_, zev_hash(uint32_t(batches_.size()), passes_));
        ++index;
    }
}

void zevProgressive_photons::restart_pass_count()
{
    // The batches and their chains stay; the lookup radius starts wide again and a new plan is due
    // after ten more passes.
    passes_ = 0;
}

void zevProgressive_photons::swap_maps()
{
    // Taking the flag makes a second call without a new pass do nothing. The tracer uses these
    // pointers throughout a pass, so the swap belongs between passes.
    if (!pass_ready_.exchange(false))
        return;
    std::swap(filling_, finished_);
    if (filling_->count() > most_photons_kept)
        filling_->clear();
}

void zevProgressive_photons::clear_maps()
{
    for (zevPhoton_octree& map : maps_)
        map.clear();
}

void zevProgressive_photons::set_global(bool global)
{
    global_ = global;
}

void zevProgressive_photons::trace_share(int first, int thread, int stride, zevRender_checkpoint& checkpoint)
{
    const uint32_t path_types = zevPHOTON_LIGHT | zevPHOTON_GLOBAL | (global_ ? 0u : uint32_t(zevPHOTON_CAUSTIC));
    // Member 1 of 4 takes batches 1, 5, 9 and so on, so no two threads share a chain.
    for (size_t index = first; index < batches_.size() && checkpoint.goes_on(); index += stride) {
        zevProgressive_batch& batch = batches_[index];
        batch.trace(scene_, thread, emitters_[batch.emitter], path_types, *filling_, checkpoint);
    }
}

void zevProgressive_photons::finish_pass()
{
    // Steps count for this pass alone, while the emitters' totals grow over all passes. The
    // exchange to zero keeps a batch from being counted twice.
    std::vector<int64_t> steps_taken(emitters_.size());
    for (zevProgressive_batch& batch : batches_) {
        steps_taken[batch.emitter] += batch.emitted;
        emitters_[batch.emitter].emitted += std::exchange(batch.emitted, 0);
        emitters_[batch.emitter].visible += std::exchange(batch.visible, 0);
    }

    // Every step of a chain stands on a visible path, and those are only a share of all paths.
    std::vector<float> scales(emitters_.size());
    // With a ratio of 0.25 and 1000 steps, each photon is scaled by 0.00025. The lower bound of 1
    // covers an emitter that was not reached.
    for (size_t i = 0; i < scales.size(); ++i)
        scales[i] = emitters_[i].ratio() / float(std::max<int64_t>(1, steps_taken[i]));
    filling_->normalise_pass(scales);

    filling_->lookup_count = global_ ? 500 : 200;
    // The radius narrows as passes add up: without global photons the factor is 12 at first and 3
    // after 900 passes.
    filling_->radius_factor = 2 + (global_ ? 30000 / float(passes_ + 1000) : 1000 / float(passes_ + 100));
    filling_->min_photons = 1;
    filling_->build(scene_);
    // The new plan clears the batches, so it must come after their counts were collected.
    if (++passes_ == passes_before_new_plan)
        plan();
    // Set last, so that a swap finds the map scaled and indexed.
    pass_ready_ = true;
}

bool zevProgressive_photons::trace_pass(zevRT_thread_team& team, bool hears_outputs)
{
    team.run([&](int member) {
        zev_scene_thread_init(scene_, first_thread + member);
        // Only the first member may hear the outputs.
        zevRender_checkpoint checkpoint(scene_, hears_outputs && member == 0);
        trace_share(member, first_thread + member, team.size(), checkpoint);
        zev_tls_free(scene_, first_thread + member);
    });
    return !zev_stop_requested(scene_);
}

void zevProgressive_photons::run_pass(zevRT_thread_team& team, bool hears_outputs)
{
    // A pass cut short is still finished, as its photons are scaled by the steps really taken.
    trace_pass(team, hears_outputs);
    finish_pass();
}

void zevProgressive_photons::run_in_background()
{
    std::unique_lock scene_lock(owner_.scene_lock);
    zevRT_thread_team team(std::max(1, scene_.options.threads / 2));
    while (running_) {
        const bool traces = !owner_.suspends_photons() && !zev_stop_requested(scene_);
        if (traces)
            run_pass(team, false);
        // The lock is free during the waits, so others can reach the scene between passes.
        scene_lock.unlock();

        if (traces) {
            // Shared with the command, which may outlive this wait when the tracer is stopped.
            // Without the wait the next pass would go into a map not yet swapped.
            const auto swapped = std::make_shared<std::atomic<bool>>(false);
            owner_.commands.push_from_module({zevRT_command::SwapPhotonMaps, swapped});
            owner_.signal.wait([&] { return *swapped || !running_; });
        } else {
            owner_.signal.wait_for(idle_time, [&] { return !running_; });
        }
        scene_lock.lock();
    }
}

void zevProgressive_photons::store(const zevColor& power, const zevRay& ray)
{
    zevProgressive_batch::store(power, ray);
}

zevColor zevProgressive_photons::estimate(const zevRay& ray) const
{
    zevColor irradiance;
    // Reads only the finished map, so a pass under way does not affect the result.
    finished_->estimate(irradiance, ray);
    return irradiance;
}
