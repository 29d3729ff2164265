/*
 * Gives a block a memory mapping of its own with an inaccessible page right behind it, so that an
 * access just past the end faults at once. Allocation and release both work out the mapping from
 * Layout, so both must be given the same size.
 */
#include "core/scene/platform/guarded_pages.h"

#include "core/scene/platform/messages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// A mapping holds the block's size, then filler, then the block, then the guard page.
struct Layout {
    // Rounds up to whole pages: with an 8-byte size_t and 4096-byte pages, 100 bytes give a
    // guard_offset of 4096 and a block at offset 3996.
    explicit Layout(size_t size) : guard_offset((sizeof(size_t) + size + page - 1) / page * page) {}
    size_t length() const { return guard_offset + page; }

    // Must be declared before guard_offset, whose initialiser reads it.
    size_t page = size_t(sysconf(_SC_PAGESIZE));
    size_t guard_offset;
};

/// Makes memory that was never written easy to recognise in a debugger.
void fill_with_pattern(char* bytes, size_t size)
{
    constexpr char pattern[] = "deadbeaf";
    for (size_t offset = 0; offset < size; offset += sizeof pattern - 1)
        std::memcpy(bytes + offset, pattern, sizeof pattern - 1);
}

} // namespace

void* zev_guarded_alloc(size_t size)
{
    const Layout layout(size);
    void* const mapping = mmap(nullptr, layout.length(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return nullptr;

    char* const start = static_cast<char*>(mapping);
    // Comes before the size is stored, since it overwrites the whole writable part. The pattern's
    // 8-byte copies end exactly at the guard page because guard_offset is a multiple of the page
    // size.
    fill_with_pattern(start, layout.guard_offset);
    std::memcpy(start, &size, sizeof size);
    if (mprotect(start + layout.guard_offset, layout.page, PROT_NONE) != 0) {
        std::perror("zev_malloc (debug mode / mprotect)");
        std::exit(1);
    }
    return start + layout.guard_offset - size;
}

void zev_guarded_free(void* block, size_t size)
{
    const Layout layout(size);
    char* const start = static_cast<char*>(block) + size - layout.guard_offset;
    if (std::memcmp(start, &size, sizeof size) != 0) {
        zev_fatal("Heap corruption!");
        std::raise(SIGSEGV);
    }
    if (munmap(start, layout.length()) != 0) {
        std::perror("zev_free (debug / munmap failed)");
        std::raise(SIGSEGV);
    }
}
