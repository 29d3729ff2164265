/*
 * Lays out declared parameters as a table of names, types and byte offsets, and writes values by
 * name into blocks of that layout, converting between numeric types. init() has to come first, as
 * it sets the pool and the table that lookups and writes rely on. An array is gathered outside the
 * block: array_begin() opens a collector, array_append() adds one element per call, and
 * array_finish() hands the elements to the block, or array_abandon() drops them.
 */
#include "core/scene/shading/parameters.h"

#include "core/scene/platform/memory.h"
#include "core/scene/platform/messages.h"
#include "core/scene/shading/numeric_value.h"

#include <cstring>
#include <limits>
#include <utility>

/// The elements so far, in the block that the parameter will get.
struct zevParameter_array::Collector {
    zevBlock<char> elements;
    int32_t count = 0;
    int32_t capacity = 0;

    /// Room for one more element; null when there is no memory for it.
    char* next_element(size_t size)
    {
        // The capacity runs 16, 32, 64 and so on, doubled in 64 bits so that it cannot overflow
        // before it is capped. At the cap the count equals the capacity and the caller gets null.
        constexpr int64_t first_capacity = 16, largest = std::numeric_limits<int32_t>::max();
        if (count == capacity && !reserve(int32_t(std::clamp(2 * int64_t(capacity), first_capacity, largest)), size))
            return nullptr;
        return count < capacity ? elements.get() + count * size : nullptr;
    }

    bool reserve(int32_t new_capacity, size_t size)
    {
        void* block = elements ? zev_realloc(elements.get(), new_capacity * size) : zev_malloc(new_capacity * size);
        if (!block)
            return false;
        // zev_realloc() has already dealt with the old block, so its pointer is given up without
        // being freed. Had the call failed, the old block and capacity would still stand.
        static_cast<void>(elements.release());
        elements.reset(static_cast<char*>(block));
        capacity = new_capacity;
        return true;
    }
};

namespace {

constexpr std::string_view attribute_name = "attribute";

int round_up(int offset, int alignment)
{
    // 13 with an alignment of 8 gives 20 / 8 * 8 = 16, and 16 stays 16.
    return (offset + alignment - 1) / alignment * alignment;
}

// Decides only about the warning: other numeric pairs are converted too, but reported. Direction
// matters, so zevFLOAT to zevREAL is silent and zevREAL to zevFLOAT is not.
bool converts_silently(zevType given, zevType declared)
{
    constexpr std::pair<zevType, zevType> conversions[] = {
        {zevCOLOR, zevVECTOR}, {zevFLOAT, zevINT},   {zevREAL, zevINT},          {zevINT, zevFLOAT},
        {zevINT, zevREAL},     {zevFLOAT, zevREAL},  {zevCOLOR_RGBA, zevFLOAT4}, {zevINT, zevBOOLEAN},
        {zevBOOLEAN, zevINT},  {zevFLOAT2, zevINT2}, {zevCOLOR, zevINT3},        {zevCOLOR_RGBA, zevINT4},
        {zevFLOAT4, zevINT4},
    };
    return std::ranges::count(conversions, std::pair(given, declared)) != 0;
}

/// False, with `target` unchanged, when the value cannot stand for the declared type.
bool store_value(const char* name, zevType given, const void* value, zevType declared, void* target)
{
    if (given == declared) {
        // For strings and other pointer types this copies the pointer, not what it points to.
        std::memcpy(target, value, zev_type_layout(declared).size);
        return true;
    }

    if (given == zevSUB_SHADER)
        zev_error("Don't know how to handle subshaders here\n");
    else if (declared == zevSHADER)
        zev_error("A shader is required for parameter \"%s\"\n", name);
    else if (!converts_silently(given, declared))
        zev_warning("Type mismatch for parameter \"%s\"!\n", name);

    // This test, not the messages above, decides the outcome. It keeps numbers out of pointer
    // parameters and pointers out of numeric ones.
    if (!zev_is_numeric(given) || !zev_is_numeric(declared))
        return false;
    zev_convert_numbers(given, value, declared, target);
    return true;
}

bool can_be_collected(zevType element)
{
    return element >= zevCOLOR && element <= zevOBJECT && element != zevSUB_SHADER;
}

} // namespace

