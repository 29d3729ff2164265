/*
 * Runs option sets through zev_options_update() and checks the values it derives and the ones it
 * corrects. Each case sets just the fields it is about and leaves the others at their defaults, so
 * a message can be traced to one cause. A recorder collects the warnings, and its contents are
 * compared as a whole, so an extra warning fails too.
 */
#include "core/scene/options.h"

#include "support/message_recorder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Takes the options by value, so the update works on a copy and a case can be written as a
// temporary.
zevOptions updated(zevOptions options)
{
    zev_options_update(options);
    return options;
}

TEST(Options, DeriveTheSamplingGridAndTheFilterRadius)
{
    MessageRecorder messages;
    // The grid side is the square root rounded up: 4 samples fit 2 by 2, but 5 already need 3 by
    // 3.
    for (const auto& [samples, per_side] : {std::pair(1, 1), {2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}})
        EXPECT_EQ(updated({.samples = samples}).samples_per_side, per_side);
    EXPECT_EQ(updated({.samples = 4, .filter_width = 2}).filter_radius, 1);
    EXPECT_EQ(updated({.samples = 9, .filter_width = 2}).filter_radius, 2);
    // The gain divides the threshold: 0.5 / 4 = 0.125.
    EXPECT_FLOAT_EQ(updated({.min_weight = 0.5f, .gain = 4}).effective_min_weight, 0.125f);
    // A photon map with nothing else asked of it is switched off without a warning.
    EXPECT_FALSE(updated({.photonmap = true}).photonmap);
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST(Options, TheAspectComesFromTheSizeAndIsAlwaysFinite)
{
    MessageRecorder messages;
    EXPECT_EQ(updated({.width = 8, .height = 2}).aspect, 4);
    // Agrees with a height raised to the minimum of 4: 8 / 4 = 2. No division by zero is left.
    EXPECT_EQ(updated({.width = 8, .height = 0}).aspect, 2);
    EXPECT_EQ(updated({.width = 0, .height = 0}).aspect, 1);
}

TEST(Options, ImpossibleValuesAreCorrectedWithOneWarning)
{
    // Region ends are exclusive and starts inclusive, so with the default 640 by 480 image an end
    // may be 640 but a start at most 479. An end before its start becomes start + 1, which keeps
    // one pixel. NaN needs a case of its own because it compares false with every number.
    const std::pair<zevOptions, const char*> cases[] = {
        {{.trace_level = 70000}, "Trace level 70000 is too high (using 65535)"},
        {{.photonmap = true, .caustics = true, .caustic_photons = {19}}, "Photonmap caustic photons is 19 (using 20)"},
        {{.samples = 0}, "Samples must be at least 1 (using 1)"},
        {{.height = 3}, "Image height must be at least 4 (using 4)"},
        {{.gamma = -1}, "Gamma must be positive (using 1.0)"},
        {{.region = {.x1 = 700}}, "Sample region ends at x = 700 (using 640)"},
        {{.region = {.y0 = 480}}, "Sample region starts at y = 480 (using 479)"},
        {{.region = {.x0 = 100, .x1 = 50}}, "Sample region x start (100) > x end (50) (setting end to 101)"},
        {{.shutter_start = 2}, "shutter start time cannot be great than shutter closing time"},
        {{.time_samples = 0}, "time feature size is less than the number of samples"},
        {{.shadow_mode = zevShadow_mode::Sorted, .shadow_contrast = 0}, "Shadow sorting contrast is 0"},
        {{.gain = NAN}, "Gain is nan (using 1.0)"},
        {{.start_weight = 2}, "Illegal start weight 2 (using 1.0)"},
        {{.ambient_precision = 0.1f}, "Cannot have ambient precision less than 0.2 (using 0.2)"},
    };
    for (const auto& [options, warning] : cases) {
        MessageRecorder messages;
        // The second pass sees values that are already corrected and must stay silent; otherwise
        // the single expected message would appear twice.
        updated(updated(options));
        EXPECT_THAT(messages.problems(), ElementsAre(HasSubstr(warning)));
    }
}

} // namespace
