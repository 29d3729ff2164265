/*
 * Converts numeric values by reading each component as a double and writing it in the target's
 * scalar type. A double holds every float and 32-bit integer exactly, so any loss comes from the
 * writing.
 */
#include "core/scene/shading/numeric_value.h"

#include <cstring>
#include <limits>

namespace {

/// The type of each component; `zevNO_TYPE` for a type that is not numeric.
zevType scalar_type(zevType type)
{
    switch (type) {
    case zevCOLOR:
    case zevCOLOR_RGBA:
    case zevFLOAT:
    case zevFLOAT2:
    case zevFLOAT4:
        return zevFLOAT;
    case zevREAL:
    case zevVECTOR:
    case zevMATRIX:
        return zevREAL;
    case zevINT:
    case zevINT2:
    case zevINT3:
    case zevINT4:
        return zevINT;
    case zevBOOLEAN:
        return zevBOOLEAN;
    default:
        return zevNO_TYPE;
    }
}

// The type must be numeric; otherwise the divisor would be the size of zevNO_TYPE.
int component_count(zevType type)
{
    return zev_type_layout(type).size / zev_type_layout(scalar_type(type)).size;
}

template <class T>
T load(const void* values, int index)
{
    T value;
    // Copying bytes puts no demand on the alignment of `values`.
    std::memcpy(&value, static_cast<const char*>(values) + index * sizeof(T), sizeof(T));
    return value;
}

template <class T>
void store(void* values, int index, T value)
{
    std::memcpy(static_cast<char*>(values) + index * sizeof(T), &value, sizeof(T));
}

int32_t truncated(double value)
{
    using Limits = std::numeric_limits<int32_t>;
    // Casting a NaN or an out-of-range double to an integer is undefined, hence the checks: 3.9
    // gives 3, -3.9 gives -3, 1e10 gives 2147483647.
    return std::isnan(value) ? 0 : int32_t(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double read_component(zevType scalar, const void* values, int index)
{
    switch (scalar) {
    case zevFLOAT:
        return load<float>(values, index);
    case zevREAL:
        return load<double>(values, index);
    default:
        return load<int32_t>(values, index);
    }
}

void write_component(zevType scalar, void* values, int index, double value)
{
    switch (scalar) {
    case zevFLOAT:
        return store(values, index, float(value));
    case zevREAL:
        return store(values, index, value);
    case zevBOOLEAN:
        // Compares instead of truncating, so 0.5 becomes 1 and not 0.
        return store(values, index, int32_t(value != 0));
    default:
        return store(values, index, truncated(value));
    }
}

} // namespace

bool zev_is_numeric(zevType type)
{
    return scalar_type(type) != zevNO_TYPE;
}

void zev_convert_numbers(zevType from, const void* source, zevType to, void* target)
{
    // Further components of the target keep their old content: zevFLOAT2 to zevINT4 writes two and
    // leaves two.
    const int count = std::min(component_count(from), component_count(to));
    for (int i = 0; i < count; ++i)
        write_component(scalar_type(to), target, i, read_component(scalar_type(from), source, i));
}
