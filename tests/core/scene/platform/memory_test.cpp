/*
 * Checks the allocator by its usage count, its messages and, in debug mode, by a deliberate crash.
 * Blocks fall into groups that differ in when a bulk release takes them: auto-free, ordinary,
 * detached, and those made before the service started. Creating the recorder starts that service,
 * so the order of the first lines in a test matters.
 */
#include "core/scene/platform/memory.h"

#include "support/message_recorder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>

namespace {

using testing::ElementsAre;

uint64_t usage()
{
    uint64_t current, peak, total;
    zev_memory_usage(current, peak, total);
    return current;
}

TEST(Memory, BulkReleasesSpareDetachedBlocksAndThoseOlderThanTheService)
{
    void* const early = zev_malloc(1);
    const MessageRecorder messages;
    void* detached = zev_malloc(10);
    // Takes the blocks made so far out of the reach of zev_memory_free_all(); a later realloc
    // keeps that state.
    zev_memory_detach_all();
    const uint64_t base = usage();

    zev_memory_auto_free(zev_malloc(100));
    zev_realloc(zev_malloc(5), 1000);
    detached = zev_realloc(detached, 20);
    // 100 + 1000, plus 10 for the detached block that grew from 10 to 20.
    EXPECT_EQ(usage(), base + 1110);
    zev_memory_free_auto_free();
    EXPECT_EQ(usage(), base + 1010);
    zev_memory_free_all();
    EXPECT_EQ(usage(), base + 10);

    zev_free(detached);
    zev_free(early);
    // From base + 10, the detached 20 and the early 1 are gone: 10 - 20 - 1 = -11.
    EXPECT_EQ(usage(), base - 11);
    EXPECT_THAT(messages.problems(), ElementsAre());
}

TEST(Memory, FailuresAreReportedAndLoseNothing)
{
    const MessageRecorder messages;
    // Static, so that the callback can reach it without a capture.
    static size_t refused = 0;
    zev_set_out_of_memory_callback([](size_t size) { refused = size; });
    const zevBlock<char> text(zev_string_dup("kept"));

    // So close to the maximum that adding more than 8 bytes of bookkeeping would wrap around to a
    // small size. The old block must survive the failure.
    EXPECT_EQ(zev_realloc(text.get(), SIZE_MAX - 8), nullptr);
    EXPECT_EQ(refused, SIZE_MAX - 8);
    EXPECT_STREQ(text.get(), "kept");
    EXPECT_EQ(zev_malloc_aligned(SIZE_MAX - 8, 64), nullptr);
    EXPECT_EQ(zev_malloc_aligned(8, 3), nullptr);
    zev_free(nullptr);
    for (const char* expected : {"Out of memory", "power of 2", "Trying to free NULL memory?"})
        EXPECT_TRUE(messages.saw(expected)) << expected;
}

TEST(Memory, DebugModeFaultsOneBytePastABlock)
{
    const MessageRecorder messages;
    // Made before debug mode is on, so the realloc below has to move an ordinary block into a
    // guarded one.
    char* const plain = zev_string_dup("made before");
    zev_memory_debug(true);
    for (const size_t alignment : {1, 64, 4096}) {
        void* const block = zev_malloc_aligned(13, alignment);
        EXPECT_EQ(uintptr_t(block) % std::max(alignment, size_t(8)), 0u);
        zev_free_aligned(block);
    }

    // Volatile keeps the compiler from dropping the stray write. Of "made before" the first five
    // bytes remain, so index 3 is 'e' and index 5 is the first byte outside.
    volatile char* const guarded = static_cast<char*>(zev_realloc(plain, 5));
    EXPECT_EQ(guarded[3], 'e');
    const auto overrun = [&] {
        // Restores the default action so that the signal itself ends the process; EXPECT_EXIT runs
        // this in a child, and the test goes on.
        std::signal(SIGSEGV, SIG_DFL);
        guarded[5] = 0;
    };
    EXPECT_EXIT(overrun(), testing::KilledBySignal(SIGSEGV), "");
    zev_memory_debug(false);
    // Freed after debug mode is off, so the block must still be recognised as guarded.
    zev_free(const_cast<char*>(guarded));
}

TEST(MemoryPool, PacksSmallThingsAroundALargeOne)
{
    const uint64_t before = usage();
    {
        zevMemory_pool pool(2048);
        char* const first = pool.string_dup("ab");
        // Strings are packed without alignment: "ab" takes 3 bytes with its terminator.
        EXPECT_EQ(pool.string_dup("c"), first + 3);
        std::memset(pool.alloc(4000), 1, 4000);
        // The 4000 bytes exceed the pool's 2048 and go elsewhere, so the first chunk stays in use.
        // Its 5 used bytes are rounded up to offset 8.
        EXPECT_EQ(pool.alloc(1), first + 8);
        // 9900 bytes in all, which forces several new chunks; filling them would damage "ab" if
        // any overlapped it.
        for (int index = 0; index < 100; ++index)
            std::memset(pool.alloc(99), 1, 99);
        EXPECT_STREQ(first, "ab");
    }
    EXPECT_EQ(usage(), before);
}

} // namespace
