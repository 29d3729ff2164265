#include "core/scene/platform/parallel_ranges.h"
#include "modules/image/byte_reader.h"
#include "modules/image/image_builder.h"

#include <ImfFrameBuffer.h>
#include <ImfIO.h>
#include <ImfInputFile.h>
#include <ImfRgbaFile.h>
#include <openexr.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int largest_side = 1 << 17;

/// The bytes of a file, and what the library last said was wrong with them. Chunks are decoded in several threads.
struct Source {
    zevFile_bytes bytes;
    std::string problem;
    mutable std::mutex problem_lock;
};

/// The file opened over its bytes in memory. The library holds every size that a header claims to the file's size.
class Exr_file {
public:
    explicit Exr_file(zevFile_bytes bytes) : source_{bytes, {}, {}}
    {
        exr_context_initializer_t file = EXR_DEFAULT_CONTEXT_INITIALIZER;
        file.user_data = &source_;
        file.read_fn = [](exr_const_context_t,
                          void* data,
                          void* buffer,
                          uint64_t size,
                          uint64_t offset,
                          exr_stream_error_func_ptr_t) -> int64_t {
            const zevFile_bytes& bytes = static_cast<const Source*>(data)->bytes;
            const size_t count = offset < bytes.size() ? std::min<uint64_t>(size, bytes.size() - offset) : 0;
            std::memcpy(buffer, bytes.data() + std::min<uint64_t>(offset, bytes.size()), count);
            return int64_t(count);
        };
        file.size_fn = [](exr_const_context_t, void* data) {
            return int64_t(static_cast<const Source*>(data)->bytes.size());
        };
        file.error_handler_fn = [](exr_const_context_t context, exr_result_t, const char* message) {
            void* data = nullptr;
            if (exr_get_user_data(context, &data) == EXR_ERR_SUCCESS && data && message) {
                Source& source = *static_cast<Source*>(data);
                const std::scoped_lock guard(source.problem_lock);
                source.problem = message;
            }
        };
        file.max_image_width = file.max_image_height = largest_side;
        file.max_tile_width = file.max_tile_height = largest_side / 16;
        const exr_result_t result = exr_start_read(&context_, "EXR", &file);
        if (result != EXR_ERR_SUCCESS) {
            exr_finish(&context_);
            check(result, "header is");
        }
    }
    ~Exr_file() { exr_finish(&context_); }
    Exr_file(const Exr_file&) = delete;
    Exr_file& operator=(const Exr_file&) = delete;

    exr_const_context_t context() const { return context_; }
    size_t size() const { return source_.bytes.size(); }

    /// Throws, naming what is damaged ("header is", "pixels are"), unless the library succeeded.
    void check(exr_result_t result, const char* what) const
    {
        if (result == EXR_ERR_SUCCESS)
            return;
        std::unique_lock guard(source_.problem_lock);
        const std::string message = source_.problem.empty() ? exr_get_default_error_message(result) : source_.problem;
        guard.unlock();
        throw zevBad_image(std::string("its ") + what + " damaged: " + message);
    }

private:
    Source source_;
    exr_context_t context_ = nullptr;
};

/// Where the samples of one channel of a chunk go: its first, and the steps in bytes to the next pixel and line.
struct Target {
    float* first = nullptr;
    int32_t pixel_step = 0;
    int32_t line_step = 0;
};

/// Decodes the chunks of the file's first part, each wanted channel to floats.
class Chunk_decoder {
public:
    explicit Chunk_decoder(const Exr_file& file) : file_(file) {}
    ~Chunk_decoder() { exr_decoding_destroy(file_.context(), &pipeline_); }
    Chunk_decoder(const Chunk_decoder&) = delete;
    Chunk_decoder& operator=(const Chunk_decoder&) = delete;

