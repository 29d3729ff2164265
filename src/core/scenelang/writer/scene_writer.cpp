/*
 * Turns the calls of the scene interface into indented scene text. Opening a block saves the
 * indentation and the capture target on a stack and closing it restores them, so blocks have to be
 * closed in the reverse of the order in which they were opened. Anonymous shaders are captured as
 * separate texts, whose addresses serve as shader handles until a material slot or a parameter
 * writes them out. Options, image and camera blocks share one mode with objects, which keeps them
 * from being opened inside one another.
 */
#include "core/scenelang/writer/scene_writer.h"

#include "core/scenelang/scene_language.h"

namespace {

constexpr int indentation_step = 2;
constexpr int written_version = 4;
constexpr std::string_view opening = " {\n";

// `end_object` writes a line when its flag differs from `DefaultFlags`, whichever way it differs,
// so each text must name the state that is not the default.
constexpr std::pair<uint32_t, const char*> object_flag_lines[] = {
    {zevObject::CausticsStore, "caustics store off\n"},
    {zevObject::CausticsTrace, "caustics trace off\n"},
    {zevObject::AmbientStore, "ambient store off\n"},
    {zevObject::AmbientTrace, "ambient trace off\n"},
    {zevObject::Hidden, "invisible on\n"},
};

// The keywords end in a space because the shader's text follows directly. An unknown slot still
// yields a usable statement, with a comment line above it.
const char* slot_keyword(zevShader_type slot)
{
    switch (slot) {
    case zevSHADER_SURFACE:
        return "surface ";
    case zevSHADER_SHADOW:
        return "shadow ";
    case zevSHADER_VOLUME:
        return "volume ";
    case zevSHADER_REFLECTION_MAP:
        return "reflection map ";
    case zevSHADER_INIT:
        return "init ";
    case zevSHADER_DISPLACE:
        return "displace ";
    default:
        zev_warning("Unknown shader type! Assuming surface shader\n");
        return "// assuming surface shader\nsurface ";
    }
}

scenelang::TextOutput output_to(const char* path)
{
    if (FILE* stream = zev_fopen_path(path, "wb+"))
        return {stream, scenelang::TextOutput::Owned};
    zev_error("Cannot open \"%s\" (using stdout)\n", path);
    // A path that cannot be opened does not fail the construction; the scene text goes to standard
    // output instead.
    return {stdout, scenelang::TextOutput::Substitute};
}

uint32_t initial_flags(bool binary_arrays)
{
    return binary_arrays ? uint32_t(zevAPI_BINARY_ARRAYS) : 0;
}

} // namespace

std::unique_ptr<zevScene_api> zev_make_scene_writer(FILE* stream, bool binary_arrays)
{
    return std::make_unique<zevScene_writer>(stream, binary_arrays);
}

std::unique_ptr<zevScene_api> zev_make_scene_writer(const char* path, bool binary_arrays)
{
    return std::make_unique<zevScene_writer>(path, binary_arrays);
}

std::unique_ptr<zevScene_api> zev_make_scene_writer(zevSafe_file& file, bool binary_arrays)
{
    return std::make_unique<zevScene_writer>(file, binary_arrays);
}

zevScene_writer::zevScene_writer(FILE* stream, bool binary_arrays)
    : out_(stream, scenelang::TextOutput::Owned), api_flags_(initial_flags(binary_arrays))
{
}

zevScene_writer::zevScene_writer(const char* path, bool binary_arrays)
    : out_(output_to(path)), api_flags_(initial_flags(binary_arrays))
{
}

zevScene_writer::zevScene_writer(zevSafe_file& file, bool binary_arrays)
    : out_(file.stream(), scenelang::TextOutput::Borrowed), api_flags_(initial_flags(binary_arrays))
{
}

zevScene_writer::~zevScene_writer()
{
    // An indentation other than zero means that begins and ends did not pair up. Nothing is closed
    // here on the caller's behalf.
    if (out_.indentation != 0)
        zev_warning("File is indented at the end???\n");
}

