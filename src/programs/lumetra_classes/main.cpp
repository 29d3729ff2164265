// Writes the reference of every class that the renderer's modules install: shaders, geometry, animations and output
// drivers, and the settings of the `load` statement, each with its parameters as a scene names them. The modules are
// loaded into a scene just as a render loads them, so the table can never describe classes that are not there.
// A parameter without a help text, and a hint in one that it does not know, are reported on the standard error.
//
//     lumetra_classes [--output FILE]

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/modules/module_loader.h"
#include "core/scene/modules/registries.h"
#include "core/scene/output.h"
#include "core/scene/platform/files.h"
#include "core/scene/render.h"
#include "core/scene/shading/shader_registry.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// write() escapes the type, value and meaning for the table, while the name goes out between
// backticks as it stands. An empty name leaves its cell blank, as the row for a list open to other
// parameters needs.
struct Row {
    std::string name, type, value, meaning;
};

// An empty summary is left out of the page, and a class without rows is written as "No
// parameters." instead of an empty table.
struct Class {
    std::string name;
    std::string summary;
    std::vector<Row> rows;
};

/// A section of the reference: one kind of class, or the classes of one module.
struct Section {
    std::string title;
    std::string introduction;
    std::vector<Class> classes;
};

std::string number(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Floats need their own overload: widened to double, 0.1f would print as 0.10000000149011612
// instead of "0.1".
std::string number(float value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Prints `count` adjacent values of T with a space between them, so the floats 1, 0.5 and 0 give
// "1 0.5 0". The caller must make sure that count * sizeof(T) bytes can be read at the address.
template <class T>
std::string numbers(const void* address, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        T value;
        // Copying the bytes out makes no demand on the alignment of the address, nor on the type
        // that the memory was declared with.
        std::memcpy(&value, static_cast<const char*>(address) + i * sizeof(T), sizeof(T));
        if (i > 0)
            text += ' ';
        if constexpr (std::is_integral_v<T>)
            text += std::to_string(value);
        else
            text += number(value);
    }
    return text;
}

/// How the scene language writes a value of the type.
std::string type_name(zevType type)
{
    // An array is named after its element by recursion, so an array of colours reads "array of 3
    // floats".
    if (zev_is_array(type))
        return "array of " + type_name(zev_element_type(type));
    switch (type) {
    case zevCOLOR:
        return "3 floats";
    case zevCOLOR_RGBA:
        return "4 floats";
    case zevFLOAT:
        return "float";
    case zevREAL:
        return "double";
    case zevVECTOR:
        return "3 doubles";
    case zevINT:
        return "int";
    case zevBOOLEAN:
        return "on/off";
    case zevPOINTER:
        return "pointer";
    case zevMATRIX:
        return "matrix";
    case zevSTRING:
        return "text";
    case zevSHADER:
        return "shader";
    case zevSUB_SHADER:
        return "`!` shader";
    case zevOBJECT:
        return "object";
    case zevFLOAT2:
        return "2 floats";
    case zevFLOAT4:
        return "4 floats";
    case zevINT2:
        return "2 ints";
    case zevINT3:
        return "3 ints";
    case zevINT4:
        return "4 ints";
    case zevCLASS_POINTER:
        return "class";
    default:
        return zev_type_name(type);
    }
}

// The address is that of the slot which holds the pointer, not the pointer itself. Its number
// would differ from run to run and make the generated table change, so the text tells just whether
// it is null.
std::string pointer_value(const void* address)
{
    const void* pointer;
    std::memcpy(&pointer, address, sizeof pointer);
    return pointer ? "set" : "none";
}

/// The value stored at `address` as a scene would write it.
std::string value_text(zevType type, const void* address)
{
    // describe() passes null when it finds no stored value for a parameter; its default cell then
    // stays empty.
    if (!address)
        return "";
    if (zev_is_array(type)) {
        // The count is read as a 32-bit integer that follows one pointer-sized field. The elements
        // themselves are not visited, so a long list costs one short cell such as "12 values", and
        // a count of zero or less gives "[ ]".
        int32_t count;
        std::memcpy(&count, static_cast<const char*>(address) + sizeof(void*), sizeof count);
        return count <= 0 ? "[ ]" : std::to_string(count) + " values";
    }
    switch (type) {
    case zevCOLOR:
        return numbers<float>(address, 3);
    case zevCOLOR_RGBA:
        return numbers<float>(address, 4);
    case zevFLOAT:
        return numbers<float>(address, 1);
    case zevREAL:
        return numbers<double>(address, 1);
    case zevVECTOR:
        return numbers<double>(address, 3);
    case zevINT:
        return numbers<int32_t>(address, 1);
    case zevBOOLEAN:
        // The flag is read as a whole 32-bit integer, and a value other than zero counts as on.
        // Unlike the other cases this one dereferences the address directly, so it must be aligned
        // for an int32_t.
        return *static_cast<const int32_t*>(address) ? "on" : "off";
    case zevFLOAT2:
        return numbers<float>(address, 2);
    case zevFLOAT4:
        return numbers<float>(address, 4);
    case zevINT2:
        return numbers<int32_t>(address, 2);
    case zevINT3:
        return numbers<int32_t>(address, 3);
    case zevINT4:
        return numbers<int32_t>(address, 4);
    case zevSTRING: {
        // The slot holds a pointer to the characters. A null pointer gives "none" and an empty
        // text gives a pair of quotes, so the two can be told apart in the table.
        const char* text;
        std::memcpy(&text, address, sizeof text);
        return text ? "\"" + std::string(text) + "\"" : "none";
    }
    case zevMATRIX: {
        double values[16];
        std::memcpy(values, address, sizeof values);
        bool identity = true, zero = true;
        for (int i = 0; i < 16; ++i) {
            // In a 4 by 4 matrix stored as 16 values, the indices 0, 5, 10 and 15 form the
            // diagonal, which is where i % 5 is 0. Both tests run in one pass, and a matrix that
            // passes neither is printed in full.
            identity = identity && values[i] == (i % 5 == 0 ? 1 : 0);
            zero = zero && values[i] == 0;
        }
        return identity ? "identity" : zero ? "zero" : numbers<double>(address, 16);
    }
    case zevSHADER:
    case zevOBJECT:
    case zevPOINTER:
    case zevCLASS_POINTER:
        return pointer_value(address);
    default:
        // A type without a case above, such as zevSUB_SHADER, gets an empty default cell even
        // though type_name() has a name for it.
        return "";
    }
}

/// A help text without its hints, and what the hints say to a reader of a scene.
struct Help {
    std::string text;
    std::vector<std::string> notes;
};

// Turns {"0", "1"} into "0 to 1" and ignores values after the second. With fewer than two it
// returns an empty string, which read_help() takes as a sign that there is no range.
std::string range(const std::vector<std::string>& values)
{
    return values.size() >= 2 ? values[0] + " to " + values[1] : "";
}

/// The closing mark of the hint that starts at `at`, or npos. A minus that begins a number is no mark.
size_t hint_end(std::string_view text, size_t at)
{
    // A space ends the search without a result, so a hint has to be one unbroken word. In
    // "-limits,-1,1-" the minus at index 8 follows a comma and is passed over, and the one at
    // index 12 closes the hint.
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == ' ')
            return std::string_view::npos;
        if (text[i] == '-' && text[i - 1] != ',' && text[i - 1] != 'e')
            return i;
    }
    return std::string_view::npos;
}

