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
        Helper& helper = helpers_.emplace_back(Helper{this, this->size()});
        if (zev_thread_start(thread_main, &helper, &helper.id) != 0) {
            zev_warning("Creating rendering thread %d failed\n", number);
            helpers_.pop_back();
        }
    }
}

zevRT_thread_team::~zevRT_thread_team()
{
    announce(nullptr);
    for (const Helper& helper : helpers_)
        zev_thread_join(helper.id);
}

void zevRT_thread_team::run(const std::function<void(int)>& job)
{
    busy_helpers_ = int(helpers_.size());
    announce(&job);
    job(0);
    while (const int busy = busy_helpers_)
        busy_helpers_.wait(busy);
}

void zevRT_thread_team::announce(const std::function<void(int)>* job)
{
    job_ = job;
    ++jobs_announced_;
    jobs_announced_.notify_all();
}

void zevRT_thread_team::serve(int index)
{
    for (int seen = 0;;) {
        jobs_announced_.wait(seen);
        seen = jobs_announced_;
        if (!job_)
            return;
        (*job_)(index);
        if (--busy_helpers_ == 0)
            busy_helpers_.notify_one();
    }
}