const char* zev_type_name(zevType type)
{
    struct Names {
        const char* single;
        const char* array;
    };
    // Indexed by the value of the element type, so the rows must follow the order of the
    // enumeration.
    static constexpr Names names[] = {
        {"unknown", "unknown"},      {"zevColor", "zevColor*"},     {"zevColor_rgba", "zevColor_rgba*"},
        {"zevFloat", "zevFloat*"},   {"zevReal", "zevReal*"},       {"zevVector", "zevVector*"},
        {"zevInt", "zevInt*"},       {"zevBoolean", "zevBoolean*"}, {"zevPointer", "zevPointer*"},
        {"zevMatrix", "zevMatrix*"}, {"zevString", "zevString*"},   {"zevShader", "zevShader*"},
        {"! Shader", "! Shader*"},   {"zevObject", "zevObject*"},
    };

    switch (type) {
    case zevCLASS_POINTER:
        return "zevClass_pointer";
    case zevALIGN:
        return "class alignment";
    case zevALIGN_END:
        return "class end alignment";
    default:
        break;
    }
    const zevType element = zev_element_type(type);
    const Names& found = names[element >= 0 && element <= zevOBJECT ? element : zevNO_TYPE];
    return zev_is_array(type) ? found.array : found.single;
}

void zevParameters::init(const char* class_name, int declared_size, const zevParameter* list, int base_offset,
                         zevMemory_pool& storage)
{
    // Has to precede layout(), which clears it when the list contains zevOPEN_LIST.
    strict = true;
    pool = &storage;
    name = storage.string_dup(class_name);
    size = layout(list, base_offset);

    // Both sides count from the start of the block: a base of 16 and a declared size of 24 allow
    // 40 bytes. A sum of 0 skips the check, and an excess is reported while the computed size
    // stays.
    const int available = declared_size + base_offset;
    if (available != 0 && size > available)
        zev_error("\"%s\": parameter definition size (%d) is larger than given size (%d)\n", name, size, available);
}

// Places parameters as a compiler places struct members. An int of 4 bytes, a double of 8 aligned
// to 8 and another int land at 0, 8 and 16; `extent` is then 20 and the result 24, padded to the
// largest alignment.
int zevParameters::layout(const zevParameter* list, int base_offset)
{
    size_t length = 0;
    while (list && list[length].type != zevNO_TYPE)
        ++length;
    // Sized for the whole list, though markers such as zevALIGN take no entry. If the pool has no
    // memory, the table stays empty and no parameter is known.
    Entry* const table = length ? static_cast<Entry*>(pool->alloc(length * sizeof(Entry))) : nullptr;

    size_t count = 0;
    int offset = base_offset;
    int largest_alignment = 1;
    const auto align = [&](int alignment) {
        offset = round_up(offset, alignment);
        largest_alignment = std::max(largest_alignment, alignment);
    };

    for (const zevParameter& parameter : std::span(list, table ? length : 0)) {
        const zevType_layout storage = zev_type_layout(parameter.type);
        if (parameter.type == zevOPEN_LIST) {
            strict = false;
        } else if (parameter.type == zevALIGN || parameter.type == zevALIGN_END) {
            align(8);
        } else if (storage.size == 0) {
            zev_warning("Unknown parameter type '%d'\n", zev_element_type(parameter.type));
        } else {
            align(storage.alignment);
            // The name is kept as a pointer, so the declaration's text must outlive this table.
            table[count++] = {parameter.name, parameter.type, offset, storage.size};
            offset += storage.size;
        }
    }

    entries = {table, count};
    extent = offset - base_offset;
    return round_up(offset, largest_alignment);
}

