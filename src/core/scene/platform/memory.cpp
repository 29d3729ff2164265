/*
 * Keeps a Header in front of each heap block so that live blocks can be counted, listed and
 * released in bulk. An allocation goes through obtain and then Tracker::add; a release goes
 * through Tracker::remove and then give_back. The tracker's mutex protects the list and the
 * counters, while the guarded mode and the out-of-memory callback are atomics of their own.
 * Detached blocks are outside the list, so bulk release passes over them, but zev_free still
 * accepts them.
 */
#include "core/scene/platform/memory.h"

#include "core/scene/platform/guarded_pages.h"
#include "core/scene/platform/messages.h"
#include "core/scene/platform/services.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

/// Precedes every block. It is packed because a guarded block may start at any address.
struct [[gnu::packed]] Header {
    static constexpr uint64_t Detached = 0x400000;
    static constexpr uint64_t AutoFree = 0x800000;
    static constexpr uint64_t Guarded = 0x1000000;
    static constexpr uint64_t AllFlags = Detached | AutoFree | Guarded;

    Header* previous;
    Header* next;
    uint64_t size;
    uint64_t tag; ///< The category and the flags above.

    bool has(uint64_t flag) const { return (tag & flag) != 0; }
    uint64_t category() const { return tag & ~AllFlags; }
    bool is_valid() const { return std::has_single_bit(category()) && category() <= zevMEMORY_OTHER; }
};

// Keeps the bytes behind the header as well aligned as malloc made the header itself.
static_assert(sizeof(Header) % alignof(std::max_align_t) == 0);

/// Leaves room for headers and alignment, so that no sum of sizes can overflow.
constexpr size_t largest_request = PTRDIFF_MAX / 2;

/// The list of live blocks, newest first, and the counters. A block made while the service is down starts out detached.
class Tracker {
public:
    void start()
    {
        // Takes the mutex itself, so it must run before the guard below: the mutex is not
        // recursive.
        detach_all();
        const std::scoped_lock guard(mutex_);
        listing_ = true;
        // Detached blocks are still in use, so the peak starts from them and not from 0.
        peak_ = usage_;
        total_ = 0;
    }

    void stop()
    {
        const std::scoped_lock guard(mutex_);
        listing_ = false;
    }

    void add(Header& header, size_t requested)
    {
        const std::scoped_lock guard(mutex_);
        usage_ += header.size;
        peak_ = std::max(peak_, usage_);
        total_ += requested;

        if (!listing_)
            header.tag |= Header::Detached;
        header.previous = nullptr;
        // A block that was detached before a resize still has the flag and stays out of the list.
        header.next = header.has(Header::Detached) ? nullptr : first_;
        if (header.next)
            header.next->previous = &header;
        if (!header.has(Header::Detached))
            first_ = &header;
    }

    void remove(const Header& header)
    {
        const std::scoped_lock guard(mutex_);
        unlink(header);
    }

    /// Removes the blocks that have all of `flags` and returns them, chained by `next`.
    Header* extract(uint64_t flags)
    {
        const std::scoped_lock guard(mutex_);
        Header* extracted = nullptr;
        // The successor is read first, because `next` is reused for the returned chain. With flags
        // of 0 the test below holds for every listed block.
        for (Header *header = first_, *next = nullptr; header; header = next) {
            next = header->next;
            if ((header->tag & flags) == flags) {
                unlink(*header);
                header->next = extracted;
                extracted = header;
            }
        }
        return extracted;
    }

    void detach_all()
    {
        const std::scoped_lock guard(mutex_);
        while (Header* const header = first_) {
            first_ = header->next;
            header->previous = header->next = nullptr;
            header->tag |= Header::Detached;
        }
    }

    /// Tags are read and changed under the lock, since `detach_all` changes those of other threads' blocks.
    void change_tag(Header& header, uint64_t cleared, uint64_t set)
    {
        const std::scoped_lock guard(mutex_);
        header.tag = (header.tag & ~cleared) | set;
    }