zevGroup* zevScene_writer::finish()
{
    out_.flush();
    return nullptr;
}

bool zevScene_writer::render()
{
    out_.indented("\nrender\n");
    out_.flush();
    return true;
}

void zevScene_writer::set_api_flags(uint32_t flags, int version)
{
    // The new word replaces the old one whole, including the binary array bit set by the
    // constructor, so a caller who still wants that must pass it again. The version line is
    // written during this call, which therefore has to come before the content; with -1 it reads
    // "version 4".
    api_flags_ = flags;
    if (flags & zevAPI_WRITE_VERSION)
        out_.indented(zev_format("version %d\n\n", version == -1 ? written_version : version));
}

void zevScene_writer::write_head(std::string_view keywords, Names names)
{
    out_.indented(keywords);
    for (const char* name : names) {
        out_.plain(" ");
        // A null name becomes an empty string rather than being left out, so that the names after
        // it keep their positions.
        out_.string(name ? name : "");
    }
}

bool zevScene_writer::statement(std::string_view keywords, Names names)
{
    write_head(keywords, names);
    out_.plain("\n");
    return true;
}

void zevScene_writer::statement(std::string_view keywords, int64_t number)
{
    out_.indented(keywords);
    out_.plain(' ' + std::to_string(number) + '\n');
}

void zevScene_writer::statement(std::string_view keywords, zevType type, const void* value)
{
    out_.indented(keywords);
    out_.plain(" ");
    write_value(type, value);
    out_.plain("\n");
}

bool zevScene_writer::open(std::string_view keywords, Names names, Style style)
{
    write_head(keywords, names);
    out_.plain(opening);
    // Entering comes after the head, which thus stands at the outer indentation while the contents
    // are two columns deeper.
    enter(style);
    return true;
}

void zevScene_writer::enter(Style style)
{
    blocks_.push_back({style, out_.indentation, out_.capture});
    out_.indentation += indentation_step;
}

void zevScene_writer::leave()
{
    if (blocks_.empty()) {
        // An end without a begin still lowers the indentation, from 0 to -2 for example, which the
        // destructor's warning then brings to light.
        out_.indentation -= indentation_step;
        return;
    }
    out_.indentation = blocks_.back().outer_indentation;
    out_.capture = blocks_.back().outer_capture;
    blocks_.pop_back();
}

void zevScene_writer::close()
{
    // Leaving first puts the brace in the column of the head and sends it to the output that was
    // in use outside the block.
    leave();
    out_.indented("}\n");
}

void zevScene_writer::transform(const zevMatrix& matrix, bool set)
{
    // The change goes to `MatrixKeeper` as well as into the text, here and in the three methods
    // below.
    MatrixKeeper::transform(matrix, set);
    statement(set ? "set transform" : "transform", zevMATRIX, &matrix);
}

void zevScene_writer::scale(const zevVector& factors)
{
    MatrixKeeper::scale(factors);
    statement("scale", zevVECTOR, &factors);
}

void zevScene_writer::rotate(const zevVector& degrees)
{
    MatrixKeeper::rotate(degrees);
    statement("rotate", zevVECTOR, &degrees);
}

void zevScene_writer::translate(const zevVector& offset)
{
    MatrixKeeper::translate(offset);
    statement("translate", zevVECTOR, &offset);
}

void zevScene_writer::motion(const zevMatrix& matrix, float time)
{
    open("motion " + zev_format_number(time), {});
    // Written as a plain statement and not through `transform`, so a motion matrix does not reach
    // `MatrixKeeper`.
    statement("transform", zevMATRIX, &matrix);
    close();
}

bool zevScene_writer::begin_matrix(const char* name)
{
    matrix_name_ = name;
    // Each named matrix starts from the identity; `end_matrix` files the result under the name
    // kept here.
    matrix_.make_identity();
    return open("#define matrix", {name});
}

