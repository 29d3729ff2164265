#include "core/scene/platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

/// A hidden name in the target's directory, since renaming does not cross file systems.
std::string temporary_name_beside(const fs::path& target)
{
    static constinit std::atomic<unsigned> serial = 0;
    return target.parent_path() / zev_format(".lumetra-%d-%u.tmp", getpid(), serial++);
}

} // namespace

zevSafe_file::zevSafe_file(std::string name) : name_(std::move(name))
{
    struct stat earlier;
    const bool exists = stat(name_.c_str(), &earlier) == 0;
    if (exists && !S_ISREG(earlier.st_mode)) {
        stream_ = zev_fopen_path(name_.c_str(), "wb");
    } else if (!exists || access(name_.c_str(), W_OK) == 0) {
        // A link stays a link: the file that it points to is replaced.
        if (std::error_code error; exists && fs::is_symlink(name_, error))
            name_ = fs::canonical(name_, error);
        do {
            temporary_name_ = temporary_name_beside(name_);
            stream_ = zev_fopen_path(temporary_name_.c_str(), "w+bx");
        } while (!stream_ && errno == EEXIST);
        if (stream_ && exists)
            fchmod(fileno(stream_), earlier.st_mode & ACCESSPERMS);
    }
    if (!stream_) {
        fail();
        temporary_name_.clear();
    }
}

zevSafe_file::~zevSafe_file()
{
    if (stream_)
        zev_fclose(stream_);
    if (!temporary_name_.empty())
        zev_remove(temporary_name_.c_str());
}

bool zevSafe_file::write(const void* bytes, size_t size)
{
    return (stream_ && (size == 0 || zev_fwrite(bytes, size, 1, stream_) == 1)) || fail();
}

bool zevSafe_file::commit()
{
    if (!stream_)
        return false;
    if (std::fflush(stream_) != 0 || std::ferror(stream_))
        fail();
    if (zev_fclose(std::exchange(stream_, nullptr)) != 0)
        fail();
    if (error_ != 0)
        return false;

    if (!temporary_name_.empty() && std::rename(temporary_name_.c_str(), name_.c_str()) != 0)
        return fail();
    temporary_name_.clear();
    return true;
}

std::string zevSafe_file::error() const
{
    return std::generic_category().message(error_);
}

bool zevSafe_file::fail()
{
    if (error_ == 0)
        error_ = errno != 0 ? errno : EIO;
    return false;
}

bool zev_write_file(const std::string& name, std::string_view bytes)
{
    zevSafe_file file(name);
    return file.write(bytes) && file.commit();
}
