#pragma once

#include "core/scene/math/color.h"
#include "core/scene/math/matrix.h"
#include "core/scene/platform/flags.h"
#include "core/scene/shading/parameters.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Parameter sets are detached copies of what can be edited in a shader or an animation. An editor changes them freely:
// the scene sees nothing until a set is applied, and applying takes a copy.

class zevAnimation;
struct zevMaterial;
struct zevRay;
class zevScene;
struct zevShader;
struct zevRT_shader_params;

/// Shared, so that an editor can hold a branch of a material's tree and move it elsewhere.
using zevRT_shader_params_ptr = std::shared_ptr<zevRT_shader_params>;

/// One parameter with its value.
struct zevShader_edit_parm {
    /// What the help text says about the parameter.
    enum Flag : uint32_t {
        Texture = 1,
        ColorTexture = 2,
        SpecularTexture = 4,
    };

    std::string name;
    zevType type{};
    uint32_t flags = 0;

    /// By `type`: colour, colour with alpha, float, int, boolean, matrix, string. The value of a shader parameter is
    /// `sub_set`, that of a shader array `sub_sets`.
    std::variant<std::monostate, zevColor, zevColor_rgba, float, int, bool, zevMatrix, std::string> value;

    /// The shader that a shader parameter names, or the texture that drives any other parameter; may be null.
    zevRT_shader_params_ptr sub_set;
    std::vector<zevRT_shader_params_ptr> sub_sets;

    std::string help;

    /// Where the parameter lies in its owner.
    int offset = 0;
    int size = 0;
    int index = 0;

    ZEV_FLAG_ACCESS

    template <class T>
    bool is() const
    {
        return std::holds_alternative<T>(value);
    }

    /// The value, which must be of that type.
    template <class T>
    T& as()
    {
        return std::get<T>(value);
    }
    template <class T>
    const T& as() const
    {
        return std::get<T>(value);
    }

    /// The colour of either kind of colour parameter; null for other types.
    zevColor* color();
};

/// The parameters of one shader or animation, in the order of their definition.
struct zevRT_parameter_list {
    std::vector<zevShader_edit_parm> entries;

    /// Null when there is none.
    zevShader_edit_parm* find(std::string_view name);
    zevShader_edit_parm* find_flagged(zevShader_edit_parm::Flag flag);

    /// The value of the parameter of that name and type; null when there is none.
    template <class T>
    T* value_of(std::string_view name)
    {
        zevShader_edit_parm* entry = find(name);
        return entry ? std::get_if<T>(&entry->value) : nullptr;
    }
};

/// A shader of a material, with the tree of shaders below it.
struct zevRT_shader_params : zevRT_parameter_list {
    enum Flag : uint32_t {
        /// On the root of a tree: the shader also filters shadow rays.
        ShadowShader = 1,
        HasColorTexture = 2,
        HasSpecularTexture = 4,
        NotLight = 8,
    };

    /// Both belong to the scene.
    zevMaterial* material = nullptr;
    zevShader* shader = nullptr;

    /// The name of the shader's class, such as "zev_plastic".
    std::string definition;
    std::string attributes;
    uint32_t flags = 0;

    /// The part that the material was opened from, for the editor's own use.
    int object_id = -1;

    ZEV_FLAG_ACCESS

    static zevRT_shader_params_ptr build(zevMaterial* material, zevShader& shader);

    /// A copy of the whole tree. It refers to the same shaders of the scene.
    zevRT_shader_params_ptr clone() const;

    /// Writes the tree into its shaders and makes the root the material's surface. No ray may be under way.
    /// Returns whether a light shader came or went.
    bool apply(zevScene& scene) const;

    void dump(int indent = 2) const;
};

/// The parameters of an animation.
struct zevRT_object_params : zevRT_parameter_list {
    /// Belongs to the scene.
    zevAnimation* object = nullptr;

    static std::unique_ptr<zevRT_object_params> build(zevAnimation& object);
    std::unique_ptr<zevRT_object_params> clone() const;

    /// No ray may be under way.
    void apply(zevScene& scene) const;
    void dump(int indent = 2) const;
};

/// Whether the shader, which may be null, makes its material a light.
bool zevRT_is_light_shader(const zevShader* shader);