    /// `aim(channel)` gives where the samples of a channel of the chunk go; one without a place is skipped.
    template <class Aim>
    void decode(const exr_chunk_info_t& chunk, Aim aim)
    {
        const exr_result_t started = started_ ? exr_decoding_update(file_.context(), 0, &chunk, &pipeline_)
                                              : exr_decoding_initialize(file_.context(), 0, &chunk, &pipeline_);
        started_ = true;
        file_.check(started, "pixels are");
        for (int index = 0; index < pipeline_.channel_count; ++index) {
            exr_coding_channel_info_t& channel = pipeline_.channels[index];
            const Target target = channel.width > 0 && channel.height > 0 ? aim(channel) : Target{};
            channel.decode_to_ptr = reinterpret_cast<uint8_t*>(target.first);
            channel.user_pixel_stride = target.pixel_step;
            channel.user_line_stride = target.line_step;
            channel.user_data_type = EXR_PIXEL_FLOAT;
            channel.user_bytes_per_element = sizeof(float);
        }
        file_.check(exr_decoding_choose_default_routines(file_.context(), 0, &pipeline_), "pixels are");
        file_.check(exr_decoding_run(file_.context(), 0, &pipeline_), "pixels are");
    }

private:
    const Exr_file& file_;
    exr_decode_pipeline_t pipeline_ = EXR_DECODE_PIPELINE_INITIALIZER;
    bool started_ = false;
};

/// The first part's pixels, chunk by chunk.
class Part {
public:
    explicit Part(const Exr_file& file) : file_(file)
    {
        int parts = 0;
        file.check(exr_get_count(file.context(), &parts), "header is");
        if (parts < 1)
            throw zevBad_image("it has no pictures");
        file.check(exr_get_storage(file.context(), 0, &storage_), "header is");
        if (storage_ == EXR_STORAGE_DEEP_SCANLINE || storage_ == EXR_STORAGE_DEEP_TILED)
            throw zevBad_image("its pixels are deep, which cannot be read as a picture");
        file.check(exr_get_data_window(file.context(), 0, &window_), "header is");
        file.check(exr_get_channels(file.context(), 0, &channels_), "header is");

        // Each chunk has at least its place in the table of offsets, so a table beyond the file is a lie.
        int32_t chunks = 0;
        file.check(exr_get_chunk_count(file.context(), 0, &chunks), "header is");
        if (chunks < 1 || uint64_t(chunks) > file.size() / sizeof(uint64_t))
            throw zevBad_image("its header is damaged: it claims more pixels than the file holds");
    }

    int64_t width() const { return int64_t(window_.max.x) - window_.min.x + 1; }
    int64_t height() const { return int64_t(window_.max.y) - window_.min.y + 1; }
    const exr_attr_box2i_t& window() const { return window_; }
    const exr_attr_chlist_t& channels() const { return *channels_; }
    const Exr_file& file() const { return file_; }
    bool tiled() const { return storage_ == EXR_STORAGE_TILED; }

    exr_compression_t compression() const
    {
        exr_compression_t compression = EXR_COMPRESSION_NONE;
        file_.check(exr_get_compression(file_.context(), 0, &compression), "header is");
        return compression;
    }

    /// A chunk of the full-resolution picture, with its corner in the data window.
    struct Chunk {
        exr_chunk_info_t info;
        int64_t left, top;
    };