/// Reads "-tag,a,b,...-" hints out of a help text. The editor lays its forms out by them; a reader of a scene wants
/// the ranges, and not the marks that only choose a control.
Help read_help(const char* help, std::map<std::string, int>& unknown_hints)
{
    Help result;
    std::string slider, limits;
    // A missing help text is read as an empty one, which yields neither text nor notes, so
    // describe() lists the parameter as unexplained.
    const std::string_view text = help ? help : "";
    size_t at = 0;
    while (at < text.size()) {
        // A hint opens at the start of the text or after a space, and a lower-case letter must
        // follow. The hyphen in "two-sided" and the minus in "-1" therefore stay ordinary text.
        const bool starts_hint = text[at] == '-' && (at == 0 || text[at - 1] == ' ') && at + 1 < text.size() &&
                                 std::islower(static_cast<unsigned char>(text[at + 1]));
        const size_t end = starts_hint ? hint_end(text, at) : std::string_view::npos;
        if (end == std::string_view::npos) {
            // Moves on by one character, also when a minus looked like the start of a hint but no
            // closing mark was found; that minus then stays in the text.
            result.text += text[at++];
            continue;
        }

        std::vector<std::string> fields;
        // The text between the two marks is split at its commas: "-spin,0,1-" gives the fields
        // spin, 0 and 1, of which the first is the tag and the others are its values.
        std::stringstream hint{std::string(text.substr(at + 1, end - at - 1))};
        for (std::string field; std::getline(hint, field, ',');)
            fields.push_back(field);
        const std::string tag = fields.empty() ? "" : fields.front();
        const std::vector<std::string> values(fields.begin() + (fields.empty() ? 0 : 1), fields.end());

        // The range is checked along with the tag, so a "spin" or "limits" with fewer than two
        // values falls through to the last branch and is counted as an unknown hint. If a tag
        // comes twice, the later range replaces the earlier one.
        if (tag == "spin" && !range(values).empty())
            slider = range(values);
        else if (tag == "limits" && !range(values).empty())
            limits = range(values);
        else if (tag == "hide" || tag == "noshow")
            result.notes.push_back("not shown in the material editor");
        else if (tag == "kelvin")
            result.notes.push_back("the editor also takes a colour temperature");
        else if (tag != "color" && tag != "bump" && tag != "nobump" && tag != "adv" && tag != "tex" &&
                 tag != "specular")
            ++unknown_hints[tag];
        // Resumes after the closing mark. The spaces on both sides of the hint have then met in
        // the text, and the clean-up below joins them.
        at = end + 1;
    }

    // A slider that spans the whole of the limits says nothing more.
    if (!slider.empty() && slider != limits)
        result.notes.insert(result.notes.begin(), "usually " + slider);
    // The slider's note, if there is one, is already at the front, so the limits go to index 1, or
    // to index 0 without it. A slider of 0 to 1 with limits of 0 to 100 gives "usually 0 to 1",
    // then "from 0 to 100", then the other notes.
    if (!limits.empty())
        result.notes.insert(result.notes.begin() + (slider.empty() || slider == limits ? 0 : 1), "from " + limits);

    // What is left once the hints are out, without their spaces.
    std::string& left = result.text;
    // Equality here means that both neighbours are spaces, so a run of spaces shrinks to one while
    // doubled letters are kept.
    left.erase(std::unique(left.begin(), left.end(), [](char a, char b) { return a == ' ' && b == ' '; }), left.end());
    // Commas are trimmed at the end as well, since a hint often follows one: "Index of refraction,
    // -spin,1,3-" ends up as "Index of refraction".
    while (!left.empty() && (left.back() == ' ' || left.back() == ','))
        left.pop_back();
    while (!left.empty() && left.front() == ' ')
        left.erase(left.begin());
    return result;
}

