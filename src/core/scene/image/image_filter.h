/*
 * Computes the filtered colour for one image query, from a single texel up to an elliptical
 * weighted average. The constructor turns the query into a footprint in texels of the full image;
 * the public methods derive a mip level or an ellipse from it and blend texels read through
 * wrapping or clamping indices. Where there is no mip-map, or the footprint is too small to
 * filter, they fall back to bilinear or nearest samples. A false result means the output was not
 * written; it arises only when the image does not wrap, as the mip-mapped paths clamp instead.
 */
#pragma once

#include "core/scene/image/footprint.h"
#include "core/scene/image/mipmap.h"

/// Answers one lookup, writing the format's channels to `out`. Any coordinate or derivative is safe, NaN included.
template <class Format>
class zevImage_filter {
public:
    // Levels and lookup are held by reference and must outlive the filter. The footprint is
    // computed from `image_`, so that member has to stay declared before it.
    zevImage_filter(const zevMipmap<Format>& levels, bool has_mipmap, const zevImage_lookup& lookup, float* out)
        : levels_(levels), image_(levels[0]), has_mipmap_(has_mipmap), lookup_(lookup),
          footprint_(lookup, image_.width, image_.height), out_(out)
    {
    }

    bool nearest() const
    {
        const int x = whole(footprint_.center.x);
        const int y = whole(footprint_.center.y);
        return reaches(x, y) && answer(texel(image_, x, y));
    }

    bool bilinear() const
    {
        // Multiplying by the scale matches the image's extent: at scale 2 it ends at 0.5. NaN
        // counts as outside.
        const auto is_inside = [&](float coordinate) { return coordinate >= 0 && coordinate * lookup_.scale < 1; };
        if (!lookup_.wrap && !(is_inside(lookup_.u) && is_inside(lookup_.v)))
            return false;
        // Texel centres lie at half coordinates while blend puts them at whole ones. After the
        // shift, a centre at 2.5 becomes 2 and yields texel 2 unmixed.
        return answer(blend(image_, footprint_.center - zevVector2f{0.5f, 0.5f}));
    }

    bool trilinear() const
    {
        if (!has_mipmap_)
            return unfiltered();
        // Halving the logarithm takes the square root. Sides (4, 0) and (0, 4) give 32, hence
        // level 2.5, an even mix of levels 2 and 3.
        const float level = std::log2(footprint_.longer_diagonal_squared()) / 2 + lookup_.bias;
        // Also catches NaN, and the minus infinity that comes from zero derivatives.
        if (!(level > 0))
            return answer(sample(0, footprint_.center));
        // sample_between reads the level above as well, so it must start below the top one. The
        // margin sends levels that are within rounding of the top straight there.
        return answer(level + level_margin >= top_level() ? top_texel() : sample_between(level, footprint_.center));
    }

    bool anisotropic() const
    {
        const zevEllipse ellipse = zevEllipse::around(footprint_);
        float major = ellipse.major_radius();
        if (!has_mipmap_ || !(major > 1))
            return unfiltered();

        // The lower bound comes first so that a NaN radius yields 1.
        const float minor = std::max(1.0f, ellipse.minor_radius());
        // With the minor radius at its bound of 1 and no bias, the logarithm is 0. The margin
        // lifts the level just above 0, so a long, thin footprint still gets its probes instead of
        // the single sample below.
        const float level = std::log2(minor) + lookup_.bias + level_margin;
        if (!(level > 0))
            return answer(sample(0, footprint_.center));
        if (level >= top_level() || major > largest_radius)
            return answer(top_texel());

        // Radii of 4 and 2 give 3.5, hence 3 probes; equal radii give 1.5, hence one plain sample.
        int probes = whole(2 * major / minor - 0.5f);
        if (probes > most_probes) {
            probes = most_probes;
            // Beyond four probes the ellipse is treated as 2.5 times as long as wide, a ratio at
            // which the formula above still gives 4. This keeps the probes from spreading too far
            // apart.
            major = 2.5f * minor;
        }
        return answer(probes < 2 ? sample_between(level, footprint_.center) : probe(level, probes, major, minor));
    }

