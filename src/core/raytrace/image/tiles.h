#pragma once

#include "core/scene/output.h"
#include "core/scene/platform/memory.h"
#include "core/scene/platform/queue.h"

/// A part of the image that one thread renders. Pixels follow `block`: one, the presample, in the tiles of the split,
/// and all of them in a finished tile.
struct zevImage_tile {
    enum Kind : int { Finished = 0, ToPresample = 1, Presampled = 2 };

    /// The `index` with which a network master says that no more tiles will come.
    static constexpr int end_of_work = -1;

    int index; ///< in the order of rendering
    int column, row;
    int client_value;
    Kind kind; ///< without presampling, `Finished` also in a tile that waits to be rendered
    int worker;
    zevImage_block block;
};

/// The tiles of the render under way. Render threads take them from `todo` and put their results into `done`, which
/// one thread empties into the outputs.
class zevImage_tiles {
public:
    ~zevImage_tiles() { clear(); }

    /// Only while no render thread runs.
    void clear();

    void put_done(zevImage_tile* tile);

    /// Returns when `done` holds a tile, or after that time.
    void wait_for_done(std::chrono::milliseconds longest);

    zevQueue todo, done;
    zevBlock<std::byte> records;
    int count = 0;
    int largest_width = 0, largest_height = 0; ///< in pixels, of the last split

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
};

/// Splits the image, or its region, and queues the tiles in a spiral from the centre. Returns their number: 1 on a
/// network slave, whose tiles come from its master, and 0 after a failure.
int zev_image_tiles_init(zevScene& scene, bool presample, int* columns = nullptr, int* rows = nullptr);
void zev_image_tiles_exit(zevScene& scene);

/// The next tile to render, which stays the scene's; null when there is none or a stop is requested.
zevImage_tile* zev_image_tiles_get(zevScene& scene);

/// A finished copy of `tile` with room for all pixels, which are not initialised; null when out of memory.
zevBlock<zevImage_tile> zev_image_tile_result(const zevScene& scene, const zevImage_tile& tile, int worker);

/// Hands in a finished tile, which the collector frees, or a presampled one, which is also queued again.
void zev_image_tiles_put(zevScene& scene, zevImage_tile* tile);

void zev_image_tiles_done_put(zevScene& scene, zevImage_tile* tile);
void zev_image_tiles_todo_put(zevScene& scene, zevImage_tile* tile);
zevImage_tile* zev_image_tiles_done_get(zevScene& scene);
zevImage_tile* zev_image_tiles_todo_get(zevScene& scene);
int zev_image_tiles_todo_elems(const zevScene& scene);

/// Passes tiles to the outputs until all are finished. When it ends earlier, because of an output's event or a stop
/// request, a stop is requested.
void zev_image_tiles_collect(zevScene& scene);
