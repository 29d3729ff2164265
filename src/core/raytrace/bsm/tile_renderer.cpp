// The image sampler "bsm": all render threads take tiles from one queue and sample them adaptively, while the calling
// thread passes the results to the outputs.

#include "core/raytrace/bsm/tile_context.h"
#include "core/raytrace/illum_api.h"
#include "core/raytrace/image/pixel_filter.h"
#include "core/raytrace/image/tiles.h"
#include "core/raytrace/ray.h"
#include "core/scene/scene.h"

namespace {

// Runs `allocate` and turns a lack of memory into false, so that a worker can fail alone instead
// of letting an exception leave its thread. Containers throw length_error for sizes beyond their
// maximum, so that counts as well; other exceptions pass through.
template <class Function>
bool has_memory_for(Function allocate)
{
    try {
        allocate();
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return false;
}

/// One render of the image. Plain colour gets threads of its own; any other layout goes through the worker pool.
class zevTile_renderer {
public:
    // Members are initialised in the order of their declaration, so the vector length can depend
    // on the flag before it. The kernel spans a pixel's own samples and the border on both sides:
    // 4 samples a side and a radius of 3 give 10 weights.
    explicit zevTile_renderer(zevScene& scene)
        : scene_(scene), options_(scene.options), multiple_outputs_(options_.element_flags & ~zevOptions::Rgb),
          vector_length_(multiple_outputs_ ? options_.element_count : 3),
          kernel_(options_.samples_per_side + 2 * options_.filter_radius)
    {
    }

    void compute()
    {
        if (zev_image_tiles_init(scene_, options_.presample) == 0)
            return zev_stop_request(scene_);
        // The kernel must be complete before the first worker starts, because the workers read it
        // without a lock.
        zev_pixel_filter_eval1d(scene_, kernel_);

        const int threads = std::max(1, options_.threads);
        zev_info("Starting %d rendering thread%s%s\n", threads, threads > 1 ? "s" : "",
                 multiple_outputs_ ? " with multiple outputs" : "");
        if (multiple_outputs_)
            render_in_pool(threads);
        else if (options_.profile)
            render_on_this_thread();
        else
            render_on_new_threads(threads);
        zev_image_tiles_exit(scene_);
    }

private:
    struct zevTile_task final : zevTask {
        zevTile_task(zevTile_renderer& renderer, int index) : renderer(renderer), index(index) {}
        int run() override { return renderer.work(index); }

        zevTile_renderer& renderer;
        int index;
    };

    // Workers get pointers to the elements, so the vector is filled before one is handed out and
    // must outlive the last run.
    std::vector<zevTile_task> make_tasks(int count)
    {
        // The full count is set before a worker runs. If it grew with each start, an early failure
        // could bring it to 0 while other workers were still to come.
        able_workers_ = count;
        std::vector<zevTile_task> tasks;
        for (int index = 0; index < count; ++index)
            tasks.emplace_back(*this, index);
        return tasks;
    }

    void render_in_pool(int threads)
    {
        if (!scene_.worker_pool || scene_.worker_pool->thread_count() == 0)
            return give_up();
        std::vector<zevTile_task> tasks = make_tasks(threads);
        for (zevTile_task& task : tasks)
            zev_add_thread_task(scene_, &task, false);
        zev_image_tiles_collect(scene_);
        // The barrier has to come before `tasks` goes out of scope, since the queued pointers lead
        // into it.
        zev_thread_barrier(scene_);
    }

    void render_on_new_threads(int threads)
    {
        std::vector<zevTile_task> tasks = make_tasks(threads);
        std::vector<zevThread_id> started;
        for (zevTile_task& task : tasks) {
            const auto run = [](void* argument) { return static_cast<zevTile_task*>(argument)->run(); };
            // A failed start costs one worker and not the render: with 4 threads and 1 failure,
            // the other 3 empty the queue.
            if (zevThread_id id; start_thread(run, &task, id, task.index + 1))
                started.push_back(id);
            else
                lose_worker();
        }
        zev_image_tiles_collect(scene_);
        for (const zevThread_id id : started)
            zev_thread_join(id);
    }

    // Swaps the usual roles: the single worker stays on the calling thread and the collector gets
    // the new one. The collector is started first, and without it nothing is rendered, as nobody
    // would take the results.
    void render_on_this_thread()
    {
        zev_warning("Profile mode\n");
        const auto collect = [](void* scene) {
            zev_image_tiles_collect(*static_cast<zevScene*>(scene));
            return 0;
        };
        zevThread_id collector;
        if (!start_thread(collect, &scene_, collector, 1))
            return give_up();
        // The temporary vector lives until the end of this statement, and so through the whole
        // run.
        make_tasks(1).front().run();
        zev_thread_join(collector);
    }

    bool start_thread(int (*function)(void*), void* argument, zevThread_id& id, int number) const
    {
        if (zev_thread_start(function, argument, &id) != 0) {
            zev_warning("Creating extra rendering thread %d failed\n", number);
            return false;
        }
        zev_thread_priority(id, options_.priority);
        return true;
    }

    /// The others take over its share; without any, the collector would wait for ever.
    void lose_worker()
    {
        // The atomic decrement yields the new count, so just one caller sees 0, be it a worker or
        // the thread that starts them. With 4 workers, 1 failed start and 3 failed allocations,
        // the last failure gives up.
        if (--able_workers_ == 0)
            give_up();
    }

    void give_up()
    {
        zev_error("No rendering thread could start\n");
        zev_stop_request(scene_);
    }

    // Init and exit stay paired when the worker fails. False means that it never took a tile; a
    // worker whose render was stopped still counts as able.
    bool work(int thread)
    {
        zev_scene_thread_init(scene_, thread);
        const bool able = render_tiles(thread);
        if (!able)
            lose_worker();
        zev_scene_thread_exit(scene_, thread);
        return able;
    }

    bool render_tiles(int thread)
    {
        const zevScoped_ray primary(scene_, thread, zevRAY_PRIMARY);
        if (!primary) {
            zev_error("Cannot allocate ray for thread %u\n", thread);
            return false;
        }

        std::unique_ptr<zevPixel_sampler> sampler;
        if (!has_memory_for([&] { sampler = zev_new_pixel_sampler(*primary); }))
            return false;
        zevTile_context context(scene_, *sampler, vector_length_);
        // Buffers are reserved for the largest tile before one is taken, so a worker that fails
        // here leaves no tile undone.
        if (!reserve_buffers(context, thread))
            return false;

        while (zevImage_tile* tile = zev_image_tiles_get(scene_)) {
            if (tile->kind == zevImage_tile::ToPresample)
                presample(*tile, *sampler, thread);
            else
                render(*tile, context, thread);
        }
        return true;
    }

    bool reserve_buffers(zevTile_context& context, int thread) const
    {
        // A slave's tiles are cut by its master, whose last ones may be twice as large.
        const size_t side = size_t(options_.samples_per_side) * (options_.slave_mode ? 2 : 1);
        // Tiles 32 pixels wide with 4 samples a side and a radius of 3 need 32 * 4 + 6 = 134
        // columns, or 262 in slave mode. The border is not doubled.
        const size_t columns = scene_.tiles->largest_width * side + 2 * options_.filter_radius;
        const size_t rows = scene_.tiles->largest_height * side + 2 * options_.filter_radius;
        const auto kilobytes = [&](size_t bytes_each) { return unsigned(columns * rows * bytes_each / 1024); };

        if (!has_memory_for([&] { context.reserve_flags_and_edges(columns, rows); })) {
            if (multiple_outputs_)
                zev_error("Out of memory in image sampler (allocating %u kB)\n", kilobytes(4 * sizeof(int)));
            else
                zev_critical("Out of memory allocating image buffer\n");
            return false;
        }
        if (!has_memory_for([&] { context.reserve_samples(columns, rows); })) {
            if (multiple_outputs_)
                zev_error("Out of memory allocating framebuffer element for thread %d allocating %u kB\n", thread,
                          kilobytes(vector_length_ * sizeof(float)));
            else
                zev_critical("Out of memory allocating frame buffer\n");
            return false;
        }
        return true;
    }

    // Takes the sample at the tile's first corner, border included, and stores it in the tile's
    // own pixels, where render() finds it. A block at x = 64 with 4 samples a side and a radius of
    // 3 starts at sample 64 * 4 - 3 = 253.
    void presample(zevImage_tile& tile, zevPixel_sampler& sampler, int thread)
    {
        const int side = options_.samples_per_side, border = options_.filter_radius;
        sampler.sample({tile.block.pixels(), size_t(vector_length_)}, tile.block.x * side - border,
                       tile.block.y * side - border);
        // Kind and worker are set before the tile is put back, because another thread may take it
        // from then on.
        tile.kind = zevImage_tile::Presampled;
        tile.worker = thread;
        zev_image_tiles_put(scene_, &tile);
    }

    void render(const zevImage_tile& tile, zevTile_context& context, int thread)
    {
        zevBlock<zevImage_tile> result = zev_image_tile_result(scene_, tile, thread);
        const float* corner = tile.kind == zevImage_tile::Presampled ? tile.block.pixels() : nullptr;
        // This tile has already left the queue and no other worker would make up for it, so a
        // failure here stops the whole render.
        if (!result || !has_memory_for([&] { context.begin(tile.block, corner); })) {
            zev_error("Out of memory allocating framebuffer element\n");
            return zev_stop_request(scene_);
        }

        zev_vnote("[%d] Sampling %d x %d block at (%d,%d)\n", thread, context.columns(), context.rows(), tile.block.x,
                  tile.block.y);
        context.sample_grid();
        context.refine();
        // An overflow is known only after refining, and is dealt with before interpolate() uses
        // the samples.
        if (context.overflowed())
            context.sample_all();
        context.interpolate();
        // A stop may have cut the sampling short, so the result is dropped here and does not reach
        // the outputs.
        if (zev_stop_requested(scene_))
            return;

        zev_vnote("[%d] Filtering\n", thread);
        context.filter(kernel_, result->block);
        zev_vnote("[%d] Done\n", thread);
        // Ownership passes on with release(), so this has to be the last use of the result.
        zev_image_tiles_put(scene_, result.release());
    }

    zevScene& scene_;
    const zevOptions& options_;
    const bool multiple_outputs_;
    const int vector_length_;
    std::vector<float> kernel_;
    std::atomic<int> able_workers_ = 0;
};

class Bsm_sampler final : public zevImage_sampler {
public:
    const char* name() const override { return "bsm"; }

    // Each run builds a new renderer, so neither kernel nor worker count carries over. Failures
    // for want of memory or threads show only as the stop request that is returned here.
    int run(zevScene& scene) override
    {
        zevTile_renderer(scene).compute();
        return zev_stop_requested(scene);
    }
};

} // namespace

void zev_install_bsm(zevScene& scene)
{
    zev_add_image_sampler(scene, scene.make_owned<Bsm_sampler>());
}
