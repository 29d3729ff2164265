/*
 * Reads the options, image and camera blocks of scene text and hands their contents to `api_`
 * between matching begin and end calls. In each block a table pairs keywords with handlers; a
 * handler takes the values that follow from the token stream and usually passes them on as a
 * parameter named like the keyword. Options that no parameter covers are mostly written to
 * `options_` through `change_options`, which closes the open block for a moment. The camera keeps
 * its position and target in the parser until its body has ended, since the direction depends on
 * both.
 */
#include "core/scene/scene.h"
#include "core/scenelang/reader/parser.h"

namespace scenelang {

/// An item whose value goes to the parameter of the same name.
template <auto Read>
void Parser::forward(Parser& parser, const char* name)
{
    // `Read` is the parser method that fits the value, so its return type picks the overload of
    // `parameter`. With "width 640" the row's name and the integer 640 go out as one call.
    parser.api_.parameter(name, (parser.*Read)());
}

/// An option that is no parameter of the options block.
template <auto Field, auto Read>
void Parser::assign(Parser& parser, const char*)
{
    // The value is read before the block is closed, so that only the assignment itself happens
    // between the end and the new beginning.
    const auto value = (parser.*Read)();
    parser.change_options([&](zevOptions& options) { options.*Field = value; });
}

/// The open block works on a copy of the options, which would undo the change at its end.
template <class Change>
void Parser::change_options(Change change)
{
    // The order matters: ending the block first writes back what its parameters have gathered, the
    // change is then made on top of that, and the new block starts from a copy that holds both. It
    // may only be called while an options block is open, and it leaves one open for the items that
    // follow.
    api_.end_options();
    change(options_);
    api_.begin_options();
}

// Handlers may end and begin the options block again while the body is read, but they do so in
// pairs, so the final `end_options` still finds one open.
void Parser::read_options()
{
    expect("{");
    api_.begin_options();
    read_body({&Parser::option_item, false, [] { zev_warning("Unknown option\n"); }});
    api_.end_options();
}

// Returns true once a handler has read the keyword and its arguments, and false if neither the
// table nor an include fits.
bool Parser::option_item()
{
    static constexpr Rule rules[] = {
        {"trace level", forward<&Parser::integer>},
        {"motion", forward<&Parser::boolean>},
        {"priority", forward<&Parser::integer>},
        {"min weight", assign<&zevOptions::min_weight, &Parser::number>},
        {"spectral sampling", assign<&zevOptions::spectral_sampling, &Parser::boolean>},
        {"texture filter", assign<&zevOptions::texture_filter, &Parser::integer>},
        {"texture scale", [](Parser& p, auto) { p.options_.texture_scale = p.number(); }},
        {"geometry crease angle", assign<&zevOptions::geometry_crease_angle, &Parser::number>},
        {"geometry feature size", [](Parser& p, auto) { p.read_geometry_feature_size(); }},
        {"global material", [](Parser& p, auto) { p.read_material_reference(); }},

        {"ambient", forward<&Parser::boolean>},
        {"ambient trace level", forward<&Parser::integer>},
        {"ambient constant", forward<&Parser::color>},
        {"ambient precision", forward<&Parser::number>},
        {"ambient complexity", forward<&Parser::number>},
        {"ambient feature size", forward<&Parser::number>},
        {"ambient hints", assign<&zevOptions::ambient_hints, &Parser::boolean>},
        {"ambient file", [](Parser& p, auto) { p.read_ambient_file(); }},
        {"globillum",
         [](Parser& p, auto) {
             // The parameter name is spelled out because the row's own name, "globillum", is not
             // the one to be set.
             zev_warning("globillum should be replaced by ambient\n");
             forward<&Parser::boolean>(p, "ambient");
         }},

        {"caustics", forward<&Parser::boolean>},
        {"caustics hints", assign<&zevOptions::caustics_hints, &Parser::boolean>},
        {"photonmap", forward<&Parser::boolean>},
        {"photonmap importance", [](Parser& p, auto) { p.boolean(); }},
        {"photonmap trace level", forward<&Parser::integer>},
        {"photonmap backface", assign<&zevOptions::photon_backface, &Parser::boolean>},
        {"photonmap file", [](Parser& p, auto) { p.read_photon_file(); }},
        {"photonmap caustic", forward<&Parser::integer>},
        {"photonmap global", forward<&Parser::integer>},
        {"photonmap volume", forward<&Parser::integer>},
        {"photonmap caustic photons", [](Parser& p, auto name) { p.read_estimate(p.options_.caustic_photons, name); }},
        {"photonmap global photons", [](Parser& p, auto name) { p.read_estimate(p.options_.global_photons, name); }},
        {"photonmap volume photons", [](Parser& p, auto) { p.read_estimate(p.options_.volume_photons, nullptr); }},

        {"shadows", forward<&Parser::boolean>},
        {"shadows precision", forward<&Parser::number>},
        {"shadows feature size", forward<&Parser::number>},
        {"shadows max samples", forward<&Parser::integer>},
        {"shadows accurate", [](Parser& p, auto) { p.read_shadow_mode(zevShadow_mode::Accurate, false); }},
        {"shadows sort", [](Parser& p, auto) { p.read_shadow_mode(zevShadow_mode::Sorted, p.at_number()); }},
        {"shadows contrast", [](Parser& p, auto) { p.read_shadow_mode(zevShadow_mode::Sorted, true); }},
    };
    return apply(rules) || include_item();
}

/// A count alone goes to the parameter, where the options block has one.
void Parser::read_estimate(zevOptions::Photons& photons, const char* parameter)
{
    // With "photonmap global photons 100" the count goes to the parameter. With "photonmap global
    // photons 100 2.5" both values are written to the options, 100 as the count and 2.5 as the
    // distance.
    const int count = integer();
    if (parameter && !at_number()) {
        api_.parameter(parameter, count);
        return;
    }
    // Only a caller without a parameter, which is the volume estimate, gets here with no second
    // number; its distance then stays as it was. `photons` refers into `options_`, so the change
    // below needs no argument.
    const float distance = at_number() ? number() : photons.search_distance;
    change_options([&](zevOptions&) {
        photons.per_estimate = count;
        photons.search_distance = distance;
    });
}

// Sorted shadows can be asked for in two ways: "shadows sort" takes a contrast only if a number
// follows, while "shadows contrast" requires one. So "shadows sort 0.1" and "shadows contrast 0.1"
// have the same effect.
void Parser::read_shadow_mode(zevShadow_mode mode, bool with_contrast)
{
    const float contrast = with_contrast ? number() : 0;
    change_options([&](zevOptions& options) {
        options.shadow_mode = mode;
        // Without a contrast in the text, the one set earlier stays in force.
        if (with_contrast)
            options.shadow_contrast = contrast;
    });
}

// An empty result means that neither word follows; what that stands for is up to the caller.
std::optional<zevFile_mode> Parser::file_mode()
{
    if (accept("clear"))
        return zevFile_mode::Clear;
    if (accept("readonly"))
        return zevFile_mode::ReadOnly;
    return std::nullopt;
}

void Parser::read_photon_file()
{
    // The options hold a bare pointer, so the name is duplicated first; the string it is read into
    // does not last beyond this statement.
    const char* const file = zev_string_dup(scene_, name().c_str());
    // A mode in the text is stored together with the name in one change. A name alone goes through
    // the parameter and leaves the mode untouched here.
    if (const auto mode = file_mode()) {
        change_options([&](zevOptions& options) {
            options.photon_file = file;
            options.photon_file_mode = *mode;
        });
    } else {
        api_.parameter("photonmap file", file);
    }
}

void Parser::read_ambient_file()
{
    const char* const file = zev_string_dup(scene_, name().c_str());
    // "append" is tried here and not in `file_mode`, because photon files do not accept it.
    const auto mode = accept("append") ? zevFile_mode::Append : file_mode();
    change_options([&](zevOptions& options) {
        options.ambient_file = file;
        // Without a mode word the current mode is kept. It is looked up inside the change, after
        // the open block has been written back.
        options.ambient_file_mode = mode.value_or(options.ambient_file_mode);
    });
}

void Parser::read_geometry_feature_size()
{
    // Takes one to three values. "0.5" sets both sizes to 0.5 and keeps the level; "0.5 0.1 3"
    // sets the size to 0.5, the smallest size to 0.1 and the level to 3.
    const float size = number();
    const float smallest = at_number() ? number() : size;
    // The level is optional, so the next token is only looked at. Besides a plain integer, the
    // tokens listed are those that can begin an integer expression; anything else is left for the
    // next item.
    const bool has_level = peek().kind == Token::Integer || at("-") || at("(") || at("int") || at("atoi");
    const int level = has_level ? integer() : options_.geometry_max_level;
    change_options([&](zevOptions& options) {
        options.geometry_feature_size = size;
        options.geometry_min_feature_size = smallest;
        options.geometry_max_level = level;
    });
}

void Parser::read_image()
{
    expect("{");
    api_.begin_image();
    // The empty handler means that an unknown image item brings no message from here, unlike one
    // among the options.
    read_body({&Parser::image_item, false, [] {}});
    api_.end_image();
}

bool Parser::image_item()
{
    static constexpr Rule rules[] = {
        {"width", forward<&Parser::integer>},
        {"height", forward<&Parser::integer>},
        {"aspect", forward<&Parser::number>},
        {"gamma", forward<&Parser::number>},
        {"gain", forward<&Parser::number>},
        {"samples", forward<&Parser::integer>},
        {"feature size", forward<&Parser::number>},
        {"contrast", forward<&Parser::color>},
        {"jitter", forward<&Parser::number>},
        {"block size", forward<&Parser::integer>},
        {"shutter start", forward<&Parser::number>},
        {"shutter end", forward<&Parser::number>},
        {"time samples", forward<&Parser::integer>},
        {"time feature size", forward<&Parser::number>},
        {"time contrast", forward<&Parser::color>},
        {"default graphics", forward<&Parser::boolean>},
        {"default pic", forward<&Parser::boolean>},
        {"output numbering", forward<&Parser::boolean>},
        {"output", [](Parser& p, auto) { p.read_output(); }},
        {"filter width", forward<&Parser::number>},
        {"filter box", [](Parser& p, auto) { p.read_filter("box"); }},
        {"filter gauss", [](Parser& p, auto) { p.read_filter("gauss"); }},
        {"filter", [](Parser& p, auto) { p.read_filter(p.name()); }},
        {"resolution",
         [](Parser& p, auto) {
             // "resolution 640 480" is short for "width 640" and "height 480", so the keyword's
             // own name is not passed on.
             forward<&Parser::integer>(p, "width");
             forward<&Parser::integer>(p, "height");
         }},
        {"shutter",
         [](Parser& p, auto) {
             forward<&Parser::number>(p, "shutter start");
             forward<&Parser::number>(p, "shutter end");
         }},
        {"region",
         [](Parser& p, auto name) {
             // The elements of a braced list are evaluated from left to right, so the corners keep
             // the order of the text. The arguments of a function call would not guarantee that.
             const int32_t corners[] = {p.integer(), p.integer(), p.integer(), p.integer()};
             p.api_.parameter(name, zevINT4, corners);
         }},
    };
    return apply(rules) || include_item();
}

void Parser::read_output()
{
    // "output" has two forms: a boolean sets the parameter of that name, and otherwise three names
    // describe an output. The token is only peeked at, so that `forward` can still read it.
    if (peek().kind == Token::Boolean)
        return forward<&Parser::boolean>(*this, "output");

    const std::string file = name();
    const std::string driver = name();
    // The third name is checked before `begin_output`, so an incomplete statement leaves no output
    // block open.
    if (!at_name())
        return zev_error("Output takes three parameters\n");
    api_.begin_output(file.c_str(), driver.c_str(), name().c_str());
    read_optional_parameters();
    api_.end_output();
}

void Parser::read_filter(const std::string& filter)
{
    // "filter box 2" and the form that reads the filter's name from the text both end here.
    // Without a number the width set before stays.
    api_.parameter("filter", filter);
    if (at_number())
        api_.parameter("filter width", number());
}

void Parser::read_camera(bool modify)
{
    // Name and body are each optional, but a new camera needs at least one of them. A modification
    // may do without both, and a missing name is passed on as null.
    const std::optional<std::string> camera = at_name() ? std::optional(name()) : std::nullopt;
    const bool has_body = accept("{");
    if (!has_body && !camera && !modify)
        fail();

    const char* const camera_name = camera ? camera->c_str() : nullptr;
    if (modify)
        api_.modify_camera(camera_name);
    else
        api_.begin_camera(camera_name);

    // A target left over from the camera read before must not give this one a direction.
    camera_target_.reset();
    if (has_body)
        read_element({&Parser::camera_item, false, [] { zev_warning("Unknown camera option\n"); }});
    // The direction is worked out after the body because "look_at" may come before "position". A
    // target of 0 0 0 and a position of 0 0 5 give 0 0 -5. It has to be set before `end_camera`
    // closes the camera.
    if (camera_target_)
        api_.parameter("direction", *camera_target_ - camera_position_);
    api_.end_camera();
}

bool Parser::camera_item()
{
    static constexpr Rule rules[] = {
        {"position", [](Parser& p, auto name) { p.api_.parameter(name, p.camera_position_ = p.vector()); }},
        {"look_at", [](Parser& p, auto) { p.camera_target_ = p.vector(); }},
        {"up", forward<&Parser::vector>},
        {"fov", [](Parser& p, auto) { p.read_field_of_view(); }},
        {"projection", forward<&Parser::name>},
        {"flags", forward<&Parser::integer>},
        {"lens", forward<&Parser::shader_value>},
        {"reflection map", forward<&Parser::shader_value>},
        {"pixel", [](Parser& p, auto) { p.api_.parameter("pixel_shader", p.shader_value()); }},
        {"direction",
         [](Parser& p, auto name) {
             p.api_.parameter(name, p.vector());
             // Of "look_at" and "direction" the later one wins: dropping the target here keeps the
             // end of the camera from overwriting this direction.
             p.camera_target_.reset();
         }},
        {"pivot",
         [](Parser& p, auto name) {
             p.api_.parameter(name, p.vector());
             // The flag tells a pivot that was given from one that was not.
             p.api_.parameter("has_pivot", true);
         }},
        {"window",
         [](Parser& p, auto name) {
             const float sides[] = {p.number(), p.number(), p.number(), p.number()};
             p.api_.parameter(name, zevFLOAT4, sides);
         }},
        {"clipping",
         [](Parser& p, auto name) {
             const float range[] = {p.number(), p.number()};
             p.api_.parameter(name, zevFLOAT2, range);
         }},
    };
    return apply(rules) || transform_item() || animation_item() || motion_item() || include_item();
}

void Parser::read_field_of_view()
{
    Numbers angles;
    read_numbers(angles);
    if (angles.count == 1) {
        api_.parameter("fov", angles.values[0]);
        return;
    }
    // Two angles are repeated to fill four, so "30 20" becomes 30 20 30 20. Four are taken as they
    // are, and any other count except one is refused.
    if (angles.count == 2)
        std::copy_n(&angles.values[0], 2, &angles.values[2]);
    else if (angles.count != 4)
        fail();
    api_.parameter("fov4", zevFLOAT4, angles.values.data());
}

} // namespace scenelang
