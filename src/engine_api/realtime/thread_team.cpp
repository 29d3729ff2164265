/*
 * Keeps helper threads asleep until a job is offered, runs it on them and on the caller, and
 * returns when those who began it are done. The mutex guards the job pointer, its number and the
 * two counters, but is released while the job itself runs.
 */
#include "engine_api/realtime/thread_team.h"

#include "core/scene/platform/messages.h"

zevRT_thread_team::zevRT_thread_team(int size)
{
    const auto thread_main = [](void* argument) {
        const Helper& helper = *static_cast<Helper*>(argument);
        helper.team->serve(helper.index);
        return 0;
    };
    for (int number = 2; number <= size; ++number) {
        // The index is the size before insertion, so the first helper gets 1 and a failed start
        // leaves no gap. The threads keep pointers to these entries, which a deque does not move
        // when it grows at its end.
        Helper& helper = helpers_.emplace_back(Helper{this, this->size()});
        if (zev_thread_start(thread_main, &helper, &helper.id) != 0) {
            zev_warning("Creating rendering thread %d failed\n", number);
            helpers_.pop_back();
        }
    }
}

zevRT_thread_team::~zevRT_thread_team()
{
    {
        const std::scoped_lock lock(mutex_);
        disbanded_ = true;
    }
    job_offered_.notify_all();
    for (size_t index = 0; index < helpers_.size(); ++index)
        if (!zev_thread_join(helpers_[index].id))
            zev_critical("Failed terminating thread #%d\n", int(index));
}

void zevRT_thread_team::run(const Job& job)
{
    run(job, true);
}

void zevRT_thread_team::run_with_any(const Job& job)
{
    run(job, false);
}

void zevRT_thread_team::run(const Job& job, bool needs_all)
{
    std::unique_lock lock(mutex_);
    job_ = &job;
    ++job_number_;
    begun_ = finished_ = 0;
    lock.unlock();
    job_offered_.notify_all();

    job(0);

    lock.lock();
    // With the job withdrawn no helper can still begin, so the number to wait for is final.
    if (!needs_all)
        job_ = nullptr;
    helper_finished_.wait(lock, [&] { return finished_ == (needs_all ? helpers_.size() : begun_); });
    job_ = nullptr;
}

void zevRT_thread_team::serve(int index)
{
    std::unique_lock lock(mutex_);
    for (uint64_t done = 0;;) {
        // The number keeps a fast helper from doing the same job twice while it is still on offer.
        job_offered_.wait(lock, [&] { return disbanded_ || (job_ && job_number_ != done); });
        if (disbanded_)
            return;
        const Job& job = *job_;
        done = job_number_;
        ++begun_;

        lock.unlock();
        job(index);
        lock.lock();

        if (++finished_ == begun_)
            helper_finished_.notify_one();
    }
}