    void read_counters(uint64_t& usage, uint64_t& peak, uint64_t& total)
    {
        const std::scoped_lock guard(mutex_);
        usage = usage_;
        peak = peak_;
        total = total_;
    }

private:
    void unlink(const Header& header)
    {
        // Checked before the links are followed, since those of a foreign block would be arbitrary
        // bytes. The caller holds the mutex.
        if (!header.is_valid()) {
            zev_fatal("zev_free of memory at %p not allocated by zev_malloc??", static_cast<const void*>(&header + 1));
            std::abort();
        }
        // A detached block has no predecessor either, but it is not the head, so first_ must then
        // stay as it is.
        if (header.previous)
            header.previous->next = header.next;
        else if (!header.has(Header::Detached))
            first_ = header.next;
        if (header.next)
            header.next->previous = header.previous;
        usage_ -= header.size;
    }

    std::mutex mutex_;
    Header* first_ = nullptr;
    bool listing_ = false;
    uint64_t usage_ = 0;
    uint64_t peak_ = 0;
    uint64_t total_ = 0;
};

// Constant initialisation lets constructors of static objects in other files allocate, whatever
// order they run in.
constinit Tracker tracker;
constinit std::atomic<bool> debugging = false;
constinit std::atomic<void (*)(size_t)> out_of_memory_callback = nullptr;

Header& header_of(void* block)
{
    return static_cast<Header*>(block)[-1];
}

void* report_out_of_memory(size_t size)
{
    zev_critical("Out of memory (requesting %ul MB)!\n", unsigned(size >> 20));
    // Loaded once, so that the pointer tested is the one called. The mutex is not held here, so
    // the callback may itself free blocks.
    if (const auto callback = out_of_memory_callback.load())
        callback(size);
    return nullptr;
}

/// A block that the tracker does not know yet, or null.
Header* obtain(size_t size, uint64_t tag)
{
    if (size > largest_request)
        return nullptr;
    // Read once, so that the allocator used and the flag stored agree even if the mode changes
    // meanwhile. give_back goes by the flag, not by the mode.
    const bool guarded = debugging;
    void* const memory = guarded ? zev_guarded_alloc(sizeof(Header) + size) : std::malloc(sizeof(Header) + size);
    if (!memory)
        return nullptr;
    return new (memory) Header{nullptr, nullptr, size, guarded ? tag | Header::Guarded : tag & ~Header::Guarded};
}

void give_back(Header* header)
{
    if (header->has(Header::Guarded))
        zev_guarded_free(header, sizeof(Header) + header->size);
    else
        std::free(header);
}

void give_back_chain(Header* header)
{
    while (header) {
        Header* const next = header->next;
        give_back(header);
        header = next;
    }
}

/// The block's successor with the new size; null, with the block intact, when there is no memory for it.
Header* resize(Header* header, size_t size)
{
    if (size > largest_request)
        return nullptr;
    // realloc can handle only plain blocks. In the other cases the contents are copied, which also
    // moves a block between the guarded and the plain kind when the mode has changed.
    if (!debugging && !header->has(Header::Guarded)) {
        auto* const resized = static_cast<Header*>(std::realloc(header, sizeof(Header) + size));
        if (resized)
            resized->size = size;
        return resized;
    }

    Header* const copy = obtain(size, header->tag);
    if (copy) {
        constexpr int unwritten = 0xAA;
        std::memset(copy + 1, unwritten, size);
        // Growing from 40 to 100 bytes copies 40 and leaves the other 60 at 0xAA; shrinking copies
        // just the new size.
        std::memcpy(copy + 1, header + 1, std::min(size, size_t(header->size)));
        give_back(header);
    }
    return copy;
}

/// An aligned block keeps, just in front of it, its distance from the tracked block that it lies in.
size_t& distance_to_tracked_block(void* aligned)
{
    return static_cast<size_t*>(aligned)[-1];
}

} // namespace

void zev_memory_init()
{
    tracker.start();
    debugging = false;
    out_of_memory_callback = nullptr;
}

void zev_memory_exit()
{
    tracker.stop();
    debugging = false;
}

void* zev_malloc(size_t size)
{
    return zev_malloc2(size, zevMEMORY_GENERAL);
}

void* zev_malloc2(size_t size, zevMemory_category category)
{
    Header* const header = obtain(size, category);
    if (!header)
        return report_out_of_memory(size);
    tracker.add(*header, size);
    return header + 1;
}

