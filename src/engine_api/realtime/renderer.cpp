/*
 * Runs the realtime view on a leading thread, which in each turn applies queued commands and then
 * parks, rests or renders a pass with its team. Other threads steer it through atomic flags and
 * the state's signal, while the film, the tiles and the pass counter are the leader's to change. A
 * pass number of 0 means that the refinement starts over: the next pass then checks the film's
 * format, cuts new tiles and overwrites the old means. Finished passes feed the test for a settled
 * picture, which can put the view to rest, and are published as frames at a limited rate.
 */
#include "engine_api/realtime/renderer.h"

#include "core/raytrace/illum_api.h"
#include "core/raytrace/ray.h"
#include "core/scene/shading/shader.h"
#include "core/scene/status.h"
#include "engine_api/commands/executor.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

/// Nobody announces the end of a stop request, and a callback that wants to be called again is no new command.
constexpr auto resting_interval = 150ms;

/// Fast passes are not all shown: copying frames may take one part in this many of the time.
constexpr int publication_share = 20;

// An empty scene has nothing to refine once the environment is smooth and the application has shown it.
constexpr int empty_scene_samples = 257;
constexpr int empty_scene_frames = 5;

/// A picture whose new samples all lie this close to their pixels' means, in display levels, shows no change when
/// refined further: a byte moves by rounding at most.
constexpr float settled_spread = 0.5f;

int tile_side(int thread_count)
{
    // The smaller side gives about four times as many tiles, so that many threads run out of work
    // at nearly the same time.
    return thread_count < 9 ? 32 : 16;
}

} // namespace

bool zevRT_renderer::start_threads()
{
    if (leader_)
        return true;
    // The flags of an earlier run are lowered before the thread exists, since it reads them from
    // its first turn on. A stop request left standing would make it rest instead of render.
    quit_ = abort_ = parked_ = cut_ = afresh_ = false;
    started_ = true;
    zev_stop_request_clear(state_.scene);

    const auto thread_main = [](void* renderer) {
        static_cast<zevRT_renderer*>(renderer)->lead();
        return 0;
    };
    if (zevThread_id id; zev_thread_start(thread_main, this, &id) == 0) {
        leader_ = id;
        return true;
    }
    zev_warning("Creating rendering thread %d failed\n", 1);
    started_ = false;
    return false;
}

void zevRT_renderer::stop_threads()
{
    if (!leader_)
        return;
    // Raised before the stop request and the signal, so that the leader finds it set when either
    // of them ends its pass or its wait.
    quit_ = true;
    zev_stop_request(state_.scene);
    state_.signal.notify();
    if (!zev_thread_join(*leader_))
        zev_warning("Could not stop rendering threads (not started?)\n");
    leader_.reset();
    // A leader that quits while parked leaves its flag up, so it is lowered here, and those who
    // wait on the signal are woken to see it.
    started_ = parked_ = false;
    state_.signal.notify();
}

void zevRT_renderer::resume(bool afresh)
{
    // The parked leader goes on as soon as its flag falls, so that comes last. With the final
    // render still marked active it would park again, and with the cut still in force it would
    // take no tiles.
    state_.final_render_active = false;
    afresh_ = afresh;
    cut_ = false;
    parked_ = false;
    state_.signal.notify();
}

void zevRT_renderer::abort_refinement()
{
    // The flag is down from a restart until the first whole pass after it, which is why that pass
    // escapes.
    if (refining_)
        abort_pass();
}

void zevRT_renderer::restart()
{
    // The film is not cleared: pass 1 has a weight of 1 and overwrites it.
    pass_.number = 0;
    refining_ = false;
    round_spread_ = pass_spread_ = 0;
    settled_ = false;
}

void zevRT_renderer::configure()
{
    const zevRT_view_settings& wanted = state_.view;
    // Compared before the new settings are taken over. These four change the film's layout or the
    // way samples add up, so the old means are of no use; brightness, gamma and tint need just a
    // new table and another frame.
    if (wanted.alpha_channel != view_.alpha_channel || wanted.stereo != view_.stereo ||
        wanted.replace_samples != view_.replace_samples || state_.options.fast_updates != pass_.interleaved)
        restart();
    view_ = wanted;
    table_ = zevGamma_table(view_.brightness, view_.gamma, view_.tint);
    pass_.interleaved = state_.options.fast_updates;
    pass_.replace = view_.replace_samples;
    unpublished_ = true;
}

void zevRT_renderer::set_size(int width, int height)
{
    const std::scoped_lock lock(state_.settings_lock);
    // The region goes back to the whole picture. The film keeps its old size until the next first
    // pass.
    status_ = {width, height, {0, width, 0, height}, status_.thread_count};
    restart();
}

