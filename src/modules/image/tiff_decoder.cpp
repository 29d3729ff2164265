/*
 * Decodes the first picture of a TIFF file through libtiff. Tiff_file serves the bytes through
 * callbacks and turns failures into exceptions, and Layout gathers the tags that tell how samples
 * are stored. A picture that claims very many pixels for its file size is first decoded once
 * without being kept. Then grey and RGB pictures of common depths are copied piece by piece, as
 * bytes or floats, while the rest go through libtiff's own RGBA conversion. Either way,
 * premultiplied colours are divided by alpha at the end.
 */
#include "core/scene/platform/text.h"
#include "modules/image/image_builder.h"

#include <tiffio.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace {

/// A TIFF file in memory, opened at its first picture.
class Tiff_file {
public:
    // libtiff keeps `this` as its file handle, so the object must stay where it is, and copying is
    // deleted. When opening fails, check() throws inside the constructor; the destructor then does
    // not run, and TIFFClose() gets no null pointer.
    explicit Tiff_file(zevFile_bytes bytes) : bytes_(bytes)
    {
        constexpr tmsize_t largest_allocation = tmsize_t(2) << 30;
        TIFFOpenOptions* const options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetMaxSingleMemAlloc(options, largest_allocation);
        // remember() serves both kinds of message: errors get error_ to write to, warnings get
        // null and are dropped.
        TIFFOpenOptionsSetErrorHandlerExtR(options, remember, &error_);
        TIFFOpenOptionsSetWarningHandlerExtR(options, remember, nullptr);
        const auto write = [](thandle_t, void*, tmsize_t) { return tmsize_t(0); };
        const auto close = [](thandle_t) { return 0; };
        const auto size = [](thandle_t file) { return toff_t(self(file).bytes_.size()); };
        tiff_ = TIFFClientOpenExt("TIFF", "rm", this, read, write, seek, close, size, nullptr, nullptr, options);
        TIFFOpenOptionsFree(options);
        check(tiff_);
    }
    ~Tiff_file() { TIFFClose(tiff_); }
    Tiff_file(const Tiff_file&) = delete;
    Tiff_file& operator=(const Tiff_file&) = delete;

    operator TIFF*() const { return tiff_; }

    // T has to be the exact type that libtiff writes for the tag, because the pointer goes through
    // a variadic call that cannot check it. A tag that is absent and has no default leaves zero.
    template <class T>
    T field(uint32_t tag) const
    {
        T value{};
        TIFFGetFieldDefaulted(tiff_, tag, &value);
        return value;
    }

    void check(bool succeeded) const
    {
        if (!succeeded)
            throw zevBad_image(error_);
    }

private:
    static Tiff_file& self(thandle_t file) { return *static_cast<Tiff_file*>(file); }

    static int remember(TIFF*, void* text, const char*, const char* format, va_list arguments)
    {
        if (text)
            *static_cast<std::string*>(text) = zev_vformat(format, arguments);
        // A result of 1 tells libtiff that the message is dealt with, so its global handler is not
        // called.
        return 1;
    }

    static tmsize_t read(thandle_t handle, void* buffer, tmsize_t wanted)
    {
        Tiff_file& file = self(handle);
        // seek() accepts positions beyond the end, where this leaves nothing to read. With 100
        // bytes, position 90 and 20 wanted, 10 are copied and the short count is returned.
        const zevFile_bytes rest = file.bytes_.subspan(std::min(file.position_, file.bytes_.size()));
        const size_t count = std::min(size_t(wanted), rest.size());
        std::memcpy(buffer, rest.data(), count);
        file.position_ += count;
        return tmsize_t(count);
    }

    static toff_t seek(thandle_t handle, toff_t offset, int origin)
    {
        Tiff_file& file = self(handle);
        return file.position_ = offset + (origin == SEEK_CUR   ? file.position_
                                          : origin == SEEK_END ? file.bytes_.size()
                                                               : 0);
    }

    zevFile_bytes bytes_;
    size_t position_ = 0;
    std::string error_ = "it is damaged";
    TIFF* tiff_ = nullptr;
};

