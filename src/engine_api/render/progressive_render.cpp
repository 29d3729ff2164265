#include "core/raytrace/image/pixel_buffer.h"
#include "core/raytrace/image/tiles.h"
#include "core/scene/output.h"
#include "core/scene/scene.h"
#include "core/scene/status.h"
#include "engine_api/photons/progressive_photons.h"
#include "engine_api/realtime/pixel_sample.h"
#include "engine_api/realtime/thread_team.h"
#include "engine_api/render/final_render.h"
#include "engine_api/session/state.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int longest_side_in_one_block = 10000;

/// The unit of work that a thread takes. Once no more than `patches_left_for_rows` patches a thread are left in a
/// round, the threads take single rows of a patch, so that they finish the round close together.
constexpr int patch_width = 16, patch_height = 4;
constexpr int patches_left_for_rows = 2;

/// How long the threads work before the outputs are asked for input.
constexpr Seconds slice_time(0.1);

/// How long a round takes: a quarter of the time so far, within bounds. The longer a round, the more samples of a
/// pixel come in a row, which find its geometry and its light in the cache. A window shows the picture after each
/// round, so there a round takes a second at most. A render that is stopped in the middle of a round leaves some
/// pixels with at most a quarter more samples than the others.
constexpr Seconds shortest_round(0.25), longest_shown_round(1), longest_round(4);
constexpr double round_share_of_time = 0.25;
constexpr int most_passes_in_round = 64;

/// The pixels of a block that are to be rendered.
struct Area {
    zevImage_block& block;
    int x0, y0, x1, y1;

    int patch_columns() const { return (x1 - x0 + patch_width - 1) / patch_width; }
    int patches() const { return patch_columns() * ((y1 - y0 + patch_height - 1) / patch_height); }

    /// The rows of all patches, a patch's own one after another.
    int patch_rows() const { return patches() * patch_height; }
};

/// Consecutive passes, counted from 1, that each pixel gets in one go.
struct Round {
    int first, count;
};

/// Refines the image pass by pass. A pixel is the mean of its samples, each of which depends only on the pixel and the
/// pass, so the picture is the same however the work is shared out. The passes are taken in rounds: several samples of
/// one pixel in a row find its geometry in the cache, and the threads meet less often.
class Progressive_render {
public:
    explicit Progressive_render(zevRT_state& state);
    ~Progressive_render();

    void render_whole_image();
    void render_tiles();

private:
    void refine(const Area& area, double time_limit, bool show);
    bool render_round(const Area& area, Round round, const std::function<void(double)>& report);
    void render_patch_rows(zevRay& ray, const Area& area, int first, int end, Round round,
                           std::span<float> sample) const;
    void trace_photon_pass();
    bool goes_on();
    void clear(zevImage_block& block) const;

    zevRT_state& state_;
    zevScene& scene_ = state_.scene;
    zevOptions& options_ = scene_.options;
    const bool caustics_ = state_.options.render_focused_caustics;
    const bool presampled_ = std::exchange(options_.presample, false);
    zevRT_thread_team team_{std::max(1, options_.threads)};
};

Progressive_render::Progressive_render(zevRT_state& state) : state_(state)
{
    options_.samples_per_side = 1;
    zev_render_update(scene_);
    zev_info("Using %d rendering thread%s\n", team_.size(), team_.size() > 1 ? "s" : "");
    team_.run([&](int thread) { zev_scene_thread_init(scene_, thread); });
    if (caustics_)
        state_.prepare_caustics_for_render();
}

Progressive_render::~Progressive_render()
{
    team_.run([&](int thread) { zev_scene_thread_exit(scene_, thread); });
    options_.presample = presampled_;
    zev_progress_set_base_and_scale(scene_, 0, 1);
}

void Progressive_render::clear(zevImage_block& block) const
{
    std::fill_n(block.pixels(), size_t(block.width) * block.height * options_.element_count, 0.0f);
}

void Progressive_render::render_whole_image()
{
    const int width = options_.width, height = options_.height;
    const size_t bytes = zevImage_block::bytes(width, height, options_.element_count);
    const zevBlock<zevImage_block> block(static_cast<zevImage_block*>(zev_malloc2(bytes, zevMEMORY_RENDER_BUFFER)));
    if (!block) {
        zev_warning("Cannot allocate memory for the frame buffer\n");
        throw std::bad_alloc();
    }
    *block = {0, 0, width, height};
    clear(*block);

    const zevOptions::Region& region = options_.region;
    const auto end = [](int corner, int edge) { return corner < 0 ? edge : std::min(corner, edge); };
    refine({*block, std::max(0, region.x0), std::max(0, region.y0), end(region.x1, width), end(region.y1, height)},
           options_.time_limit, true);
    zev_output_block(scene_, block.get());
}

void Progressive_render::render_tiles()
{
    const int count = zev_image_tiles_init(scene_, false);
    for (int done = 0; const zevImage_tile* next = zev_image_tiles_get(scene_); ++done) {
        zevBlock<zevImage_tile> tile = zev_image_tile_result(scene_, *next, 0);
        if (!tile)
            throw std::bad_alloc();
        zevImage_block& block = tile->block;
        clear(block);
        zev_progress_set_base_and_scale(scene_, float(done) / float(count), 1 / float(count));
        refine({block, block.x, block.y, block.x + block.width, block.y + block.height},
               double(options_.time_limit) / count, false);

        if (options_.slave_mode)
            zev_image_tiles_put(scene_, tile.release());
        else
            zev_output_block(scene_, &block);
    }
    zev_image_tiles_exit(scene_);
}