// A bare pipe would end the cell and a line break would end the table row, so the first is escaped
// and the second becomes a space.
std::string table_cell(std::string text)
{
    std::string cell;
    for (char c : text) {
        if (c == '|')
            cell += "\\|";
        else if (c == '\n')
            cell += ' ';
        else
            cell += c;
    }
    return cell;
}

// Describes classes one at a time and gathers the problems found in their help texts across all
// the calls. One object has to serve the whole run, and its two lists are complete only after the
// last describe().
class Reference {
public:
    /// The parameters' offsets count from `defaults`, which holds an object of the class as it is made.
    Class describe(const char* name, const zevInstaller& installer, const zevParameters& parameters,
                   const void* defaults)
    {
        Class result{name, "", {}};
        const zevParameter* list = installer.parameter_info();
        // The list ends at an entry of type zevNO_TYPE. A null list is accepted and gives a class
        // without rows.
        for (; list && list->type != zevNO_TYPE; ++list) {
            const zevType type = list->type;
            if (type == zevALIGN || type == zevALIGN_END)
                continue;
            // This is a test of one bit, so the entry is recognised whatever other bits its type
            // carries. It stands for no single parameter, hence the row without name, type or
            // default.
            if (type & zevOPEN_LIST) {
                result.rows.push_back({"", "", "", "Takes other parameters, too, and ignores them"});
                continue;
            }
            // Two sources are joined by name: the installer's list gives the type and the help
            // text, and the parameter set gives the offset and size in the object. Without a
            // match, a defaults object or a size above zero, the value stays null.
            const zevParameters::Entry* entry = list->name ? parameters.find(list->name) : nullptr;
            const void* value =
                entry && defaults && entry->size > 0 ? static_cast<const char*>(defaults) + entry->offset : nullptr;
            Help help = read_help(list->help, unknown_hints_);
            std::string meaning = help.text;
            // The help text and its notes are parted by a semicolon and the notes by commas, as in
            // "Roughness; usually 0 to 1, from 0 to 100". With notes alone there is no semicolon.
            if (!meaning.empty() && !help.notes.empty())
                meaning += "; ";
            for (size_t i = 0; i < help.notes.size(); ++i)
                meaning += (i > 0 ? ", " : "") + help.notes[i];
            // Notes count as an explanation, so a parameter whose help text consists of a range
            // hint is not reported.
            if (meaning.empty())
                unexplained_.push_back(std::string(name) + " \"" + (list->name ? list->name : "") + "\"");
            result.rows.push_back({list->name ? list->name : "", type_name(type), value_text(type, value), meaning});
        }
        return result;
    }

