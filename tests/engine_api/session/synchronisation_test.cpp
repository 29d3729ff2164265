#include "engine_api/session/synchronisation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

/// Whether the thread sleeps in the kernel. One that has said it is about to take a lock that is held, and then
/// sleeps, waits for that lock.
bool sleeps(pid_t thread)
{
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    const size_t name_end = stat.rfind(')');
    return name_end != std::string::npos && name_end + 2 < stat.size() && stat[name_end + 2] == 'S';
}

/// A thread that takes the lock once, notes its letter while it holds it, and gives it back.
class Asker {
public:
    Asker(zevRT_session_lock& lock, std::string& order, char letter)
        : thread_([this, &lock, &order, letter] {
              id_ = gettid();
              asking_ = true;
              lock.lock();
              order += letter;
              lock.unlock();
          })
    {
    }

    /// Returns once the thread waits for the lock.
    void wait_until_queued() const
    {
        while (!asking_ || !sleeps(id_))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    std::atomic<pid_t> id_ = 0;
    std::atomic<bool> asking_ = false;
    std::jthread thread_;
};

TEST(SessionLock, IsTriedWithoutWaitingAndTakenOnlyWhenNobodyHoldsIt)
{
    zevRT_session_lock lock;
    ASSERT_TRUE(lock.try_lock());
    EXPECT_FALSE(lock.try_lock());
    std::string order;
    {
        const Asker waiting(lock, order, 'a');
        waiting.wait_until_queued();
        EXPECT_FALSE(lock.try_lock()) << "with a thread waiting";
        lock.unlock();
    }
    EXPECT_EQ(order, "a");
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
}

TEST(SessionLock, ServesThreadsInTheOrderTheyAskedBeforeAHolderThatAsksAgainAtOnce)
{
    // A lock that lets the holder back in first can still, now and then, hand over in order when the holder is
    // preempted between giving it back and asking again; each round is another chance for it to show.
    constexpr int rounds = 5;
    constexpr int pieces = 20;
    for (int round = 0; round < rounds; ++round) {
        zevRT_session_lock lock;
        std::string order;
        {
            lock.lock();
            const Asker first(lock, order, 'B');
            first.wait_until_queued();
            const Asker second(lock, order, 'C');
            second.wait_until_queued();

            // The holder renders one short piece after another, giving the lock back in between.
            for (int piece = 0; piece < pieces; ++piece) {
                lock.unlock();
                lock.lock();
                order += 'A';
            }
            lock.unlock();
        }
        EXPECT_EQ(order, "BC" + std::string(pieces, 'A')) << "round " << round;
    }
}

} // namespace
