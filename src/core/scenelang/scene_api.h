#pragma once

#include "core/scene/math/color.h"
#include "core/scene/math/matrix.h"
#include "core/scene/platform/messages.h"
#include "core/scene/shading/parameters.h"
#include "core/scene/shading/shader.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The bits of `zevScene_api::set_api_flags`. Each implementation ignores those of the others.
enum zevScene_api_flag : uint32_t {
    // The writer.
    zevAPI_BINARY_ARRAYS = 0x2,
    zevAPI_SCRAMBLE_A = 0x4,
    zevAPI_WRITE_VERSION = 0x8,
    zevAPI_SCRAMBLE_B = 0x10,

    // The builder.
    zevAPI_SKIP_MODULES = 0x20, ///< Only "zevrtopt.so" is loaded.
    zevAPI_SKIP_CAMERAS = 0x40,
    zevAPI_SKIP_IMAGE = 0x200,
    zevAPI_SKIP_OPTIONS = 0x400,
    zevAPI_EXTRA_MATERIALS = 0x800,     ///< Materials go to the library's extra list, not into the scene.
    zevAPI_KEEP_MATERIALS = 0x1000,     ///< A material that exists already keeps its shaders.
    zevAPI_PROJECT_MATERIALS = 0x2000,  ///< Materials are marked as belonging to the project. The mode at the start.
    zevAPI_NEW_IMPORT = 0x4000,         ///< The next group that is opened becomes the import group.
    zevAPI_KEEP_ACTIVE_CAMERA = 0x8000, ///< Cameras that are read do not become the active one.
    zevAPI_UNIQUE_NAMES = 0x10000,      ///< A top-level group whose name is taken gets a number.
    zevAPI_DETACHED = 0x20000,          ///< What is built is not added to the current group.
    zevAPI_UPDATE = 0x40000,            ///< Groups and objects are matched with those of the existing hierarchy.
    zevAPI_UPDATE_MERGES = 0x80000,     ///< An update merges the new objects that share a material.
    zevAPI_KEEP_IDS = 0x100000,         ///< Object identifiers are taken without a check for collisions.

    zevAPI_WRITE_SCENE_FILE = zevAPI_BINARY_ARRAYS | zevAPI_WRITE_VERSION | zevAPI_SCRAMBLE_B,
    zevAPI_READ_SCENE_FILE = zevAPI_PROJECT_MATERIALS | zevAPI_UNIQUE_NAMES,
    zevAPI_READ_MATERIAL_FILE = zevAPI_SKIP_MODULES | zevAPI_SKIP_CAMERAS | zevAPI_SKIP_IMAGE | zevAPI_SKIP_OPTIONS |
                                zevAPI_EXTRA_MATERIALS | zevAPI_NEW_IMPORT,
};

static_assert(zevAPI_WRITE_SCENE_FILE == 26 && zevAPI_READ_SCENE_FILE == 0x12000 &&
              zevAPI_READ_MATERIAL_FILE == 0x4e60);

/// Means something only to the implementation that handed it out. The builder's handles are the shaders themselves.
using zevShader_handle = zevShader*;

/// The builder's handles are `zevObject` pointers; for the writer and the link a handle is the object's name.
using zevObject_handle = const void*;

class zevAnimation;
class zevGroup;
class zevObject;

/// Receives a scene element by element, with one operation for each construct of the scene language. The builder
/// makes the scene in memory, the writer writes it as text, and the link sends it to another process.
///
/// Every `begin_...` is followed by its `end_...`, also when it was refused. Transforms, identifiers, flags, materials
/// and geometry apply to the innermost open element. Texts need only live for the call. One thread at a time.
class zevScene_api {
public:
    virtual ~zevScene_api() = default;

    /// The input is complete. The builder installs the hierarchy and returns the import group; the writer flushes.
    virtual zevGroup* finish() = 0;

    /// Renders what has been built so far; false ends a parse.
    virtual bool render() = 0;

    /// Starts afresh, or only removes what the last import added.
    virtual void reset(bool remove_imported) = 0;

    /// The input broke off, so the ends of the open blocks will not come. The builder drops all but the groups.
    virtual void abandon_open_blocks() {}

    /// `flags` holds `zevScene_api_flag` bits; `version` is that of the version statement, -1 for the current one.
    virtual void set_api_flags(uint32_t flags, int version = -1) = 0;

