/*
 * Stores pictures of several pixel formats behind one interface and answers queries about them. A
 * single template serves all formats: level 0 of its mip-map is the picture itself, and each
 * lookup builds a short-lived filter over the levels that does the work. Lookups take no lock; an
 * atomic flag tells them whether the smaller levels may be used. Building the mip-map and changing
 * gamma go through one lock per image, and a gamma change rebuilds a mip-map that already exists.
 */
#include "core/scene/image/image.h"

#include "core/scene/image/image_filter.h"
#include "core/scene/platform/messages.h"
#include "core/scene/platform/threads.h"

namespace {

/// Small enough that no index and no byte count overflows.
constexpr unsigned largest_side = 1u << 28;

/// The power function of `apply_gamma` for floats, whose values reach up to `range`.
class Gamma_curve {
public:
    // Entry i holds the result for i * range / 8191, so both ends of the range are entries.
    // Without a table the vector stays empty, which is how the call operator tells the two modes
    // apart.
    Gamma_curve(float gamma, float range, bool tabulated) : exponent_(1 / gamma), range_(range)
    {
        for (int index = 0; tabulated && index <= intervals; ++index)
            table_.push_back(std::pow(float(index) * range / intervals, exponent_));
    }

    float operator()(float value) const
    {
        // Written so that NaN fails the test too and becomes 0 like the negative values; it must
        // not reach the conversion to an index.
        if (!(value > 0))
            return 0;
        // The range maps to itself: with gamma 2 and range 4, the value 1 becomes 4 * sqrt(1 / 4)
        // = 2, where the table would give about 1.
        if (table_.empty())
            return range_ * std::pow(value / range_, exponent_);
        const float position = value * intervals / range_;
        // Values from the end of the range on are computed directly. Below it the index is at most
        // 8190, so index + 1 is still an entry.
        if (position >= intervals)
            return std::pow(value, exponent_);
        const int index = int(position);
        return mix(table_[index], table_[index + 1], position - float(index));
    }

private:
    static constexpr int intervals = 8191;

    float exponent_;
    float range_;
    std::vector<float> table_;
};

// Overload resolution prefers this more specialised template for byte pixels. With only 256
// possible inputs a table always serves, so the flag is ignored. Results are truncated: with gamma
// 2, 64 becomes 127, from 127.75.
template <int N>
void change_gamma(const zevImage_level<zevByte_format<N>>& image, float gamma, bool)
{
    std::array<uint8_t, 256> table;
    for (int value = 0; value < 256; ++value)
        table[value] = uint8_t(255 * std::pow(value / 255.0, 1.0 / gamma));
    for (auto& pixel : std::span(image.pixels, image.size())) {
        for (uint8_t& value : pixel)
            value = table[value];
    }
}

template <class Format>
void change_gamma(const zevImage_level<Format>& image, float gamma, bool use_table)
{
    const std::span pixels(image.pixels, image.size());
    float largest = 0;
    for (const auto& pixel : pixels) {
        const zevTexel texel = Format::decode(pixel);
        // The running maximum comes first in the list, so a NaN channel never replaces it.
        largest = std::max({largest, texel[0], texel[1], texel[2], texel[3]});
    }
    // A range of 0 would make the curve divide by zero.
    if (largest == 0)
        return;

    // The cap keeps the table's steps at about 1/64 or finer even if a few pixels are extremely
    // bright.
    const Gamma_curve curve(gamma, std::min(largest, 128.0f), use_table);
    for (auto& pixel : pixels) {
        const zevTexel texel = Format::decode(pixel);
        pixel = Format::encode(zevTexel{curve(texel[0]), curve(texel[1]), curve(texel[2]), curve(texel[3])});
    }
}

/// The pixels follow the object in its block.
template <class Format>
class alignas(16) Stored_image final : public zevImage {
public:
    static zevImage* create(unsigned width, unsigned height)
    {
        if (width == 0 || height == 0 || width > largest_side || height > largest_side)
            return nullptr;

        // A guarded block is aligned only as far as its size is.
        const size_t bytes = sizeof(Stored_image) + size_t(width) * height * sizeof(Pixel);
        // The added term is the distance to the next multiple of 16: 100 bytes get 12 more and
        // become 112.
        void* const block = zev_malloc2(bytes + -bytes % alignof(Stored_image), zevMEMORY_IMAGE);
        return block ? new (block) Stored_image(int(width), int(height)) : nullptr;
    }

    // Tests once without the lock, to keep repeated calls cheap, and again under it, because
    // another thread may have built the levels meanwhile. Rebuild passes both tests. After a
    // failed build the flag is false, so the next call tries again; the result is true regardless,
    // since lookups can do without the levels.
    bool prepare(int quality) override
    {
        const auto is_needed = [&] { return quality == Rebuild || (quality >= Filtered && !has_mipmap()); };
        if (is_needed()) {
            const std::scoped_lock guard(lock_);
            if (is_needed())
                build_mipmap();
        }
        return true;
    }

    int channels() const override { return Format::channels; }
    Element_type element_type() const override { return Format::element_type; }
    // The acquire pairs with the store in build_mipmap: whoever reads true also sees the finished
    // levels.
    bool has_mipmap() const override { return has_mipmap_.load(std::memory_order_acquire); }