void zevRT_renderer::set_region(zevRT_rectangle region)
{
    // At a width of 640, columns 600 to 700 become 600 to 640, whereas 700 to 800 become 700 to
    // 640, which is empty and ignored.
    region = {std::max(region.x0, 0), std::min(region.x1, status_.width), std::max(region.y0, 0),
              std::min(region.y1, status_.height)};
    if (region.x0 >= region.x1 || region.y0 >= region.y1 || region == status_.region)
        return;
    const std::scoped_lock lock(state_.settings_lock);
    status_.region = region;
    restart();
}

void zevRT_renderer::set_thread_count(int count)
{
    const std::scoped_lock lock(state_.settings_lock);
    // A lower count ends no threads: those beyond it return from a pass without taking a tile.
    if (team_ && count >= 1 && count <= team_->size())
        status_.thread_count = count;
}

void zevRT_renderer::lead()
{
    prepare_scene();
    while (!quit_) {
        try {
            take_turn();
        } catch (const std::bad_alloc&) {
            // The leader survives the failure and pauses, so that it does not run into the same
            // allocation turn after turn. Commands are still applied.
            zev_critical("Not enough memory for the realtime view\n");
            restart();
            state_.pause_requested = state_.paused = true;
        }
    }
    // After quitting from a park the threads have already left the scene and must not leave it
    // twice.
    if (in_scene_)
        leave_scene();
    state_.enable_caustics(state_.caustics_enabled, false);
    team_.reset();
}

void zevRT_renderer::prepare_scene()
{
    zevScene& scene = state_.scene;
    const std::scoped_lock lock(state_.session_lock);
    team_.emplace(scene.options.threads);
    set_thread_count(team_->size());
    zev_info("Started %d threads\n", team_->size());

    zev_call_init_shaders(scene);
    scene.illum_api->build_photon_maps(scene);
    zev_call_init_shaders(scene);
    zev_mode_set(scene, "Rendering");

    enter_scene();
    configure();
    restart();
    loading_ = true;
    last_edit_ = Clock::now();
    state_.enable_caustics(state_.caustics_enabled, true);
}

void zevRT_renderer::enter_scene()
{
    // Uses the call that waits for the whole team, because a helper left out would later trace
    // rays without having been set up.
    team_->run([this](int thread) { zev_scene_thread_init(state_.scene, thread); });
    in_scene_ = true;
}

void zevRT_renderer::leave_scene()
{
    team_->run([this](int thread) { zev_scene_thread_exit(state_.scene, thread); });
    in_scene_ = false;
}

void zevRT_renderer::take_turn()
{
    // Commands come first, so that the choice below sees the pauses and final renders they ask
    // for. A final render goes before a pause, since it needs the threads out of the scene.
    apply_commands();
    if (state_.final_render_active)
        park();
    else if (state_.paused || state_.auto_paused || zev_stop_requested(state_.scene))
        rest();
    else
        render_pass();
}

void zevRT_renderer::apply_commands()
{
    const bool has_edits = state_.display_changed || state_.commands.has_edits();
    // Shown before the edits are applied: they may restart the refinement, and at pass number 0
    // nothing is published any more.
    if (has_edits)
        publish();
    frames_.release();
    // A pass that was aborted leaves the flag up, and it is lowered here. This also catches an
    // abort raised between two passes.
    if (abort_.exchange(false))
        restart();

    decide_on_resting(has_edits);
    zevRT_count_down_image_release(state_);
    // While the view rests by itself, commands other than edits stay queued; an edit has just
    // ended that rest.
    if (has_edits || (!state_.auto_paused && !state_.commands.is_empty())) {
        if (const zevScoped_ray ray(state_.scene, 0, zevRAY_PRIMARY); ray)
            zevRT_execute_commands(state_, *ray);
    }
    frames_.applied(pass_.number > 0);
}

void zevRT_renderer::decide_on_resting(bool has_edits)
{
    if (has_edits) {
        last_edit_ = Clock::now();
        state_.auto_paused = false;
        return;
    }
    // A patience of 0 turns this pause off.
    const std::chrono::seconds patience(state_.paths.pauseAfterSeconds);
    if (patience > 0s && Clock::now() - last_edit_ > patience)
        state_.auto_paused = true;
    if (settled_)
        state_.auto_paused = true;
    // With interleaving, sample 257 begins at pass 4097, as (4097 + 15) / 16 = 257.
    if (!state_.paused && !state_.auto_paused && pass_.sample() >= empty_scene_samples &&
        frames_.frames_taken() >= empty_scene_frames && !zev_scene_has_geometry(state_.scene))
        state_.auto_paused = true;
}

void zevRT_renderer::rest()
{
    publish();
    state_.signal.wait_for(resting_interval,
                           [this] { return quit_ || state_.display_changed || state_.commands.has_news(); });
}

