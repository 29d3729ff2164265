/*
 * Cuts small requests from the current block and keeps all blocks in a chain, which the destructor
 * frees at once. A request that does not fit starts a new block, and what was left of the old one
 * stays unused. A large request gets a block that never becomes the current one.
 */
#include "core/scene/platform/memory.h"

#include <cstring>
#include <utility>

namespace {

constexpr size_t block_alignment = 32;
constexpr size_t record_alignment = 8;

} // namespace

/// The data area follows directly.
struct alignas(block_alignment) zevMemory_pool::Block {
    Block* next;
};

zevMemory_pool::zevMemory_pool(uint32_t block_size, zevMemory_category category)
    : block_size_(block_size), category_(category)
{
}

zevMemory_pool::~zevMemory_pool()
{
    while (blocks_)
        zev_free_aligned(std::exchange(blocks_, blocks_->next));
}

void* zevMemory_pool::alloc(size_t size)
{
    // A large request gets a block to itself, so that the rest of the current block is not lost.
    if (size >= block_size_ && size + record_alignment > remaining_)
        return add_block(size);
    return carve(size, record_alignment);
}

char* zevMemory_pool::string_dup(const char* text)
{
    const size_t size = std::strlen(text) + 1;
    char* const copy = carve(size, 1);
    return copy ? static_cast<char*>(std::memcpy(copy, text, size)) : nullptr;
}

char* zevMemory_pool::add_block(size_t size)
{
    void* const memory = zev_malloc2_aligned(sizeof(Block) + size, category_, block_alignment);
    if (!memory)
        return nullptr;
    // The block heads the chain before anyone uses it, so the destructor finds it. Its header
    // fills 32 bytes, which leaves the data area aligned as well.
    blocks_ = new (memory) Block{blocks_};
    return reinterpret_cast<char*>(blocks_ + 1);
}

char* zevMemory_pool::carve(size_t size, size_t alignment)
{
    // The bytes up to the next multiple of `alignment`, which must be a power of two: for 8, an
    // address ending in 5 gives 3.
    size_t gap = -uintptr_t(free_) & (alignment - 1);
    if (!free_ || gap + size > remaining_) {
        char* const area = add_block(block_size_ + size);
        // On failure `free_` and `remaining_` are unchanged, so a smaller request can still be met
        // from the current block.
        if (!area)
            return nullptr;
        free_ = area;
        remaining_ = block_size_ + size;
        gap = 0;
    }
    char* const carved = free_ + gap;
    free_ = carved + size;
    remaining_ -= gap + size;
    return carved;
}
