#pragma once

#include "core/scene/math/color.h"
#include "core/scene/math/matrix.h"

#include <cstdint>
#include <span>
#include <string_view>

class zevMemory_pool;
class zevObject;
struct zevShader;

/// The type of a parameter. The numbers are sent over the socket link.
enum zevType : int32_t {
    zevNO_TYPE = 0,
    zevCOLOR = 1,
    zevCOLOR_RGBA = 2,
    zevFLOAT = 3,
    zevREAL = 4,
    zevVECTOR = 5,
    zevINT = 6,
    zevBOOLEAN = 7,
    zevPOINTER = 8,
    zevMATRIX = 9,
    zevSTRING = 10,
    zevSHADER = 11,
    zevSUB_SHADER = 12, ///< a shader whose result feeds the parameter; it has no storage
    zevOBJECT = 13,
    zevFLOAT2 = 14,
    zevFLOAT4 = 15,
    zevINT2 = 16,
    zevINT3 = 17,
    zevINT4 = 18,
    zevCLASS_POINTER = 19,
    zevOPEN_LIST = 0x1000, ///< a list with this entry accepts unknown names silently
    zevALIGN = 0x2000,
    zevALIGN_END = 0x4000,
    zevARRAY = 0x8000,
};

constexpr zevType zev_array_of(zevType element)
{
    return zevType(element | zevARRAY);
}

constexpr bool zev_is_array(zevType type)
{
    return type & zevARRAY;
}

constexpr zevType zev_element_type(zevType type)
{
    return zevType(type & ~zevARRAY);
}

const char* zev_type_name(zevType type);

struct zevType_layout {
    int size;
    int alignment;
};

/// Size 0 for a type without storage.
constexpr zevType_layout zev_type_layout(zevType type)
{
    if (zev_is_array(type))
        return {16, 8};
    constexpr zevType_layout layouts[] = {{0, 1}, {12, 4}, {16, 4},  {4, 4},  {8, 8},  {24, 8}, {4, 4},
                                          {4, 4}, {8, 8},  {128, 8}, {8, 8},  {8, 8},  {0, 1},  {8, 8},
                                          {8, 4}, {16, 4}, {8, 4},   {12, 4}, {16, 4}, {16, 8}};
    return type >= 0 && type <= zevCLASS_POINTER ? layouts[type] : layouts[zevNO_TYPE];
}

/// The storage of a `zevBOOLEAN`.
struct zevBoolean {
    int32_t value;

    zevBoolean() = default;
    constexpr zevBoolean(bool on) : value(on) {}
    constexpr operator bool() const { return value != 0; }
};

/// The storage of an array parameter. The elements are a `zev_malloc` block, which the owner of the parameter block
/// may adopt; the handle itself frees nothing.
template <class T>
struct zevArray {
    T* data = nullptr;
    int32_t count = 0;

    T* begin() const { return data; }
    T* end() const { return data + count; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](size_t index) const { return data[index]; }
};

/// The parameter type that is stored as the C++ type `T`.
template <class T>
inline constexpr zevType zev_type_of = zevNO_TYPE;

// clang-format off
template <> inline constexpr zevType zev_type_of<zevColor> = zevCOLOR;
template <> inline constexpr zevType zev_type_of<zevVectorf> = zevCOLOR;
template <> inline constexpr zevType zev_type_of<zevColor_rgba> = zevCOLOR_RGBA;
template <> inline constexpr zevType zev_type_of<float> = zevFLOAT;
template <> inline constexpr zevType zev_type_of<double> = zevREAL;
template <> inline constexpr zevType zev_type_of<zevVector> = zevVECTOR;
template <> inline constexpr zevType zev_type_of<int32_t> = zevINT;
template <> inline constexpr zevType zev_type_of<zevBoolean> = zevBOOLEAN;
template <> inline constexpr zevType zev_type_of<void*> = zevPOINTER;
template <> inline constexpr zevType zev_type_of<zevMatrix> = zevMATRIX;
template <> inline constexpr zevType zev_type_of<const char*> = zevSTRING;
template <> inline constexpr zevType zev_type_of<zevShader*> = zevSHADER;
template <> inline constexpr zevType zev_type_of<zevObject*> = zevOBJECT;
template <> inline constexpr zevType zev_type_of<zevVector2f> = zevFLOAT2;
template <class T> inline constexpr zevType zev_type_of<zevArray<T>> = zev_array_of(zev_type_of<T>);
// clang-format on

/// One entry of a parameter list; an entry of type `zevNO_TYPE` ends the list.
struct zevParameter {
    zevType type = zevNO_TYPE;
    const char* name = nullptr;
    const char* help = nullptr;
};

/// The state of an array parameter while its elements arrive.
struct zevParameter_array {
    struct Collector;

    Collector* collector = nullptr;
    int entry = -1;
    zevType element_type = zevNO_TYPE;
};

/// A parameter list laid out in a flat block. It lives in a pool and, apart from `attribute`, never changes.
struct zevParameters {
    struct Entry {
        const char* name;
        zevType type;
        int offset; ///< from the start of the block
        int size;
    };

    /// What `set` answers.
    enum Result { UnknownName = -1, Ignored = 0, Written = 1 };

    const char* name = nullptr;
    std::span<Entry> entries;
    const char* attribute = nullptr; ///< the last value given for the pseudo-parameter "attribute"
    zevMemory_pool* pool = nullptr;
    int size = 0;
    int extent = 0;
    bool strict = true;

    void init(const char* name, int declared_size, const zevParameter* list, int base_offset, zevMemory_pool& pool);

    const Entry* find(std::string_view name) const;
    zevType type_of(const char* name) const;
    static zevType type_of(const zevParameters* parameters, const char* name);

    /// `value` is the address of the value; for a string, of its pointer, which is stored without a copy.
    /// Numbers of another type are converted; any other mismatch gets a message and is `Ignored`.
    Result set(const char* name, zevType given, const void* value, bool warn, void* block);

    bool array_begin(const char* name, zevParameter_array& array) const;
    void array_append(zevType given, const void* value, zevParameter_array& array) const;

    /// Returns the `zev_malloc` block that it stored, if any.
    void* array_finish(void* block, zevParameter_array& array) const;

    /// Closes an array that will not be finished.
    static void array_abandon(zevParameter_array& array);
    static zevType array_type(const zevParameter_array& array) { return array.element_type; }

private:
    int layout(const zevParameter* list, int base_offset);
};

bool zev_parameter_data(const zevParameters* parameters, int index, const char*& name, zevType& type, int& offset,
                        int& size);
