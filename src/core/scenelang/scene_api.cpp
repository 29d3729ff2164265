#include "core/scenelang/scene_api.h"

#include "core/scene/platform/memory.h"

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