    const std::map<std::string, int>& unknown_hints() const { return unknown_hints_; }
    const std::vector<std::string>& unexplained() const { return unexplained_; }

private:
    std::map<std::string, int> unknown_hints_;
    std::vector<std::string> unexplained_;
};

/// The file of the module that holds the installer's code; the core's own classes lie in its library.
std::string module_of(const zevInstaller& installer)
{
    Dl_info info{};
    // Relies on the installer having virtual functions: the first word of such an object points to
    // its class's table, which lies in the library that defines the class. dladdr() then names the
    // file mapped at that address. The address of the object itself would not do, as it may lie on
    // the heap.
    const void* table = *reinterpret_cast<const void* const*>(&installer);
    if (!dladdr(table, &info) || !info.dli_fname)
        return "";
    const std::string_view path = info.dli_fname;
    // If the path has no slash, rfind() gives npos, and adding 1 wraps it to 0, so the whole name
    // is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

// The module must equal the file name that module_of() returns, ending included, or its shaders
// land among the modules without a title of their own.
struct Module_title {
    const char* module;
    const char* title;
    const char* introduction;
};

// The shader modules in the order of the reference; a module that is not named here follows under its file name.
constexpr Module_title shader_modules[] = {
    {"zevmat.so", "Materials", "Surface shaders for `surface` in a material."},
    {"zevtexture.so", "Textures", "Patterns and images that compute a parameter of another shader with `!`."},
    {"zevlights.so", "Lights", "The shaders of a `light`."},
    {"zevutil.so", "Environment, lens and pixel shaders",
     "The shaders of a camera: the environment as its `reflection map`, its `lens` and its `pixel` shader."},
    {"zevgeolib.so", "Displacement", "Shaders for `displace` in a material."},
};

/// What a shader computes, for a reader who binds it to a parameter with `!`.
std::string result_name(zevType type)
{
    switch (type) {
    case zevCOLOR:
        return "a colour";
    case zevCOLOR_RGBA:
        return "a colour and alpha";
    case zevFLOAT:
        return "a float";
    case zevVECTOR:
        return "a vector";
    default:
        return type_name(type);
    }
}

// A shader that returns a colour and has the Emissive flag gives "Gives a colour. Emits light."
std::string return_summary(const zevInstaller& installer)
{
    std::string summary = "Gives " + result_name(installer.return_type()) + ".";
    if (installer.flags() & zevInstaller::Emissive)
        summary += " Emits light.";
    return summary;
}

// Names compare byte by byte, so capitals come before small letters.
void sort_classes(Section& section)
{
    std::ranges::sort(section.classes, {}, &Class::name);
}

// Needs a scene whose registries are already filled, so main() calls it after begin() has
// succeeded. Shader sections come first, in the order of shader_modules and then by file name,
// followed by geometry, animations, output drivers and the settings of `load`.
std::vector<Section> collect(zevScene& scene, Reference& reference)
{
    std::map<std::string, Section> by_module;
    scene.shader_registry->for_each([&](const std::string& name, zevShader_definition* definition) {
        if (definition->prototype)
            return;
        // The default values are read out of a real instance, at the offsets that the definition's
        // parameters give.
        zevShader* instance = scene.shader_registry->instantiate(*definition);
        Class described = reference.describe(name.c_str(), *definition->installer, *definition->parameters, instance);
        described.summary = return_summary(*definition->installer);
        // Shaders are grouped by the file that their installer's code comes from, which the
        // registry's own order need not follow.
        by_module[module_of(*definition->installer)].classes.push_back(std::move(described));
    });

    std::vector<Section> sections;
    for (const auto& [module, title, introduction] : shader_modules) {
        if (const auto found = by_module.find(module); found != by_module.end()) {
            sections.push_back({title, introduction + std::string(" From `") + module + "`.", found->second.classes});
            // Taking out each module that has been placed leaves just the untitled ones for the
            // loop below, so no shader is listed twice.
            by_module.erase(found);
        }
    }
    for (auto& [module, section] : by_module) {
        // Matching the start of the name is enough, whatever ending the library's file carries.
        const bool core = module.starts_with("libzevrender");
        sections.push_back({core ? "Shaders of the core" : "Shaders of " + module,
                            core ? "Shaders that the renderer has without any module." : "", section.classes});
    }

    Section geometry{"Geometry", "The types of `geometry TYPE { }` in an object, and of `accel TYPE`.", {}};
    Section animations{"Animations", "The types of `animation TYPE NAME { }`.", {}};
    const zevObject_registry& objects = *scene.object_registry;
    objects.for_each([&](const std::string& name, const zevRegistry_entry* entry) {
        // The block is an object of the class with its defaults in place. The description keeps
        // copies as strings, so the block can be destroyed as soon as describe() has returned.
        void* block = objects.new_parameter_block(entry);
        Class described = reference.describe(name.c_str(), *entry->installer, *entry->parameters, block);
        described.summary = "From `" + module_of(*entry->installer) + "`.";
        // The block arrives as an untyped pointer, so the registry has to tell which kind it is
        // before it is cast and handed to the matching destroy function.
        if (objects.is_animation(entry)) {
            animations.classes.push_back(std::move(described));
            zev_animation_destroy(static_cast<zevAnimation*>(block));
        } else {
            geometry.classes.push_back(std::move(described));
            zev_object_destroy(static_cast<zevObject*>(block));
        }
    });

    Section outputs{"Output drivers", "The drivers of `output FILE DRIVER ELEMENTS` in `image { }`.", {}};
    const zevOutput_registry& drivers = *scene.output_registry;
    drivers.for_each([&](const std::string& name, const zevRegistry_entry* entry) {
        void* block = drivers.new_parameter_block(entry);
        Class described = reference.describe(name.c_str(), *entry->installer, *entry->parameters, block);
        described.summary = "From `" + module_of(*entry->installer) + "`.";
        outputs.classes.push_back(std::move(described));
        zev_output_driver_destroy(static_cast<zevOutput_driver*>(block));
    });

    Section settings{"Settings of `load`",
                     "The parameters of `load MODULE { }` for the modules that take any. A text or a list that a file "
                     "leaves out keeps the value that the application has.",
                     {}};
    zevModule_loader& loader = *scene.module_loader;
    for (const char* module : {"zevrtopt.so", "texture"}) {
        // The loader's parameters, installer and block belong to the load just made, so they are
        // described before the next module is loaded. The chain stops at the first failure, which
        // keeps null pointers from being dereferenced; a module that does not load or takes no
        // parameters is left out silently.
        if (loader.load(scene, module, false) && loader.parameters() && loader.pending_installer()) {
            settings.classes.push_back(reference.describe(module, *loader.pending_installer(), *loader.parameters(),
                                                          loader.parameter_block()));
        }
    }

    for (Section* section : {&geometry, &animations, &outputs, &settings})
        sections.push_back(std::move(*section));
    // Sorting comes after all the sections are gathered and before anything is written, since the
    // order of the classes also decides the numbers that repeated headings get in their links.
    for (Section& section : sections)
        sort_classes(section);
    return sections;
}

// Letters become lower case, spaces become hyphens and other punctuation is dropped: "Environment,
// lens and pixel shaders" gives "environment-lens-and-pixel-shaders". The casts matter because
// isalnum() and tolower() are undefined for negative characters.
std::string anchor(std::string_view title)
{
    std::string link;
    for (char c : title) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')
            link += char(std::tolower(static_cast<unsigned char>(c)));
        else if (c == ' ')
            link += '-';
    }
    return link;
}

