#include "modules/image/byte_reader.h"
#include "modules/image/image_builder.h"

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfInputFile.h>
#include <ImfRgbaFile.h>
#include <openexr.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int largest_side = 1 << 17;

class Memory_stream final : public Imf::IStream {
public:
    explicit Memory_stream(zevFile_bytes bytes) : IStream("EXR"), bytes_(bytes) {}

    bool read(char* buffer, int count) override
    {
        zevByte_reader reader(bytes_);
        reader.take(position_);
        std::ranges::copy(reader.take(size_t(count)), buffer);
        position_ += count;
        return position_ < bytes_.size();
    }

    uint64_t tellg() override { return position_; }
    void seekg(uint64_t position) override { position_ = position; }

private:
    zevFile_bytes bytes_;
    uint64_t position_ = 0;
};

/// The channels that make up the picture: red, green and blue, or else one as grey; then alpha, if there is any.
std::vector<std::string> picture_channels(const Imf::ChannelList& channels)
{
    std::vector<std::string> prefixes{""};
    std::set<std::string> layers;
    channels.layers(layers);
    for (const std::string& layer : layers)
        prefixes.push_back(layer + '.');

    for (const std::string& prefix : prefixes) {
        const auto has = [&](const char* name) { return channels.findChannel(prefix + name) != nullptr; };
        std::vector<std::string> names;
        if (has("R") || has("G") || has("B"))
            names = {prefix + "R", prefix + "G", prefix + "B"};
        else if (has("Y"))
            names = {prefix + "Y"};
        else
            continue;
        if (has("A"))
            names.push_back(prefix + "A");
        return names;
    }
    if (channels.begin() == channels.end())
        throw zevBad_image("it has no channels");
    return {channels.begin().name()};
}

zevImage_ptr read_channels(Imf::InputFile& file)
{
    const Imath::Box2i window = file.header().dataWindow();
    const int width = window.size().x + 1;
    const int height = window.size().y + 1;
    const std::vector<std::string> names = picture_channels(file.header().channels());
    const int count = int(names.size());
    zevImage_builder<float> image(width, height, count);

    // With a row stride of 0, every row arrives in this one.
    std::vector<float> row(size_t(width) * count);
    Imf::FrameBuffer buffer;
    for (int channel = 0; channel < count; ++channel) {
        Imf::Slice slice =
            Imf::Slice::Make(Imf::FLOAT, &row[channel], {window.min.x, 0}, width, 1, count * sizeof(float));
        slice.yStride = 0;
        buffer.insert(names[channel], slice);
    }
    file.setFrameBuffer(buffer);

    for (int y = 0; y < height; ++y) {
        file.readPixels(window.min.y + y);
        image.set_row(y, row.data());
    }
    return image.finish();
}

/// Luminance with subsampled chroma, which only the library's RGBA interface converts.
zevImage_ptr read_luminance_and_chroma(zevFile_bytes bytes)
{
    Memory_stream stream(bytes);
    Imf::RgbaInputFile file(stream);
    const Imath::Box2i window = file.dataWindow();
    const int width = window.size().x + 1;
    const int height = window.size().y + 1;
    zevImage_builder<float> image(width, height, file.channels() & Imf::WRITE_A ? 4 : 3);

    std::vector<Imf::Rgba> row(width);
    file.setFrameBuffer(row.data() - window.min.x, 1, 0);
    for (int y = 0; y < height; ++y) {
        file.readPixels(window.min.y + y);
        for (int x = 0; x < width; ++x) {
            const float samples[] = {row[x].r, row[x].g, row[x].b, row[x].a};
            std::copy_n(samples, image.channels(), image.pixel(x, y));
        }
    }
    return image.finish();
}

/// The picture library's reader takes memory for what an attribute claims before reading it, and reads names of up to
/// 256 characters. A claim beyond the bytes left, on the way through the headers by their sizes, is refused.
void check_attribute_sizes(zevFile_bytes bytes)
{
    zevByte_reader file(bytes);
    const auto little_endian = [&file] {
        const zevFile_bytes number = file.take(4);
        return uint32_t(number[0]) | uint32_t(number[1]) << 8 | uint32_t(number[2]) << 16 | uint32_t(number[3]) << 24;
    };
    const auto take_name = [&file] {
        const std::string_view name = file.rest().substr(0, 256);
        const size_t end = name.find('\0');
        file.take(end == name.npos ? name.size() : end + 1);
        return end != 0;
    };
    constexpr uint32_t magic = 20000630, multipart = 0x1000;
    if (file.rest().size() < 8 || little_endian() != magic)
        return;
    const bool several_parts = little_endian() & multipart;
    for (bool more = true; more;) {
        int attributes = 0;
        for (; take_name(); ++attributes) {
            take_name();
            const uint32_t size = little_endian();
            if (size > file.rest().size())
                throw zevBad_image("its header is damaged: an attribute claims more bytes than the file has");
            file.take(size);
        }
        more = several_parts && attributes > 0;
    }
}

/// The picture library's reader takes memory for what each attribute of a header claims before it reads the
/// attribute. Its newer reader holds every claim to the file's size, so it reads the headers first.
void check_headers(zevFile_bytes bytes)
{
    exr_context_initializer_t file = EXR_DEFAULT_CONTEXT_INITIALIZER;
    file.user_data = &bytes;
    file.read_fn =
        [](exr_const_context_t, void* data, void* buffer, uint64_t size, uint64_t offset, exr_stream_error_func_ptr_t)
        -> int64_t {
        const zevFile_bytes& bytes = *static_cast<const zevFile_bytes*>(data);
        const size_t count = offset < bytes.size() ? std::min<uint64_t>(size, bytes.size() - offset) : 0;
        std::memcpy(buffer, bytes.data() + std::min<uint64_t>(offset, bytes.size()), count);
        return int64_t(count);
    };
    file.size_fn = [](exr_const_context_t, void* data) {
        return int64_t(static_cast<const zevFile_bytes*>(data)->size());
    };
    file.error_handler_fn = [](exr_const_context_t, exr_result_t, const char*) {};
    file.max_image_width = file.max_image_height = largest_side;
    file.max_tile_width = file.max_tile_height = largest_side / 16;

    exr_context_t context = nullptr;
    const exr_result_t result = exr_start_read(&context, "EXR", &file);
    exr_finish(&context);
    if (result != EXR_ERR_SUCCESS)
        throw zevBad_image(std::string("its header is damaged: ") + exr_get_default_error_message(result));
}

} // namespace

zevImage_ptr zev_decode_exr(zevFile_bytes bytes)
{
    // The library sizes its tables by the header, before anything here can object.
    [[maybe_unused]] static const bool limited = [] {
        Imf::Header::setMaxImageSize(largest_side, largest_side);
        Imf::Header::setMaxTileSize(largest_side / 16, largest_side / 16);
        return true;
    }();

    check_attribute_sizes(bytes);
    check_headers(bytes);
    Memory_stream stream(bytes);
    Imf::InputFile file(stream);
    return file.header().channels().findChannel("RY") ? read_luminance_and_chroma(bytes) : read_channels(file);
}
