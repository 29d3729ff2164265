/*
 * Reads and writes the user's preferences, driven by one table that ties each tag to a member of
 * the record. Reading cuts the file into elements and hands each to zevRT_set_preference, which
 * other code can call as well. Writing walks the same table and goes back to the file that was
 * read. The folders must be set by zevRT_init_preferences before reading, and writing is refused
 * until a read has been tried.
 */
#include "engine_api/session/preferences.h"

#include "core/scene/platform/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <variant>

namespace {

using Paths = LumRenderPaths;

constexpr const char* file_name = "lumetra.xml";

struct Element {
    std::string_view tag;
    // The kind of member pointer held here decides, through std::visit, which overloads of assign
    // and to_text handle the value.
    std::variant<std::string Paths::*, int Paths::*, std::atomic<int> Paths::*> member;
    bool (*is_written)(const Paths&) = [](const Paths&) { return true; };
};

// The order here is the order in the written file. A test as third item can hold an element back:
// a thread count of 0 is left out, for instance.
const Element elements[] = {
    {"screenshotsfolder", &Paths::screenshotsFolder},
    {"backplatesfolder", &Paths::backplatesFolder},
    {"texturesfolder", &Paths::texturesFolder},
    {"environmentimagesfolder", &Paths::environmentImagesFolder},
    {"zsnfilesfolder", &Paths::zsnFilesFolder},
    {"materiallibrariesfolder", &Paths::materialLibrariesFolder},
    {"realtimeservers", &Paths::realtimeServers},
    {"screenshotnumber", &Paths::screenshotNumber},
    {"pauseafterseconds", &Paths::pauseAfterSeconds},
    {"aggressivescheduler", &Paths::aggressiveScheduler},
    {"renderthreads", &Paths::renderThreads, [](const Paths& paths) { return paths.renderThreads > 0; }},
    {"width", &Paths::width},
    {"height", &Paths::height},
    {"startuphdr", &Paths::startupHdr},
    {"experimental", &Paths::experimental,
     [](const Paths& paths) { return paths.experimental == Paths::experimentalMode; }},
    {"networkmaster", &Paths::networkMaster},
};

void assign(std::string& member, std::string_view text)
{
    member = text;
}

// Also serves the atomic members, which an int& could not bind to. Text that is no number stores 0
// and does not keep the old value.
template <class Number>
void assign(Number& member, std::string_view text)
{
    member = zev_take_number<int>(text).value_or(0);
}

std::string to_text(const std::string& member)
{
    return member;
}

std::string to_text(int member)
{
    return std::to_string(member);
}

/// Takes all before `end` off the front of `text`, and `end` with it.
std::optional<std::string_view> take_until(std::string_view& text, std::string_view end)
{
    const size_t position = text.find(end);
    if (position == std::string_view::npos)
        return std::nullopt;
    const std::string_view taken = text.substr(0, position);
    text.remove_prefix(position + end.size());
    return taken;
}

std::optional<std::string_view> take_tag(std::string_view& text)
{
    // Whatever stands before the "<", such as a line break between elements, is dropped.
    return take_until(text, "<") ? take_until(text, ">") : std::nullopt;
}

void read_elements(Paths& paths, std::string_view text)
{
    while (const std::optional<std::string_view> tag = take_tag(text)) {
        const std::optional<std::string_view> value = take_until(text, "</");
        // For "<width>640</width>" the tag is "width", the value "640", and the closing name up to
        // ">" must be "width" again. On a mismatch the reading stops, but elements already taken
        // stay in force.
        if (!value || tag->empty() || take_until(text, ">") != tag) {
            zev_warning("Incorrect use of XML token \"%s\"\n", std::string(*tag).c_str());
            return;
        }
        zevRT_set_preference(paths, *tag, *value);
    }
}

} // namespace

void zevRT_init_preferences(LumRenderPaths& paths, const std::string& application_folder)
{
    const char* folder = std::getenv("LUMETRA");
    paths.applicationFolder = application_folder;
    paths.resourceFolder = folder ? folder : application_folder;
}

bool zevRT_set_preference(LumRenderPaths& paths, std::string_view tag, std::string_view text)
{
    // Handled apart from the table's rule: "-3" becomes 0, and text that is no number keeps the
    // present count instead of storing 0.
    if (tag == "renderthreads") {
        paths.renderThreads = std::max(0, zev_take_number<int>(text).value_or(paths.renderThreads));
        return true;
    }
    const Element* element = std::ranges::find(elements, tag, &Element::tag);
    // Tags must match exactly, case included. In a file, an unknown one costs a warning only, and
    // the reading goes on.
    if (element == std::end(elements)) {
        zev_warning("Unknown token \"%s\" in %s\n", std::string(tag).c_str(), file_name);
        return false;
    }
    std::visit([&](auto member) { assign(paths.*member, text); }, element->member);
    return true;
}

bool zevRT_read_preferences(LumRenderPaths& paths)
{
    // Set before the search, so that a user without a file can still have one written.
    paths.loaded = true;
    for (const std::string& folder : {paths.resourceFolder, paths.applicationFolder}) {
        const std::string path = folder + "/" + file_name;

        // Asked first, because reading would fall back on the search path.
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored))
            continue;
        // A file that exists but cannot be read passes the turn to the next folder.
        if (const std::optional<std::string> text = zev_read_file(path.c_str())) {
            paths.filePath = path;
            read_elements(paths, *text);
            zev_info("Ok. Read preferences from \"%s\"\n", file_name);
            return true;
        }
    }
    zev_warning("Cannot open preferences file \"%s\"\n", file_name);
    return false;
}

bool zevRT_write_preferences(LumRenderPaths& paths)
{
    if (!paths.loaded) {
        zev_warning("Preferences has not been loaded\n");
        return false;
    }
    // With no file found earlier, the new one goes to the resource folder, and the path is
    // remembered for later writes.
    if (paths.filePath.empty()) {
        if (paths.resourceFolder.empty()) {
            zev_warning("Missing xml_path!\n");
            return false;
        }
        paths.filePath = paths.resourceFolder + "/" + file_name;
    }

    std::string text;
    for (const Element& element : elements) {
        const std::string tag(element.tag);
        const std::string value = std::visit([&](auto member) { return to_text(paths.*member); }, element.member);
        // An empty value is left out, so reading the file back does not touch that member.
        if (!value.empty() && element.is_written(paths))
            text += "<" + tag + ">" + value + "</" + tag + ">\n";
    }
    if (zev_write_file(paths.filePath, text))
        return true;
    zev_warning("Cannot open \"%s\"\n", paths.filePath.c_str());
    return false;
}