/// Gives each heading the link that a Markdown viewer makes of it: a title that came before gets "-1", "-2" and so on.
class Anchors {
public:
    std::string next(std::string_view title)
    {
        const std::string link = anchor(title);
        // Counts by link and not by title, so titles that differ just in case or punctuation share
        // a counter. The first "glass" sees 0 and stays "glass"; the second sees 1 and becomes
        // "glass-1". Each call uses up a number, so it must be made once per heading.
        const int seen = seen_[link]++;
        return seen == 0 ? link : link + "-" + std::to_string(seen);
    }

private:
    std::map<std::string, int> seen_;
};

void write(std::ostream& out, const std::vector<Section>& sections)
{
    out << "# Shaders and parameters\n\n"
           "Every class that the renderer's modules install, with its parameters as the [scene "
           "language](scene_language.md)\n"
           "names them. A parameter that a scene leaves out keeps its default. \"usually\" gives the range of the "
           "material\n"
           "editor's slider, which a scene may leave; \"from\" gives the limits of a value.\n\n"
           "This file is generated by `lumetra_classes`; after a change to a module, rebuild it with\n"
           "`cmake --build BUILD --target class_table`.\n\n";

    // The links follow the headings in the order in which they come below.
    Anchors anchors;
    // The result is not needed, but the page's own title takes a link too, and a later heading
    // with the same text must be numbered after it.
    anchors.next("Shaders and parameters");
    for (const Section& section : sections) {
        out << "- [" << section.title << "](#" << anchors.next(section.title) << "): ";
        for (size_t i = 0; i < section.classes.size(); ++i) {
            const std::string& name = section.classes[i].name;
            out << (i > 0 ? ", " : "") << "[`" << name << "`](#" << anchors.next(name) << ")";
        }
        out << "\n";
    }

    // The headings here repeat the walk of the contents list above: a section, then its classes. A
    // heading added to this loop needs its own next() call at the same place in that one, or links
    // to repeated names will point to the wrong heading.
    for (const Section& section : sections) {
        out << "\n## " << section.title << "\n\n";
        if (!section.introduction.empty())
            out << section.introduction << "\n";
        for (const Class& item : section.classes) {
            out << "\n### " << item.name << "\n\n";
            if (!item.summary.empty())
                out << item.summary << "\n\n";
            if (item.rows.empty()) {
                out << "No parameters.\n";
                continue;
            }
            out << "| Parameter | Type | Default | Meaning |\n|---|---|---|---|\n";
            for (const Row& row : item.rows) {
                out << "| " << (row.name.empty() ? "" : "`\"" + row.name + "\"`") << " | " << table_cell(row.type)
                    << " | " << table_cell(row.value) << " | " << table_cell(row.meaning) << " |\n";
            }
        }
    }
}

} // namespace

