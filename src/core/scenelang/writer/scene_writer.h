/*
 * Turns scene calls into scene-language text. Pairs of begin and end calls bracket blocks, and a
 * parameter lands in the innermost open block, so calls have to arrive properly nested. All text
 * passes through out_, which sends it to the stream or into the text of an anonymous shader. A
 * shader handle is the address of such a text, so the shader is written where a parameter uses it.
 * The block stack and the mode decide how a parameter is laid out.
 */
#pragma once

#include "core/scene/hierarchy/object.h"
#include "core/scene/platform/files.h"
#include "core/scenelang/binary_block.h"
#include "core/scenelang/matrix_keeper.h"
#include "core/scenelang/writer/text_output.h"

#include <deque>
#include <initializer_list>
#include <vector>

/// Writes every call as scene-language text, so that parsing a file into it copies the file.
class zevScene_writer final : public scenelang::MatrixKeeper {
public:
    zevScene_writer(FILE* stream, bool binary_arrays);
    zevScene_writer(const char* path, bool binary_arrays);
    zevScene_writer(zevSafe_file& file, bool binary_arrays);
    ~zevScene_writer() override;

    zevGroup* finish() override;
    bool render() override;
    void reset(bool) override {}
    void set_api_flags(uint32_t flags, int version) override;
    bool good() const override { return out_.good(); }

    void transform(const zevMatrix& matrix, bool set) override;
    void scale(const zevVector& factors) override;
    void rotate(const zevVector& degrees) override;
    void translate(const zevVector& offset) override;
    void motion(const zevMatrix& matrix, float time) override;
    bool begin_matrix(const char* name) override;
    void end_matrix() override;

    bool begin_group(const char* name, bool placed) override;
    void end_group() override { close(); }
    bool begin_frame(int frame) override;
    void end_frame() override { close(); }

    bool begin_options() override;
    void end_options() override { close_settings(Mode::Options, "options"); }
    bool begin_image() override;
    void end_image() override { close_settings(Mode::Image, "image"); }
    bool begin_output(const char* file, const char* driver, const char* elements) override;
    void end_output() override { close(); }
    bool begin_camera(const char* name) override { return open_camera(name, false); }
    bool modify_camera(const char* name) override { return open_camera(name, true); }
    void end_camera() override { close_settings(Mode::Camera, "camera"); }

    bool begin_object(const char* name, bool placed) override;
    bool modify_object(const char* name) override;
    void end_object() override;
    uint32_t set_object_flags(uint32_t mask, bool on) override;
    // The name itself serves as the handle. No object is looked up, so an unknown name goes
    // unnoticed here; write_value later writes a zevOBJECT value as that name.
    zevObject_handle find_object(const char* name) override { return name; }
    bool instance(const char* name) override { return statement("instance", {name}); }

    bool begin_light(const char* name, bool placed) override;
    bool modify_light(const char* name) override { return open("#modify light", {name}); }
    void end_light() override { close(); }
    void global_photons(int count) override { statement("global photons", count); }
    void caustic_photons(int count) override { statement("caustic photons", count); }
    void volume_photons(int count) override { statement("volume photons", count); }

    bool define_geometry(const char* name, const char* type) override;
    bool begin_geometry(const char* type) override;
    void end_geometry() override;
    bool begin_accel(const char* type) override { return open("\naccel", {type}); }
    void end_accel() override { close(); }
    bool begin_light_accel(const char* type) override;
    void end_light_accel() override { leave(); }
    bool begin_animation(const char* type, const char* name) override { return open("animation", {type, name}); }
    zevAnimation* end_animation() override;

    bool begin_material(const char* name, bool placed) override;
    bool modify_material(const char* name) override { return open("#modify material", {name}); }
    void end_material() override { close(); }
    bool use_material(const char* name, bool) override { return statement("material", {name}); }
    void set_shader(zevShader_type slot, zevShader_handle shader) override;

    bool begin_shader(const char* name, const char* type) override;
    void end_shader(bool keep) override;
    // The handle is the address of a ShaderText, not of a real shader, and must not be used as
    // one. write_value casts it back when it arrives as a parameter; set_parameter drops a null
    // one.
    zevShader_handle current_shader() override { return reinterpret_cast<zevShader_handle>(current_shader_); }
    // Pushes even when no shader is current; the entry is then null.
    void push_shader() override { saved_shaders_.push_back(current_shader_); }
    void pop_shader() override;
    bool sub_shader(const char* name, zevShader_handle shader) override;

