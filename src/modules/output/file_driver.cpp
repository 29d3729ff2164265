#include "modules/output/file_driver.h"

#include "core/scene/platform/files.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/scene.h"

#include <algorithm>

namespace {

constexpr int alpha_channel = 3;

std::string element_string_of(zevScene& scene, const zevOutput_driver* driver)
{
    for (const zevOutput& output : zev_linked(scene.outputs)) {
        if (output.driver == driver)
            return output.elements;
    }
    return {};
}

/// NaN becomes 0.
uint8_t to_byte(float fraction)
{
    return fraction > 0 ? uint8_t(std::min(fraction, 1.0f) * 255 + 0.5f) : 0;
}

} // namespace

std::string zevFile_driver::name_with_suffix(std::string name) const
{
    const std::string lowered = zev_to_lower(name);
    if (std::ranges::none_of(suffixes(), [&](std::string_view suffix) { return lowered.ends_with(suffix); }))
        name += suffixes().front();
    return name;
}

bool zevFile_driver::init(
    zevScene& scene, int width, int height, const char* file, int first_element, float gamma, int elements)
{
    file_ = name_with_suffix(file);
    if (file_ != file)
        zev_note("Writing \"%s\" as \"%s\", with the suffix of its format\n", file, file_.c_str());
    elements_ = element_string_of(scene, this);
    if (!can_hold(elements)) {
        zev_warning("The format of \"%s\" cannot hold the elements \"%s\"\n", file, elements_.c_str());
        return false;
    }

    // Three free floats are the flat colours that tell materials apart, which a gain could make equal.
    const bool holds_identifiers = elements_.starts_with('f') && elements == 3;
    gain_ = holds_identifiers ? 1 : scene.options.gain;
    inverse_gamma_ = gamma > 0 ? 1 / gamma : 1;
    return frame_.reset(width, height, scene.options.element_count, first_element, elements);
}

bool zevFile_driver::save_images()
{
    try {
        if (frame_.is_empty())
            throw std::runtime_error("there is no image");
        zevSafe_file file(file_, zevSafe_file::Regular);
        if (file)
            write(file.stream());
        if (!file.commit())
            throw std::runtime_error(file.error());
    } catch (const std::exception& failure) {
        zev_error("Cannot write \"%s\": %s\n", file_.c_str(), failure.what());
        return false;
    }
    zev_info("Wrote \"%s\"\n", file_.c_str());
    return true;
}

std::vector<float> zevFile_driver::straight_row(int y, float shown_gain) const
{
    const float* const first = frame_.pixel(0, y);
    std::vector<float> row(first, first + size_t(frame_.width()) * frame_.channels());
    // Four free floats are a render layer, whose fourth is its alpha too.
    const bool holds_alpha = frame_.channels() == 4 && (elements_.starts_with("rgba") || elements_.starts_with('f'));
    if (!holds_alpha)
        return row;
    for (size_t pixel = 0; pixel < row.size(); pixel += 4) {
        float* const values = &row[pixel];
        // Light beyond the coverage, such as a glow around the model, has no straight colour: over a plate it adds
        // to it, which straight alpha cannot say. It covers the pixel as far as it is bright, so that laid over black
        // it gives the same light, and its straight colour is no brighter than a display shows.
        const float brightest = shown_gain * std::max({values[0], values[1], values[2]});
        const float alpha = std::max(values[alpha_channel], std::min(brightest, 1.0f));
        for (size_t channel = 0; channel < alpha_channel; ++channel)
            values[channel] = alpha > 0 ? values[channel] / alpha : 0;
        values[alpha_channel] = alpha;
    }
    return row;
}

std::vector<uint8_t> zevFile_driver::display_row(int y, int channels) const
{
    std::vector<uint8_t> row;
    row.reserve(size_t(frame_.width()) * channels);
    const std::vector<float> values = straight_row(y, gain_);
    for (int x = 0; x < frame_.width(); ++x) {
        const float* const pixel = &values[size_t(x) * frame_.channels()];
        for (int channel = 0; channel < channels; ++channel) {
            const float value = std::max(pixel[channel], 0.0f);
            row.push_back(to_byte(channel == alpha_channel ? value : std::pow(gain_ * value, inverse_gamma_)));
        }
    }
    return row;
}
