#pragma once

#include "core/scene/platform/string_db.h"

#include <unordered_set>

class zevGroup;

namespace scenelang {

/// Keeps the names of a group's child groups apart, in constant time for each. It is valid only as long as all new
/// children go through it.
class UniqueNames {
public:
    explicit UniqueNames(const zevGroup& parent);

    /// The name itself when it is free; otherwise "Part #1" for "Part" and for "Part #7", with the first free number.
    std::string claim(const std::string& name);

private:
    std::unordered_set<std::string> taken_;
    zevString_map<int> last_number_;
};

} // namespace scenelang