    /// Those of the picture, each checked against the file and the data window before any pixel is decoded.
    std::vector<Chunk> chunks() const
    {
        std::vector<Chunk> chunks;
        each_chunk([&](const exr_chunk_info_t& info, int64_t left, int64_t top) {
            if (info.width < 0 || info.height < 0 || left < 0 || top < 0 || left + info.width > width() ||
                top + info.height > height())
                throw zevBad_image("its pixels are damaged: a chunk lies outside the picture");
            chunks.push_back({info, left, top});
        });
        return chunks;
    }

private:
    /// Calls `place(chunk, x, y)` for each chunk of the full-resolution picture, with its corner in the data window.
    template <class Place>
    void each_chunk(Place place) const
    {
        exr_chunk_info_t chunk{};
        if (storage_ == EXR_STORAGE_SCANLINE) {
            int32_t lines = 0;
            file_.check(exr_get_scanlines_per_chunk(file_.context(), 0, &lines), "header is");
            for (int64_t y = 0; y < height(); y += std::max(lines, 1)) {
                file_.check(exr_read_scanline_chunk_info(file_.context(), 0, int(window_.min.y + y), &chunk),
                            "pixels are");
                place(chunk, 0, int64_t(chunk.start_y) - window_.min.y);
            }
            return;
        }
        int32_t tile_width = 0, tile_height = 0, level_width = 0, level_height = 0;
        file_.check(exr_get_tile_sizes(file_.context(), 0, 0, 0, &tile_width, &tile_height), "header is");
        file_.check(exr_get_level_sizes(file_.context(), 0, 0, 0, &level_width, &level_height), "header is");
        if (tile_width < 1 || tile_height < 1)
            throw zevBad_image("its header is damaged: its tiles are empty");
        const int64_t across = (int64_t(level_width) + tile_width - 1) / tile_width;
        const int64_t down = (int64_t(level_height) + tile_height - 1) / tile_height;
        for (int64_t row = 0; row < down; ++row) {
            for (int64_t column = 0; column < across; ++column) {
                file_.check(exr_read_tile_chunk_info(file_.context(), 0, int(column), int(row), 0, 0, &chunk),
                            "pixels are");
                place(chunk, int64_t(column) * tile_width, int64_t(row) * tile_height);
            }
        }
    }

    const Exr_file& file_;
    exr_storage_t storage_ = EXR_STORAGE_SCANLINE;
    exr_attr_box2i_t window_{};
    const exr_attr_chlist_t* channels_ = nullptr;
};

bool has_channel(const exr_attr_chlist_t& channels, const std::string& name)
{
    for (int index = 0; index < channels.num_channels; ++index) {
        if (name == channels.entries[index].name.str)
            return true;
    }
    return false;
}

/// The channels that make up the picture: red, green and blue, or else one as grey; then alpha, if there is any.
/// Those without a layer come first, then each layer by name.
std::vector<std::string> picture_channels(const exr_attr_chlist_t& channels)
{
    std::set<std::string> layers;
    for (int index = 0; index < channels.num_channels; ++index) {
        const std::string name = channels.entries[index].name.str;
        const size_t dot = name.rfind('.');
        if (dot != name.npos && dot != 0 && dot + 1 < name.size())
            layers.insert(name.substr(0, dot));
    }
    std::vector<std::string> prefixes{""};
    for (const std::string& layer : layers)
        prefixes.push_back(layer + '.');

    for (const std::string& prefix : prefixes) {
        const auto has = [&](const char* name) { return has_channel(channels, prefix + name); };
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
    if (channels.num_channels < 1)
        throw zevBad_image("it has no channels");
    return {channels.entries[0].name.str};
}

zevImage_ptr read_channels(const Part& part)
{
    const std::vector<std::string> names = picture_channels(part.channels());
    const int count = int(names.size());
    const std::vector<Part::Chunk> chunks = part.chunks();
    zevImage_builder<float> image(part.width(), part.height(), count);

    // A chunk's samples, interleaved, with a spare sample after each pixel: given samples packed tight, the
    // library's fast paths for four channels of halves put them in the file's order, not the one asked for. A
    // channel that the file lacks stays 0.
    const int step = count + 1;
    // Each chunk is compressed by itself, and a large picture has hundreds of them.
    constexpr size_t fewest_chunks_for_a_thread = 2;
    zev_for_ranges_in_parallel(chunks.size(), fewest_chunks_for_a_thread, [&](size_t first, size_t end) {
        std::vector<float> samples;
        Chunk_decoder decoder(part.file());
        for (const auto& [chunk, left, top] : std::span(chunks).subspan(first, end - first)) {
            samples.assign(size_t(chunk.width) * chunk.height * step, 0.0f);
            decoder.decode(chunk, [&](const exr_coding_channel_info_t& channel) {
                const auto wanted = std::ranges::find(names, channel.channel_name);
                if (wanted == names.end())
                    return Target{};
                return Target{&samples[size_t(wanted - names.begin())],
                              int32_t(step * sizeof(float)),
                              int32_t(chunk.width * step * sizeof(float))};
            });
            const float* pixel = samples.data();
            for (int y = 0; y < chunk.height; ++y) {
                for (int x = 0; x < chunk.width; ++x, pixel += step) {
                    for (int channel = 0; channel < count; ++channel)
                        image.set(int(left + x), int(top + y), channel, pixel[channel]);
                }
            }
        }
    });
    return image.finish();
}

/// Appends numbers and records as the file has them, least significant byte first.
class Byte_writer {
public:
    template <class T>
    void put(T value)
    {
        static_assert(std::endian::native == std::endian::little);
        const auto* const first = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), first, first + sizeof value);
    }
    void put_name(const char* name) { bytes.insert(bytes.end(), name, name + std::strlen(name) + 1); }
    void put_attribute(const char* name, const char* type, uint32_t size)
    {
        put_name(name);
        put_name(type);
        put(size);
    }

    std::vector<unsigned char> bytes;
};

