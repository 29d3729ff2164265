/*
 * Copies variables into a parameter block laid out by the definitions made from them, and writes
 * the block back on request.
 */
#include "core/scenelang/builder/bound_parameters.h"

#include <cstring>

namespace scenelang {

BoundParameters::BoundParameters(const char* name, std::vector<Binding> bindings) : bindings_(std::move(bindings))
{
    std::vector<zevParameter> list;
    for (const Binding& binding : bindings_)
        list.push_back({binding.type, binding.name});
    // The empty entry marks the end of the list, which is passed without its length.
    list.emplace_back();
    definitions_.init(name, 0, list.data(), 0, pool_);

    // The block starts zeroed, so copying the one byte of a `bool` leaves the rest of its
    // `zevBoolean` zero.
    block_.resize(definitions_.size);
    for (size_t i = 0; i < bindings_.size(); ++i)
        std::memcpy(&block_[definitions_.entries[i].offset], bindings_[i].variable, bindings_[i].size);
}

void BoundParameters::commit() const
{
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& binding = bindings_[i];
        const void* value = &block_[definitions_.entries[i].offset];
        if (binding.is_bool)
            *static_cast<bool*>(binding.variable) = *static_cast<const zevBoolean*>(value);
        else
            std::memcpy(binding.variable, value, binding.size);
    }
}

} // namespace scenelang
