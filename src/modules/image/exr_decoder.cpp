#include "modules/image/byte_reader.h"
#include "modules/image/image_builder.h"

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfInputFile.h>
#include <ImfRgbaFile.h>

#include <vector>

namespace {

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

/// The library takes memory for the size that each attribute of a header claims before it reads the attribute, so
/// every claim is held to the bytes that are left first. The headers are walked as the library reads them: a name
/// ends at its nul or at its longest, and a file of several parts ends its headers with an empty one.
void check_attribute_sizes(zevFile_bytes bytes)
{
    zevByte_reader file(bytes);
    const auto little_endian = [&file] {
        const zevFile_bytes number = file.take(4);
        return uint32_t(number[0]) | uint32_t(number[1]) << 8 | uint32_t(number[2]) << 16 | uint32_t(number[3]) << 24;
    };
    constexpr uint32_t magic = 20000630, long_names = 0x400, multipart = 0x1000;
    if (file.rest().size() < 8 || little_endian() != magic)
        return;
    const uint32_t version = little_endian();
    const size_t longest_name = version & long_names ? 256 : 32;
    const auto take_name = [&file, longest_name] {
        const std::string_view name = file.rest().substr(0, longest_name);
        const size_t end = name.find('\0');
        file.take(end == name.npos ? name.size() : end + 1);
        return end != 0;
    };
    for (bool more = true; more;) {
        int attributes = 0;
        for (; take_name(); ++attributes) {
            take_name();
            const uint32_t size = little_endian();
            if (size > file.rest().size())
                throw zevBad_image("an attribute of its header claims more bytes than the file has");
            file.take(size);
        }
        more = version & multipart && attributes > 0;
    }
}

} // namespace

zevImage_ptr zev_decode_exr(zevFile_bytes bytes)
{
    // The library sizes its tables by the header, before anything here can object.
    [[maybe_unused]] static const bool limited = [] {
        constexpr int largest_side = 1 << 17;
        Imf::Header::setMaxImageSize(largest_side, largest_side);
        Imf::Header::setMaxTileSize(largest_side / 16, largest_side / 16);
        return true;
    }();

    check_attribute_sizes(bytes);
    Memory_stream stream(bytes);
    Imf::InputFile file(stream);
    return file.header().channels().findChannel("RY") ? read_luminance_and_chroma(bytes) : read_channels(file);
}