/// How the samples of a grey or RGB picture are arranged.
struct Layout {
    explicit Layout(const Tiff_file& file)
        : width(file.field<uint32_t>(TIFFTAG_IMAGEWIDTH)), height(file.field<uint32_t>(TIFFTAG_IMAGELENGTH)),
          samples(file.field<uint16_t>(TIFFTAG_SAMPLESPERPIXEL)),
          planar(file.field<uint16_t>(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE), tiled(TIFFIsTiled(file)),
          piece_width(tiled ? file.field<uint32_t>(TIFFTAG_TILEWIDTH) : width),
          piece_height(tiled ? file.field<uint32_t>(TIFFTAG_TILELENGTH)
                             : std::min(file.field<uint32_t>(TIFFTAG_ROWSPERSTRIP), height))
    {
        const auto photometric = file.field<uint16_t>(TIFFTAG_PHOTOMETRIC);
        colours = photometric == PHOTOMETRIC_RGB ? 3 : photometric == PHOTOMETRIC_MINISBLACK ? 1 : 0;

        uint16_t extra_count = 0;
        const uint16_t* extra_kinds = nullptr;
        TIFFGetFieldDefaulted(file, TIFFTAG_EXTRASAMPLES, &extra_count, &extra_kinds);
        premultiplied = extra_count > 0 && extra_kinds[0] == EXTRASAMPLE_ASSOCALPHA;
    }

    /// Samples beyond the first extra one, which is alpha, are left out.
    int channels() const { return std::min(samples, colours + 1); }
    // The copying loops advance by the piece size, so a size of zero would never end them. Fewer
    // samples than colours would mean reading channels that are not stored.
    bool is_plain() const { return colours > 0 && samples >= colours && piece_width > 0 && piece_height > 0; }

    // Initialisers run in the order of these declarations: width, height and tiled must stay ahead
    // of piece_width and piece_height, which are computed from them.
    uint32_t width, height;
    int samples;
    bool planar, tiled;
    uint32_t piece_width, piece_height; ///< Of a strip or tile.
    int colours;                        ///< 0 for a picture that is neither grey nor RGB.
    bool premultiplied;
};

uint8_t convert(uint8_t sample)
{
    return sample;
}

uint8_t convert(uint16_t sample)
{
    return zev_sample_to_byte(sample, UINT16_MAX);
}

// Takes halves, floats and doubles, for which neither overload above is an exact match. The result
// type of convert() also decides in read_plain() whether the image holds bytes or floats.
float convert(auto sample)
{
    return float(sample);
}

template <class Sample>
void divide_by_alpha(zevImage& image)
{
    if (image.channels() < 4)
        return;
    // The pixels are walked as one run from row 0, which relies on rows without gaps. Where alpha
    // is 0 the colours stay as they are. A byte colour of 64 with alpha 128 becomes (64 * 255 +
    // 64) / 128 = 128.
    Sample* pixel = image.row<Sample>(0);
    for (size_t left = size_t(image.width()) * image.height(); left > 0; --left, pixel += 4) {
        for (int channel = 0; channel < 3 && pixel[3] > 0; ++channel) {
            if constexpr (std::is_same_v<Sample, float>)
                pixel[channel] /= pixel[3];
            else
                pixel[channel] = zev_sample_to_byte(pixel[channel], pixel[3]);
        }
    }
}

/// Copies the strip or tile with the corner (left, top), of one plane or of all channels, into the image.
template <class Stored, class Sample>
void read_piece(const Tiff_file& file,
                const Layout& layout,
                uint32_t left,
                uint32_t top,
                int plane,
                Stored* buffer,
                zevImage_builder<Sample>& image)
{
    file.check(0 < (layout.tiled ? TIFFReadTile(file, buffer, left, top, 0, plane)
                                 : TIFFReadEncodedStrip(file, TIFFComputeStrip(file, top, plane), buffer, -1)));

    // A separate plane holds one channel, so its samples are adjacent; otherwise a step passes all
    // samples of a pixel, even those that are left out.
    const size_t stride = layout.planar ? 1 : layout.samples;
    const int channels = layout.planar ? 1 : layout.channels();
    // Tiles at the right and bottom edges are stored in full size, padding included. With a width
    // of 100 and tiles of 64, the second tile has 36 useful columns, yet its rows still start 64
    // pixels apart.
    for (uint32_t y = 0; y < std::min(layout.piece_height, layout.height - top); ++y) {
        for (uint32_t x = 0; x < std::min(layout.piece_width, layout.width - left); ++x) {
            const Stored* const pixel = buffer + (size_t(y) * layout.piece_width + x) * stride;
            for (int channel = 0; channel < channels; ++channel)
                image.set(int(left + x), int(top + y), plane + channel, convert(pixel[channel]));
        }
    }
}

template <class Stored>
zevImage_ptr read_plain(const Tiff_file& file, const Layout& layout)
{
    using Sample = decltype(convert(Stored()));
    zevImage_builder<Sample> builder(layout.width, layout.height, layout.channels());
    const tmsize_t piece_bytes = layout.tiled ? TIFFTileSize(file) : TIFFStripSize(file);
    file.check(piece_bytes > 0);
    const auto buffer = std::make_unique_for_overwrite<Stored[]>(size_t(piece_bytes) / sizeof(Stored));

    for (int plane = 0; plane < (layout.planar ? layout.channels() : 1); ++plane) {
        // The 64-bit counters keep the sum from wrapping around when a huge piece size is added.
        for (uint64_t top = 0; top < layout.height; top += layout.piece_height) {
            for (uint64_t left = 0; left < layout.width; left += layout.piece_width)
                read_piece(file, layout, uint32_t(left), uint32_t(top), plane, buffer.get(), builder);
        }
    }

    zevImage_ptr image = builder.finish();
    if (layout.premultiplied)
        divide_by_alpha<Sample>(*image);
    return image;
}

/// Palettes, inks, YCbCr, odd depths and orientations: the library makes premultiplied RGBA of them.
zevImage_ptr read_converted(const Tiff_file& file, const Layout& layout)
{
    zevImage_ptr image = zev_create_checked(zev_image_create_rgba_byte, layout.width, layout.height);
    // Row 0 is the bottom row of the image, hence the bottom-left orientation. The final true
    // makes libtiff stop at the first error instead of carrying on with a damaged picture.
    file.check(TIFFReadRGBAImageOriented(
        file, layout.width, layout.height, image->row<uint32_t>(0), ORIENTATION_BOTLEFT, true));
    divide_by_alpha<uint8_t>(*image);
    return image;
}

/// Compressed strips can claim gigapixels with a few bytes, and the picture takes its memory before the first strip
/// is read. So a picture of many more pixels than its file has bytes is decoded once, a row or a tile at a time,
/// before memory is taken for all of it; one whose data runs out is refused then.
void walk_large_claim(const Tiff_file& file, const Layout& layout, size_t file_bytes)
{
    // A file of 1,000,000 bytes may claim 8000 by 8000 pixels without the extra pass.
    constexpr uint64_t pixels_per_byte = 64;
    if (uint64_t(layout.width) * layout.height <= pixels_per_byte * file_bytes)
        return;
    const bool tiled = TIFFIsTiled(file);
    // No picture of ours has a row or tile as large as this.
    constexpr tmsize_t largest_piece = tmsize_t(64) << 20;
    const tmsize_t piece_bytes = tiled ? TIFFTileSize(file) : TIFFScanlineSize(file);
    if (piece_bytes <= 0 || piece_bytes > largest_piece)
        throw zevBad_image("its rows or tiles are impossibly large");
    const auto buffer = std::make_unique_for_overwrite<std::byte[]>(size_t(piece_bytes));
    const int planes = layout.planar ? layout.samples : 1;
    for (int plane = 0; plane < planes; ++plane) {
        if (!tiled) {
            for (uint32_t row = 0; row < layout.height; ++row)
                file.check(TIFFReadScanline(file, buffer.get(), row, uint16_t(plane)) > 0);
            continue;
        }
        for (uint64_t top = 0; top < layout.height; top += layout.piece_height) {
            for (uint64_t left = 0; left < layout.width; left += layout.piece_width)
                file.check(TIFFReadTile(file, buffer.get(), uint32_t(left), uint32_t(top), 0, uint16_t(plane)) > 0);
        }
    }
}

} // namespace

zevImage_ptr zev_decode_tiff(zevFile_bytes bytes)
{
    const Tiff_file file(bytes);
    const Layout layout(file);
    walk_large_claim(file, layout, bytes.size());
    const auto format = file.field<uint16_t>(TIFFTAG_SAMPLEFORMAT);
    const auto bits = file.field<uint16_t>(TIFFTAG_BITSPERSAMPLE);

    if (layout.is_plain() && format == SAMPLEFORMAT_IEEEFP) {
        switch (bits) {
        case 16:
            return read_plain<zevHalf>(file, layout);
        case 32:
            return read_plain<float>(file, layout);
        case 64:
            return read_plain<double>(file, layout);
        }
    }
    // Integer pictures of other depths or orientations fall through to read_converted(). A file
    // without a sample format tag counts as unsigned, libtiff's default.
    if (layout.is_plain() && format == SAMPLEFORMAT_UINT &&
        file.field<uint16_t>(TIFFTAG_ORIENTATION) == ORIENTATION_TOPLEFT) {
        switch (bits) {
        case 8:
            return read_plain<uint8_t>(file, layout);
        case 16:
            return read_plain<uint16_t>(file, layout);
        }
    }
    return read_converted(file, layout);
}