    /// False once something could not be delivered, as when the disk is full. Ask after `finish`.
    virtual bool good() const { return true; }

    /// False while input is read that has no business running commands: material files and imports.
    virtual bool allows_commands() const { return true; }

    /// A null host is the local one; `tries` counts the attempts after the first.
    virtual bool connect(const char* /*host*/, int /*port*/, int /*tries*/) { return false; }
    virtual bool disconnect() { return false; }
    virtual bool link_version(int* /*major*/, int* /*minor*/, int* /*patch*/) { return false; }

    /// With `set` the matrix replaces the element's transform; otherwise it acts after it, as the other three do.
    virtual void transform(const zevMatrix& matrix, bool set) = 0;
    virtual void scale(const zevVector& factors) = 0;
    virtual void rotate(const zevVector& degrees) = 0;
    virtual void translate(const zevVector& offset) = 0;
    virtual void motion(const zevMatrix& matrix, float time) = 0;

    virtual bool begin_matrix(const char* name) = 0;
    virtual void end_matrix() = 0;
    virtual const zevMatrix* find_matrix(const char* name) = 0;

    /// An element that is not `placed` is a definition, which shows only through its instances.
    virtual bool begin_group(const char* name, bool placed) = 0;
    virtual void end_group() = 0;
    virtual bool begin_frame(int frame) = 0;
    virtual void end_frame() = 0;

    virtual bool begin_options() = 0;
    virtual void end_options() = 0;
    virtual bool begin_image() = 0;
    virtual void end_image() = 0;
    virtual bool begin_output(const char* file, const char* driver, const char* elements) = 0;
    virtual void end_output() = 0;

    /// A null name stands for the unnamed camera.
    virtual bool begin_camera(const char* name) = 0;
    virtual bool modify_camera(const char* name) = 0;
    virtual void end_camera() = 0;

    virtual bool begin_object(const char* name, bool placed) = 0;

    /// A refused `modify_object` or `modify_material` opens nothing, so the caller can go on with the `begin_...`.
    virtual bool modify_object(const char* name) = 0;
    virtual void end_object() = 0;

    /// Sets or clears flags of the open object and returns its flag word.
    virtual uint32_t set_object_flags(uint32_t mask, bool on) = 0;
    virtual zevObject_handle find_object(const char* name) = 0;
    virtual bool instance(const char* name) = 0;

    /// The geometry or acceleration structure that was built last; only the builder has one.
    virtual zevObject* current_object() { return nullptr; }

    virtual bool begin_light(const char* name, bool placed) = 0;
    virtual bool modify_light(const char* name) = 0;
    virtual void end_light() = 0;
    virtual void global_photons(int count) = 0;
    virtual void caustic_photons(int count) = 0;
    virtual void volume_photons(int count) = 0;

    virtual bool define_geometry(const char* name, const char* type) = 0;
    virtual bool begin_geometry(const char* type) = 0;
    virtual void end_geometry() = 0;
    virtual bool begin_accel(const char* type) = 0;
    virtual void end_accel() = 0;
    virtual bool begin_light_accel(const char* type) = 0;
    virtual void end_light_accel() = 0;

    virtual bool begin_animation(const char* type, const char* name) = 0;

    /// The builder returns the animation.
    virtual zevAnimation* end_animation() = 0;

    /// A material that is `placed` is also given to the open element.
    virtual bool begin_material(const char* name, bool placed) = 0;
    virtual bool modify_material(const char* name) = 0;
    virtual void end_material() = 0;
    virtual bool use_material(const char* name, bool placed) = 0;
    virtual void set_shader(zevShader_type slot, zevShader_handle shader) = 0;

    /// A null name makes an anonymous shader, to be used as a value. A shader inside another one's parameters stands
    /// between `push_shader` and `pop_shader`, and its handle is taken before the latter.
    virtual bool begin_shader(const char* name, const char* type) = 0;
    virtual bool edit_shader(zevShader_handle /*shader*/) { return false; }
    virtual void end_shader(bool keep) = 0;

    /// The open shader, or the one that was closed last.
    virtual zevShader_handle current_shader() = 0;
    virtual void push_shader() = 0;
    virtual void pop_shader() = 0;
    virtual bool sub_shader(const char* name, zevShader_handle shader) = 0;

