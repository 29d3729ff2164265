/*
 * Checks the barrier, the worker pool, parallel ranges, named repositories and the string table,
 * mostly by having several threads count or record what they do. Semaphores and sleeps force the
 * orders that matter, so that a broken rule shows up as a wrong count or string. Tasks and the
 * data they touch are locals declared before the pool, so they outlive its workers.
 */
#include "core/scene/platform/threads.h"

#include "core/scene/platform/parallel_ranges.h"
#include "core/scene/platform/repository.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

// Gives each thread its index and returns after all have ended, because the vector joins its
// threads when it is destroyed. The work may therefore refer to locals of the caller.
void run_threads(int count, const std::function<void(int)>& work)
{
    std::vector<std::jthread> threads;
    for (int index = 0; index < count; ++index)
        threads.emplace_back(work, index);
}

// Turns two functions into a pool task: one for run(), which then gives 1 through the comma
// operator, and one for finish(), which does nothing unless set.
struct Task final : zevTask {
    explicit Task(
        std::function<void()> work, std::function<void()> afterwards = [] {})
        : work(std::move(work)), afterwards(std::move(afterwards))
    {
    }
    int run() override { return work(), 1; }
    void finish() override { afterwards(); }

    std::function<void()> work, afterwards;
};

TEST(Barrier, NoThreadLeavesACycleBeforeAllHaveEnteredIt)
{
    constexpr int thread_count = 8;
    zevBarrier barrier;
    std::atomic<int> arrivals = 0;
    std::atomic<int> early_leavers = 0;
    run_threads(thread_count, [&](int) {
        for (int cycle = 1; cycle <= 5000; ++cycle) {
            ++arrivals;
            barrier.wait(thread_count);
            // Whoever leaves cycle 3 must find at least 3 * 8 = 24 arrivals. More is fine, as
            // faster threads may have entered the next cycle already.
            early_leavers += arrivals < cycle * thread_count;
        }
    });
    EXPECT_EQ(early_leavers, 0);
}

TEST(WorkerPool, HonoursTheFrontOfTheQueueAndRunsParentsAfterTheirChildren)
{
    std::string order;
    zevSemaphore started, all_queued;
    // Holds the single worker until everything is queued, so the order found depends on the queue
    // and not on timing.
    Task gate([&] { started.post(), all_queued.wait(); });
    Task parent([&] { order += 'p'; }), a([&] { order += 'a'; }), b([&] { order += 'b'; });
    // The number of children still to end. It keeps the parent back although it is queued before
    // them.
    parent.pending = 2;
    a.parent = b.parent = &parent;

    zevWorker_pool pool(1);
    pool.add(gate);
    // The gate must have left the queue first, or b could be put in front of it.
    started.wait();
    pool.add(parent);
    pool.add(a);
    EXPECT_EQ(pool.add(b, true), 2);
    all_queued.post();
    pool.wait_until_idle();
    // b was added at the front, a follows, and the parent runs once both have ended.
    EXPECT_EQ(order, "bap");
}

TEST(WorkerPool, BarriersAndWaitersWaitForFinishToo)
{
    // A plain int is enough because the barriers keep the two finish calls apart. If a barrier
    // waited for run() alone, the 30 ms sleep would let the second task see 0.
    int finished = 0;
    const auto finish_slowly = [&] { zev_sleep(30), ++finished; };
    Task first([] {}, finish_slowly);
    Task second([&] { EXPECT_EQ(finished, 1); }, finish_slowly);

    zevWorker_pool pool(4);
    pool.add(first);
    pool.add_barrier();
    pool.add(second);
    pool.add_barrier();
    pool.wait_until_idle();
    EXPECT_EQ(finished, 2);
}

TEST(ParallelRanges, CoverEveryItemOnceAndPassOnAFailureAfterAllHaveEnded)
{
    struct Case {
        size_t count, fewest_per_thread;
    };
    // Covers no items, a single one, fewer items than the minimum for a thread, an ordinary split
    // and a minimum of 0.
    for (const auto [count, fewest] : {Case{0, 1}, Case{1, 1}, Case{7, 8}, Case{100, 3}, Case{1000, 0}}) {
        std::vector<std::atomic<int>> visits(count);
        zev_for_ranges_in_parallel(count, fewest, [&](size_t first, size_t end) {
            ASSERT_LE(first, end);
            for (size_t index = first; index < end; ++index)
                ++visits[index];
        });
        EXPECT_TRUE(std::ranges::all_of(visits, [](const std::atomic<int>& seen) { return seen == 1; }))
            << count << " items, at least " << fewest << " a thread";
    }

    // The last range fails; the others still run to their end before the failure comes back.
    constexpr size_t count = 64;
    std::vector<std::atomic<int>> visits(count);
    const auto failing = [&](size_t first, size_t end) {
        for (size_t index = first; index < end; ++index)
            ++visits[index];
        // Thrown after the counting, so even the failing range has visited its items and all 64
        // counters must be 1.
        if (end == count)
            throw std::runtime_error("a range failed");
    };
    EXPECT_THROW(zev_for_ranges_in_parallel(count, 1, failing), std::runtime_error);
    EXPECT_TRUE(std::ranges::all_of(visits, [](const std::atomic<int>& seen) { return seen == 1; }));
}

TEST(Repository, OpenersOfOneNameTakeTurnsAtOneSlot)
{
    zevRepositories repositories;
    // One start position and 4 * 1000 steps.
    std::vector<char> steps(4001);
    run_threads(4, [&](int) {
        for (int round = 0; round < 1000; ++round) {
            zevRepository* const slot = repositories.open("cursor");
            // Reads and writes the slot without atomics. If two threads held it at once, a step
            // would be lost and the pointer would end before the last element.
            slot->pointer = (slot->pointer ? static_cast<char*>(slot->pointer) : steps.data()) + 1;
            zev_repository_close(slot);
        }
    });
    zevRepository* const slot = repositories.open("cursor");
    EXPECT_EQ(slot->pointer, &steps.back());
    zev_repository_close(slot);
}

TEST(StringDb, ALaterValueShadowsAnEarlierOneUntilItIsDeleted)
{
    zevString_db<const char> table;
    EXPECT_FALSE(table.modify("name", "none"));
    table.add("name", "first");
    // A second value under the same name hides the first instead of replacing it, so each del
    // uncovers the one below.
    table.add("name", "second");
    EXPECT_STREQ(table.find("name"), "second");
    table.del("name");
    EXPECT_STREQ(table.find("name"), "first");
    table.del("name");
    EXPECT_EQ(table.find("name"), nullptr);
}

} // namespace