/// A file of one part at one level with a header written here, from what the newer reader read, and the chunks of
/// the picture: what the older reader, which trusts every size that a header claims, can be given.
std::vector<unsigned char> rewritten(const Part& part, const std::vector<Part::Chunk>& chunks, zevFile_bytes original)
{
    for (const Part::Chunk& chunk : chunks) {
        if (chunk.info.data_offset > original.size() ||
            chunk.info.packed_size > original.size() - chunk.info.data_offset)
            throw zevBad_image::truncated();
    }
    const exr_attr_chlist_t& channels = part.channels();
    Byte_writer file;
    bool long_names = false;
    for (int index = 0; index < channels.num_channels; ++index)
        long_names |= std::strlen(channels.entries[index].name.str) > 31;
    file.put(uint32_t(20000630));
    file.put(uint32_t(2 | (part.tiled() ? 0x200 : 0) | (long_names ? 0x400 : 0)));

    uint32_t list_size = 1;
    for (int index = 0; index < channels.num_channels; ++index)
        list_size += uint32_t(std::strlen(channels.entries[index].name.str)) + 1 + 16;
    file.put_attribute("channels", "chlist", list_size);
    for (int index = 0; index < channels.num_channels; ++index) {
        const exr_attr_chlist_entry_t& channel = channels.entries[index];
        file.put_name(channel.name.str);
        file.put(int32_t(channel.pixel_type));
        file.put(uint32_t(channel.p_linear ? 1 : 0));
        file.put(channel.x_sampling);
        file.put(channel.y_sampling);
    }
    file.put('\0');
    file.put_attribute("compression", "compression", 1);
    file.put(uint8_t(part.compression()));
    for (const char* window : {"dataWindow", "displayWindow"}) {
        file.put_attribute(window, "box2i", 16);
        file.put(part.window());
    }
    file.put_attribute("lineOrder", "lineOrder", 1);
    file.put(uint8_t(EXR_LINEORDER_INCREASING_Y));
    file.put_attribute("pixelAspectRatio", "float", 4);
    file.put(1.0f);
    file.put_attribute("screenWindowCenter", "v2f", 8);
    file.put(0.0f);
    file.put(0.0f);
    file.put_attribute("screenWindowWidth", "float", 4);
    file.put(1.0f);
    exr_attr_chromaticities_t primaries;
    if (exr_attr_get_chromaticities(part.file().context(), 0, "chromaticities", &primaries) == EXR_ERR_SUCCESS) {
        file.put_attribute("chromaticities", "chromaticities", sizeof primaries);
        file.put(primaries);
    }
    if (part.tiled()) {
        file.put_attribute("tiles", "tiledesc", 9);
        file.put(uint32_t(chunks.front().info.width));
        file.put(uint32_t(chunks.front().info.height));
        file.put(uint8_t(EXR_TILE_ONE_LEVEL));
    }
    file.put('\0');

    // The chunks come in the order of the table: rows, or tiles row by row.
    size_t offset = file.bytes.size() + chunks.size() * sizeof(uint64_t);
    const int tiles_across =
        part.tiled() ? int((part.width() + chunks.front().info.width - 1) / chunks.front().info.width) : 1;
    for (const Part::Chunk& chunk : chunks) {
        file.put(uint64_t(offset));
        offset += (part.tiled() ? 20 : 8) + chunk.info.packed_size;
    }
    for (const Part::Chunk& chunk : chunks) {
        if (part.tiled()) {
            const int index = int(&chunk - chunks.data());
            file.put(int32_t(index % tiles_across));
            file.put(int32_t(index / tiles_across));
            file.put(int32_t(0));
            file.put(int32_t(0));
        } else {
            file.put(chunk.info.start_y);
        }
        file.put(uint32_t(chunk.info.packed_size));
        const auto data = original.subspan(chunk.info.data_offset, chunk.info.packed_size);
        file.bytes.insert(file.bytes.end(), data.begin(), data.end());
    }
    return file.bytes;
}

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

