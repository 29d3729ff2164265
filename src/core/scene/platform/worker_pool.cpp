/*
 * Runs queued tasks on a fixed set of threads, with one mutex over the queue and the counters.
 * Each thread loops in `work`: it takes the first ready task, runs it unlocked, then settles
 * parent, barriers and idleness under the lock.
 */
#include "core/scene/platform/messages.h"
#include "core/scene/platform/threads.h"

#include <algorithm>

zevWorker_pool::zevWorker_pool(int thread_count)
{
    const auto run_worker = [](void* pool) {
        static_cast<zevWorker_pool*>(pool)->work();
        return 0;
    };
    thread_count = std::max(thread_count, 1);
    for (int index = 0; index < thread_count; ++index) {
        if (zevThread_id id; zev_thread_start(run_worker, this, &id) == 0)
            threads_.push_back(id);
        else
            zev_critical("Failed creating thread %d of %d\n", index, thread_count);
    }
}

zevWorker_pool::~zevWorker_pool()
{
    {
        const std::scoped_lock guard(mutex_);
        // Set under the lock, or a worker could test the flag, miss the notification and sleep for
        // good.
        stopping_ = true;
    }
    work_available_.notify_all();
    for (const zevThread_id id : threads_)
        zev_thread_join(id);
}

int zevWorker_pool::add(zevTask& task, bool front)
{
    const std::scoped_lock guard(mutex_);
    const int queued_before = int(queue_.size());
    queue_.insert(front ? queue_.begin() : queue_.end(), &task);
    work_available_.notify_one();
    return queued_before;
}

void zevWorker_pool::add_barrier()
{
    const std::scoped_lock guard(mutex_);
    // Only a worker that has finished a task removes barriers, so one queued in an idle pool would
    // block it for good.
    if (!is_idle())
        queue_.push_back(nullptr);
}

void zevWorker_pool::wait_until_idle()
{
    std::unique_lock lock(mutex_);
    became_idle_.wait(lock, [&] { return is_idle(); });
}

void zevWorker_pool::work()
{
    std::unique_lock lock(mutex_);
    while (true) {
        zevTask* task = nullptr;
        // `stopping_` is tested first, so that no task leaves the queue once the pool is stopping.
        work_available_.wait(lock, [&] { return stopping_ || (task = take_ready_task()); });
        if (!task)
            return;

        ++running_;
        lock.unlock();
        // The parent is read before `finish`, after which the task may be gone.
        zevTask* const parent = task->run() != 0 ? task->parent : nullptr;
        task->finish();
        lock.lock();
        --running_;

        if (parent && --parent->pending == 0)
            work_available_.notify_one();
        pass_barriers();
        if (is_idle())
            became_idle_.notify_all();
    }
}

zevTask* zevWorker_pool::take_ready_task()
{
    // A barrier ends the search as well: with a waiting task, a barrier and a ready task queued,
    // nothing is taken.
    const auto first = std::ranges::find_if(queue_, [](const zevTask* task) { return !task || task->pending == 0; });
    zevTask* const task = first == queue_.end() ? nullptr : *first;
    if (task)
        queue_.erase(first);
    return task;
}

void zevWorker_pool::pass_barriers()
{
    while (running_ == 0 && !queue_.empty() && !queue_.front()) {
        queue_.pop_front();
        work_available_.notify_all();
    }
}
