#include "modules/image/image_builder.h"

#include <stb/stb_image.h>

namespace {

/// The library makes up zeros beyond the end of a file. Feeding it through callbacks shows when it has done so.
struct Source {
    /// What the library reads ahead; a request of another size is needed in full.
    static constexpr size_t buffer_size = 128;

    zevFile_bytes take(size_t count)
    {
        const zevFile_bytes taken = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(taken.size());
        return taken;
    }

    int read(char* buffer, size_t count)
    {
        overrun |= count == buffer_size ? rest.empty() : count > rest.size();
        return int(std::ranges::copy(take(count), buffer).out - buffer);
    }

    zevFile_bytes rest;
    bool overrun = false;
};

constexpr stbi_io_callbacks callbacks{
    .read = [](void* source, char* buffer, int count) { return static_cast<Source*>(source)->read(buffer, count); },
    .skip = [](void* source, int count) { static_cast<Source*>(source)->take(count); },
    .eof = [](void* source) { return int(static_cast<Source*>(source)->rest.empty()); },
};

} // namespace

zevImage_ptr zev_decode_with_stb(zevFile_bytes bytes)
{
    int width = 0;
    int height = 0;
    int channels = 0;

    // Spares the time and memory of decoding a size that no compression of these formats can fit into the file.
    constexpr size_t most_pixels_per_byte = 4096;
    if (stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels) &&
        size_t(std::abs(int64_t(width) * height)) > bytes.size() * most_pixels_per_byte)
        throw zevBad_image::truncated();

    // While it tells formats apart, the library reads beyond the end of any file that does not fill its buffer.
    Source source{bytes};
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> samples(
        bytes.size() < Source::buffer_size
            ? stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 0)
            : stbi_load_from_callbacks(&callbacks, &source, &width, &height, &channels, 0),
        stbi_image_free);
    if (!samples)
        throw zevBad_image("it is damaged or of an unknown format");
    if (source.overrun)
        throw zevBad_image::truncated();

    zevImage_builder<uint8_t> image(width, height, channels);
    for (int y = 0; y < height; ++y)
        image.set_row(y, samples.get() + size_t(y) * width * channels);
    return image.finish();
}