    /// The elliptical weighted average, either on the level that suits the footprint or on the image itself.
    bool elliptical(bool full_resolution) const
    {
        const zevVector2f reach = footprint_.reach();
        // NaN fails both comparisons and ends here too.
        if (!(reach.x > smallest_reach || reach.y > smallest_reach))
            return unfiltered();
        // A reach of at least 4/3 of the image along both axes is answered by the top level: for
        // 256 texels, from about 341.3 on.
        if (0.75f * reach.x >= image_.width && 0.75f * reach.y >= image_.height)
            return whole_image();

        const zevEllipse ellipse = zevEllipse::around(footprint_);
        const float major = ellipse.major_radius();
        // The window may grow to the longer side of the image, so the cost rises with the
        // footprint instead of being bounded by `largest_reach`.
        if (full_resolution) {
            const int most = std::max(image_.width, image_.height);
            return weighted_average(image_, footprint_.center, ellipse, major, reach, most);
        }

        // Widens very thin ellipses, trading sharpness for a coarser level. With radii 200 and 5
        // the minor one becomes 10.
        const bool too_thin = ellipse.minor_radius() * largest_eccentricity <= major;
        const float minor = too_thin ? major / largest_eccentricity : ellipse.minor_radius();
        if (!(minor >= 4))
            return weighted_average(image_, footprint_.center, ellipse, major, reach, largest_reach);

        // The minor radius is at least 4 here, so the level is at least 1, and on that level the
        // radius lies between 2 and 4 texels: 10 gives level 2 and 2.5 texels.
        const int level = whole(std::log2(minor / 2));
        if (!has_mipmap_ || level >= top_level())
            return whole_image();
        const Level& smaller = levels_[level];
        // The footprint is measured again in the smaller level's own texels, so that widening it
        // by a texel means a texel of that level.
        const zevFootprint there(lookup_, smaller.width, smaller.height);
        const float radius = major * texel_scale(level);
        const zevEllipse shape =
            too_thin ? ellipse.with_radii(radius, minor * texel_scale(level)) : zevEllipse::around(there);
        // A widened ellipse no longer fits the parallelogram's reach, so its major radius bounds
        // the window on both axes.
        return weighted_average(smaller, there.center, shape, radius,
                                too_thin ? zevVector2f{radius, radius} : there.reach(), largest_reach);
    }

    /// The change along u goes to `out`, that along v to `along_v`.
    bool gradient(float* along_v) const
    {
        const int x = whole(footprint_.center.x);
        const int y = whole(footprint_.center.y);
        // These two corners enclose all four neighbours. Testing them before the first store
        // leaves both outputs untouched on failure.
        if (!reaches(x - 1, y - 1) || !reaches(x + 1, y + 1))
            return false;
        // The two neighbours are two texels apart, so the difference is multiplied by half the
        // size: 0.1 across 256 rows gives 12.8.
        store((texel(image_, x, y + 1) - texel(image_, x, y - 1)) * (image_.height / 2.0f), along_v);
        return answer((texel(image_, x + 1, y) - texel(image_, x - 1, y)) * (image_.width / 2.0f));
    }

    static void store(zevTexel value, float* out)
    {
        for (int channel = 0; channel < Format::channels; ++channel)
            out[channel] = value[channel];
    }

private:
    using Level = zevImage_level<Format>;

    static constexpr float level_margin = 1e-5f;
    static constexpr int most_probes = 4;
    static constexpr float largest_radius = 1e10f;
    static constexpr float largest_eccentricity = 20;
    static constexpr float smallest_reach = 0.15f;
    // Allows 9 texels to each side, so at most 19 x 19 are visited.
    static constexpr int largest_reach = 8;

    /// Brings a coordinate into the range in which indices can be added up; NaN goes to its lower end.
    static float limited(float x) { return std::min(std::max(-0x1p29f, x), 0x1p29f); }
    // Rounds down, where a bare conversion would round towards zero: -0.25 belongs to texel -1,
    // not 0. Limiting first keeps the conversion to int defined.
    static int whole(float x) { return int(std::floor(limited(x))); }

    /// 2 to the power of minus `level`.
    static float texel_scale(int level) { return std::bit_cast<float>((127 - level) << 23); }

    bool answer(zevTexel value) const
    {
        store(value, out_);
        return true;
    }

    bool unfiltered() const { return lookup_.interpolate ? bilinear() : nearest(); }
    bool whole_image() const { return has_mipmap_ ? answer(top_texel()) : unfiltered(); }
    int top_level() const { return levels_.level_count() - 1; }
    zevTexel top_texel() const { return levels_[top_level()].texel(0, 0); }

    bool reaches(int x, int y) const
    {
        return lookup_.wrap || (x >= 0 && x < image_.width && y >= 0 && y < image_.height);
    }