void* zev_malloc4(size_t size, const char*, const char*, int)
{
    return zev_malloc(size);
}

void* zev_malloc_aligned(size_t size, size_t alignment)
{
    return zev_malloc2_aligned(size, zevMEMORY_GENERAL, alignment);
}

void* zev_malloc2_aligned(size_t size, zevMemory_category category, size_t alignment)
{
    if (alignment != 0 && !std::has_single_bit(alignment)) {
        zev_fatal("Alignment must be a power of 2\n");
        return nullptr;
    }
    // Tested before the sum below, which could otherwise wrap around to a small size.
    if (size > largest_request)
        return report_out_of_memory(size);

    // At least the size of size_t, so that the distance stored in front of the result is aligned
    // too. An alignment of 0 is thereby accepted.
    alignment = std::max(alignment, sizeof(size_t));
    char* const block = static_cast<char*>(zev_malloc2(size + alignment + sizeof(size_t), category));
    if (!block)
        return nullptr;
    // Skips room for the distance, then rounds up. With an 8-byte size_t, a block at 1040 and an
    // alignment of 64, 1048 needs 40 more, so the distance is 48 and the result lies at 1088.
    const size_t distance = sizeof(size_t) + (-(uintptr_t(block) + sizeof(size_t)) & (alignment - 1));
    distance_to_tracked_block(block + distance) = distance;
    return block + distance;
}

void* zev_realloc(void* block, size_t size)
{
    if (!block)
        return zev_malloc(size);

    Header* const header = &header_of(block);
    // Unlisted first, because resizing may move the header and would leave its neighbours pointing
    // at freed memory. After a failure the old block is listed again and still belongs to the
    // caller.
    tracker.remove(*header);
    Header* const resized = resize(header, size);
    tracker.add(resized ? *resized : *header, size);
    return resized ? resized + 1 : report_out_of_memory(size);
}

void* zev_realloc2(void* block, size_t size, zevMemory_category category)
{
    void* const resized = zev_realloc(block, size);
    // Replaces the category but keeps the flags, so a block marked for automatic release stays
    // marked.
    if (resized)
        tracker.change_tag(header_of(resized), ~Header::AllFlags, category);
    return resized;
}

char* zev_string_dup(const char* text)
{
    const size_t size = std::strlen(text) + 1;
    void* const copy = zev_malloc(size);
    return copy ? static_cast<char*>(std::memcpy(copy, text, size)) : nullptr;
}

void zev_free(void* block)
{
    if (!block) {
        zev_warning("Trying to free NULL memory?\n");
        return;
    }
    // Must come first: once the block is given back its header can no longer be read, and no other
    // thread may still find it in the list.
    tracker.remove(header_of(block));
    give_back(&header_of(block));
}

void zev_free4(void* block, const char* file, const char* function, int line)
{
    zev_info("zev_free line %p, %s,%s,%d\n", block, file, function, line);
    zev_free(block);
}

void zev_free_aligned(void* block)
{
    zev_free(block ? static_cast<char*>(block) - distance_to_tracked_block(block) : nullptr);
}

void zev_set_out_of_memory_callback(void (*callback)(size_t size))
{
    out_of_memory_callback = callback;
}

void zev_memory_debug(bool enabled)
{
    // Affects blocks that are made or resized from now on. zev_memory_init switches the mode off,
    // so it has to be enabled after that.
    debugging = enabled;
}

void zev_memory_auto_free(void* block)
{
    // zev_memory_free_auto_free finds the block only while it is listed; a detached one is passed
    // over despite the mark.
    tracker.change_tag(header_of(block), 0, Header::AutoFree);
}

void zev_memory_free_auto_free()
{
    zev_vnote("Memory free auto\n");
    give_back_chain(tracker.extract(Header::AutoFree));
}

void zev_memory_free_all()
{
    zev_vnote("Memory free all\n");
    give_back_chain(tracker.extract(0));
}

void zev_memory_detach_all()
{
    tracker.detach_all();
}

void zev_memory_usage(uint64_t& usage, uint64_t& peak, uint64_t& total)
{
    // The three are read under one lock and so belong to the same moment. Usage leaves out the
    // headers.
    tracker.read_counters(usage, peak, total);
}