/// Until the passes are done or, where there is a limit, the time is up.
void Progressive_render::refine(const Area& area, double time_limit, bool show)
{
    // While the user is asked whether to stop, the render waits, and that time is not the render's.
    const zevWork_clock clock(scene_);
    const auto elapsed = [&] { return clock.seconds(); };
    const int passes = time_limit > 0 ? INT_MAX : options_.samples;
    if (caustics_)
        state_.photon_tracer().restart_pass_count();

    const Seconds longest = show && zev_output_shows_blocks(scene_) ? longest_shown_round : longest_round;
    int done = 0;
    for (int count = 1; done < passes && !(time_limit > 0 && done > 0 && elapsed() >= time_limit);) {
        if (caustics_)
            trace_photon_pass();
        const auto report = [&](double share_of_round) {
            const double progress = time_limit > 0 ? elapsed() / time_limit : (done + count * share_of_round) / passes;
            zev_progress_set(scene_, float(std::min(progress, 1.0)));
        };
        const bool complete = render_round(area, {done + 1, count}, report);
        if (show)
            zev_show_block(scene_, &area.block);
        if (!complete)
            return;

        done += count;
        const double so_far = elapsed();
        const double round_time = std::clamp(so_far * round_share_of_time, shortest_round.count(), longest.count());
        const double time = time_limit > 0 ? std::min(round_time, time_limit - so_far) : round_time;
        const double affordable = caustics_ ? 1 : std::clamp<double>(time * done / so_far, 1, most_passes_in_round);
        count = std::min(int(affordable), passes - done);
    }
}

/// False when the render is to end. The helpers keep on taking patches while the calling thread, between patches of
/// its own, reports the progress and hears the outputs, so that no thread waits for another before the round is done;
/// a helper that has not begun by the time the patches run out is not waited for.
bool Progressive_render::render_round(const Area& area, Round round, const std::function<void(double)>& report)
{
    const int rows = area.patch_rows();
    const int rows_left_for_rows = patches_left_for_rows * patch_height * team_.size();
    std::atomic<int> next = 0;
    const auto share_handed_out = [&] { return std::min(1.0, double(next) / std::max(1, rows)); };
    team_.run_with_any([&](int thread) {
        const zevScoped_ray ray(scene_, thread, zevRAY_PRIMARY);
        std::vector<float> sample(options_.element_count);
        auto deadline = Clock::now() + slice_time;
        while (!zev_stop_requested(scene_)) {
            // The calling thread holds the scene while it asks the user whether to stop.
            if (thread != 0)
                zev_wait_while_held(scene_);
            const int taken = rows - next.load(std::memory_order_relaxed) > rows_left_for_rows ? patch_height : 1;
            const int first = next.fetch_add(taken);
            if (first >= rows)
                break;
            render_patch_rows(*ray, area, first, std::min(first + taken, rows), round, sample);
            if (thread == 0 && Clock::now() >= deadline) {
                report(share_handed_out());
                if (!goes_on())
                    break;
                deadline = Clock::now() + slice_time;
            }
        }
    });
    report(share_handed_out());
    return goes_on();
}

void Progressive_render::render_patch_rows(zevRay& ray, const Area& area, int first, int end, Round round,
                                           std::span<float> sample) const
{
    zevImage_block& block = area.block;
    for (int row = first; row < end; ++row) {
        const int patch = row / patch_height;
        const int left = area.x0 + patch % area.patch_columns() * patch_width;
        const int y = area.y0 + patch / area.patch_columns() * patch_height + row % patch_height;
        if (y >= area.y1)
            continue;
        for (int x = left; x < std::min(left + patch_width, area.x1); ++x) {
            float* mean = block.pixels() + (size_t(y - block.y) * block.width + (x - block.x)) * sample.size();
            for (int pass = round.first; pass < round.first + round.count; ++pass) {
                const zevVector2f position = zevRT_begin_pixel_sample(ray, x, y, pass);
                zevColor colour{};
                ray.trace_primary(colour, x, y, position.x, position.y);
                zev_write_elements(ray, colour, sample.data());

                const float weight = 1 / float(pass);
                for (size_t element = 0; element < sample.size(); ++element)
                    mean[element] = mix(mean[element], sample[element], weight);
            }
        }
    }
}

void Progressive_render::trace_photon_pass()
{
    zevProgressive_photons& tracer = state_.photon_tracer();
    team_.run([&](int thread) {
        zevRender_checkpoint checkpoint(scene_, thread == 0);
        tracer.trace_share(thread, thread, team_.size(), checkpoint);
    });
    state_.finish_caustic_pass();
}

/// Turns the user's wish to end the render into the scene's requests.
bool Progressive_render::goes_on()
{
    return zev_render_hears_outputs(scene_);
}

} // namespace

int zevRT_progressive_render(zevRT_state& state)
{
    const zevOptions& options = state.scene.options;
    const bool is_huge = std::max(options.width, options.height) > longest_side_in_one_block;
    {
        Progressive_render render(state);
        is_huge || options.multi_host || options.slave_mode ? render.render_tiles() : render.render_whole_image();
    }
    zev_note("Done rendering image\n");
    return zev_stop_requested(state.scene);
}
