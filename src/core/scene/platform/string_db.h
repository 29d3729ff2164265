#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Lets a container with `std::string` keys be searched with any kind of text, without making a string.
struct zevString_hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class Value>
using zevString_map = std::unordered_map<std::string, Value, zevString_hash, std::equal_to<>>;

/// A table from names, which it copies, to objects, which it does not own. A name that is added again shadows its
/// earlier value until it is deleted. There is no lock: any number of threads may read while none writes.
template <class T = const void>
class zevString_db {
public:
    void add(std::string_view name, T* value) { entries_[std::string(name)].push_back(value); }

    /// The newest value of the name, or null.
    T* find(std::string_view name) const
    {
        const auto entry = entries_.find(name);
        return entry == entries_.end() ? nullptr : entry->second.back();
    }

    /// Replaces the newest value; false when the name is absent.
    bool modify(std::string_view name, T* value)
    {
        const auto entry = entries_.find(name);
        if (entry == entries_.end())
            return false;
        entry->second.back() = value;
        return true;
    }

    /// Removes the newest value, which uncovers the one before it.
    void del(std::string_view name)
    {
        const auto entry = entries_.find(name);
        if (entry == entries_.end())
            return;
        entry->second.pop_back();
        if (entry->second.empty())
            entries_.erase(entry);
    }

    void clear() { entries_.clear(); }

    /// Calls `visit(name, value)` with the newest value of every name, in no particular order.
    template <class Visitor>
    void for_each(Visitor visit) const
    {
        for (const auto& [name, values] : entries_)
            visit(name, values.back());
    }

private:
    zevString_map<std::vector<T*>> entries_;
};
