// An outline of the hierarchy, for diagnostics.

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"

namespace {

// Limits the field width for `%*s`. A negative width would mean left alignment to printf, and deep
// nesting stops moving right: an indent of 60 prints as 55.
int margin(int indent)
{
    constexpr int widest = 55;
    return std::clamp(indent, 0, widest);
}

std::string describe(const zevGroup_item& item)
{
    // These names are C strings that may be null, from which a std::string must not be built. The
    // other names are strings already and are appended directly.
    const auto text = [](const char* name) { return std::string(name ? name : "-"); };
    switch (item.type) {
    case zevITEM_OBJECT:
        return "Object: " + text(item.object->name);
    case zevITEM_ANIMATION:
        return "Animation: " + item.animation->name + " (" + std::to_string(item.animation->flags) + ")";
    case zevITEM_INSTANCE:
        return "Instance: " + text(item.object->name);
    case zevITEM_ACCEL:
        return "Accel: " + text(item.object->name);
    case zevITEM_GROUP:
        return "Group " + item.group->name;
    case zevITEM_LIGHT:
        return "Light: " + item.light->name;
    case zevITEM_CAMERA:
        return "Camera: " + text(item.camera->name);
    case zevITEM_CAMERA_ANIMATION:
        return "Camera animation: " + item.animation->name;
    }
    return {};
}

} // namespace

void zevGroup_item::print_type(int indent) const
{
    zev_info("%*s%d,%s\n", margin(indent), "", id, describe(*this).c_str());
}

void zevGroup::print(int indent) const
{
    zev_walk_groups(
        *this,
        [&](const zevGroup& group) {
            // Raised on entry and lowered on exit, so a group's items stand two columns inside its
            // braces. Starting at 0, the header is at 0, the items at 2 and those of a subgroup at
            // 4. The count itself is not clamped, so the closing braces line up again.
            indent += 2;
            zev_info("%*s%sgroup \"%s\" {\n", margin(indent - 2), "", group.installed ? "" : "#define ",
                     group.name.empty() ? "-" : group.name.c_str());
            return true;
        },
        [&](const zevGroup&, const zevGroup_item& item) { item.print_type(indent); },
        [&](const zevGroup&) {
            indent -= 2;
            zev_info("%*s}\n", margin(indent), "");
        });
}
