#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

/// One query of an image. The image spans 0 to 1 / `scale` in both coordinates; v = 0 is its bottom edge.
struct zevImage_lookup {
    float u = 0;
    float v = 0;
    float bias = 0; ///< Added to the mip level.
    float scale = 1;
    bool interpolate = true; ///< Bilinear instead of nearest samples, within levels and as the fall-back.
    bool wrap = true;

    /// How the coordinates change from one screen pixel to the next.
    float du_dx = 0;
    float du_dy = 0;
    float dv_dx = 0;
    float dv_dy = 0;
};

/// A picture in memory, packed row by row with the bottom row first. Alpha is a fourth channel like any other, and
/// nothing is premultiplied. Any number of threads may read or prepare an image at once; rebuilding it, by
/// `prepare(Rebuild)` or `apply_gamma`, must not overlap with readers.
class zevImage {
public:
    enum Element_type : int { Byte = 1, Float = 3, Rgbe = 4 };

    /// Qualities for `prepare`.
    enum Quality : int { Unfiltered = 1, Filtered = 2, Rebuild = 100 };

    /// Every operation that fills an array writes `channels()` floats, at most this many.
    static constexpr int MaxChannels = 4;

    virtual ~zevImage() = default;

    /// From quality 2 on, builds the mip-map once. Whoever changes the pixels afterwards calls it with `Rebuild`.
    virtual bool prepare(int quality) = 0;

    /// 1, 3 or 4. An RGBE image has three channels in four bytes.
    virtual int channels() const = 0;
    virtual Element_type element_type() const = 0;
    int width() const { return width_; }
    int height() const { return height_; }
    void* data() { return pixels_; }
    const void* data() const { return pixels_; }
    size_t row_bytes() const { return size_t(width_) * pixel_bytes_; }

    /// The start of a row, as bytes or floats.
    template <class Element>
    Element* row(int y)
    {
        return static_cast<Element*>(pixels_) + y * (row_bytes() / sizeof(Element));
    }

    virtual void average(float* out) const = 0;
    virtual bool has_mipmap() const = 0;

    /// Raises every value to the power 1 / `gamma`. Without the table, floats are first scaled by their maximum.
    virtual void apply_gamma(bool use_table, float gamma) = 0;

    /// These fail, leaving `out` as it was, outside an image that does not wrap.
    virtual bool get_pixel(float* out, int x, int y) const = 0;
    virtual bool lookup_nearest(float* out, const zevImage_lookup& lookup) const = 0;
    virtual bool lookup_bilinear(float* out, const zevImage_lookup& lookup) const = 0;

    /// Trilinear, and up to four trilinear probes along the footprint. Without a mip-map they fall back to the above.
    virtual bool lookup_mipmap(float* out, const zevImage_lookup& lookup) const = 0;
    virtual bool lookup_anisotropic(float* out, const zevImage_lookup& lookup) const = 0;

    /// The elliptical weighted average on a fitting level, or on the full image. Only byte images have it; the others
    /// answer with `lookup_anisotropic`.
    virtual bool lookup_ewa(float* out, const zevImage_lookup& lookup) const = 0;
    virtual bool lookup_ewa_full(float* out, const zevImage_lookup& lookup) const = 0;

    /// Central differences per unit of u and v. Fails for all but byte images.
    virtual bool gradient(float* du, float* dv, const zevImage_lookup& lookup) const = 0;
    bool filtered_gradient(float* du, float* dv, const zevImage_lookup& lookup) const
    {
        return gradient(du, dv, lookup);
    }

protected:
    zevImage(int width, int height, void* pixels, int pixel_bytes)
        : width_(width), height_(height), pixels_(pixels), pixel_bytes_(pixel_bytes)
    {
    }

private:
    int width_;
    int height_;
    void* pixels_;
    int pixel_bytes_;
};

/// The pixels are not initialised. Null when a size is 0 or there is not enough memory.
zevImage* zev_image_create_rgb_byte(unsigned width, unsigned height);
zevImage* zev_image_create_rgba_byte(unsigned width, unsigned height);
zevImage* zev_image_create_rgb_float(unsigned width, unsigned height);
zevImage* zev_image_create_rgba_float(unsigned width, unsigned height);
zevImage* zev_image_create_float(unsigned width, unsigned height);
zevImage* zev_image_create_rgbe(unsigned width, unsigned height);

/// An image and its pixels are one tracked block, so it is never deleted but ends here. Accepts null.
void zev_image_destroy(zevImage* image);

struct zevImage_destroyer {
    void operator()(zevImage* image) const { zev_image_destroy(image); }
};

/// Owns an image that is in no database.
using zevImage_ptr = std::unique_ptr<zevImage, zevImage_destroyer>;
