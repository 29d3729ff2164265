#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// The tracked allocator. It takes one process-wide lock, so it has no place on the way of a ray. The exit of the last
// render facade frees every block that is still tracked: what outlives a facade must not come from here.

enum zevMemory_category : uint32_t {
    zevMEMORY_GENERAL = 1,
    zevMEMORY_IMAGE = 2,
    zevMEMORY_RENDER_BUFFER = 4,
    zevMEMORY_GEOMETRY = 8,
    zevMEMORY_ILLUMINATION = 16,
    zevMEMORY_OTHER = 32,
};

/// All allocating functions report a failure and return null.
void* zev_malloc(size_t size);
void* zev_malloc2(size_t size, zevMemory_category category);
void* zev_malloc4(size_t size, const char* file, const char* function, int line);
void* zev_malloc_aligned(size_t size, size_t alignment);
void* zev_malloc2_aligned(size_t size, zevMemory_category category, size_t alignment);
void* zev_realloc(void* block, size_t size);
void* zev_realloc2(void* block, size_t size, zevMemory_category category);
char* zev_string_dup(const char* text);

/// Warns about a null block.
void zev_free(void* block);
void zev_free4(void* block, const char* file, const char* function, int line);
void zev_free_aligned(void* block);

void zev_set_out_of_memory_callback(void (*callback)(size_t size));

/// Later blocks end at a guard page, so that an overrun faults at once.
void zev_memory_debug(bool enabled);

/// Usage is always tracked.
inline void zev_memory_track_usage(bool) {}

/// Marks a block for `zev_memory_free_auto_free`.
void zev_memory_auto_free(void* block);
void zev_memory_free_auto_free();
void zev_memory_free_all();

/// Exempts all present blocks from the two functions above. They stay valid and can still be freed one by one.
void zev_memory_detach_all();

/// The bytes in use, their highest number so far, and the sum of all requests.
void zev_memory_usage(uint64_t& usage, uint64_t& peak, uint64_t& total);

struct zevFree {
    void operator()(const void* block) const { zev_free(const_cast<void*>(block)); }
};

/// Owns a block from `zev_malloc`. No destructor is run on its contents.
template <class T>
using zevBlock = std::unique_ptr<T, zevFree>;

/// Lets a standard container count towards the core's memory usage. Throws `std::bad_alloc`.
template <class T, zevMemory_category Category>
struct zevTracked_allocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = zevTracked_allocator<U, Category>;
    };

    zevTracked_allocator() = default;
    template <class U>
    zevTracked_allocator(const zevTracked_allocator<U, Category>&)
    {
    }

    T* allocate(size_t count)
    {
        if (void* block = zev_malloc2_aligned(count * sizeof(T), Category, alignof(T)))
            return static_cast<T*>(block);
        throw std::bad_alloc();
    }
    void deallocate(T* block, size_t) { zev_free_aligned(block); }
    bool operator==(const zevTracked_allocator&) const = default;
};

/// A tracked allocator whose containers leave new elements of trivial types unwritten: room made ahead of need costs
/// no resident memory until it is written.
template <class T, zevMemory_category Category>
struct zevUnwritten_allocator : zevTracked_allocator<T, Category> {
    template <class U>
    struct rebind {
        using other = zevUnwritten_allocator<U, Category>;
    };

    zevUnwritten_allocator() = default;
    template <class U>
    zevUnwritten_allocator(const zevUnwritten_allocator<U, Category>&)
    {
    }

    template <class U>
    void construct(U* place)
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
    bool operator==(const zevUnwritten_allocator&) const = default;
};

/// For bulk data: pixels, meshes, photons.
template <class T, zevMemory_category Category = zevMEMORY_GENERAL>
using zevTracked_vector = std::vector<T, zevTracked_allocator<T, Category>>;

/// An arena for names and small records that die together with their owner. It has no lock and runs no destructors.
class zevMemory_pool {
public:
    explicit zevMemory_pool(uint32_t block_size, zevMemory_category category = zevMEMORY_GENERAL);
    ~zevMemory_pool();
    zevMemory_pool(const zevMemory_pool&) = delete;
    zevMemory_pool& operator=(const zevMemory_pool&) = delete;

    /// Aligned to 8 bytes; null when out of memory.
    void* alloc(size_t size);
    char* string_dup(const char* text);

    template <class T, class... Arguments>
    T* make(Arguments&&... arguments)
    {
        static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= 8);
        void* place = alloc(sizeof(T));
        return place ? new (place) T(std::forward<Arguments>(arguments)...) : nullptr;
    }

private:
    struct Block;

    char* add_block(size_t size);
    char* carve(size_t size, size_t alignment);

    uint32_t block_size_;
    zevMemory_category category_;
    Block* blocks_ = nullptr;
    char* free_ = nullptr;
    size_t remaining_ = 0;
};
