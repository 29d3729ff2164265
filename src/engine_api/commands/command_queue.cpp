/*
 * Keeps the commands that wait for the executor in two lists under one mutex, one for edits and
 * one for module work. The executor empties both at once and can hand back what it could not
 * finish yet.
 */
#include "engine_api/commands/command_queue.h"

#include <algorithm>
#include <utility>

void zevRT_command_queue::push(zevRT_command command)
{
    {
        const std::scoped_lock lock(mutex_);
        edits_.push_back(std::move(command));
        has_news_ = true;
    }
    // The mutex is already free here, so a woken thread can take the commands at once.
    signal_.notify();
}

void zevRT_command_queue::push_from_module(zevRT_command command)
{
    const std::scoped_lock lock(mutex_);
    from_modules_.push_back(std::move(command));
}

bool zevRT_command_queue::has_edits() const
{
    const std::scoped_lock lock(mutex_);
    return !edits_.empty();
}

bool zevRT_command_queue::is_empty() const
{
    const std::scoped_lock lock(mutex_);
    return edits_.empty() && from_modules_.empty();
}

std::vector<zevRT_command> zevRT_command_queue::take_all()
{
    const std::scoped_lock lock(mutex_);
    std::vector<zevRT_command> commands = std::exchange(edits_, {});
    std::ranges::move(from_modules_, std::back_inserter(commands));
    from_modules_.clear();
    has_news_ = false;
    return commands;
}

void zevRT_command_queue::put_back(std::vector<zevRT_command> commands)
{
    const std::scoped_lock lock(mutex_);
    // With A put back while B waits, the edits become A, B. The news flag stays as it was.
    std::ranges::move(edits_, std::back_inserter(commands));
    edits_ = std::move(commands);
}
