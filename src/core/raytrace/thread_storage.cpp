/*
 * Gives each render thread a mapped block of memory that starts with its record and continues with
 * bytes reserved at common offsets. A thread's set-up builds or renews the record and sizes its
 * buffers and ray stack; its exit adds the counters to the scene's totals and, except for thread
 * 0, frees the buffers. The block itself lasts until it is removed. One mutex guards the map, the
 * reserved size and the total of tests, but not the contents of a record once its pointer has been
 * handed out.
 */
#include "core/raytrace/thread_storage.h"

#include "core/raytrace/ray.h"
#include "core/scene/scene.h"

#include <sys/mman.h>

#include <cstring>
#include <utility>

namespace {

constexpr size_t cache_line = 64;
constexpr size_t usual_crossings = 256;

/// The stack starts no larger than this, whatever the trace levels say; it grows if a path gets that deep.
constexpr int64_t largest_first_stack = 4096;
constexpr int spare_rays = 128;

// Assigning an empty vector gives the memory back, whereas `clear` would keep the capacity.
template <class T>
void free_buffer(std::vector<T>& buffer)
{
    buffer = std::vector<T>();
}

} // namespace

// Reserved offsets start at `record_size`, so a larger record would overlap the first of them.
static_assert(sizeof(zevThread_data) <= zevThread_storage::record_size);

// Stores the two addresses and reads nothing through them, which lets `renew` pass a record that
// is not constructed yet.
zevRay_stack::zevRay_stack(zevScene& scene, zevThread_data& thread) : scene_(&scene), thread_(&thread) {}
// Defined here because the array deleter in `blocks_` needs the complete `zevRay`, which the
// header only declares.
zevRay_stack::zevRay_stack(zevRay_stack&&) noexcept = default;
zevRay_stack::~zevRay_stack() = default;

void zevRay_stack::reserve(size_t count)
{
    if (count <= records_.size())
        return;
    // Only the missing records are allocated, as a further array, so pointers to earlier rays stay
    // valid. A `push` at a full depth of 4 asks for 9 and adds 5.
    const size_t added = count - records_.size();
    for (zevRay& ray : std::span(blocks_.emplace_back(new zevRay[added]()).get(), added)) {
        ray.scene = scene_;
        ray.thread = thread_;
        records_.push_back(&ray);
    }
}

// The record was constructed in mapped memory, so `delete` cannot free it; `munmap` also needs the
// length that was mapped.
void zevThread_storage::Release::operator()(zevThread_data* record) const
{
    std::destroy_at(record);
    munmap(record, size);
}

zevThread_storage::zevThread_storage(zevScene& scene)
    : scene_(scene), block_size_(std::max(scene.options.thread_block_size, record_size))
{
}

int zevThread_storage::reserve(int size)
{
    const std::scoped_lock guard(mutex_);
    if (size < 0 || size > block_size_ - reserved_)
        return 0;
    // Sizes are rounded up to 8 bytes to keep the offsets aligned: a first request for 12 bytes
    // returns 1280, and the next one returns 1296. No valid offset is 0, so 0 can stand for
    // failure.
    return std::exchange(reserved_, reserved_ + (size + 7) / 8 * 8);
}

zevThread_data* zevThread_storage::find(int thread) const
{
    const std::scoped_lock guard(mutex_);
    const auto block = blocks_.find(thread);
    return block == blocks_.end() ? nullptr : block->second.get();
}

