#pragma once

// All that a module needs to offer a class to the core:
//
//     class Tint final : public zevShader_base {
//     public:
//         ZEV_PARAMETERS(Tint,
//                        (zevColor, color, "color", zevColor(0.5f), "Colour of the surface -color-"),
//                        (float, gain, "gain", 1, "Factor for the colour -spin,0,2,0.01-"))
//
//         void shade(void* result, zevRay&) const override { zev_result(result) = color * gain; }
//     };
//
//     ZEV_MODULE_ENTRY(scene) { zev_install_shader<Tint>(*scene, "tint"); }
//
// A class may also have
//  - `static constexpr zevType return_type` and `static constexpr uint16_t installer_flags` (added to the defaults);
//  - `bool build(zevScene&)`, which runs once the parameters are filled and may refuse them;
//  - a constructor that takes its `const zevInstaller&`.

#include "core/scene/installer.h"
#include "core/scene/scene.h"
#include "core/scene/shading/shader.h"

#include <array>
#include <cstddef>

/// The function that the core calls once for each scene that loads the module.
#define ZEV_MODULE_ENTRY(scene) extern "C" void zev_initialize(zevScene* scene)

/// Declares public members that are parameters, each as (type, member, name, default, help text).
/// A default that holds commas needs parentheses, as in `zevColor(1, 0, 0)`.
#define ZEV_PARAMETERS(Class, ...)                                                                                     \
    ZEV_EACH_(ZEV_MEMBER_, Class, __VA_ARGS__)                                                                         \
    static constexpr auto declared_parameters()                                                                        \
    {                                                                                                                  \
        return std::array{ZEV_EACH_(ZEV_ENTRY_, Class, __VA_ARGS__)};                                                  \
    }

/// Declares parameters that follow those of `Base`, whose last members must be its parameters.
#define ZEV_MORE_PARAMETERS(Class, Base, ...)                                                                          \
    ZEV_EACH_(ZEV_MEMBER_, Class, __VA_ARGS__)                                                                         \
    static constexpr auto declared_parameters()                                                                        \
    {                                                                                                                  \
        return zev_detail::join(Base::declared_parameters(), std::array{ZEV_EACH_(ZEV_ENTRY_, Class, __VA_ARGS__)});   \
    }

// clang-format off
#define ZEV_MEMBER_(Class, type, member, name, value, help) type member = value;
#define ZEV_ENTRY_(Class, type, member, name, value, help) \
    zev_detail::Declaration{{zev_type_of<type>, name, help}, int(offsetof(Class, member))},

// Applies a macro to each of up to 64 parenthesised rows.
#define ZEV_EACH_(macro, Class, ...) ZEV_SCAN64_(ZEV_STEP_(macro, Class, __VA_ARGS__))
#define ZEV_STEP_(macro, Class, row, ...) \
    ZEV_CALL_(macro, Class, ZEV_OPEN_ row) __VA_OPT__(ZEV_AGAIN_ ZEV_PARENTHESES_(macro, Class, __VA_ARGS__))
#define ZEV_CALL_(macro, ...) macro(__VA_ARGS__)
#define ZEV_OPEN_(...) __VA_ARGS__
#define ZEV_AGAIN_() ZEV_STEP_
#define ZEV_PARENTHESES_ ()
#define ZEV_SCAN64_(...) ZEV_SCAN16_(ZEV_SCAN16_(ZEV_SCAN16_(ZEV_SCAN16_(__VA_ARGS__))))
#define ZEV_SCAN16_(...) ZEV_SCAN4_(ZEV_SCAN4_(ZEV_SCAN4_(ZEV_SCAN4_(__VA_ARGS__))))
#define ZEV_SCAN4_(...) ZEV_SCAN1_(ZEV_SCAN1_(ZEV_SCAN1_(ZEV_SCAN1_(__VA_ARGS__))))
#define ZEV_SCAN1_(...) __VA_ARGS__
// clang-format on

