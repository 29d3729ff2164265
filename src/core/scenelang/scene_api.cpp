/*
 * Holds the parts of the interface that are shared by its implementations: formatting a comment,
 * passing a whole array on as a parameter, and giving a scene's root its accelerator by way of a
 * builder. The first two end in private virtual calls, so the implementation decides what becomes
 * of the text or the elements.
 */
#include "core/scenelang/scene_api.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/memory.h"
#include "core/scene/scene.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

void zevScene_api::comment(const char* format, ...)
{
    char text[4096];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // `length` is what the full text would have needed, so a text beyond 4095 characters still
    // passes, cut short; an empty or failed one is dropped.
    if (length > 0)
        write_comment(text);
}

bool zevScene_api::lend(const char* name, zevType element, std::span<const std::byte> bytes, size_t count)
{
    auto* elements = const_cast<std::byte*>(bytes.data());
    if (keeps_arrays() && !bytes.empty()) {
        elements = static_cast<std::byte*>(zev_malloc(bytes.size()));
        if (!elements)
            return false;
        std::memcpy(elements, bytes.data(), bytes.size());
    }
    const zevArray<std::byte> array{bytes.empty() ? nullptr : elements, int32_t(count)};
    return parameter(name, zev_array_of(element), &array);
}

bool zev_accelerate_root(zevScene& scene, zevScene_api& builder, uint32_t flags_after)
{
    zevGroup& root = *scene.root;
    if ((root.accel && root.accel->name && root.accel->name == std::string_view(zevROOT_ACCELERATOR)) ||
        root.is_empty())
        return false;

    builder.set_api_flags(zevAPI_DETACHED);
    const bool known = builder.begin_accel(zevROOT_ACCELERATOR);
    builder.end_accel();
    // After a refusal `current_object` could still name something built earlier, hence the test of
    // `known`.
    zevObject* accelerator = known ? builder.current_object() : nullptr;
    builder.set_api_flags(flags_after);
    if (!accelerator)
        return false;
    root.set_accel(accelerator);
    return true;
}