zevThread_data* zevThread_storage::renew(int thread)
{
    const std::scoped_lock guard(mutex_);
    auto& block = blocks_[thread];
    if (block) {
        // The ray stack is saved across the rebuild. Its rays point to the record, and these
        // pointers stay right because the new record is built at the same address.
        zevRay_stack rays = std::move(block->rays);
        std::destroy_at(block.get());
        return std::construct_at(block.get(), std::move(rays));
    }

    // Mapped memory is zero and aligned to a page, which is a whole number of cache lines.
    static_assert(alignof(zevThread_data) <= cache_line);
    void* memory = mmap(nullptr, size_t(block_size_), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // The map keeps an empty entry, which `find` reports as null and a later `renew` tries to fill
    // again.
    if (memory == MAP_FAILED)
        return nullptr;
    auto* record = static_cast<zevThread_data*>(memory);
    block = {std::construct_at(record, zevRay_stack(scene_, *record)), Release{size_t(block_size_)}};
    return record;
}

void zevThread_storage::remove(int thread)
{
    const std::scoped_lock guard(mutex_);
    blocks_.erase(thread);
}

void zevThread_storage::count_intersection_tests(double count)
{
    const std::scoped_lock guard(mutex_);
    intersection_tests_ += count;
}

double zevThread_storage::intersection_tests() const
{
    const std::scoped_lock guard(mutex_);
    return intersection_tests_;
}

int zev_tls_alloc(zevScene& scene, int size)
{
    const int offset = scene.thread_storage ? scene.thread_storage->reserve(size) : 0;
    if (offset == 0) {
        zev_error("Not enough thread local memory available (requested %d bytes)\n", size);

        // The blocks that exist cannot grow, but those of the next set-up will be larger.
        scene.options.thread_block_size += std::clamp(size, 0, 0xffff) & ~7;
    }
    return offset;
}

zevThread_data* zev_tls_base(const zevScene& scene, int thread)
{
    return scene.thread_storage ? scene.thread_storage->find(thread) : nullptr;
}

// Offset 0 leads to the thread's own record, so a caller must not pass on the 0 that a failed
// `zev_tls_alloc` returns.
void* zev_tls_get(const zevScene& scene, int thread, int offset)
{
    zevThread_data* base = zev_tls_base(scene, thread);
    return base ? reinterpret_cast<char*>(base) + offset : nullptr;
}

void zev_tls_thread_init(zevScene& scene, int thread)
{
    zev_vnote("Create thread memory (%d)\n", thread);
    zevThread_data* record = scene.thread_storage ? scene.thread_storage->renew(thread) : nullptr;
    if (!record) {
        zev_error("Unknown thread memory!\n");
        return;
    }

    record->index = thread;
    record->shadow_mode = scene.options.shadow_mode;
    // The pixel buffer gets its elements at once; the vectors below get capacity alone and stay
    // empty.
    record->pixel_buffer.resize(scene.options.float_elements);
    record->crossings.reserve(usual_crossings);
    record->deferred_samples.reserve(zevThread_data::max_shadow_samples);
    record->light_samples.reserve(zevThread_data::max_shadow_samples);
    zev_thread_rays_init(scene, *record);
}

void zev_tls_thread_release(zevScene& scene, int thread)
{
    zev_vnote("Releasing thread #%d storage\n", thread);
    zevThread_data* record = zev_tls_base(scene, thread);
    if (!record) {
        zev_error("Cannot find thread storage for thread #%d\n", thread);
        return;
    }

    free_buffer(record->pixel_buffer);
    free_buffer(record->crossings);
    free_buffer(record->deferred_samples);
    free_buffer(record->light_samples);
    free_buffer(record->scratch);
    zev_vnote("Released thread storage #%d\n", thread);
}

// Pointers that were obtained from this thread's block are invalid afterwards.
void zev_tls_free(zevScene& scene, int thread)
{
    zev_tls_thread_release(scene, thread);
    if (scene.thread_storage)
        scene.thread_storage->remove(thread);
}

void zev_thread_rays_init(zevScene& scene, zevThread_data& thread)
{
    // Computed in 64 bits so that high levels do not overflow before the clamp. Trace level 10,
    // ambient level 1 and photon level 5 give 10 * 2 + 1 + 5 = 26, plus 128 spare rays.
    const int64_t ambient = scene.options.ambient_trace_level;
    const int64_t deepest = scene.trace_level * (ambient + 1) + ambient + scene.options.photon_trace_level;
    thread.rays.reserve(std::clamp<int64_t>(deepest, 0, largest_first_stack) + spare_rays);
}

void zev_thread_rays_count(zevScene& scene, int thread)
{
    const zevThread_data* record = zev_tls_base(scene, thread);
    if (!record)
        return;
    double tests = 0;
    // Goes through the whole stack and not just up to its depth, since popped rays still hold
    // their counts. Setting these to zero keeps a second call from adding them again.
    for (zevRay* ray : record->rays.records())
        tests += std::exchange(ray->tests, 0);
    scene.thread_storage->count_intersection_tests(tests);
}

void zev_scene_thread_init(zevScene& scene, int thread)
{
    zev_tls_thread_init(scene, thread);
}

void zev_scene_thread_exit(zevScene& scene, int thread)
{
    if (zevThread_data* record = zev_tls_base(scene, thread)) {
        // The record outlives this call, so its counters are emptied as they are added; otherwise
        // the next exit would count them twice.
        scene.status.rays += std::exchange(record->traced_rays, 0);
        scene.status.object_queries += std::exchange(record->object_queries, 0);
    }
    zev_thread_rays_count(scene, thread);

    // Thread 0 also serves the set-up, between renders.
    if (thread > 0)
        zev_tls_thread_release(scene, thread);
    zev_timing_thread_exit(true);
}
