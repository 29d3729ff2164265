#pragma once

#include "core/scene/platform/memory.h"
#include "core/scene/shading/parameters.h"

#include <vector>

namespace scenelang {

/// Offers variables as the parameters of a block. The block starts with their values, and they do not change until
/// `commit`.
class BoundParameters {
public:
    struct Binding {
        template <class T>
        Binding(const char* name, T& variable, zevType type = zev_type_of<T>)
            : name(name), type(type), variable(&variable), size(sizeof(T))
        {
        }

        /// The byte is the low one of a `zevBOOLEAN`.
        Binding(const char* name, bool& variable) : Binding(name, variable, zevBOOLEAN) { is_bool = true; }

        const char* name;
        zevType type;
        void* variable;
        size_t size;
        bool is_bool = false;
    };

    BoundParameters(const char* name, std::vector<Binding> bindings);

    zevParameters* definitions() { return &definitions_; }
    void* block() { return block_.data(); }
    void commit() const;

private:
    std::vector<Binding> bindings_;
    zevMemory_pool pool_{1024};
    zevParameters definitions_;
    std::vector<std::byte> block_;
};

} // namespace scenelang