/// Pictures that the newer reader cannot decode, for the older one with a header of ours.
zevImage_ptr read_channels_of_older_reader(const Part& part, zevFile_bytes original)
{
    const std::vector<std::string> names = picture_channels(part.channels());
    const int count = int(names.size());
    const std::vector<Part::Chunk> chunks = part.chunks();
    const std::vector<unsigned char> bytes = rewritten(part, chunks, original);
    zevImage_builder<float> image(part.width(), part.height(), count);

    Memory_stream stream(bytes);
    Imf::InputFile file(stream);
    // With a row stride of 0, every row arrives in this one.
    const int width = int(part.width());
    std::vector<float> row(size_t(width) * count);
    Imf::FrameBuffer buffer;
    for (int channel = 0; channel < count; ++channel) {
        Imf::Slice slice =
            Imf::Slice::Make(Imf::FLOAT, &row[channel], {part.window().min.x, 0}, width, 1, count * sizeof(float));
        slice.yStride = 0;
        buffer.insert(names[channel], slice);
    }
    file.setFrameBuffer(buffer);
    for (int y = 0; y < int(part.height()); ++y) {
        file.readPixels(part.window().min.y + y);
        image.set_row(y, row.data());
    }
    return image.finish();
}

/// Luminance with chroma, perhaps subsampled, which only the older reader turns to colour, given a header of ours.
zevImage_ptr read_luminance_and_chroma(const Part& part, zevFile_bytes original)
{
    const std::vector<Part::Chunk> chunks = part.chunks();
    const std::vector<unsigned char> bytes = rewritten(part, chunks, original);
    const int width = int(part.width());
    zevImage_builder<float> image(part.width(), part.height(), has_channel(part.channels(), "A") ? 4 : 3);

    Memory_stream stream(bytes);
    Imf::RgbaInputFile file(stream);
    std::vector<Imf::Rgba> row(static_cast<size_t>(width));
    file.setFrameBuffer(row.data() - part.window().min.x, 1, 0);
    for (int y = 0; y < int(part.height()); ++y) {
        file.readPixels(part.window().min.y + y);
        for (int x = 0; x < width; ++x) {
            const float samples[] = {row[x].r, row[x].g, row[x].b, row[x].a};
            std::copy_n(samples, image.channels(), image.pixel(x, y));
        }
    }
    return image.finish();
}

} // namespace

zevImage_ptr zev_decode_exr(zevFile_bytes bytes)
{
    const Exr_file file(bytes);
    const Part part(file);
    // Turning luminance and chroma to colour is the older reader's.
    if (has_channel(part.channels(), "RY"))
        return read_luminance_and_chroma(part, bytes);
    // The newer reader does not yet decompress DWA, and takes a chunk with a subsampled channel to a null pointer.
    const exr_compression_t compression = part.compression();
    const exr_attr_chlist_t& channels = part.channels();
    const bool subsampled = std::any_of(
        channels.entries, channels.entries + channels.num_channels, [](const exr_attr_chlist_entry_t& channel) {
            return channel.x_sampling != 1 || channel.y_sampling != 1;
        });
    if (compression == EXR_COMPRESSION_DWAA || compression == EXR_COMPRESSION_DWAB || subsampled) {
        return read_channels_of_older_reader(part, bytes);
    }
    return read_channels(part);
}
