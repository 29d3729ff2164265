/*
 * Writes parameter values into whatever the innermost block describes, one at a time or as arrays.
 * Each block carries the definitions of its parameters and the target they are written to; an
 * array opens a block of its own that borrows both from its owner. Values that a substitute shader
 * has no place for are dropped and reported as accepted. Most of the remaining care goes into who
 * frees an array: objects free their own, while those of shaders are left to the scene.
 */
#include "core/scenelang/builder/scene_builder.h"

#include <algorithm>

using namespace scenelang;

// True only for a shader that stands in for a missing one and has no parameter of this name, so
// callers can pass over it in silence.
bool zevScene_builder::lacks_parameter_by_substitution(const char* name)
{
    const ShaderBlock* const block = top<ShaderBlock>();
    return block && block->is_substitute && !blocks_.back().parameters->find(name);
}

/// A shader that is still being described is no value: it could come to call itself.
bool zevScene_builder::is_open(const zevShader* shader)
{
    return shader && std::ranges::count(blocks_, static_cast<const void*>(shader), &Block::target) > 0;
}

void zevScene_builder::warn_about_parameter(const char* name)
{
    // Searched from the outermost block, so the warning names the object even if the parameter
    // belongs to a shader deep inside it.
    const auto object = std::ranges::find_if(blocks_, [](Block& block) { return block.as<ObjectBlock>() != nullptr; });
    if (object == blocks_.end())
        zev_warning("\"%s\" does not have a parameter \"%s\"\n", block_name(), name);
    else
        zev_warning("In object \"%s\": \"%s\" does not have a parameter \"%s\"\n", object->name.c_str(), block_name(),
                    name);
}

zevType zevScene_builder::parameter_type(const char* name)
{
    const zevParameters* const parameters = blocks_.back().parameters;
    return parameters && !lacks_parameter_by_substitution(name) ? parameters->type_of(name) : zevNO_TYPE;
}

bool zevScene_builder::set_parameter(const char* name, zevType type, const void* value)
{
    if (zev_is_array(type))
        return set_whole_array(name, type, *static_cast<const zevArray<std::byte>*>(value));

    const Block& block = blocks_.back();
    ShaderBlock* const shader = top<ShaderBlock>();
    // Nothing can take the value here, which is no fault of the caller. Inside an array, values
    // belong to `array_append`.
    if (!block.parameters || top<ArrayBlock>())
        return true;
    // A substitute may have a parameter of the same name but another type, such as a scalar where
    // a colour is given; that value is ignored too.
    if (shader && shader->is_substitute && parameter_type(name) != type)
        return true;

    if (type == zevSHADER && is_open(*static_cast<zevShader* const*>(value))) {
        zev_error("A shader is required for parameter \"%s\"\n", name);
        return false;
    }

    // `set` reads a value through its address, so a string is copied into the scene and the
    // address of the pointer is passed on. A null string stays null.
    const char* text = nullptr;
    if (type == zevSTRING) {
        text = value ? zev_string_dup(scene_, static_cast<const char*>(value)) : nullptr;
        value = &text;
    }
    const zevParameters::Result result = block.parameters->set(name, type, value, false, block.target);
    if (result == zevParameters::UnknownName)
        warn_about_parameter(name);

    // The definitions are shared with every other shader of the class, among them one that encloses this one.
    if (shader && block.parameters->attribute)
        shader->attribute = std::exchange(block.parameters->attribute, nullptr);
    // An unknown name is only warned about and still gives true.
    return result != zevParameters::Ignored;
}

