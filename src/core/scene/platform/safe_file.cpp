/*
 * Replaces a file in one step: the bytes go to a temporary file beside the target, which `commit`
 * renames over it. The constructor picks the way of writing, the first failure is remembered and
 * makes `commit` fail, and the destructor removes a temporary file that was not committed. Targets
 * such as devices are written directly. Leftovers of ended processes are cleared from a folder
 * before its first use.
 */
#include "core/scene/platform/files.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* temporary_prefix = ".lumetra-";
constexpr const char* temporary_suffix = ".tmp";

/// A hidden name in the target's directory, since renaming does not cross file systems.
std::string temporary_name_beside(const fs::path& target)
{
    static constinit std::atomic<unsigned> serial = 0;
    return target.parent_path() / zev_format("%s%d-%u%s", temporary_prefix, getpid(), serial++, temporary_suffix);
}

/// The process that writes a temporary file of this name, or 0 when it is not one.
pid_t writer_of(const std::string& name)
{
    int pid = 0;
    unsigned serial = 0;
    int length = 0;
    const std::string pattern = std::string(temporary_prefix) + "%d-%u" + temporary_suffix + "%n";
    // A mismatch in the suffix still returns 2 but leaves `length` at 0, so comparing it with the
    // size demands that the whole name fits the pattern.
    if (std::sscanf(name.c_str(), pattern.c_str(), &pid, &serial, &length) == 2 && size_t(length) == name.size())
        return pid_t(pid);
    return 0;
}

bool has_ended(pid_t process)
{
    // Signal 0 only asks whether the process exists. EPERM would mean that it runs under another
    // user, so only ESRCH counts as ended.
    return process > 0 && process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
}

/// A process that was killed while it wrote left its temporary file; nobody else will remove it. Each folder is
/// looked through once in the life of a process.
void remove_abandoned_files(const fs::path& folder)
{
    static std::mutex lock;
    static std::set<fs::path> swept;
    {
        const std::scoped_lock guard(lock);
        // The lock covers just the set; the search itself runs outside it.
        if (!swept.insert(folder).second)
            return;
    }
    // Callers report failures through `errno`, which this clearing must not disturb.
    const int saved = errno;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (has_ended(writer_of(entry->path().filename())) && entry->is_regular_file(error))
            fs::remove(entry->path(), error);
    }
    errno = saved;
}

} // namespace

zevSafe_file::zevSafe_file(std::string name, Target target) : name_(std::move(name))
{
    // `lstat` describes a link itself, not the file behind it.
    struct stat earlier;
    bool exists = lstat(name_.c_str(), &earlier) == 0;
    bool is_link = exists && S_ISLNK(earlier.st_mode);
    if (is_link && target == Any) {
        // A link stays a link: the file that it points to is replaced. A dangling one is replaced itself.
        std::error_code error;
        if (fs::path resolved = fs::canonical(name_, error); !error) {
            name_ = resolved;
            exists = stat(name_.c_str(), &earlier) == 0;
            is_link = false;
        }
    }
    // A link that was not resolved counts as regular, because the rename replaces the link and
    // leaves alone what it points to.
    const bool regular = !exists || S_ISREG(earlier.st_mode) || is_link;
    if (!regular && target == Regular) {
        refuse(S_ISDIR(earlier.st_mode) ? "it is a folder" : "it is not a regular file");
    } else if (!regular) {
        // Renaming would put a plain file in the place of a device or pipe, so this is written in
        // place and has no temporary name.
        stream_ = zev_fopen_path(name_.c_str(), "wb");
    } else if (!exists || is_link || access(name_.c_str(), W_OK) == 0) {
        remove_abandoned_files(fs::path(name_).parent_path());
        do {
            temporary_name_ = temporary_name_beside(name_);
            // The "x" refuses a name that exists; the loop then tries the next serial number.
            stream_ = zev_fopen_path(temporary_name_.c_str(), "w+bx");
        } while (!stream_ && errno == EEXIST);
        // The new file takes over the permissions of the one it will replace.
        if (stream_ && exists && !is_link)
            fchmod(fileno(stream_), earlier.st_mode & ACCESSPERMS);
    }
    if (!stream_) {
        // Also reached for a file without write permission, with `errno` from `access`; the rename
        // alone would not have been stopped by that. After `refuse` the earlier error stands.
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
    // An empty write is a success of its own, since `fwrite` returns 0 for it.
    return (stream_ && (size == 0 || zev_fwrite(bytes, size, 1, stream_) == 1)) || fail();
}

bool zevSafe_file::commit()
{
    if (!stream_)
        return false;
    // Buffered bytes may fail only now or at the close, so both are checked before the rename.
    if (std::fflush(stream_) != 0 || std::ferror(stream_))
        fail();
    if (zev_fclose(std::exchange(stream_, nullptr)) != 0)
        fail();
    if (error_ != 0)
        return false;

    // If the rename fails, the temporary name is kept and the destructor removes the file.
    if (!temporary_name_.empty() && std::rename(temporary_name_.c_str(), name_.c_str()) != 0)
        return fail();
    temporary_name_.clear();
    return true;
}

std::string zevSafe_file::error() const
{
    return reason_.empty() ? std::generic_category().message(error_) : reason_;
}

bool zevSafe_file::fail()
{
    // Keeps the first error, as later ones are often its consequences. EIO stands in where `errno`
    // is 0, so that a failure is never recorded as none.
    if (error_ == 0)
        error_ = errno != 0 ? errno : EIO;
    return false;
}

bool zevSafe_file::refuse(const char* reason)
{
    if (error_ == 0) {
        error_ = EPERM;
        reason_ = reason;
    }
    return false;
}

std::string zev_temporary_name_beside(const std::string& target)
{
    remove_abandoned_files(fs::path(target).parent_path());
    // Only makes up a name; the caller creates the file and renames or removes it.
    return temporary_name_beside(target);
}

bool zev_write_file(const std::string& name, std::string_view bytes)
{
    zevSafe_file file(name);
    return file.write(bytes) && file.commit();
}
