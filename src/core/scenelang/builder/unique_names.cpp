/*
 * Hands out names that no child group held at construction and that no earlier claim returned.
 */
#include "core/scenelang/builder/unique_names.h"

#include "core/scene/hierarchy/group.h"

namespace scenelang {

UniqueNames::UniqueNames(const zevGroup& parent)
{
    for (const zevGroup_item& item : parent.items())
        if (item.type == zevITEM_GROUP)
            taken_.insert(item.group->name);
}

std::string UniqueNames::claim(const std::string& name)
{
    const size_t mark = name.rfind('#');
    const std::string stem = mark == std::string::npos ? name + " #" : name.substr(0, mark + 1);
    std::string candidate = name;
    // The counter kept for each stem spares later claims from trying the same numbers again.
    while (!taken_.insert(candidate).second)
        candidate = stem + std::to_string(++last_number_[stem]);
    return candidate;
}

} // namespace scenelang
