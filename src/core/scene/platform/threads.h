#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

class zevScene;

using zevThread_id = pthread_t;

/// Runs `function(argument)` on a new thread; a `stack_size` of 0 or less means the default. Returns 0 or the system's
/// error code. With a null `id` the thread is detached.
int zev_thread_start(int (*function)(void*), void* argument, zevThread_id* id, int stack_size = 0);
void zev_set_stacksize(int size);

bool zev_thread_join(zevThread_id id);

/// Cancels the thread, then waits for it.
bool zev_thread_join(zevThread_id id, int);

/// A last resort: the thread is torn down wherever it is. Threads of the core are stopped by a flag instead.
void zev_thread_kill(zevThread_id id);
void zev_thread_detach(zevThread_id id);

/// All threads run at the priority of the process.
inline void zev_thread_priority(zevThread_id, int) {}

void zev_sleep(int milliseconds);

/// A mutex that is not recursive. Hold it as a member and take it with `std::scoped_lock`.
class zevLock : public std::mutex {};

/// A lock with a cache line of its own, for records that are copied as raw bytes and so cannot hold one as a member.
zevLock* zev_lock_alloc();
void zev_lock_free(zevLock* lock);
void zev_lock(zevLock* lock);
void zev_unlock(zevLock* lock);

class zevSemaphore {
public:
    explicit zevSemaphore(int count = 0) : count_(count) {}
    void post();
    void wait();

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    int count_;
};

zevSemaphore* zev_semaphore_create(int count);
void zev_semaphore_post(zevSemaphore* semaphore);
void zev_semaphore_wait(zevSemaphore* semaphore);
void zev_semaphore_destroy(zevSemaphore* semaphore);

/// A meeting point that can be used again at once, also by another number of threads.
class zevBarrier {
public:
    /// Returns when `thread_count` threads, all passing the same count, have called it.
    void wait(int thread_count);

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    int arrived_ = 0;
    uint64_t generation_ = 0;
};

zevBarrier* zev_barrier_alloc();
void zev_barrier(zevBarrier* barrier, int thread_count);
void zev_barrier_free(zevBarrier* barrier);

/// Work for a `zevWorker_pool`. Its owner keeps it alive until `finish` has been called.
class zevTask {
public:
    virtual ~zevTask() = default;

    /// A result other than 0 means that the task is complete and counts towards its parent.
    virtual int run() { return 0; }

    /// The pool's last access to the task, which may destroy itself here.
    virtual void finish() {}

    zevTask* parent = nullptr;

    /// The children that must complete before the task runs. Set it before the task or any child is queued.
    int pending = 0;
};

/// A fixed number of threads that run queued tasks. Any thread, and any task, may add tasks.
class zevWorker_pool {
public:
    explicit zevWorker_pool(int thread_count);

    /// Waits for the running tasks; those still queued are not run.
    ~zevWorker_pool();
    zevWorker_pool(const zevWorker_pool&) = delete;
    zevWorker_pool& operator=(const zevWorker_pool&) = delete;

    int thread_count() const { return int(threads_.size()); }

    /// Returns how many tasks were queued before.
    int add(zevTask& task, bool front = false);

    /// Tasks queued behind this point start only when all before it have finished.
    void add_barrier();

    /// Returns when no task is queued or running. Must not be called by a task.
    void wait_until_idle();

private:
    void work();
    zevTask* take_ready_task();
    void pass_barriers();
    bool is_idle() const { return queue_.empty() && running_ == 0; }

    std::mutex mutex_;
    std::condition_variable work_available_;
    std::condition_variable became_idle_;
    std::deque<zevTask*> queue_; ///< Null stands for a barrier.
    int running_ = 0;
    bool stopping_ = false;
    std::vector<zevThread_id> threads_;
};

/// The same operations on the pool of a scene that has been set up.
int zev_add_thread_task(zevScene& scene, zevTask* task, bool front);
void zev_add_thread_barrier(zevScene& scene);
void zev_thread_barrier(zevScene& scene);
