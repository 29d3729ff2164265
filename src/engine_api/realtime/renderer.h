#pragma once

#include "engine_api/realtime/frame_exchange.h"
#include "engine_api/realtime/pass_rate.h"
#include "engine_api/session/state.h"

#include <optional>

/// The realtime view. A leading thread alternates between applying the session's commands and rendering a pass with
/// its team, so commands never meet a ray. While the view is paused it goes on applying commands.
class zevRT_renderer {
public:
    /// What is in force.
    struct Status {
        int width = 0, height = 0;
        zevRT_rectangle region;
        int thread_count = 0;
    };

    explicit zevRT_renderer(zevRT_state& state) : state_(state) {}

    // For the thread that drives the session.

    bool start_threads();

    /// Raises the scene's stop request, and returns when the threads have ended.
    void stop_threads();

    // For any thread.

    bool is_started() const { return started_; }

    /// Whether the threads have left the scene to a final render, which follows a Park command.
    bool is_parked() const { return parked_; }

    /// The threads take the scene back. They go on refining where they were, or `afresh` from the start, as after a
    /// final render, which has set the scene up for itself.
    void resume(bool afresh = false);

    /// The running pass is given up, and the refinement starts again.
    void abort_pass() { abort_ = true; }

    /// The same, but a first pass is finished: a stream of edits must not keep the view from showing any of them.
    void abort_refinement();

    /// The running pass takes no further tiles until the view resumes, and is then finished: a park waits only for
    /// the tiles in hand, and costs the view none of its samples.
    void cut_pass() { cut_ = true; }

    zevRT_frame_exchange& frames() { return frames_; }
    float frame_rate() const { return rate_.passes_per_second(); }

    /// The samples in a pixel.
    int frame_number() const { return frame_number_; }

    /// Under the state's settings lock.
    const Status& status() const { return status_; }

    // For the executor.

    void restart();

    /// Takes up the state's view settings and its choice of fast updates.
    void configure();
    void set_size(int width, int height);

    /// Confines the rendering to a part of the picture. A part that lies outside changes nothing.
    void set_region(zevRT_rectangle region);

    /// Ignores a count below 1 or above that of the threads.
    void set_thread_count(int count);

private:
    using Clock = std::chrono::steady_clock;

    void lead();
    void prepare_scene();
    void enter_scene();
    void leave_scene();
    void take_turn();
    void apply_commands();
    void decide_on_resting(bool has_edits);
    void rest();
    void park();
    void render_pass();
    /// The farthest that the thread's samples lay from their pixels' means.
    float render_tiles(int thread);

    /// Takes in the spread of a finished pass; at the end of a round it decides whether the picture has settled.
    void settle(float pass_spread);
    void publish();

    zevRT_state& state_;
    std::optional<zevThread_id> leader_;
    std::atomic<bool> started_ = false;
    std::atomic<bool> quit_ = false;
    std::atomic<bool> parked_ = false;
    std::atomic<bool> abort_ = false;
    std::atomic<bool> cut_ = false;
    std::atomic<bool> afresh_ = false;
    std::atomic<bool> refining_ = false;
    std::atomic<int> frame_number_ = 0;
    Status status_;
    zevRT_frame_exchange frames_;
    zevRT_pass_rate rate_;

    // The leading thread's own
    std::optional<zevRT_thread_team> team_;
    bool in_scene_ = false;
    zevRT_view_settings view_;
    zevGamma_table table_;
    zevRT_pass pass_;
    zevRT_film film_;
    std::vector<zevRT_rectangle> tiles_;
    /// The first tile of the pass that no thread has taken.
    std::atomic<size_t> next_tile_ = 0;
    bool loading_ = false;

    /// The farthest spread of the samples of the running round, and whether the last whole round stayed within a
    /// display level: then further passes change nothing that the view shows, and it rests.
    float round_spread_ = 0;
    bool settled_ = false;
    /// The same of the running pass, which a park may have cut into parts.
    float pass_spread_ = 0;

    /// The film or its display has changed since the last frame.
    bool unpublished_ = false;
    Clock::time_point next_publication_;
    Clock::time_point last_edit_;
};
