/*
 * Wraps POSIX threads, and builds a semaphore and a barrier from a mutex and a condition variable
 * each. `zev_thread_start` hands the function and its argument to the new thread in a heap record,
 * which `run_thread` takes over. The free functions for locks, semaphores and barriers forward to
 * objects that the caller owns and must give back to the matching free or destroy function.
 */
#include "core/scene/platform/threads.h"

#include "core/scene/platform/messages.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

constexpr int smallest_stack_size = 100000;
// In bytes: 5 << 20 is 5242880. Atomic, because `zev_set_stacksize` may change it while another
// thread is starting one.
constinit std::atomic<int> default_stack_size = 5 << 20;

struct Start_record {
    int (*function)(void*);
    void* argument;
};

void* run_thread(void* record)
{
    // Copies the record and frees it before the function runs, so that a cancellation inside the
    // function cannot leak it.
    const Start_record start = *std::unique_ptr<Start_record>(static_cast<Start_record*>(record));
    pthread_setcanceltype(PTHREAD_CANCEL_ASYNCHRONOUS, nullptr);
    // The result is dropped: a join learns only that the thread has ended.
    start.function(start.argument);
    return nullptr;
}

// The alignment also rounds the size up to a multiple of 64 bytes, so two of these locks never
// share such a block.
struct alignas(64) Isolated_lock : zevLock {};

} // namespace

int zev_thread_start(int (*function)(void*), void* argument, zevThread_id* id, int stack_size)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, size_t(stack_size > 0 ? stack_size : default_stack_size.load()));
    if (!id)
        pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);

    auto* const record = new Start_record{function, argument};
    // `pthread_create` must have a place for the id, even when the caller wants none.
    zevThread_id unwanted_id;
    const int error = pthread_create(id ? id : &unwanted_id, &attributes, run_thread, record);
    pthread_attr_destroy(&attributes);
    // After a successful start the record belongs to the new thread, which may have freed it
    // already.
    if (error != 0)
        delete record;
    return error;
}

void zev_set_stacksize(int size)
{
    if (size < smallest_stack_size)
        zev_warning("Requested stacksize (%d) is below the limit (%d) (ignoring)\n", size, smallest_stack_size);
    else
        default_stack_size = size;
}

bool zev_thread_join(zevThread_id id)
{
    const bool joined = id != 0 && pthread_join(id, nullptr) == 0;
    if (!joined)
        zev_warning("Failed waiting on thread (thread id %d)\n", int(id));
    return joined;
}

bool zev_thread_join(zevThread_id id, int)
{
    zev_thread_kill(id);
    return zev_thread_join(id);
}

void zev_thread_kill(zevThread_id id)
{
    if (id == 0 || pthread_cancel(id) != 0)
        zev_warning("Failed killing thread (id %d)\n", int(id));
}

void zev_thread_detach(zevThread_id id)
{
    if (id == 0 || pthread_detach(id) != 0)
        zev_warning("Failed detaching thread (thread id %d)\n", int(id));
}

void zev_sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

zevLock* zev_lock_alloc()
{
    return new Isolated_lock;
}

void zev_lock_free(zevLock* lock)
{
    // `zevLock` has no virtual destructor, so the lock must be deleted as the type that
    // `zev_lock_alloc` created.
    delete static_cast<Isolated_lock*>(lock);
}

void zev_lock(zevLock* lock)
{
    lock->lock();
}

void zev_unlock(zevLock* lock)
{
    lock->unlock();
}

void zevSemaphore::post()
{
    const std::scoped_lock guard(mutex_);
    ++count_;
    posted_.notify_one();
}

void zevSemaphore::wait()
{
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [&] { return count_ > 0; });
    --count_;
}

zevSemaphore* zev_semaphore_create(int count)
{
    return new zevSemaphore(count);
}

void zev_semaphore_post(zevSemaphore* semaphore)
{
    semaphore->post();
}

void zev_semaphore_wait(zevSemaphore* semaphore)
{
    semaphore->wait();
}

void zev_semaphore_destroy(zevSemaphore* semaphore)
{
    delete semaphore;
}

void zevBarrier::wait(int thread_count)
{
    std::unique_lock lock(mutex_);
    if (++arrived_ < thread_count) {
        // Waits for a new generation and not for a value of `arrived_`, which is reset at once and
        // may already be counting the next round when this thread wakes.
        opened_.wait(lock, [&, entered = generation_] { return generation_ != entered; });
        return;
    }
    arrived_ = 0;
    ++generation_;
    opened_.notify_all();
}

zevBarrier* zev_barrier_alloc()
{
    return new zevBarrier;
}

void zev_barrier(zevBarrier* barrier, int thread_count)
{
    barrier->wait(thread_count);
}

void zev_barrier_free(zevBarrier* barrier)
{
    delete barrier;
}
