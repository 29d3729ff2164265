// "exr": any elements as linear 32-bit floats, without the display's gain and gamma.

#include "core/scene/module_class.h"
#include "modules/output/drivers.h"
#include "modules/output/file_driver.h"

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfOutputFile.h>
#include <ImfThreading.h>

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

class File_stream final : public Imf::OStream {
public:
    explicit File_stream(FILE* stream) : OStream("EXR"), stream_(stream) {}

    void write(const char* bytes, int count) override { check(std::fwrite(bytes, 1, count, stream_) == size_t(count)); }
    uint64_t tellp() override { return uint64_t(ftello(stream_)); }
    void seekp(uint64_t position) override { check(fseeko(stream_, off_t(position), SEEK_SET) == 0); }

private:
    static void check(bool succeeded)
    {
        if (!succeeded)
            throw std::system_error(errno, std::generic_category());
    }

    FILE* stream_;
};

struct Channel {
    std::string name;
    size_t element;
};

/// Normals and other passes that have a file to themselves are stored as colours, which every viewer shows. A depth
/// pass is also its grey picture in R, G and B, since common viewers and video tools open nothing else, and keeps the
/// channel Z that compositing programs look for.
std::vector<Channel> channels_of(std::string_view elements, size_t count)
{
    if (elements == "z" && count == 1)
        return {{"R", 0}, {"G", 0}, {"B", 0}, {"Z", 0}};

    std::vector<std::string> names;
    const auto name_group = [&](std::string_view group, std::initializer_list<std::string> group_names) {
        if (elements.starts_with(group)) {
            elements.remove_prefix(group.size());
            names.insert(names.end(), group_names);
        }
    };
    name_group("rgb", {"R", "G", "B"});
    name_group("a", {"A"});
    name_group("z", {"Z"});
    if (names.empty() && (count == 3 || count == 4))
        names = {"R", "G", "B", "A"};
    else
        name_group("n", {"N.X", "N.Y", "N.Z"});

    while (names.size() < count)
        names.push_back("element." + std::to_string(names.size()));
    names.resize(count);

    std::vector<Channel> channels;
    for (size_t element = 0; element < count; ++element)
        channels.push_back({names[element], element});
    return channels;
}

/// The library compresses the lines of a picture in the threads of its own pool, which is made once; the file is the
/// same as with one thread.
int compression_threads()
{
    static const int threads = [] {
        constexpr unsigned most_threads = 16;
        const int count = int(std::clamp(std::thread::hardware_concurrency(), 1u, most_threads));
        Imf::setGlobalThreadCount(count);
        return count;
    }();
    return threads;
}

class Exr_driver final : public zevFile_driver {
    std::vector<std::string_view> suffixes() const override { return {".exr"}; }

    bool can_hold(int channels) const override { return channels > 0; }

    void write(FILE* stream) const override
    {
        const zevFrame_store& image = frame();
        const size_t pixel_bytes = image.channels() * sizeof(float);
        Imf::Header header(image.width(), image.height());
        header.compression() = Imf::ZIP_COMPRESSION;

        Imf::FrameBuffer buffer;
        for (const float* first = image.pixel(0, 0);
             const auto& [name, element] : channels_of(elements(), image.channels())) {
            header.channels().insert(name, Imf::Channel(Imf::FLOAT));
            buffer.insert(name, Imf::Slice::Make(Imf::FLOAT, first + element, header.dataWindow(), pixel_bytes));
        }

        File_stream output(stream);
        Imf::OutputFile file(output, header, compression_threads());
        file.setFrameBuffer(buffer);
        file.writePixels(image.height());
    }
};

} // namespace

void zev_install_exr_driver(zevScene& scene)
{
    zev_install_output<Exr_driver>(scene, "exr");
}
