#include "core/raytrace/image/tiles.h"

#include "core/scene/modules/module.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/scene.h"

namespace {

using namespace std::chrono_literals;

// Workers that deliver wait while more tiles than this are waiting for the collector.
constexpr int done_queue_limit = 16380;
constexpr int tiles_between_input_checks = 64;
constexpr auto longest_wait_between_input_checks = 40ms;

/// The borders of the tiles along one axis. A remainder of at most `sliver` pixels joins the last tile.
std::vector<int> tile_edges(int begin, int end, int block_size, int sliver)
{
    const int size = end - begin;
    // With blocks of 32, a range of 100 leaves 4 pixels. A sliver of 5 gives the edges 0, 32, 64,
    // 100; a sliver of 3 gives a fourth tile. An empty range still yields one tile, of width 0, by
    // which `zev_image_tiles_init` detects it.
    const int count = std::max(1, size / block_size + (size % block_size > sliver));
    std::vector<int> edges;
    for (int i = 0; i < count; ++i)
        edges.push_back(begin + i * block_size);
    edges.push_back(end);
    return edges;
}

// Tiles before the last have the same size, so the first and the last are enough to compare. There
// must be at least two edges.
int largest_gap(const std::vector<int>& edges)
{
    return std::max(edges[1] - edges[0], edges.back() - edges[edges.size() - 2]);
}

/// Calls `visit(column, row)` for every cell, along a square spiral that starts in the centre and heads left.
template <class Visitor>
void walk_spiral(int columns, int rows, Visitor visit)
{
    constexpr int steps[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    int column = columns / 2;
    int row = rows / 2;
    visit(column, row);
    // Runs have the lengths 1, 1, 2, 2, 3, 3 and so on. Steps outside the grid are walked but not
    // visited, and `left` ends the walk once the grid is covered. For 3 by 2 cells the order is
    // (1,1), (0,1), (0,0), (1,0), (2,0), (2,1). Both counts must be at least 1.
    for (int run = 0, left = columns * rows - 1; left > 0; ++run) {
        for (int step = 0; step <= run / 2; ++step) {
            column += steps[run % 4][0];
            row += steps[run % 4][1];
            if (column >= 0 && column < columns && row >= 0 && row < rows) {
                visit(column, row);
                --left;
            }
        }
    }
}

// A tile ends in its block, whose size depends on the pixels, so `sizeof` would not do. There is
// room for at least three elements per pixel, even when the options ask for fewer.
size_t tile_bytes(const zevOptions& options, int width, int height)
{
    return offsetof(zevImage_tile, block) + zevImage_block::bytes(width, height, std::max(3, options.element_count));
}

bool queue_tiles(zevScene& scene, const std::vector<int>& xs, const std::vector<int>& ys, zevImage_tile::Kind kind)
{
    zevImage_tiles& tiles = *scene.tiles;
    const size_t columns = xs.size() - 1, rows = ys.size() - 1;
    // A job record gets the room of a one-pixel tile, however large its rectangle is; the pixels
    // go into the separate result.
    const size_t stride = tile_bytes(scene.options, 1, 1);
    tiles.records.reset(static_cast<std::byte*>(zev_malloc2(columns * rows * stride, zevMEMORY_RENDER_BUFFER)));
    if (!tiles.records)
        return false;

    walk_spiral(int(columns), int(rows), [&](int column, int row) {
        // The index follows the spiral and is also the record's place in the allocation. It relies
        // on `count` being 0 at the start, which `clear` sees to.
        const int index = tiles.count++;
        const zevImage_block block{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
        tiles.todo.put(new (tiles.records.get() + index * stride)
                           zevImage_tile{index, column, row, int(scene.options.client_value), kind, 0, block});
    });
    return true;
}

// Polls until a tile arrives. The queue is looked at before the end conditions, so tiles already
// received are still handed out when the master is done. Null means that there is no more work: by
// a stop, by the end marker, or by an empty queue under `no_wait`.
zevImage_tile* wait_for_tile_from_master(zevScene& scene)
{
    while (!zev_stop_requested(scene)) {
        if (zevImage_tile* tile = zev_image_tiles_todo_get(scene))
            return tile->index == zevImage_tile::end_of_work ? nullptr : tile;
        if (scene.options.no_wait || zev_network_rendering_done(scene))
            break;
        zev_sleep(2);
    }
    return nullptr;
}

/// Passes the tiles of one render to the outputs and reports the progress.
class Collector {
public:
    // The count is fixed here, so the tiles must be queued before the collector is made.
    explicit Collector(zevScene& scene) : scene_(scene), count_(scene.tiles->count), is_finished_(count_) {}

    bool all_finished() const { return finished_ == count_; }

    void take_waiting_tiles()
    {
        // The batch is limited so that the caller gets to check for a stop or for input even when
        // tiles arrive without a pause.
        for (int taken = 0; taken < tiles_between_input_checks; ++taken) {
            zevImage_tile* tile = zev_image_tiles_done_get(scene_);
            if (!tile)
                return;
            // A finished tile passes into the ownership of `zevBlock`. A presampled one is just
            // borrowed: it lies in the shared records and may be queued for rendering again.
            if (tile->kind == zevImage_tile::Finished)
                take_finished(zevBlock<zevImage_tile>(tile));
            else
                take_presample(*tile);
        }
    }

    bool output_wants_end() { return !zev_render_hears_outputs(scene_); }

private:
    void take_presample(const zevImage_tile& tile)
    {
        for (zevOutput_driver& driver : zev_output_drivers(scene_))
            driver.accumulate_block(&tile.block);
        if (++presampled_ == count_)
            zev_info("Done presampling\n");
        // Presampling a tile counts as a hundredth of finishing it: with 50 tiles presampled and
        // none finished, the progress is 0.01.
        zev_progress_set(scene_, (float(finished_) + float(presampled_) / 100) / float(count_));
    }

    void take_finished(zevBlock<zevImage_tile> tile)
    {
        // A tile that came twice would raise `finished_` twice and end the collection while others
        // are still missing. An index out of range would write outside `is_finished_`.
        if (tile->index < 0 || tile->index >= count_ || is_finished_[tile->index])
            return;
        is_finished_[tile->index] = true;
        zev_output_block(scene_, &tile->block);

        const double percent = 100.0 * ++finished_ / count_;
        zev_vnote(" %5.1f%% done - %d finished tile (%3d,%3d)   \n", percent, tile->worker, tile->block.x,
                  tile->block.y);
        zev_progress_set(scene_, float(percent / 100));
        // The milestone moves by one step per tile, so large tiles leave it behind: four tiles
        // print 10, 20, 30 and then 100, as the last one prints the true value.
        if (percent >= milestone_) {
            zev_note(" %5.1f%%\n", all_finished() ? percent : milestone_);
            milestone_ += 10;
        }
    }

    zevScene& scene_;
    const int count_;
    std::vector<bool> is_finished_;
    int presampled_ = 0, finished_ = 0;
    double milestone_ = 10;
};

} // namespace

void zevImage_tiles::clear()
{
    // Finished tiles were allocated singly and are freed here; others belong to `records`. The
    // queue must be drained before `records` goes, since the loop reads the kind of those tiles
    // too.
    while (auto* tile = done.get<zevImage_tile>())
        if (tile->kind == zevImage_tile::Finished)
            zev_free(tile);
    todo.reset();
    records.reset();
    count = 0;
}

void zevImage_tiles::put_done(zevImage_tile* tile)
{
    // Holding the mutex keeps the tile from arriving between the waiter's check of the count and
    // its sleep, where the notification would be lost.
    const std::scoped_lock guard(mutex_);
    done.put(tile);
    arrived_.notify_one();
}

void zevImage_tiles::wait_for_done(std::chrono::milliseconds longest)
{
    std::unique_lock guard(mutex_);
    // Returns at once when a tile is already there. The time limit lets the collector look for a
    // stop while no tile comes.
    arrived_.wait_for(guard, longest, [this] { return done.count() > 0; });
}

int zev_image_tiles_init(zevScene& scene, bool presample, int* columns, int* rows)
{
    const zevOptions& options = scene.options;
    const auto edges = [&](int from, int to, int size) {
        const int begin = std::clamp(from, 0, size);
        // With 4 samples per side and a filter radius of 2, a remainder of up to 9 pixels joins
        // its neighbour.
        const int sliver = options.samples_per_side + 2 * options.filter_radius + 1;
        // A negative end stands for the image's edge. Clamping to `begin` turns a reversed region
        // into an empty one, which is reported below.
        return tile_edges(begin, to < 0 ? size : std::clamp(to, begin, size), options.block_size, sliver);
    };
    const std::vector<int> xs = edges(options.region.x0, options.region.x1, options.width);
    const std::vector<int> ys = edges(options.region.y0, options.region.y1, options.height);
    if (columns)
        *columns = int(xs.size()) - 1;
    if (rows)
        *rows = int(ys.size()) - 1;

    zevImage_tiles& tiles = *scene.tiles;
    tiles.largest_width = largest_gap(xs);
    tiles.largest_height = largest_gap(ys);
    if (!options.slave_mode) {
        tiles.clear();
        if (tiles.largest_width == 0 || tiles.largest_height == 0) {
            zev_warning("The sample region holds no pixel of the image\n");
            return 0;
        }
        if (!queue_tiles(scene, xs, ys, presample ? zevImage_tile::ToPresample : zevImage_tile::Finished)) {
            zev_critical("Out of memory allocating rendering jobs\n");
            return 0;
        }
    }
    if (scene.multihost)
        scene.multihost->setup_tiles(scene);
    // 0 means failure. A slave does not know the number of its tiles and returns 1 for success.
    return options.slave_mode ? 1 : tiles.count;
}

void zev_image_tiles_exit(zevScene& scene)
{
    if (!scene.options.slave_mode)
        scene.tiles->clear();
}

zevImage_tile* zev_image_tiles_get(zevScene& scene)
{
    if (scene.options.slave_mode)
        return wait_for_tile_from_master(scene);
    zev_wait_while_held(scene);
    // Checked after the wait, so that a stop requested during the hold takes effect. Other hosts
    // are asked for a tile once the own queue is empty.
    if (zev_stop_requested(scene))
        return nullptr;
    zevImage_tile* tile = zev_image_tiles_todo_get(scene);
    return !tile && scene.multihost ? scene.multihost->request_tile() : tile;
}

// Copies the job's index and rectangle into a new tile with room for the pixels, which the caller
// owns. Null when memory runs out.
zevBlock<zevImage_tile> zev_image_tile_result(const zevScene& scene, const zevImage_tile& tile, int worker)
{
    void* memory = zev_malloc2(tile_bytes(scene.options, tile.block.width, tile.block.height), zevMEMORY_RENDER_BUFFER);
    if (!memory)
        return nullptr;
    zevBlock<zevImage_tile> result(new (memory) zevImage_tile(tile));
    result->kind = zevImage_tile::Finished;
    result->worker = worker;
    return result;
}

void zev_image_tiles_put(zevScene& scene, zevImage_tile* tile)
{
    // The collector may free a finished tile at once.
    const bool comes_again = tile->kind == zevImage_tile::Presampled && !scene.options.slave_mode;
    // From here on a presampled tile is in both queues at once, once for the outputs and once to
    // be rendered.
    zev_image_tiles_done_put(scene, tile);
    if (comes_again)
        zev_image_tiles_todo_put(scene, tile);
}

void zev_image_tiles_done_put(zevScene& scene, zevImage_tile* tile)
{
    // Holds fast workers back so that finished blocks do not fill the memory. A stop ends the
    // wait, as the collector then no longer empties the queue. Several threads can pass the check
    // together, so the limit is not exact.
    while (scene.tiles->done.count() > done_queue_limit && !zev_stop_requested(scene))
        zev_sleep(8);
    scene.tiles->put_done(tile);
}

void zev_image_tiles_todo_put(zevScene& scene, zevImage_tile* tile)
{
    scene.tiles->todo.put(tile);
}

zevImage_tile* zev_image_tiles_done_get(zevScene& scene)
{
    return scene.tiles->done.get<zevImage_tile>();
}

zevImage_tile* zev_image_tiles_todo_get(zevScene& scene)
{
    return scene.tiles->todo.get<zevImage_tile>();
}

int zev_image_tiles_todo_elems(const zevScene& scene)
{
    return scene.tiles->todo.count();
}

void zev_image_tiles_collect(zevScene& scene)
{
    if (scene.options.slave_mode)
        return;

    Collector collector(scene);
    while (!collector.all_finished()) {
        if (zev_stop_requested(scene) || collector.output_wants_end()) {
            // When an output wants the end, the workers have to hear of it too, as they look at
            // the stop request before taking a tile.
            zev_stop_request(scene);
            return;
        }
        scene.tiles->wait_for_done(longest_wait_between_input_checks);
        collector.take_waiting_tiles();
    }
}