    bool begin_load(const char* module) override { return open("load", {module}); }
    void end_load() override { close(); }

    void id(uint32_t id) override { statement("id", id); }
    void flags(uint32_t flags) override;
    void attribute(const char* name, const char* value) override { statement("attribute", {name, value}); }
    void progress(const char* text, float value) override;
    void icon(std::span<const uint8_t> image) override { binary_data("icon", image); }
    void binary_data(const char* name, std::span<const uint8_t> data) override;

    // Gives the same answer for each name, since no declarations are consulted. The type passed to
    // set_parameter decides how a value is written.
    zevType parameter_type(const char*) override { return zevSTRING; }
    bool begin_array(const char* name) override;
    // Acts on the array opened last and does nothing when none is open.
    void array_append(zevType type, const void* value) override;
    void end_array() override;
    zevType array_type() override { return zevSTRING; }

private:
    using ShaderText = scenelang::ShaderText;
    using Names = std::initializer_list<const char*>;

    /// The blocks that cannot stand inside one another.
    enum class Mode { None, Options, Camera, Image, Object };

    /// Parameters are either keywords, one to a line, or a list of quoted names.
    enum class Style { Lines, List };

    /// An open block, and what to go back to at its end.
    struct Block {
        // set_parameter reads the style of the innermost block; with no block open it writes list
        // entries.
        Style style;
        int outer_indentation;
        // Null when the surrounding text goes to the stream.
        ShaderText* outer_capture;
    };

    /// An array whose elements arrive one by one. In binary mode numbers wait until its end.
    struct Array {
        // Counts elements already written as text. It stays 0 while elements wait, and once it is
        // above 0 no later element waits, so text and binary never mix in one array.
        size_t written = 0;
        // Set by the first waiting element, and changed to zevFLOAT once an element of another
        // type joins.
        zevType waiting_type = zevNO_TYPE;
        // Raw 32-bit words, ready to become a block. An element of several numbers takes several
        // words in a row.
        std::vector<uint32_t> waiting;

        // The type must fit a block; array_append checks that before calling.
        void wait(zevType type, const void* value);
    };

    // Statements and blocks: scene_writer.cpp.
    void write_comment(std::string_view text) override { out_.indented(text); }
    void write_head(std::string_view keywords, Names names);
    bool statement(std::string_view keywords, Names names);
    void statement(std::string_view keywords, int64_t number);
    void statement(std::string_view keywords, zevType type, const void* value);
    bool open(std::string_view keywords, Names names, Style style = Style::List);
    void enter(Style style);
    void leave();
    void close();
    bool open_settings(Mode mode, const char* what, std::string_view keywords, Names names = {});
    void close_settings(Mode mode, const char* what);
    bool open_camera(const char* name, bool modify);

    // Parameters and arrays: values.cpp.
    bool set_parameter(const char* name, zevType type, const void* value) override;
    // What value points at depends on the type: the characters themselves for zevSTRING, a pointer
    // to them for zevOBJECT, a ShaderText pointer for zevSHADER, the array header for an array
    // type, and the plain data otherwise.
    void write_value(zevType type, const void* value);
    // The byte type only hides the real one: array.size() counts elements of the given type, not
    // bytes.
    void write_whole_array(zevType element, const zevArray<const std::byte>& array);
    void write_element(Array& array, zevType type, const void* value);
    void write_block(scenelang::BlockKind kind, std::span<const std::byte> words);
    // Used for whole arrays; arrays built element by element are written unscrambled.
    scenelang::Scrambling scrambling() const;

    scenelang::TextOutput out_;
    uint32_t api_flags_;
    // In camera mode set_parameter also treats some names specially when it writes keyword lines.
    Mode mode_ = Mode::None;
    uint32_t object_flags_ = zevObject::DefaultFlags;
    bool defining_geometry_ = false;
    std::string matrix_name_;
    std::vector<Block> blocks_;
    // A stack, so that an array may be opened inside another; appending and ending work on the
    // last one.
    std::vector<Array> arrays_;

    // A deque keeps its elements in place while it grows at its ends. In a vector they would move,
    // and the shader handles given out as addresses would dangle.
    std::deque<ShaderText> shader_texts_;
    ShaderText* current_shader_ = nullptr;
    std::vector<ShaderText*> saved_shaders_;
    ShaderText discarded_;
};