/// Elements of the declared type are adopted as they are; others are converted one by one.
bool zevScene_builder::set_whole_array(const char* name, zevType type, const zevArray<std::byte>& array)
{
    const Block& block = blocks_.back();
    const zevType element = zev_element_type(type);
    const zevParameters::Entry* const entry = block.parameters ? block.parameters->find(name) : nullptr;
    if (entry && entry->type == type && element != zevSTRING) {
        // Has to exist before `set`, as it remembers the array to be replaced; it frees that one
        // on leaving the scope.
        const Array_slot slot(block, entry, top<ShaderBlock>() != nullptr);
        settle_array_owner(array.data);
        return block.parameters->set(name, type, &array, false, block.target) != zevParameters::Ignored;
    }

    // The elements are copied on this path, so the array that was passed in is freed at the end.
    const zevBlock<std::byte> elements(array.data);
    const bool accepted = begin_array(name);
    for (size_t i = 0; accepted && i < array.size(); ++i) {
        // `array_append` expects a string as the pointer itself, other values by address.
        const void* const value = array.data + i * zev_type_layout(element).size;
        array_append(element, element == zevSTRING ? *static_cast<const char* const*>(value) : value);
    }
    end_array();
    return accepted;
}

// Opens a block in every case, so `end_array` always has its counterpart. False means the
// parameter was wanted but could not be opened as an array; if nobody wanted it, the elements are
// dropped and the result is true.
bool zevScene_builder::begin_array(const char* name)
{
    const Block& owner = blocks_.back();
    const bool wanted = owner.parameters && !lacks_parameter_by_substitution(name);

    zevParameter_array array;
    const bool opened = wanted && owner.parameters->array_begin(name, array);
    if (wanted && !opened && owner.parameters->strict)
        warn_about_parameter(name);

    open<ArrayBlock>(name).array = array;
    // Without this the block has no definitions, and `array_append` then ignores its elements.
    if (opened)
        take_parameters(owner.parameters, owner.target);
    return opened || !wanted;
}

void zevScene_builder::array_append(zevType type, const void* value)
{
    Block& block = blocks_.back();
    if (type == zevSHADER && is_open(*static_cast<zevShader* const*>(value)))
        return zev_error("A shader is required for parameter \"%s\"\n", block_name());
    if (auto* const open = std::get_if<ArrayBlock>(&block.state); open && block.parameters)
        block.parameters->array_append(type, type == zevSTRING ? &value : value, open->array);
}

void zevScene_builder::end_array()
{
    ArrayBlock* const open = top<ArrayBlock>();
    if (!open)
        return;
    const Block& block = blocks_.back();
    // The array block is still on top, so the owner is the one below it.
    const bool in_shader = blocks_.size() >= 2 && std::prev(blocks_.end(), 2)->as<ShaderBlock>();
    // A negative entry means that the array was never opened, and there is no slot to watch.
    const Array_slot slot(block, open->array.entry >= 0 ? &block.parameters->entries[open->array.entry] : nullptr,
                          in_shader);
    void* const elements = block.parameters ? block.parameters->array_finish(block.target, open->array) : nullptr;
    // Closed before the owner is settled, because `settle_array_owner` looks for the shader on
    // top. `slot` refers to the target and not to the block, so it may outlive it.
    close();
    settle_array_owner(elements);
}

// Watches nothing for shaders, whose earlier arrays the scene frees already; freeing them here as
// well would do it twice.
zevScene_builder::Array_slot::Array_slot(const Block& block, const zevParameters::Entry* entry, bool scene_owned)
    : slot_(entry && block.target && !scene_owned ? &block.array_at(*entry) : nullptr),
      earlier_(slot_ ? slot_->data : nullptr)
{
}

zevScene_builder::Array_slot::~Array_slot()
{
    // An unchanged pointer means that nothing was replaced, and the array is still in use.
    if (earlier_ && slot_->data != earlier_)
        zev_free(earlier_);
}

/// Objects free their own arrays. A shader is never destructed, so the scene frees them for it.
void zevScene_builder::settle_array_owner(void* elements)
{
    if (top<ShaderBlock>())
        zev_memory_auto_free(scene_, elements);
}

// Without an open array there is no type to report.
zevType zevScene_builder::array_type()
{
    const ArrayBlock* const block = top<ArrayBlock>();
    return block ? zevParameters::array_type(block->array) : zevNO_TYPE;
}