namespace zev_detail {

struct Declaration {
    zevParameter parameter;
    int offset = 0;
};

template <size_t M, size_t N>
constexpr auto join(const std::array<Declaration, M>& first, const std::array<Declaration, N>& second)
{
    std::array<Declaration, M + N> all;
    std::ranges::copy(second, std::ranges::copy(first, all.begin()).out);
    return all;
}

template <class T>
constexpr auto declarations_of()
{
    if constexpr (requires { T::declared_parameters(); })
        return T::declared_parameters();
    else
        return std::array<Declaration, 0>{};
}

/// Whether the core, laying the list out by its types, arrives at the offsets that the compiler chose.
constexpr bool agrees_with_core_layout(std::span<const Declaration> declarations)
{
    int offset = declarations.empty() ? 0 : declarations.front().offset;
    for (const Declaration& declaration : declarations) {
        const auto [size, alignment] = zev_type_layout(declaration.parameter.type);
        offset = (offset + alignment - 1) / alignment * alignment;
        if (size == 0 || offset != declaration.offset)
            return false;
        offset += size;
    }
    return true;
}

} // namespace zev_detail

/// The installer of a class that declares its parameters with `ZEV_PARAMETERS`.
/// The class's first base must be the one by which the core knows it.
template <class T>
class zevClass_installer final : public zevInstaller {
    static constexpr bool is_shader = std::is_base_of_v<zevShader_base, T>;
    static constexpr auto declarations = zev_detail::declarations_of<T>();
    static constexpr auto list = [] {
        std::array<zevParameter, declarations.size() + 1> parameters;
        std::ranges::transform(declarations, parameters.begin(), &zev_detail::Declaration::parameter);
        return parameters;
    }();

    static_assert(zev_detail::agrees_with_core_layout(declarations), "parameters must be adjacent and of known types");
    static_assert(alignof(T) <= 8, "the core aligns its blocks to 8 bytes");
    static_assert(!is_shader || std::is_trivially_destructible_v<T>, "shaders are copied bytewise, never destructed");

public:
    int parameter_block_size() const override { return sizeof(T); }
    const zevParameter* parameter_info() const override { return list.data(); }

    int parameter_offset() const override
    {
        return (is_shader ? sizeof(zevShader) : 0) + (declarations.empty() ? sizeof(T) : declarations.front().offset);
    }

    void* init_parameter_block(zevScene*, void* block) const override
    {
        if constexpr (std::is_constructible_v<T, const zevInstaller&>)
            return ::new (block) T(*this);
        else
            return ::new (block) T();
    }

    void* build([[maybe_unused]] zevScene* scene, void* block) const override
    {
        if constexpr (requires(T object) { object.build(*scene); })
            return static_cast<T*>(block)->build(*scene) ? block : nullptr;
        else
            return block;
    }

    zevType return_type() const override
    {
        if constexpr (requires { T::return_type; })
            return T::return_type;
        else
            return zevCOLOR;
    }

    uint16_t flags() const override
    {
        if constexpr (requires { T::installer_flags; })
            return DefaultFlags | T::installer_flags;
        else
            return DefaultFlags;
    }
};

template <class T>
void zev_install_shader(zevScene& scene, const char* name)
{
    zev_register_shader(scene, name, scene.make_owned<zevClass_installer<T>>());
}

template <class T>
void zev_install_geometry(zevScene& scene, const char* name)
{
    zev_register_geometry(scene, name, scene.make_owned<zevClass_installer<T>>());
}

template <class T>
void zev_install_animation(zevScene& scene, const char* name)
{
    zev_register_animation(scene, name, scene.make_owned<zevClass_installer<T>>());
}

template <class T>
void zev_install_output(zevScene& scene, const char* name)
{
    zev_register_output(scene, name, scene.make_owned<zevClass_installer<T>>());
}
