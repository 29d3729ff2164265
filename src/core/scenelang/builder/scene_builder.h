#pragma once

#include "core/scene/scene.h"
#include "core/scenelang/builder/blocks.h"
#include "core/scenelang/builder/unique_names.h"
#include "core/scenelang/matrix_keeper.h"

#include <deque>
#include <utility>

/// Builds the scene in memory. It reports what it cannot build and goes on. As the calls may come from a file or a
/// socket, any order of them is safe: an end that does not match the innermost open block closes nothing.
class zevScene_builder final : public scenelang::MatrixKeeper {
public:
    explicit zevScene_builder(zevScene& scene);
    ~zevScene_builder() override;

    zevGroup* finish() override;
    bool render() override;
    void reset(bool remove_imported) override;
    void abandon_open_blocks() override;
    void set_api_flags(uint32_t flags, int version) override;
    bool allows_commands() const override { return !in_mode(~zevAPI_READ_SCENE_FILE); }

    void motion(const zevMatrix& matrix, float time) override { element().motion.push_back({time, matrix}); }
    bool begin_matrix(const char* name) override;
    void end_matrix() override;

    bool begin_group(const char* name, bool placed) override;
    void end_group() override;
    bool begin_frame(int frame) override;
    void end_frame() override {}

    bool begin_options() override;
    void end_options() override;
    bool begin_image() override;
    void end_image() override;
    bool begin_output(const char* file, const char* driver, const char* elements) override;
    void end_output() override;
    bool begin_camera(const char* name) override;
    bool modify_camera(const char* name) override { return begin_camera(name); }
    void end_camera() override;

    bool begin_object(const char* name, bool placed) override;
    bool modify_object(const char* name) override;
    void end_object() override;
    uint32_t set_object_flags(uint32_t mask, bool on) override;
    zevObject_handle find_object(const char* name) override { return named_object(name).object; }
    bool instance(const char* name) override;
    zevObject* current_object() override { return current_object_; }

    bool begin_light(const char* name, bool placed) override;
    bool modify_light(const char* name) override;
    void end_light() override;
    void global_photons(int count) override { set_photons(&zevLight::set_global_photons, count); }
    void caustic_photons(int count) override { set_photons(&zevLight::set_caustic_photons, count); }
    void volume_photons(int count) override { set_photons(&zevLight::set_volume_photons, count); }

    bool define_geometry(const char* name, const char* type) override;
    bool begin_geometry(const char* type) override;
    void end_geometry() override;
    bool begin_accel(const char* type) override;
    void end_accel() override;
    bool begin_light_accel(const char* type) override;
    void end_light_accel() override;
    bool begin_animation(const char* type, const char* name) override;
    zevAnimation* end_animation() override;

    bool begin_material(const char* name, bool placed) override;
    bool modify_material(const char* name) override;
    void end_material() override;
    bool use_material(const char* name, bool placed) override;
    void set_shader(zevShader_type slot, zevShader_handle shader) override;

    bool begin_shader(const char* name, const char* type) override;
    bool edit_shader(zevShader_handle shader) override;
    void end_shader(bool keep) override;
    zevShader_handle current_shader() override { return current_shader_; }
    void push_shader() override { saved_shaders_.push_back(current_shader_); }
    void pop_shader() override;
    bool sub_shader(const char* name, zevShader_handle shader) override;

    bool begin_load(const char* module) override;
    void end_load() override;

    void id(uint32_t id) override { element().id = int(id); }
    void flags(uint32_t flags) override { element().flags = flags; }
    void attribute(const char* name, const char* value) override { parameter(name, value); }
    void progress(const char* text, float value) override { zev_progress_set(scene_, text, value); }
    void icon(std::span<const uint8_t> image) override;

    bool keeps_arrays() const override { return true; }
    zevType parameter_type(const char* name) override;
    bool begin_array(const char* name) override;
    void array_append(zevType type, const void* value) override;
    void end_array() override;
    zevType array_type() override;

private:
    using Block = scenelang::Block;
    using Element = scenelang::Element;
    using Entry = zevRegistry_entry;

    /// The set-up steps that a change calls for.
    enum Change : uint32_t {
        CameraChanged = zevINIT_VIEW,
        ObjectAdded = zevINIT_MARKER | zevINIT_ILLUMINATION | zevINIT_OBJECTS,
        ObjectModified = zevINIT_MARKER | zevINIT_ILLUMINATION | zevINIT_UPDATE_OBJECTS,
        LightChanged = zevINIT_MARKER | zevINIT_ILLUMINATION | zevINIT_LIGHTS,
    };

    // The stack of blocks, and the scene as a whole: scene_builder.cpp.
    template <class State>
    State& open(const char* name)
    {
        Block& block = blocks_.emplace_back();
        block.name = name ? name : "";
        block.outer_matrix = std::exchange(matrix_, {});
        return block.state.emplace<State>();
    }

    /// The state of the innermost open block, if that is a `State`.
    template <class State>
    State* top()
    {
        return std::get_if<State>(&blocks_.back().state);
    }

