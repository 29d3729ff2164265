/*
 * Registers itself as the receiver of the core's messages and keeps their texts and kinds in one
 * list, in order of arrival. Recording and reading take the same mutex, so a test may read while
 * other threads still report.
 */
#include "support/message_recorder.h"

#include "core/scene/platform/system.h"

#include <algorithm>

MessageRecorder::MessageRecorder()
{
    zev_aux_init();
    zev_register_messages_class(this);
}

MessageRecorder::~MessageRecorder()
{
    // Unregistered first, so that nothing reported during the shutdown reaches an object that is
    // being destroyed.
    zev_register_messages_class(nullptr);
    zev_aux_exit();
}

std::vector<std::string> MessageRecorder::texts(Kind kind) const
{
    return select({kind});
}

std::vector<std::string> MessageRecorder::problems() const
{
    return select({Kind::Warning, Kind::Error, Kind::Critical, Kind::Fatal});
}

bool MessageRecorder::saw(std::string_view text) const
{
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(messages_, [&](const auto& message) { return message.second.find(text) != text.npos; });
}

void MessageRecorder::clear()
{
    const std::scoped_lock lock(mutex_);
    messages_.clear();
}

void MessageRecorder::record(Kind kind, const char* text)
{
    const std::scoped_lock lock(mutex_);
    messages_.emplace_back(kind, text);
}

// Takes the mutex itself, which is not recursive, so callers must not hold it.
std::vector<std::string> MessageRecorder::select(std::initializer_list<Kind> kinds) const
{
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> selected;
    for (const auto& [kind, text] : messages_)
        if (std::ranges::count(kinds, kind))
            selected.push_back(text);
    return selected;
}