    void average(float* out) const override
    {
        // Sums are doubles because a float sum of ones would stop growing at 16777216, the pixel
        // count of a 4096 x 4096 image.
        std::array<double, Format::channels> sums{};
        for (const Pixel& pixel : std::span(levels_[0].pixels, levels_[0].size())) {
            const zevTexel texel = Format::decode(pixel);
            for (int channel = 0; channel < Format::channels; ++channel)
                sums[channel] += texel[channel];
        }
        std::ranges::transform(sums, out, [&](double sum) { return float(sum / double(levels_[0].size())); });
    }

    void apply_gamma(bool use_table, float gamma) override
    {
        // Gamma 1 changes nothing. The negated comparison also turns away NaN, zero and negative
        // values, for which 1 / gamma is of no use.
        if (gamma == 1 || !(gamma >= 1e-5f))
            return;
        const std::scoped_lock guard(lock_);
        change_gamma(levels_[0], gamma, use_table);
        if (has_mipmap())
            build_mipmap();
    }

    // Takes whole pixel indices and never wraps, so a position outside leaves the output
    // untouched.
    bool get_pixel(float* out, int x, int y) const override
    {
        const bool inside = x >= 0 && x < width() && y >= 0 && y < height();
        if (inside)
            Filter::store(levels_[0].texel(x, y), out);
        return inside;
    }

    // The attribute asks the compiler to inline the whole filter into this call, as in the lookups
    // below.
    [[gnu::flatten]] bool lookup_nearest(float* out, const zevImage_lookup& lookup) const override
    {
        return filter(out, lookup).nearest();
    }

    [[gnu::flatten]] bool lookup_bilinear(float* out, const zevImage_lookup& lookup) const override
    {
        return filter(out, lookup).bilinear();
    }

    [[gnu::flatten]] bool lookup_mipmap(float* out, const zevImage_lookup& lookup) const override
    {
        return filter(out, lookup).trilinear();
    }

    [[gnu::flatten]] bool lookup_anisotropic(float* out, const zevImage_lookup& lookup) const override
    {
        return filter(out, lookup).anisotropic();
    }

    bool lookup_ewa(float* out, const zevImage_lookup& lookup) const override
    {
        return holds_bytes ? filter(out, lookup).elliptical(false) : lookup_anisotropic(out, lookup);
    }

    bool lookup_ewa_full(float* out, const zevImage_lookup& lookup) const override
    {
        return holds_bytes ? filter(out, lookup).elliptical(true) : lookup_anisotropic(out, lookup);
    }

    bool gradient(float* du, float* dv, const zevImage_lookup& lookup) const override
    {
        // The filter writes the change along u to its own output, so only dv is passed on. For
        // other formats the first operand ends it and neither array is touched.
        return holds_bytes && filter(du, lookup).gradient(dv);
    }

private:
    using Pixel = typename Format::Pixel;
    using Filter = zevImage_filter<Format>;
    static constexpr bool holds_bytes = Format::element_type == Byte;

    // The pixels start right behind the object, so only create may call this, with a block large
    // enough for both. The class's alignment makes its size a multiple of 16, which aligns the
    // first pixel as well.
    Stored_image(int width, int height)
        : zevImage(width, height, this + 1, sizeof(Pixel)), levels_({static_cast<Pixel*>(data()), width, height})
    {
    }

    // The filter keeps references to the levels and the lookup, so it must not outlive the call.
    // The flag is read once, so one lookup sticks to one answer.
    Filter filter(float* out, const zevImage_lookup& lookup) const { return {levels_, has_mipmap(), lookup, out}; }

    void build_mipmap()
    {
        zev_vnote("Building mipmap\n");
        // The caller holds lock_. The flag is set only after the build has returned, so during a
        // first build readers keep to level 0.
        has_mipmap_ = levels_.build();
        if (!has_mipmap_)
            zev_warning("Could not allocate memory for texture filtering\n");
    }

    std::atomic<bool> has_mipmap_ = false;
    zevMipmap<Format> levels_;
    // Taken by those who build levels or change pixels, not by lookups.
    zevLock lock_;
};

using zevImage_rgb_byte = Stored_image<zevByte_format<3>>;
using zevImage_rgba_byte = Stored_image<zevByte_format<4>>;
using zevImage_rgb_float = Stored_image<zevFloat_format<3>>;
using zevImage_rgba_float = Stored_image<zevFloat_format<4>>;
using zevImage_float = Stored_image<zevFloat_format<1>>;
using zevImage_rgbe = Stored_image<zevRgbe_format>;

} // namespace

zevImage* zev_image_create_rgb_byte(unsigned width, unsigned height)
{
    return zevImage_rgb_byte::create(width, height);
}

zevImage* zev_image_create_rgba_byte(unsigned width, unsigned height)
{
    return zevImage_rgba_byte::create(width, height);
}

zevImage* zev_image_create_rgb_float(unsigned width, unsigned height)
{
    return zevImage_rgb_float::create(width, height);
}

zevImage* zev_image_create_rgba_float(unsigned width, unsigned height)
{
    return zevImage_rgba_float::create(width, height);
}

zevImage* zev_image_create_float(unsigned width, unsigned height)
{
    return zevImage_float::create(width, height);
}

zevImage* zev_image_create_rgbe(unsigned width, unsigned height)
{
    return zevImage_rgbe::create(width, height);
}

void zev_image_destroy(zevImage* image)
{
    if (!image)
        return;
    // The object was made by placement new, so its destructor is called by hand before the block
    // is returned. The destructor is virtual and thus also ends the members of the actual format.
    image->~zevImage();
    zev_free(image);
}