    /// The nearest `State` among the open blocks.
    template <class State>
    State* innermost()
    {
        for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block)
            if (State* state = block->as<State>())
                return state;
        return nullptr;
    }

    /// Lets the open block fill a new instance of a registered class.
    template <class T>
    bool construct(scenelang::Construction<T>& construction, const zevClass_registry& registry, const Entry* entry)
    {
        construction.unbuilt.reset(static_cast<T*>(registry.new_parameter_block(entry)));
        if (!construction.unbuilt)
            return false;
        construction.entry = entry;
        take_parameters(entry->parameters, construction.unbuilt.get());
        return true;
    }

    void take_parameters(zevParameters* parameters, void* target);
    void close();
    void close_open_groups();
    void remove_import();
    void forget_names();
    Element& element() { return *innermost<Element>(); }
    const char* block_name() const { return blocks_.back().name.c_str(); }
    bool in_mode(uint32_t flags) const { return (mode_ & flags) != 0; }

    // Groups and animations: groups.cpp.
    zevGroup& current_group();
    void conclude_update(zevGroup& group);
    void attach_group(std::unique_ptr<zevGroup> group, int id);
    void forget_group(zevGroup& group);
    zevGroup_item* make_animation_items(Element& holder, zevGroup_item_type type);

    // Objects, geometry and lights: objects.cpp.
    scenelang::NamedObject named_object(const char* name) const;
    const Entry* find_class(const char* type, bool animation) const;
    zevObject* build(scenelang::Construction<zevObject>& construction);
    scenelang::ObjectBlock& open_object(const char* name);
    bool complete_object(scenelang::ObjectBlock& block);
    void assign_id(zevObject& object, int id);
    zevGroup_item* add_object(const scenelang::ObjectBlock& block, zevObject* object);
    zevGroup_item* keep_item(const scenelang::NamedObject& modified, zevObject* object);
    void complete_light(scenelang::LightBlock& block);
    void set_photons(void (zevLight::*set)(int), int count);

    // Motion blur: motion.cpp.
    zevObject* wrap_in_motion(zevObject* object, std::vector<scenelang::MotionKey> keys, uint32_t flags);
    zevObject* accelerate(zevObject* object);

    // Options, image, camera, outputs and modules: settings.cpp.
    template <class State>
    State* open_settings(const char* what, uint32_t ignoring_mode);
    template <class State>
    State* commit_settings(const char* what, uint32_t ignoring_mode);
    void bind(scenelang::Settings& settings, std::vector<scenelang::BoundParameters::Binding> keys);
    void complete_camera(scenelang::CameraBlock& block);
    void add_camera(scenelang::CameraBlock& block);
    const Entry* find_output(const char* driver) const;

    // Materials and shaders: materials.cpp.
    zevMaterial* find_material(const char* name) const;
    zevMaterial* missing_material();
    zevMaterial* overriding_material();
    void collect_material(zevMaterial* material);
    scenelang::ShaderBlock& open_shader(const char* name, zevShader* shader);

    // Parameters and arrays: parameters.cpp.
    bool set_parameter(const char* name, zevType type, const void* value) override;
    bool set_whole_array(const char* name, zevType type, const zevArray<std::byte>& array);
    void settle_array_owner(void* elements);

    /// Objects free only the arrays that they hold in the end: one that a repeated parameter replaces is freed when
    /// this goes. A shader's arrays belong to the scene, which frees them all.
    class Array_slot {
    public:
        Array_slot(const Block& block, const zevParameters::Entry* entry, bool scene_owned);
        ~Array_slot();
        Array_slot(const Array_slot&) = delete;
        Array_slot& operator=(const Array_slot&) = delete;

    private:
        zevArray<std::byte>* const slot_;
        std::byte* const earlier_;
    };
    bool lacks_parameter_by_substitution(const char* name);
    bool is_open(const zevShader* shader);
    void warn_about_parameter(const char* name);

    zevScene& scene_;
    uint32_t mode_ = zevAPI_PROJECT_MATERIALS;
    uint32_t changes_ = zevINIT_ALL;

    /// The first one is the root group's, and is never closed.
    std::deque<Block> blocks_;
    zevMemory_pool pool_{1024};
    zevParameters group_parameters_, object_parameters_;

    zevString_map<scenelang::NamedObject> objects_;
    zevString_map<zevLight*> lights_;
    std::optional<scenelang::UniqueNames> top_level_names_;

    zevGroup* import_group_ = nullptr;
    int group_depth_ = 0;              ///< of the open groups below the root
    int refused_groups_ = 0;           ///< open groups beyond the deepest nesting, whose contents go to the deepest one
    bool import_group_is_new_ = false; ///< Not one that an update has matched.
    zevObject* current_object_ = nullptr;
    zevMaterial* default_material_ = nullptr;
    zevShader* current_shader_ = nullptr;
    std::vector<zevShader*> saved_shaders_;
};