void zevRT_renderer::park()
{
    // The scene must be left before the flag goes up, because the flag tells others that the
    // threads are out of it.
    leave_scene();
    parked_ = true;
    state_.signal.notify();
    state_.signal.wait([this] { return quit_ || !parked_; });
    if (quit_)
        return;
    enter_scene();
    rate_.reset();
    // A sphere changes nothing that the view shows: whoever changed the scene meanwhile has said so by a command,
    // which starts the refinement again.
    if (afresh_.exchange(false))
        restart();
}

void zevRT_renderer::render_pass()
{
    // A pass that a park cut short is finished before the next one begins, so that no pixel misses its sample.
    const bool resumed = pass_.number > 0 && next_tile_ < tiles_.size();
    if (!resumed) {
        if (pass_.number == 0) {
            const zevRT_film::Format format{status_.width, status_.height, view_.alpha_channel ? 4 : 3,
                                            view_.stereo ? 2 : 1};
            // The new film is allocated before the old one is replaced. If memory runs out, the
            // format still differs and the next attempt allocates again.
            if (format != film_.format)
                film_ = {format, decltype(film_.values)(format.size())};
            tiles_ = zevRT_make_tiles(status_.region, tile_side(team_->size()));
            // A width of 800 and an eye distance of 0.1 give 40 steps, 20 to either side. It is
            // fixed at the first pass, so that the samples of a mean agree.
            pass_.eye_offset = status_.width * view_.eye_distance / 2;
        }
        ++pass_.number;
        next_tile_ = 0;
    }
    if (loading_)
        zev_mode_set(state_.scene, "Loading Data");

    const Clock::time_point begin = Clock::now();
    // One slot for each thread, so that they need no lock; a helper that does not join in leaves
    // its 0.
    std::vector<float> spreads(team_->size());
    team_->run_with_any([&](int thread) { spreads[thread] = render_tiles(thread); });
    // Aborted tiles are left partly blended, so the means cannot be continued and the pass is
    // dropped.
    if (abort_ || zev_stop_requested(state_.scene)) {
        restart();
        return;
    }
    pass_spread_ = std::max(pass_spread_, std::ranges::max(spreads));
    // Tiles are left after a cut. The pass number stays, and the next call goes on from the next
    // tile.
    if (next_tile_ < tiles_.size())
        return;
    settle(std::exchange(pass_spread_, 0.0f));

    // A resumed pass is not timed, as the clock saw just its remainder.
    if (!resumed)
        rate_.add_pass(std::chrono::duration<double>(Clock::now() - begin).count());
    frame_number_ = pass_.sample();
    refining_ = true;
    if (std::exchange(loading_, false))
        zev_progress_set(state_.scene, "Rendering", 1);
    unpublished_ = true;
    if (pass_.number == 1 || Clock::now() >= next_publication_)
        publish();
}

// Threads draw tiles from a shared counter until it passes the end, so it may finish above the
// number of tiles. The cut is tested before a tile is drawn; the other way round, a drawn tile
// would be lost to the pass.
float zevRT_renderer::render_tiles(int thread)
{
    float spread = 0;
    if (thread >= status_.thread_count)
        return spread;
    const zevScoped_ray ray(state_.scene, thread, zevRAY_PRIMARY);
    // A tile once taken is rendered whole, also when the pass is cut meanwhile.
    for (size_t tile; ray && !cut_ && (tile = next_tile_++) < tiles_.size();) {
        spread = std::max(spread, zevRT_render_tile(*ray, pass_, tiles_[tile], film_, table_, abort_));
        if (loading_ && thread == 0)
            zev_progress_set(state_.scene, float(tile) / tiles_.size());
    }
    return spread;
}

void zevRT_renderer::settle(float pass_spread)
{
    // A round gives every pixel one more sample: a full pass, or an interleaved pass for each place in the block.
    round_spread_ = std::max(round_spread_, pass_spread);
    // First samples report a spread of 0 and would pass for a settled picture. With interleaving
    // the first verdict therefore falls at pass 32, on passes 17 to 32.
    if (pass_.sample() < 2 || (pass_.interleaved && pass_.number % zevRT_pass::interleave_period != 0))
        return;
    settled_ = round_spread_ < settled_spread;
    round_spread_ = 0;
}

void zevRT_renderer::publish()
{
    if (!unpublished_ || pass_.number == 0)
        return;
    const Clock::time_point begin = Clock::now();
    // A frame that was not accepted stays due and is offered again later.
    unpublished_ = !frames_.publish(film_, table_, !view_.float_display, *team_);
    // If publishing took 2 ms, the next is due 40 ms after this one began.
    next_publication_ = begin + (Clock::now() - begin) * publication_share;
}
