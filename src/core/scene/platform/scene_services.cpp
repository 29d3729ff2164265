#include "core/scene/platform/repository.h"
#include "core/scene/platform/threads.h"
#include "core/scene/scene.h"

int zev_add_thread_task(zevScene& scene, zevTask* task, bool front)
{
    return scene.worker_pool->add(*task, front);
}

void zev_add_thread_barrier(zevScene& scene)
{
    scene.worker_pool->add_barrier();
}

void zev_thread_barrier(zevScene& scene)
{
    if (scene.worker_pool)
        scene.worker_pool->wait_until_idle();
}

zevRepository* zev_repository_open(zevScene& scene, const char* name)
{
    return scene.repositories->open(name);
}
