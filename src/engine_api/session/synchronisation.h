#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

/// A mutex that another thread may unlock: the application locks a session on its GUI thread and has its import thread
/// unlock it. It is not recursive, and it serves threads in the order in which they asked: one that gives it back and
/// asks again at once comes after those already waiting, so a thread that takes it for one short piece of work after
/// another (a preview sphere at a time) keeps a pick of the GUI thread waiting for one piece at most.
class zevRT_session_lock {
public:
    void lock()
    {
        std::unique_lock guard(mutex_);
        const uint64_t ticket = next_ticket_++;
        turn_changed_.wait(guard, [&] { return serving_ == ticket; });
    }

    void unlock()
    {
        const std::scoped_lock guard(mutex_);
        ++serving_;
        turn_changed_.notify_all();
    }

    /// Takes the lock only where that needs no wait: nobody holds it, and nobody waits for it.
    bool try_lock()
    {
        const std::scoped_lock guard(mutex_);
        if (serving_ != next_ticket_)
            return false;
        ++next_ticket_;
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    uint64_t next_ticket_ = 0;
    uint64_t serving_ = 0;
};

/// Lets threads wait for conditions on atomic variables. Whoever changes one calls `notify` afterwards.
class zevRT_signal {
public:
    void notify()
    {
        const std::scoped_lock lock(mutex_);
        changed_.notify_all();
    }

    template <class Condition>
    void wait(Condition condition)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, condition);
    }

    template <class Condition>
    bool wait_for(std::chrono::milliseconds limit, Condition condition)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, condition);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};
