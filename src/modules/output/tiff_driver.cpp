// "tiff8": the picture as the view shows it, in 8 bits. "tiff": linear 32-bit floats. Both keep alpha unassociated.

#include "core/scene/module_class.h"
#include "core/scene/platform/text.h"
#include "modules/output/drivers.h"
#include "modules/output/file_driver.h"

#include <tiffio.h>

namespace {

/// Writes to a stream's descriptor, which it leaves open. Errors are exceptions.
class Tiff_writer {
public:
    Tiff_writer(FILE* stream, bool beyond_32_bits)
    {
        // Keeps the message for check() to throw, as the library itself only returns a failure
        // code. The result 1 tells it that the error is dealt with, so its global handler stays
        // silent.
        const auto remember = [](TIFF*, void* error, const char*, const char* format, va_list arguments) {
            *static_cast<std::string*>(error) = zev_vformat(format, arguments);
            return 1;
        };
        TIFFOpenOptions* const options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(options, remember, &error_);
        // "w8" makes a BigTIFF, whose offsets have 64 bits. The options are needed only while
        // opening and can be freed right after.
        tiff_ = TIFFFdOpenExt(fileno(stream), "TIFF", beyond_32_bits ? "w8" : "w", options);
        TIFFOpenOptionsFree(options);
        check(tiff_);
    }
    ~Tiff_writer() { TIFFCleanup(tiff_); }
    // The library holds the address of `error_` and the destructor releases `tiff_`, so the object
    // must stay the only one and in its place.
    Tiff_writer(const Tiff_writer&) = delete;
    Tiff_writer& operator=(const Tiff_writer&) = delete;

    // The values pass through C variable arguments, unchecked by the compiler, so each must have
    // the type that its tag expects.
    void set(uint32_t tag, auto... values) { check(TIFFSetField(tiff_, tag, values...)); }

    /// The library may change the samples.
    void write_row(int y, void* samples) { check(TIFFWriteScanline(tiff_, samples, y) > 0); }
    // Flushes while a failure can still be thrown; the destructor could not report one.
    void finish() { check(TIFFFlush(tiff_)); }

private:
    void check(bool succeeded) const
    {
        if (!succeeded)
            throw std::runtime_error(error_);
    }

    std::string error_;
    TIFF* tiff_ = nullptr;
};

template <class Sample>
class Tiff_driver final : public zevFile_driver {
    std::vector<std::string_view> suffixes() const override { return {".tif", ".tiff"}; }

    static constexpr bool holds_floats = std::is_same_v<Sample, float>;

    void write(FILE* stream) const override
    {
        // Classic files end at 4 GiB; the limit of 3 leaves room for headers and for data that
        // compression enlarges. At 16384 by 16384 pixels with four channels, bytes take 1 GiB and
        // stay classic, while floats take 4 GiB and do not.
        constexpr size_t largest_classic_size = size_t(3) << 30;
        const size_t bytes = size_t(frame().width()) * frame().height() * frame().channels() * sizeof(Sample);
        Tiff_writer tiff(stream, bytes > largest_classic_size);
        describe(tiff);
        for (int y = 0; y < frame().height(); ++y)
            tiff.write_row(y, row(y).data());
        tiff.finish();
    }

    // Has to run before the first row, since the layout is fixed once writing has begun.
    void describe(Tiff_writer& tiff) const
    {
        tiff.set(TIFFTAG_IMAGEWIDTH, frame().width());
        tiff.set(TIFFTAG_IMAGELENGTH, frame().height());
        tiff.set(TIFFTAG_SAMPLESPERPIXEL, frame().channels());
        tiff.set(TIFFTAG_BITSPERSAMPLE, int(8 * sizeof(Sample)));
        tiff.set(TIFFTAG_SAMPLEFORMAT, holds_floats ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT);
        tiff.set(TIFFTAG_PHOTOMETRIC, frame().channels() == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
        tiff.set(TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        tiff.set(TIFFTAG_ROWSPERSTRIP, 16);
        tiff.set(TIFFTAG_COMPRESSION, holds_floats ? COMPRESSION_ADOBE_DEFLATE : COMPRESSION_LZW);
        // This tag exists only once a compression that supports it is set, so it must come after
        // TIFFTAG_COMPRESSION.
        tiff.set(TIFFTAG_PREDICTOR, holds_floats ? PREDICTOR_FLOATINGPOINT : PREDICTOR_HORIZONTAL);
        if (const uint16_t alpha = EXTRASAMPLE_UNASSALPHA; frame().channels() == 4)
            tiff.set(TIFFTAG_EXTRASAMPLES, 1, &alpha);
    }

    // The two branches return vectors of different types, so only the one that fits Sample may be
    // compiled.
    std::vector<Sample> row(int y) const
    {
        if constexpr (holds_floats)
            return straight_row(y);
        else
            return display_row(y, frame().channels());
    }
};

} // namespace

void zev_install_tiff_drivers(zevScene& scene)
{
    zev_install_output<Tiff_driver<uint8_t>>(scene, "tiff8");
    zev_install_output<Tiff_driver<float>>(scene, "tiff");
}