void zevScene_writer::end_matrix()
{
    named_matrices_[matrix_name_] = matrix_;
    close();
}

bool zevScene_writer::begin_group(const char* name, bool placed)
{
    out_.plain("\n");
    return open(placed ? "group" : "#define group", {name}, Style::Lines);
}

bool zevScene_writer::begin_frame(int frame)
{
    return open("frame " + std::to_string(frame), {}, Style::Lines);
}

/// These blocks must not be empty in a file, so their head waits for their first item.
bool zevScene_writer::open_settings(Mode mode, const char* what, std::string_view keywords, Names names)
{
    // Tested before anything is written or entered, so a refused block leaves the text and the
    // block stack as they were.
    if (mode_ != Mode::None) {
        zev_error("Cannot swith to %s mode here\n", what);
        return false;
    }
    mode_ = mode;
    out_.hold_back([&] {
        write_head(keywords, names);
        out_.plain(opening);
    });
    enter(Style::Lines);
    return true;
}

void zevScene_writer::close_settings(Mode mode, const char* what)
{
    if (std::exchange(mode_, Mode::None) != mode)
        return zev_warning("Ending %s block with a begin %s?\n", what, what);

    // A head that is still held back means that the block received no items. An empty string means
    // that the head is already out and needs its closing brace.
    std::string head = out_.withdraw();
    if (head.empty())
        return close();

    // A camera can stand without a block: by its name, or without one behind "#modify".
    leave();
    if (mode == Mode::Camera) {
        // Cutting off the three characters of `opening` turns "\ncamera {\n" into "\ncamera". That
        // ending marks a camera without a name, which is written as "#modify camera"; a named one
        // keeps its head as a statement. Empty options and image blocks vanish altogether.
        head.resize(head.size() - opening.size());
        out_.plain(head.ends_with("camera") ? "#modify camera\n" : head + '\n');
    }
}

bool zevScene_writer::begin_options()
{
    return open_settings(Mode::Options, "options", "\noptions");
}

bool zevScene_writer::begin_image()
{
    return open_settings(Mode::Image, "image", "\nimage");
}

bool zevScene_writer::open_camera(const char* name, bool modify)
{
    const char* const keywords = modify ? "#modify \ncamera" : "\ncamera";
    // A null name must give no names at all, since `write_head` would make an empty string of it
    // and `close_settings` could no longer tell the unnamed camera by the end of its head.
    return open_settings(Mode::Camera, "camera", keywords, name ? Names{name} : Names{});
}

bool zevScene_writer::begin_output(const char* file, const char* driver, const char* elements)
{
    return open("output", {file, driver, elements});
}

bool zevScene_writer::begin_object(const char* name, bool placed)
{
    // While this mode lasts, `flags` writes nothing and settings blocks are refused.
    mode_ = Mode::Object;
    out_.plain("\n");
    return open(placed ? "object" : "#define object", {name}, Style::Lines);
}

bool zevScene_writer::modify_object(const char* name)
{
    mode_ = Mode::Object;
    return open("#modify object", {name}, Style::Lines);
}

void zevScene_writer::end_object()
{
    // The exclusive or leaves just the bits that differ from the defaults, and the exchange resets
    // the word so that the next object does not inherit them. The lines have to be written before
    // `close` to stand inside the block.
    const uint32_t changed = std::exchange(object_flags_, zevObject::DefaultFlags) ^ zevObject::DefaultFlags;
    for (const auto& [flag, line] : object_flag_lines)
        if (changed & flag)
            out_.indented(line);
    mode_ = Mode::None;
    close();
}

uint32_t zevScene_writer::set_object_flags(uint32_t mask, bool on)
{
    zev_set_bits(object_flags_, mask, on);
    return object_flags_;
}

bool zevScene_writer::begin_light(const char* name, bool)
{
    out_.plain("\n");
    return open("light", {name});
}

bool zevScene_writer::define_geometry(const char* name, const char* type)
{
    defining_geometry_ = true;
    return open("#define geometry", {name, type});
}

