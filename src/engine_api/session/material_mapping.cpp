/*
 * Keeps a flat list of replacements by cancelling, extending or appending each new step, and
 * answers lookups with a linear search.
 */
#include "engine_api/session/material_mapping.h"

#include <algorithm>
#include <utility>

void zevRT_material_mapping::set(const std::string& source, const std::string& destination)
{
    const Entry step{source, destination};
    if (std::exchange(last_, step) == step || std::ranges::find(entries_, step) != entries_.end())
        return;

    // After A to B, setting B to A erases the entry, while setting B to C turns it into A to C.
    // Erasing swaps in the last entry, so order is not kept.
    if (const auto reverse = std::ranges::find(entries_, Entry{destination, source}); reverse != entries_.end()) {
        std::swap(*reverse, entries_.back());
        entries_.pop_back();
    } else if (const auto earlier = std::ranges::find(entries_, source, &Entry::destination);
               earlier != entries_.end()) {
        earlier->destination = destination;
    } else {
        entries_.push_back(step);
    }
}

const std::string* zevRT_material_mapping::lookup(const std::string& source) const
{
    const auto entry = std::ranges::find(entries_, source, &Entry::source);
    return entry == entries_.end() ? nullptr : &entry->destination;
}