    virtual bool begin_load(const char* module) = 0;
    virtual void end_load() = 0;

    virtual void id(uint32_t id) = 0;
    virtual void flags(uint32_t flags) = 0;
    virtual void attribute(const char* name, const char* value) = 0;
    virtual void progress(const char* text, float value) = 0;
    virtual void icon(std::span<const uint8_t> image) = 0;
    virtual void binary_data(const char* /*name*/, std::span<const uint8_t> /*data*/) {}

    /// Free text, with its own comment signs and line ends. Only the writer uses it.
    void comment(const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// `value` points to the value as a parameter block holds it, except that for a string it is the text itself. For
    /// a type with `zevARRAY` it points to a `zevArray`; see `keeps_arrays`.
    bool parameter(const char* name, zevType type, const void* value) { return set_parameter(name, type, value); }

    bool parameter(const char* name, int value) { return parameter(name, zevINT, &value); }
    bool parameter(const char* name, float value) { return parameter(name, zevFLOAT, &value); }
    bool parameter(const char* name, double value) { return parameter(name, zevREAL, &value); }
    bool parameter(const char* name, const zevColor& value) { return parameter(name, zevCOLOR, &value); }
    bool parameter(const char* name, const zevColor_rgba& value) { return parameter(name, zevCOLOR_RGBA, &value); }
    bool parameter(const char* name, const zevVector& value) { return parameter(name, zevVECTOR, &value); }
    bool parameter(const char* name, const zevMatrix& value) { return parameter(name, zevMATRIX, &value); }
    bool parameter(const char* name, const char* text) { return parameter(name, zevSTRING, text); }
    bool parameter(const char* name, const std::string& text) { return parameter(name, text.c_str()); }
    bool parameter(const char* name, zevShader_handle shader) { return parameter(name, zevSHADER, &shader); }
    bool parameter(const char* name, std::same_as<bool> auto value)
    {
        const int32_t word = value;
        return parameter(name, zevBOOLEAN, &word);
    }

    /// Whole arrays, which stay the caller's.
    bool parameter(const char* name, std::span<const int32_t> values) { return lend(name, zevINT, values); }
    bool parameter(const char* name, std::span<const float> values) { return lend(name, zevFLOAT, values); }
    bool parameter(const char* name, std::span<const zevColor> values) { return lend(name, zevCOLOR, values); }
    bool parameter(const char* name, std::span<const zevVectorf> values) { return lend(name, zevCOLOR, values); }
    bool parameter(const char* name, std::span<const zevVector> values) { return lend(name, zevVECTOR, values); }
    bool parameter(const char* name, std::span<const zevMatrix> values) { return lend(name, zevMATRIX, values); }

    /// Whether the elements of a whole array, given with its type, are taken over. They must then come from
    /// `zev_malloc`; otherwise they stay the caller's.
    virtual bool keeps_arrays() const { return false; }

    /// The declared type of a parameter of the open block; `zevSTRING` where types are not known.
    virtual zevType parameter_type(const char* name) = 0;

    /// An array given element by element; `value` is as for `parameter`.
    virtual bool begin_array(const char* name) = 0;
    virtual void array_append(zevType type, const void* value) = 0;
    virtual void end_array() = 0;
    virtual zevType array_type() = 0;

private:
    virtual bool set_parameter(const char* name, zevType type, const void* value) = 0;
    virtual void write_comment(std::string_view /*text*/) {}

    template <class T>
    bool lend(const char* name, zevType element, std::span<const T> values)
    {
        return lend(name, element, std::as_bytes(values), values.size());
    }
    bool lend(const char* name, zevType element, std::span<const std::byte> bytes, size_t count);
};

struct zevScene;

/// The type and the name of the accelerator that holds all geometry of a scene that is rendered.
inline constexpr const char* zevROOT_ACCELERATOR = "auto2";

/// Gives the root group the accelerator that holds all geometry of the scene, unless the root is empty or has it
/// already, so that a ray meets a few parts however many the scene holds. `builder` builds into `scene` and is left
/// with the api flags `flags_after`. True when the accelerator was added: the hierarchy must then be installed again.
/// Called on the thread that builds, while no ray is under way.
bool zev_accelerate_root(zevScene& scene, zevScene_api& builder, uint32_t flags_after);