/// Keeps the standard output for the table: problems go to the standard error, and the renderer's notes nowhere.
class Problems_only final : public zevMessages {
public:
    void info(const char*) override {}
    void warning(const char* text) override { std::fputs(text, stderr); }
    void error(const char* text) override { std::fputs(text, stderr); }
    void note(const char*) override {}
    void vnote(const char*) override {}
    void critical(const char* text) override { std::fputs(text, stderr); }
    void fatal(const char* text) override { std::fputs(text, stderr); }
    void important(const char*) override {}
    void mode(const char*) override {}
    void progress(float) override {}
};

int main(int argc, char** argv)
{
    const char* output = nullptr;
    for (int i = 1; i < argc; ++i) {
        // An `--output` without a file after it fails this test and ends in the usage message with
        // status 2, before the renderer is started.
        if (std::strcmp(argv[i], "--output") == 0 && i + 1 < argc) {
            output = argv[++i];
        } else {
            std::fprintf(stderr, "Usage: %s [--output FILE]\n", argv[0]);
            return 2;
        }
    }

    zevLibrary* library = zev_init();
    Problems_only messages;
    // Registered before the renderer is set up, so that what it says while loading modules cannot
    // mix with a table on the standard output.
    zev_register_messages_class(&messages);
    zevRender* render = zev_get_render(library);
    // The steps depend on one another: the options are set once init() has succeeded, and
    // collect() may run only when begin() has succeeded as well.
    bool ready = render && render->init(zevVERSION, zevBANNER);
    if (ready) {
        render->get_options()->output_flags = zevOptions::FileOutputs;
        ready = render->begin(true);
    }
    if (!ready) {
        std::fprintf(stderr, "lumetra_classes: the renderer's modules could not be loaded\n");
        return 1;
    }

    Reference reference;
    const std::vector<Section> sections = collect(*render->get_scene(), reference);
    // Both reports are filled in by collect(), so they are read after it. They are warnings and
    // leave the exit status at 0.
    for (const auto& [hint, count] : reference.unknown_hints())
        std::fprintf(stderr, "lumetra_classes: unknown hint \"-%s-\" in %d help texts\n", hint.c_str(), count);
    for (const std::string& parameter : reference.unexplained())
        std::fprintf(stderr, "lumetra_classes: %s has no help text\n", parameter.c_str());

    int status = 0;
    if (output) {
        // The page is built in memory first, so that the file is written in one call whose failure
        // can be reported and turned into status 1.
        std::ostringstream text;
        write(text, sections);
        if (!zev_write_file(output, text.str())) {
            std::fprintf(stderr, "lumetra_classes: cannot write \"%s\"\n", output);
            status = 1;
        }
    } else {
        write(std::cout, sections);
    }

    // The render goes before the library that it came from. The message object is unregistered
    // last, so it still receives problems during the shutdown, yet before it goes out of scope at
    // the end of main().
    zev_free_render(render);
    zev_exit(library);
    zev_register_messages_class(nullptr);
    return status;
}
