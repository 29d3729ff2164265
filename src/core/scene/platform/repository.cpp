/*
 * Lends out named slots: `open` returns one with its lock held, under which its pointer is read or
 * set until `close`.
 */
#include "core/scene/platform/repository.h"

zevRepository* zevRepositories::open(std::string_view name)
{
    std::unique_lock list(lock_);
    zevRepository& slot = slots_[std::string(name)];
    // Released before the wait, or one slot held open would block the opening of all others.
    list.unlock();
    slot.lock.lock();
    return &slot;
}

void* zev_repository_get_pointer(zevRepository* slot)
{
    return slot->pointer;
}

void zev_repository_set_pointer(zevRepository* slot, void* pointer)
{
    slot->pointer = pointer;
}

void zev_repository_close(zevRepository* slot)
{
    slot->lock.unlock();
}