    /// Wraps or clamps an index.
    int confine(int index, int size) const
    {
        if (index >= 0 && index < size) [[likely]]
            return index;
        if (!lookup_.wrap)
            return index < 0 ? 0 : size - 1;
        // The remainder takes the sign of the index: for size 4, -1 stays -1 and becomes 3, while
        // 9 becomes 1.
        const int remainder = index % size;
        return remainder < 0 ? remainder + size : remainder;
    }

    zevTexel texel(const Level& level, int x, int y) const
    {
        return level.texel(confine(x, level.width), confine(y, level.height));
    }

    /// Interpolates between four texels, each taken to lie at its whole coordinates.
    zevTexel blend(const Level& level, zevVector2f point) const
    {
        const int x = whole(point.x);
        const int y = whole(point.y);
        // The same limit as in whole() keeps the fraction from 0 to below 1 even for huge or
        // infinite coordinates.
        const float fx = limited(point.x) - float(x);
        const float fy = limited(point.y) - float(y);
        const int left = confine(x, level.width);
        // Confined on its own, so right of the last column comes column 0 when wrapping, or the
        // last column again when clamping.
        const int right = confine(x + 1, level.width);
        const auto row = [&](int j) { return level.texel(left, j) * (1 - fx) + level.texel(right, j) * fx; };
        return row(confine(y, level.height)) * (1 - fy) + row(confine(y + 1, level.height)) * fy;
    }

    /// `point` is in texels of the image itself.
    zevTexel sample(int level, zevVector2f point) const
    {
        point = point * texel_scale(level);
        return lookup_.interpolate ? blend(levels_[level], point)
                                   : texel(levels_[level], whole(point.x), whole(point.y));
    }

    zevTexel sample_between(float level, zevVector2f point) const
    {
        // The level must be at least 0 and below the top one, which the callers check. Level 2.25
        // takes a quarter from level 3.
        const int finer = int(level);
        return mix(sample(finer, point), sample(finer + 1, point), level - float(finer));
    }

    /// Evenly spaced samples along the footprint's longer side, weighted by a Gaussian.
    zevTexel probe(float level, int count, float major, float minor) const
    {
        // The binding follows the order in which the footprint declares its members.
        const auto& [center, dx, dy] = footprint_;
        // Needs at least two probes, or the division is by zero. With radii 4 and 2 and three
        // probes, each step is half the longer side.
        const zevVector2f step = (dot(dx, dx) > dot(dy, dy) ? dx : dy) * (2 * (1 - minor / major) / float(count - 1));
        const float falloff = -0.625f * dot(step, step) / square(major);

        zevTexel sum{};
        float total = 0;
        // Counting in half steps keeps the probes symmetric about the centre: four probes run over
        // -3, -1, 1, 3, which is -1.5 to 1.5 steps.
        for (int half_steps = 1 - count; half_steps < count; half_steps += 2) {
            // The lower bound keeps the total above 0 when the exponential underflows.
            const float weight = std::max(std::exp(falloff * float(square(half_steps))), 1e-5f);
            sum += sample_between(level, center + step * (float(half_steps) / 2)) * weight;
            total += weight;
        }
        return sum / total;
    }

    /// The Gaussian-weighted mean of the texels inside the ellipse, looking at most `most` + 1 texels to each side.
    bool weighted_average(const Level& level, zevVector2f center, const zevEllipse& ellipse, float major,
                          zevVector2f reach, int most) const
    {
        const int columns = std::min(whole(reach.x), most) + 1;
        const int rows = std::min(whole(reach.y), most) + 1;
        const int center_x = whole(center.x);
        const int center_y = whole(center.y);
        const float falloff = -4 / square(major);

        zevTexel sum{};
        float total = 0;
        for (int y = center_y - rows; y <= center_y + rows; ++y) {
            // Distances are measured to texel centres, hence the half.
            const float v = float(y) + 0.5f - center.y;
            for (int x = center_x - columns; x <= center_x + columns; ++x) {
                const float u = float(x) + 0.5f - center.x;
                if (const float q = (ellipse.a * u + ellipse.b * v) * u + ellipse.c * v * v; q < ellipse.f) {
                    const float weight = std::exp(falloff * q);
                    // Indices beyond the edge wrap or clamp, so in a small image one texel may be
                    // counted several times.
                    sum += texel(level, x, y) * weight;
                    total += weight;
                }
            }
        }
        // The total is 0 when no texel centre lies inside or every weight underflows; the
        // unfiltered sample then stands in.
        return total > 0 ? answer(sum / total) : unfiltered();
    }

    const zevMipmap<Format>& levels_;
    const Level& image_;
    bool has_mipmap_;
    const zevImage_lookup& lookup_;
    zevFootprint footprint_;
    float* out_;
};
