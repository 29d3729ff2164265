#pragma once

#include "core/scene/platform/threads.h"

#include <deque>

/// A first-in-first-out queue of pointers, which it does not own, for any number of threads.
class zevQueue {
public:
    void put(void* item)
    {
        const std::scoped_lock guard(lock_);
        items_.push_back(item);
    }

    /// The oldest item; null when there is none.
    template <class T = void>
    T* get()
    {
        const std::scoped_lock guard(lock_);
        if (items_.empty())
            return nullptr;
        void* const item = items_.front();
        items_.pop_front();
        return static_cast<T*>(item);
    }

    void reset()
    {
        const std::scoped_lock guard(lock_);
        items_.clear();
    }

    int count() const
    {
        const std::scoped_lock guard(lock_);
        return int(items_.size());
    }

private:
    mutable zevLock lock_;
    std::deque<void*> items_;
};