/// Geometry that describes itself inside a definition goes on in the definition's block.
bool zevScene_writer::begin_geometry(const char* type)
{
    // Inside a definition nothing is opened, so a single `end_geometry` closes the block for both
    // calls.
    return defining_geometry_ || open("geometry", {type});
}

void zevScene_writer::end_geometry()
{
    defining_geometry_ = false;
    close();
}

bool zevScene_writer::begin_light_accel(const char*)
{
    // Although the call is refused, a block is entered, so that leaving it ends the discarding and
    // restores the former capture.
    enter(Style::List);
    out_.capture = &discarded_;
    return false;
}

zevAnimation* zevScene_writer::end_animation()
{
    close();
    return nullptr;
}

bool zevScene_writer::begin_material(const char* name, bool placed)
{
    return open(placed ? "material" : "\n#define material", {name});
}

void zevScene_writer::set_shader(zevShader_type slot, zevShader_handle shader)
{
    if (!shader)
        return zev_warning("NULL shader assigned to material!\n");
    out_.indented(slot_keyword(slot));
    // The handle is really the address of a `ShaderText`, so only handles that this writer
    // produced may be passed.
    out_.shader(*reinterpret_cast<const ShaderText*>(shader));
    out_.indented("\n");
}

bool zevScene_writer::begin_shader(const char* name, const char* type)
{
    // Entering first saves the outer state before either branch changes it. From an outer
    // indentation of 4, a named shader has its head at 4 and its parameters at 6, while an
    // anonymous one starts a text of its own at 0 with parameters at 2.
    enter(Style::List);
    if (name) {
        out_.capture = nullptr;
        out_.indentation -= indentation_step;
        write_head("#define shader", {name, type});
    } else {
        // The address outlives this call as a handle, so `shader_texts_` must not move its
        // elements when it grows.
        out_.capture = current_shader_ = &shader_texts_.emplace_back();
        out_.indentation = 0;
        out_.string(type);
    }
    out_.plain(opening);
    out_.indentation += indentation_step;
    return true;
}

void zevScene_writer::end_shader(bool)
{
    out_.indentation -= indentation_step;
    out_.indented(out_.capture ? "}" : "}\n");
    // Shaders nested in the parameters may have changed `current_shader_`. It is set again before
    // `leave` replaces the capture, so that the handle names the shader just closed.
    if (out_.capture)
        current_shader_ = out_.capture;
    leave();
}

void zevScene_writer::pop_shader()
{
    if (saved_shaders_.empty())
        return;
    // Makes the enclosing shader current again, which is why the inner handle has to be fetched
    // beforehand.
    current_shader_ = saved_shaders_.back();
    saved_shaders_.pop_back();
}

bool zevScene_writer::sub_shader(const char* name, zevShader_handle shader)
{
    // Checked before any output, so a missing shader leaves no half-written parameter behind.
    if (!shader) {
        zev_warning("Invalid subshader specified for parameter \"%s\"\n", name);
        return false;
    }
    out_.string(name, true);
    out_.plain(" ! ");
    out_.shader(*reinterpret_cast<const ShaderText*>(shader));
    out_.indented(",\n");
    return true;
}

void zevScene_writer::flags(uint32_t flags)
{
    // An object's flag lines come from `set_object_flags` by way of `end_object`, not from here.
    if (mode_ != Mode::Object)
        statement("flags", flags);
}

void zevScene_writer::progress(const char* text, float value)
{
    write_head("progress", {text});
    // The value has six decimals, so 0.5 is written as 0.500000.
    out_.plain(zev_format(" %f\n\n", value));
}

void zevScene_writer::binary_data(const char* name, std::span<const uint8_t> data)
{
    // The name must not be null, as a string is built from it directly.
    out_.indented(std::string(name) + ' ');
    out_.hexadecimal("bX", {reinterpret_cast<const char*>(data.data()), data.size()});
    out_.indented("\n");
}
