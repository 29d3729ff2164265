#pragma once

#include "core/scene/platform/memory.h"
#include "engine_api/commands/command.h"
#include "engine_api/realtime/gamma_table.h"

struct zevRay;

/// The running mean of the samples, bottom row first, one eye after the other.
struct zevRT_film {
    struct Format {
        int width = 0, height = 0;
        int channels = 3;
        int eyes = 1;

        size_t size() const { return size_t(eyes) * height * width * channels; }
        bool operator==(const Format&) const = default;
    };

    float* pixel(int x, int row, int eye)
    {
        return &values[((size_t(eye) * format.height + row) * format.width + x) * format.channels];
    }

    Format format;
    zevTracked_vector<float, zevMEMORY_RENDER_BUFFER> values;
};

/// One step of the refinement. A full pass adds a sample to every pixel. An interleaved pass does so for one pixel in
/// each block of 4 x 4, and the first ones fill the gaps with copies, so that a picture is there sixteen times sooner.
struct zevRT_pass {
    static constexpr int block_side = 4;
    static constexpr int interleave_period = block_side * block_side;

    /// Counted from 1.
    int number = 0;
    bool interleaved = false;

    /// The sample replaces the mean.
    bool replace = false;

    /// The distance between the eyes, in pixel steps of the view.
    float eye_offset = 0;

    /// Which sample of their pixels the rays of this pass are, counted from 1.
    int sample() const { return interleaved ? (number + interleave_period - 1) / interleave_period : number; }
};

/// Renders a tile's part of a pass. It gives up after a row when `abort` or the scene's stop request is raised.
/// Returns how far the farthest of the pass's samples lay from the mean of its pixel, in levels of `display`; 0 for
/// a pixel's first sample, which has no mean to differ from.
float zevRT_render_tile(zevRay& ray, const zevRT_pass& pass, const zevRT_rectangle& tile, zevRT_film& film,
                        const zevGamma_table& display, const std::atomic<bool>& abort);

/// Cuts a rectangle into tiles of about `side` pixels. The last tile of a row takes in what would be a narrow one.
std::vector<zevRT_rectangle> zevRT_make_tiles(const zevRT_rectangle& area, int side);
