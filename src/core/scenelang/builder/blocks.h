#pragma once

#include "core/scene/camera.h"
#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/modules/registries.h"
#include "core/scene/output.h"
#include "core/scenelang/builder/bound_parameters.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

// What the builder remembers of each open block. A block owns what it has made until its end hands that to the scene,
// so dropping a block leaks nothing.

namespace scenelang {

struct Destroy {
    /// Set for an object that has been built, and so has an identifier.
    zevIdentifiers* identifiers = nullptr;

    void operator()(zevObject* object) const
    {
        if (identifiers)
            identifiers->objects.forget(object->id, object);
        zev_object_destroy(object);
    }
    void operator()(zevAnimation* animation) const { zev_animation_destroy(animation); }
    void operator()(zevOutput_driver* driver) const { zev_output_driver_destroy(driver); }
};

template <class T>
using Owned = std::unique_ptr<T, Destroy>;

struct MotionKey {
    float time;
    zevMatrix matrix;
};

/// An object that files can name. The item is null when the name is that of the object's group.
struct NamedObject {
    zevObject* object = nullptr;
    zevGroup_item* item = nullptr;
};

/// A block that identifiers, flags, motion keys, materials and animations apply to.
struct Element {
    /// The block was refused or is ignored: what it holds is dropped.
    bool skipped = false;

    int id = -1;
    uint32_t flags = 0;
    std::vector<MotionKey> motion;
    std::vector<zevMaterial*> materials;
    std::vector<Owned<zevAnimation>> animations;
};

struct GroupBlock : Element {
    struct Attributes {
        const char* source_file;
        const char* model_set;
    };

    std::unique_ptr<zevGroup> group; ///< Null for the root.
    Attributes attributes{};
};

/// An element that can have geometry.
struct Shape : Element {
    bool placed = true;
    Owned<zevObject> geometry;
};

struct ObjectBlock : Shape {
    NamedObject modified;
    uint32_t object_flags = zevObject::DefaultFlags;
    zevBoolean hidden = false;
};

struct LightBlock : Shape {
    zevLight* light = nullptr;
    std::unique_ptr<zevLight> created;
};

/// An element whose parameters are fields of the scene.
struct Settings : Element {
    std::optional<BoundParameters> keys;
};

struct OptionsBlock : Settings {};

struct ImageBlock : Settings {
    bool output = false, default_graphics = false, default_picture = false;
};

struct CameraBlock : Settings {
    zevCamera* camera = nullptr;
    std::unique_ptr<zevCamera> created;

    // The keys that are not fields of the camera. Those that are zero have not been given.
    zevVector look_at{};
    float fov = 0;
    float half_angles[4] = {}; ///< Left, top, right, bottom.
    float clipping[2] = {};
    const char* projection = nullptr;
};

/// An instance of a registered class whose parameters are being filled. Empty when the class is unknown.
template <class T>
struct Construction {
    const zevRegistry_entry* entry = nullptr;
    Owned<T> unbuilt;
};

struct GeometryBlock : Construction<zevObject> {
    const char* defined_name = nullptr;
};

struct AccelBlock : Construction<zevObject> {};
struct AnimationBlock : Construction<zevAnimation> {};

struct OutputBlock : Construction<zevOutput_driver> {
    std::string file, elements;
};

struct LoadBlock {
    bool loaded = false;
};

struct MatrixBlock {};

struct MaterialBlock {
    zevMaterial* material = nullptr;
    bool placed = false;
    bool keeps_shaders = false;
};

struct ShaderBlock {
    zevShader* shader = nullptr;
    const char* attribute = nullptr;

    /// The shader stands in for an unknown one, whose parameters it cannot be expected to have.
    bool is_substitute = false;
};

struct ArrayBlock {
    zevParameter_array array;
};

struct Block {
    std::string name;
    zevMatrix outer_matrix;

    /// Where parameters go; null when the block takes none.
    zevParameters* parameters = nullptr;
    void* target = nullptr;

    std::variant<MatrixBlock, GroupBlock, ObjectBlock, LightBlock, OptionsBlock, ImageBlock, CameraBlock, GeometryBlock,
                 AccelBlock, AnimationBlock, OutputBlock, LoadBlock, MaterialBlock, ShaderBlock, ArrayBlock>
        state;

    zevArray<std::byte>& array_at(const zevParameters::Entry& entry) const
    {
        return *reinterpret_cast<zevArray<std::byte>*>(static_cast<std::byte*>(target) + entry.offset);
    }

    /// Null unless the state is a `State` or derives from it.
    template <class State>
    State* as()
    {
        return std::visit(
            []<class Held>(Held& held) -> State* {
                if constexpr (std::is_base_of_v<State, Held>)
                    return &held;
                else
                    return nullptr;
            },
            state);
    }
};

} // namespace scenelang