const zevParameters::Entry* zevParameters::find(std::string_view wanted) const
{
    const auto entry = std::ranges::find(entries, wanted, &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

zevType zevParameters::type_of(const char* wanted) const
{
    if (!wanted) {
        zev_warning("NULL parameter?\n");
        return zevNO_TYPE;
    }
    if (const Entry* entry = find(wanted))
        return entry->type;
    // Every object accepts this string even if it does not declare it; a declared parameter of
    // that name goes first.
    if (wanted == attribute_name)
        return zevSTRING;
    if (strict)
        zev_warning("Unknown parameter \"%s\"\n", wanted);
    return zevNO_TYPE;
}

zevType zevParameters::type_of(const zevParameters* parameters, const char* wanted)
{
    if (parameters)
        return parameters->type_of(wanted);
    zev_warning("Request for parameter in unknown object\n");
    return zevNO_TYPE;
}

zevParameters::Result zevParameters::set(const char* wanted, zevType given, const void* value, bool warn, void* block)
{
    if (const Entry* entry = find(wanted)) {
        void* const target = static_cast<char*>(block) + entry->offset;
        return store_value(wanted, given, value, entry->type, target) ? Written : Ignored;
    }
    if (wanted == attribute_name && given == zevSTRING) {
        // Kept in this object and not in `block`, as a pointer to the caller's characters.
        attribute = *static_cast<const char* const*>(value);
        return Written;
    }
    // An open list takes unknown names without a message.
    if (!strict)
        return Ignored;
    if (warn)
        zev_warning("Unknown parameter \"%s\"\n", wanted);
    return UnknownName;
}

bool zevParameters::array_begin(const char* wanted, zevParameter_array& array) const
{
    // Frees nothing, so a collection still open in `array` must be finished or abandoned first.
    array = {};
    if (!wanted)
        return false;

    const Entry* entry = find(wanted);
    if (!entry) {
        if (strict)
            zev_warning("Unknown array parameter \"%s\"\n", wanted);
        return false;
    }
    if (!zev_is_array(entry->type)) {
        zev_warning("Parameter \"%s\" is not of type array\n", wanted);
        return false;
    }
    array = {new zevParameter_array::Collector, int(entry - entries.data()), zev_element_type(entry->type)};
    return true;
}

void zevParameters::array_append(zevType given, const void* value, zevParameter_array& array) const
{
    if (array.entry < 0)
        return;
    const char* const array_name = entries[array.entry].name;
    if (!can_be_collected(array.element_type)) {
        zev_warning("Unknown array parameter \"%s\"?\n", array_name);
        return;
    }

    const char* text = nullptr;
    if (given == zevSTRING && array.element_type == zevSTRING) {
        const char* original = *static_cast<const char* const*>(value);
        // The characters go into the pool because the caller's may not last as long as the array.
        // A null string stays null.
        text = original ? pool->string_dup(original) : nullptr;
        value = &text;
    }

    const size_t element_size = zev_type_layout(array.element_type).size;
    char* const element = array.collector->next_element(element_size);
    if (!element)
        return;
    if (given != array.element_type)
        std::memset(element, 0, element_size);
    // A refused value leaves the count alone, so the next element reuses the slot.
    if (store_value(array_name, given, value, array.element_type, element))
        ++array.collector->count;
}

void* zevParameters::array_finish(void* block, zevParameter_array& array) const
{
    // Resets the caller's handle first, so that every way out leaves it empty, with the collector
    // freed by the line below.
    const zevParameter_array finished = std::exchange(array, {});
    const std::unique_ptr<zevParameter_array::Collector> collector(finished.collector);
    if (finished.entry < 0 || !collector) {
        zev_warning("Ignoring empty array declaration\n");
        return nullptr;
    }
    if (!can_be_collected(finished.element_type)) {
        zev_warning("Unknown array type??\n");
        return nullptr;
    }

    zevArray<char> stored;
    if (collector->count > 0) {
        // Trims the spare capacity. The result can be ignored, since a failure leaves the larger
        // block in place.
        collector->reserve(collector->count, zev_type_layout(finished.element_type).size);
        // From here on the collector no longer owns the elements; the array in the block does.
        // With nothing collected, an empty array is written instead.
        stored = {collector->elements.release(), collector->count};
    }
    std::memcpy(static_cast<char*>(block) + entries[finished.entry].offset, &stored, sizeof stored);
    return stored.data;
}

void zevParameters::array_abandon(zevParameter_array& array)
{
    // Does nothing for a handle that is already empty, for instance after array_finish().
    delete std::exchange(array, {}).collector;
}

// The index counts table entries, not lines of the declaration: alignment and open-list markers
// are left out. On false the outputs stay unchanged.
bool zev_parameter_data(const zevParameters* parameters, int index, const char*& name, zevType& type, int& offset,
                        int& size)
{
    if (!parameters || index < 0 || index >= std::ssize(parameters->entries))
        return false;
    const zevParameters::Entry& entry = parameters->entries[index];
    name = entry.name;
    type = entry.type;
    offset = entry.offset;
    size = entry.size;
    return true;
}
