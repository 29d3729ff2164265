/*
 * Reads the statements of scene text, such as objects, groups, lights, materials and transforms,
 * and turns them into calls on `api_` as they come. Item methods return false when the next
 * keyword is not theirs, so they can be chained with `||` and shared between kinds of blocks; a
 * group accepts whatever `statement` does and so can be nested. `open_elements_` counts the open
 * blocks that can take a transform. While a motion block is read, `motion_` holds its matrix, and
 * the transform methods work on that instead of `api_`.
 */
#include "core/scene/hierarchy/object.h"
#include "core/scene/options.h"
#include "core/scene/scene.h"
#include "core/scenelang/reader/parser.h"

namespace scenelang {
namespace {

// The text of an "#error" statement is cut to this many characters before it is formatted; a
// shorter one is printed whole.
constexpr size_t longest_error_text = 1020;

// Shared by matrix and motion blocks, whose bodies consist of transforms only.
void complain_about_transform()
{
    zev_warning("Unknown transform option\n");
}

} // namespace

// Also reached from within groups and frames through `group_item`. Transforms are accepted here
// even at the top level, where `transform_item` warns about them.
bool Parser::statement()
{
    static constexpr Rule rules[] = {
        {"object", [](Parser& p, auto) { p.read_object(true); }},
        {"#define object", [](Parser& p, auto) { p.read_object(false); }},
        {"#modify object", [](Parser& p, auto) { p.modify_object(); }},
        {"group", [](Parser& p, auto) { p.read_group(true); }},
        {"#define group", [](Parser& p, auto) { p.read_group(false); }},
        {"frame", [](Parser& p, auto) { p.read_frame(); }},
        {"light", [](Parser& p, auto) { p.read_light(false); }},
        {"#modify light", [](Parser& p, auto) { p.read_light(true); }},
        {"camera", [](Parser& p, auto) { p.read_camera(false); }},
        {"#modify camera", [](Parser& p, auto) { p.read_camera(true); }},
        {"#define material", [](Parser& p, auto) { p.define_material(); }},
        {"#modify material", [](Parser& p, auto) { p.modify_material(); }},
        {"#define shader", [](Parser& p, auto) { p.define_shader(); }},
        {"#define geometry", [](Parser& p, auto) { p.define_geometry(); }},
        {"#define matrix", [](Parser& p, auto) { p.define_matrix(); }},
        {"#define", [](Parser& p, auto) { p.define_variable(); }},
        {"options", [](Parser& p, auto) { p.read_options(); }},
        {"image", [](Parser& p, auto) { p.read_image(); }},
        {"accel", [](Parser& p, auto) { p.read_accel(false); }},
        {"light accel", [](Parser& p, auto) { p.read_accel(true); }},
        {"version", [](Parser& p, auto) { p.read_version(); }},
        {"render", [](Parser& p, auto) { p.render(); }},
        {"#execute", [](Parser& p, auto) { p.scanner_.execute(p.name(), p.api_.allows_commands()); }},
        {"#print", [](Parser& p, auto) { p.expression(0, false); }},
        {"#error", [](Parser& p, auto) { zev_critical("%s\n", p.name().substr(0, longest_error_text).c_str()); }},
        {"load",
         [](Parser& p, auto) {
             p.api_.begin_load(p.name().c_str());
             p.read_optional_parameters();
             p.api_.end_load();
         }},
        {"progress",
         [](Parser& p, auto) {
             // The text is taken in a statement of its own because the order in which a call
             // evaluates its arguments is not fixed, and the tokens must be read in the order they
             // are written.
             const std::string text = p.name();
             p.api_.progress(text.c_str(), p.number());
             // From here on the file reports its own progress, so the scanner's next note is moved
             // out of reach.
             p.scanner_.stop_progress_notes();
         }},
    };
    return apply(rules) || include_item() || animation_item() || icon_item() || transform_item();
}

bool Parser::group_item()
{
    static constexpr Rule rules[] = {
        {"flags", [](Parser& p, auto) { p.api_.flags(p.expect(Token::Integer).integer); }},
        {"attribute",
         [](Parser& p, auto) {
             // As the evaluation order of arguments is not fixed, the attribute's name is read
             // before the call that reads its value.
             const std::string name = p.name();
             p.api_.attribute(name.c_str(), p.name().c_str());
         }},
    };
    // Transforms and includes get here by way of `statement`; only "id" and "motion" have to be
    // added for groups.
    return apply(rules) || id_item() || statement() || motion_item();
}

bool Parser::object_item()
{
    static constexpr Rule rules[] = {
        {"caustics trace", [](Parser& p, auto) { p.api_.set_object_flags(zevObject::CausticsTrace, p.boolean()); }},
        {"caustics store", [](Parser& p, auto) { p.api_.set_object_flags(zevObject::CausticsStore, p.boolean()); }},
        {"ambient trace", [](Parser& p, auto) { p.api_.set_object_flags(zevObject::AmbientTrace, p.boolean()); }},
        {"ambient store", [](Parser& p, auto) { p.api_.set_object_flags(zevObject::AmbientStore, p.boolean()); }},
        {"invisible", [](Parser& p, auto) { p.api_.parameter("hidden", p.boolean()); }},
        {"hidden", [](Parser& p, auto) { p.api_.parameter("hidden", p.boolean()); }},
    };
    // "invisible" and "hidden" set the same parameter, and "id", "motion" and "animation" are
    // accepted on top of what a light shares.
    return shape_item() || id_item() || apply(rules) || motion_item() || animation_item();
}

// Lights take neither "id" nor "motion" nor "animation"; those keywords are refused here.
bool Parser::light_item()
{
    static constexpr Rule rules[] = {
        {"caustic photons", [](Parser& p, auto) { p.api_.caustic_photons(p.integer()); }},
        {"global photons", [](Parser& p, auto) { p.api_.global_photons(p.integer()); }},
        {"volume photons", [](Parser& p, auto) { p.api_.volume_photons(p.integer()); }},
    };
    return shape_item() || apply(rules);
}

/// What objects and lights have in common.
bool Parser::shape_item()
{
    static constexpr Rule rules[] = {
        {"material", [](Parser& p, auto) { p.read_material_reference(); }},
        {"instance", [](Parser& p, auto) { p.api_.instance(p.name().c_str()); }},
        {"flags", [](Parser& p, auto) { p.api_.flags(p.expect(Token::Integer).integer); }},
        {"geometry",
         [](Parser& p, auto) {
             const std::string type = p.name();
             // An unknown type only brings a warning. Its parameters are still read, so that the
             // tokens behind them are not mistaken for items of the object.
             if (!p.api_.begin_geometry(type.c_str()))
                 zev_warning("Unknown geometry \"%s\"\n", type.c_str());
             p.read_optional_parameters();
             p.api_.end_geometry();
         }},
    };
    return apply(rules) || transform_item() || include_item();
}

bool Parser::material_item()
{
    static constexpr Rule rules[] = {
        {"surface", [](Parser& p, auto) { p.api_.set_shader(zevSHADER_SURFACE, p.shader_value()); }},
        {"shadow", [](Parser& p, auto) { p.api_.set_shader(zevSHADER_SHADOW, p.shader_value()); }},
        {"volume", [](Parser& p, auto) { p.api_.set_shader(zevSHADER_VOLUME, p.shader_value()); }},
        {"displace", [](Parser& p, auto) { p.api_.set_shader(zevSHADER_DISPLACE, p.shader_value()); }},
        {"init", [](Parser& p, auto) { p.api_.set_shader(zevSHADER_INIT, p.shader_value()); }},
    };
    return apply(rules) || icon_item() || include_item();
}

// The name is read before the scanner switches, and the next token then comes from the included
// file. The block that was open stays open, so the file can supply items for it.
bool Parser::include_item()
{
    if (!accept("#include"))
        return false;
    scanner_.include(name());
    return true;
}

bool Parser::id_item()
{
    if (!accept("id"))
        return false;
    api_.id(expect(Token::Integer).integer);
    return true;
}

bool Parser::animation_item()
{
    if (!accept("animation"))
        return false;
    const std::string type = name();
    // `block_name` takes the opening brace as well, so `read_parameters` starts with the first
    // parameter.
    api_.begin_animation(type.c_str(), block_name().c_str());
    read_parameters();
    api_.end_animation();
    return true;
}

bool Parser::icon_item()
{
    if (!accept("icon"))
        return false;
    // The bytes are passed on before another token is read, because the scanner uses the storage
    // of its tokens again. The size goes along with them, as binary data may contain zeros.
    const std::string& image = expect(Token::Data).text;
    api_.icon({reinterpret_cast<const uint8_t*>(image.data()), image.size()});
    return true;
}

/// A name and the opening brace behind it.
std::string Parser::block_name()
{
    // The name is copied before the brace is read, since reading on overwrites the token.
    std::string result = name();
    expect("{");
    return result;
}

/// The body of a block that has a transform of its own.
void Parser::read_element(const Body& body)
{
    // A count and not a flag, because elements nest: an object within a group raises it to 2, and
    // leaving the object must still count the group as open.
    ++open_elements_;
    read_body(body);
    --open_elements_;
}

void Parser::read_group(bool placed)
{
    // The temporary string lives until the call ends, so its pointer is valid throughout
    // `begin_group`.
    api_.begin_group(block_name().c_str(), placed);
    read_group_body();
    api_.end_group();
}

void Parser::read_frame()
{
    const int frame = integer();
    expect("{");
    api_.begin_frame(frame);
    read_group_body();
    api_.end_frame();
}

// Groups and frames share this body; the caller begins and ends the block around it.
void Parser::read_group_body()
{
    read_element({&Parser::group_item, true, [] { zev_warning("Unknown group option\n"); },
                  [] { zev_warning("Unknown group command\n"); }});
}

void Parser::read_object(bool placed)
{
    api_.begin_object(block_name().c_str(), placed);
    read_object_body();
}

void Parser::modify_object()
{
    const std::string object = block_name();
    // If there is no such object, one is begun with the same arguments as a plain "object"
    // statement uses. Either way an object is open when the body is read.
    if (!api_.modify_object(object.c_str())) {
        zev_warning("No object with name \"%s\" (creating new object)\n", object.c_str());
        api_.begin_object(object.c_str(), true);
    }
    read_object_body();
}

// Expects an object that is already open and ends it itself, so callers must not do so. An unknown
// option is reported as critical here, while groups and lights only warn.
void Parser::read_object_body()
{
    read_element({&Parser::object_item, true, [] { zev_critical("Unknown object option\n"); }});
    api_.end_object();
}

void Parser::read_light(bool modify)
{
    const std::string light = block_name();
    if (modify)
        api_.modify_light(light.c_str());
    else
        api_.begin_light(light.c_str(), true);
    read_element({&Parser::light_item, false, [] { zev_warning("Unknown light option\n"); }});
    api_.end_light();
}

// `read_material_body` ends the material, here as for the other callers that begin one.
void Parser::define_material()
{
    api_.begin_material(block_name().c_str(), false);
    read_material_body();
}

void Parser::modify_material()
{
    const std::string material = block_name();
    // A missing material is created, so that the body has an open material to fill in both cases.
    if (!api_.modify_material(material.c_str())) {
        zev_warning("No material with name \"%s\" (creating new material)\n", material.c_str());
        api_.begin_material(material.c_str(), true);
    }
    read_material_body();
}

void Parser::read_material_reference()
{
    const std::string material = name();
    // Three forms are told apart. A name alone and a name with empty braces both refer to a known
    // material, the second `accept` having taken the closing brace. Anything else behind the
    // opening brace defines the material on the spot.
    if (accept("{") && !accept("}")) {
        api_.begin_material(material.c_str(), true);
        read_material_body();
    } else if (!api_.use_material(material.c_str(), true)) {
        zev_error("Unknown material \"%s\"\n", material.c_str());
    }
}

// The opening brace has been read by the caller and a material is open.
void Parser::read_material_body()
{
    read_body({&Parser::material_item, false, [] {}});
    api_.end_material();
}

void Parser::define_shader()
{
    // Two names come before the brace, and the first is stored so that they are read in order
    // whatever the order of evaluation in the call below.
    const std::string shader = name();
    api_.begin_shader(shader.c_str(), block_name().c_str());
    read_parameters();
    api_.end_shader(true);
}

void Parser::define_geometry()
{
    const std::string geometry = name();
    const std::string type = block_name();
    // As with a geometry inside an object, an unknown type is reported but its parameters are
    // still consumed.
    if (!api_.define_geometry(geometry.c_str(), type.c_str()))
        zev_warning("Unknown geometry \"%s\"\n", type.c_str());
    read_parameters();
    api_.end_geometry();
}

void Parser::read_accel(bool for_lights)
{
    const std::string type = name();
    // The begin call chosen here must be matched by the end call of the same kind below, even
    // after the warning.
    if (!(for_lights ? api_.begin_light_accel(type.c_str()) : api_.begin_accel(type.c_str())))
        zev_warning("Unknown %sacceleration structure \"%s\"\n", for_lights ? "light " : "", type.c_str());
    read_optional_parameters();
    if (for_lights)
        api_.end_light_accel();
    else
        api_.end_accel();
}

void Parser::read_version()
{
    const int version = integer();
    // The highest supported version itself is still accepted. Beyond it the message is stored with
    // the scene as well as printed, and the exception ends the reading.
    if (version <= zevSCENE_FILE_VERSION)
        return;
    zev_error_set(scene_, "Unsupported file version");
    zev_critical("Unsupported version %d (max. supported version is %d)\n", version, zevSCENE_FILE_VERSION);
    throw Halt::Failed;
}

void Parser::render()
{
    // Rendering takes place while the text is being read, with the scene as described up to here.
    // If it is stopped, the remaining statements are not read, and the distinct `Halt` value tells
    // this from a failure.
    if (api_.render())
        return;
    zev_warning("Rendering stopped\n");
    throw Halt::RenderingStopped;
}

void Parser::define_matrix()
{
    api_.begin_matrix(block_name().c_str());
    // Counting the matrix as an open element lets its transforms pass without the warning meant
    // for the top level. `motion_` is empty here, as a motion block takes transforms only, so they
    // go to `api_`.
    read_element({&Parser::transform_item, false, complain_about_transform});
    api_.end_matrix();
}

bool Parser::motion_item()
{
    if (!accept("motion"))
        return false;
    // The time may be left out: "motion {" means time 1, and "motion 0.5 {" means 0.5.
    const float time = at_number() ? number() : 1;
    expect("{");

    // From here until the reset, rotations, scales, translations and matrices change this matrix
    // and not the enclosing element.
    motion_.emplace();
    read_element({&Parser::transform_item, false, complain_about_transform});
    // The body is read even if motion is switched off, since its tokens have to be consumed; the
    // matrix is then dropped.
    if (options_.motion)
        api_.motion(*motion_, time);
    motion_.reset();
    return true;
}

bool Parser::transform_item()
{
    static constexpr Rule rules[] = {
        {"rotate", [](Parser& p, auto) { p.read_rotation(); }},
        {"scale", [](Parser& p, auto) { p.read_scale(); }},
        {"transform", [](Parser& p, auto) { p.read_matrix(false); }},
        {"set transform", [](Parser& p, auto) { p.read_matrix(true); }},
        {"translate",
         [](Parser& p, auto) { p.motion_ ? p.motion_->translate(p.vector()) : p.api_.translate(p.vector()); }},
    };
    if (!apply(rules))
        return false;
    // Checked after the table, so that only an actual transform brings the warning and its
    // arguments have been read by then.
    if (open_elements_ == 0)
        zev_warning("Cannot apply transformations outside a group");
    return true;
}

void Parser::read_rotation()
{
    const zevVector first = vector();
    // A fourth number changes the meaning of the first three. "rotate 90 0 0 1" turns by 90
    // degrees around the axis 0 0 1, while "rotate 0 90 0" gives three angles.
    if (at_number()) {
        zevMatrix rotation;
        rotation.rotate_around_axis_deg(first.x, {first.y, first.z, number()});
        apply_matrix(rotation, false);
    } else if (motion_) {
        motion_->rotate_deg(first.x, first.y, first.z);
    } else {
        api_.rotate(first);
    }
}

void Parser::read_scale()
{
    zevVector factors(number());
    // The number already read becomes x when more follow, so "scale 2 1 3" gives 2, 1 and 3.
    if (at_number())
        factors = {factors.x, number(), number()};
    // One zero factor makes the whole product zero. The negated comparison also catches NaN, while
    // a mirroring such as -1 1 1 passes. The scale is applied in spite of the warning.
    if (!(std::abs(factors.x * factors.y * factors.z) > 0))
        zev_warning("Scale used with 0 as an argument (expect errors)\n");

    if (motion_)
        motion_->scale(factors.x, factors.y, factors.z);
    else
        api_.scale(factors);
}

void Parser::read_matrix(bool set)
{
    Numbers numbers;
    // Takes either the name of a matrix or exactly as many numbers as a matrix has. An unknown
    // name leaves the transform unchanged, and a wrong count is refused.
    if (const auto matrix = name_or_numbers(numbers)) {
        if (const zevMatrix* known = api_.find_matrix(matrix->c_str()))
            apply_matrix(*known, set);
        else
            zev_warning("Cannot transform by unknown matrix \"%s\"\n", matrix->c_str());
    } else if (numbers.count == numbers.values.size()) {
        apply_matrix(numbers.matrix(), set);
    } else {
        fail();
    }
}

void Parser::apply_matrix(const zevMatrix& matrix, bool set)
{
    if (motion_)
        *motion_ = set ? matrix : *motion_ * matrix;
    else
        api_.transform(matrix, set);
}

} // namespace scenelang
