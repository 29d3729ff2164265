/*
 * Turns the element strings of a scene's outputs into one pixel layout that they share. The
 * strings are parsed into requests first, and positions are worked out only when the requests are
 * merged, because where an element lies depends on what the other outputs ask for. The order of
 * element_groups rules both the parsing and the pixel, so a change to it affects both.
 */
#include "core/scene/output.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"

namespace {

constexpr int max_elements = 16384;

struct Element_group {
    std::string_view letters;
    zevOptions::Element flag;
    int count;
};

/// In the order in which they are written, and lie in a pixel. The free floats follow them.
constexpr Element_group element_groups[] = {
    {"rgb", zevOptions::Rgb, 3},  {"a", zevOptions::Alpha, 1},        {"z", zevOptions::Depth, 1},
    {"n", zevOptions::Normal, 3}, {"m", zevOptions::Motion, 3},       {"A", zevOptions::Ambient, 3},
    {"D", zevOptions::Direct, 3}, {"I", zevOptions::Illumination, 3},
};

/// What one output asks for.
struct Request {
    uint32_t flags = 0;
    int count = 0;
    // The default range is empty: it does not raise the largest float number, and a first_float of
    // 1 shifts no start.
    int first_float = 1, last_float = 0; ///< counted from 1
};

bool take(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

int take_digits(std::string_view& text)
{
    // The cap keeps int from overflowing, as the largest step is 100'000'000 * 10 + 9. Text
    // without a leading digit gives 0, which read_floats takes as missing.
    constexpr int largest = 100'000'000;
    int number = 0;
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1))
        number = std::min(number * 10 + (text.front() - '0'), largest);
    return number;
}

/// Reads the "from-to" that follows an 'f'.
void read_floats(std::string_view& text, const char* whole, Request& request)
{
    int from = take_digits(text);
    if (!take(text, "-"))
        zev_warning("Wrong f output type \"%s\"\n", whole);
    int to = take_digits(text);
    if (to == 0)
        to = from + 2;

    if (from == 0 || to < from || from > max_elements) {
        zev_warning("Bad float allocation in output statement \"%s\" (using 1-3)\n", whole);
        from = 1;
        to = 3;
    } else if (from > 1 && request.count > 0) {
        zev_warning("Cannot use floats at %d with other output elements (using 1-%d)\n", from, to);
        from = 1;
    }

    request.flags |= zevOptions::Floats;
    request.count += to - from + 1;
    if (request.count > max_elements) {
        zev_warning("nelements = %d (clamping to %d)\n", request.count, max_elements);
        // The excess comes off the end of the range: "rgbf1-16384" asks for 16387 elements, so
        // `to` drops by 3 to 16381.
        to -= request.count - max_elements;
        request.count = max_elements;
    }
    request.first_float = from;
    request.last_float = to;
}

Request read_request(const std::string& elements)
{
    Request request;
    std::string_view rest = elements;
    // One pass in table order, so letters out of order are left over: of "zrgb" only the z is
    // taken, and "rgb" is reported as unknown.
    for (const Element_group& group : element_groups) {
        if (take(rest, group.letters)) {
            request.flags |= group.flag;
            request.count += group.count;
        }
    }
    if (take(rest, "f"))
        read_floats(rest, elements.c_str(), request);
    if (!rest.empty())
        zev_warning("Ignoring unknown output elements \"%s\" (in \"%s\")\n", std::string(rest).c_str(),
                    elements.c_str());
    return request;
}

/// Where the first of the `wanted` groups starts in a pixel that holds the `present` ones.
int start_of(uint32_t wanted, uint32_t present)
{
    int start = 0;
    for (const Element_group& group : element_groups) {
        if (wanted & group.flag)
            break;
        // With rgb, a and z present, z starts at 3 + 1 = 4. When no group is wanted, the loop runs
        // to its end and gives the place of the first free float.
        if (present & group.flag)
            start += group.count;
    }
    return start;
}

} // namespace

void zev_output_layout(zevScene& scene)
{
    zevOptions& options = scene.options;
    uint32_t present = 0;
    if (options.output_flags & (zevOptions::DefaultPicture | zevOptions::DefaultGraphics))
        present = zevOptions::Rgb;

    int float_count = 0;
    std::vector<std::pair<zevOutput*, Request>> requests;
    for (zevOutput& output : zev_linked(scene.outputs)) {
        const Request request = read_request(output.elements);
        present |= request.flags;
        float_count = std::max(float_count, request.last_float);
        requests.emplace_back(&output, request);
    }

    for (const auto& [output, request] : requests) {
        output->element_count = request.count;
        // Float numbers count from 1, hence the - 1: beside rgb, "f2-4" starts at 3 + 2 - 1 = 4.
        output->first_element = request.count > 0 ? start_of(request.flags, present) + request.first_float - 1 : 0;
    }

    options.element_flags = present != 0 ? present : uint32_t(zevOptions::Rgb);
    // Outputs share floats by number, so the highest one asked for decides: "f1-3" and "f2-5"
    // beside rgb make 3 + 5 = 8 elements.
    options.element_count = start_of(zevOptions::Floats, options.element_flags) + float_count;
    options.float_elements = float_count;
}
