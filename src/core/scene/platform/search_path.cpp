#include "core/scene/platform/files.h"
#include "core/scene/platform/services.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

constinit std::mutex search_path_lock;

/// Null while the core is not initialised. A deque, so that adding an entry moves none.
constinit std::deque<std::string>* search_path = nullptr;

constinit std::atomic<FILE* (*)(const char*, const char*)> stream_hook = nullptr;
constinit std::atomic<int (*)(const char*, int)> descriptor_hook = nullptr;

std::string with_separator(std::string directory)
{
    if (!directory.ends_with('/') && !directory.ends_with('\\'))
        directory += '/';
    return directory;
}

/// Where a file may be, in the order of preference.
std::vector<std::string> candidates_for(const char* name)
{
    std::vector<std::string> candidates;
    const std::scoped_lock guard(search_path_lock);
    const auto add = [&](const char* file) {
        candidates.emplace_back(file);
        if (search_path) {
            for (const std::string& directory : *search_path)
                candidates.push_back(directory + file);
        }
    };
    add(name);
    if (const char* base_name = zev_get_filename_from_path(name); base_name != name)
        add(base_name);
    return candidates;
}

bool is_directory(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

FILE* open_stream(const char* path, const char* mode)
{
    FILE* const stream = zev_fopen_path(path, mode);
    if (stream)
        zev_log("Opened \"%s\"\n", path);
    return stream;
}

int open_descriptor(const char* path, int flags, int mode)
{
    constexpr int default_permissions = 0666;
    const int descriptor = open(path, flags | O_CLOEXEC, mode > 0 ? mode : default_permissions);
    if (descriptor >= 0)
        zev_log("Opened \"%s\"\n", path);
    return descriptor;
}

int open_found(const char* name, int flags)
{
    const std::optional<std::string> path = zev_fpath(name);
    return path ? open_descriptor(path->c_str(), flags, 0) : -1;
}

/// Takes over the descriptor.
bool map_whole_file(int descriptor, void* (*map)(int, size_t), zevMmap_info& info)
{
    if (descriptor < 0)
        return false;
    struct stat status;
    void* const address = fstat(descriptor, &status) == 0 ? map(descriptor, size_t(status.st_size)) : MAP_FAILED;
    if (address == MAP_FAILED) {
        close(descriptor);
        return false;
    }
    info = {address, size_t(status.st_size), descriptor};
    return true;
}

} // namespace

void zev_search_path_init()
{
    {
        const std::scoped_lock guard(search_path_lock);
        search_path = new std::deque<std::string>;
    }
    for (const std::string& directory : zev_environment_paths())
        zev_add_path(directory.c_str());
}

void zev_search_path_exit()
{
    const std::scoped_lock guard(search_path_lock);
    delete search_path;
    search_path = nullptr;
}

std::vector<std::string> zev_directories_in_variable(const char* variable)
{
    std::vector<std::string> directories;
    const char* const value = std::getenv(variable);
    for (std::string_view rest = value ? value : ""; !rest.empty();) {
        const std::string_view directory = rest.substr(0, rest.find(':'));
        rest.remove_prefix(std::min(directory.size() + 1, rest.size()));
        if (!directory.empty())
            directories.push_back(with_separator(std::string(directory)));
    }
    return directories;
}

std::vector<std::string> zev_environment_paths()
{
    return zev_directories_in_variable("ZEVPATH");
}

namespace {

enum class Place { Head, End };

/// Enters a directory into the search path; at its head it moves there when it is already in it.
void enter_path(const char* directory, Place place)
{
    if (!directory || !*directory)
        return;
    const std::string entry = with_separator(directory);
    const std::scoped_lock guard(search_path_lock);
    if (!search_path)
        return zev_warning("Cannot add path \"%s\" since the path library is uninitialized\n", entry.c_str());
    if (place == Place::Head) {
        std::erase(*search_path, entry);
        search_path->push_front(entry);
    } else if (std::ranges::find(*search_path, entry) == search_path->end()) {
        search_path->push_back(entry);
    }
}

} // namespace

void zev_add_path(const char* directory)
{
    enter_path(directory, Place::End);
}

void zev_add_path_first(const char* directory)
{
    enter_path(directory, Place::Head);
}

void zev_remove_path(const char* directory)
{
    if (!directory || !*directory)
        return;
    const std::string entry = with_separator(directory);
    const std::scoped_lock guard(search_path_lock);
    if (search_path)
        std::erase(*search_path, entry);
}

const char* zev_get_path(int index)
{
    const std::scoped_lock guard(search_path_lock);
    return search_path && size_t(index) < search_path->size() ? (*search_path)[index].c_str() : nullptr;
}

std::optional<std::string> zev_fpath(const char* name)
{
    if (!name)
        return std::nullopt;
    for (std::string& candidate : candidates_for(name)) {
        if (access(candidate.c_str(), R_OK) == 0 && !is_directory(candidate))
            return std::move(candidate);
    }
    return std::nullopt;
}

bool zev_fpath(const char* name, char* found, size_t size)
{
    const std::optional<std::string> path = zev_fpath(name);
    if (path)
        zev_copy_text(*path, found, size);
    return path.has_value();
}

FILE* zev_fopen(const char* name, const char* mode)
{
    if (!name)
        return nullptr;
    if (std::strpbrk(mode, "wa+"))
        return open_stream(name, mode);
    if (const std::optional<std::string> path = zev_fpath(name))
        return open_stream(path->c_str(), mode);
    const auto hook = stream_hook.load();
    return hook ? hook(name, mode) : nullptr;
}

FILE* zev_fopen_regular(const char* name, off_t largest)
{
    const std::optional<std::string> path = name ? zev_fpath(name) : std::nullopt;
    if (!path) {
        errno = ENOENT;
        const auto hook = stream_hook.load();
        return name && hook ? hook(name, "rb") : nullptr;
    }
    // Opening a pipe without O_NONBLOCK would wait for a writer.
    const int descriptor = open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    int problem = 0;
    if (fstat(descriptor, &status) != 0)
        problem = errno;
    else if (!S_ISREG(status.st_mode))
        problem = EINVAL;
    else if (status.st_size > largest)
        problem = EFBIG;
    else if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        problem = errno;
    FILE* const stream = problem ? nullptr : fdopen(descriptor, "rb");
    if (!stream) {
        close(descriptor);
        errno = problem ? problem : errno;
        return nullptr;
    }
    zev_log("Opened \"%s\"\n", path->c_str());
    return stream;
}

int zev_open(const char* name, int flags, int mode)
{
    if (!name)
        return -1;
    if (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC))
        return open_descriptor(name, flags, mode);
    const int descriptor = open_found(name, flags);
    const auto hook = descriptor_hook.load();
    return descriptor < 0 && hook ? hook(name, flags) : descriptor;
}

void zev_set_remote_fopen(FILE* (*hook)(const char* name, const char* mode))
{
    stream_hook = hook;
}

void zev_set_remote_open(int (*hook)(const char* name, int flags))
{
    descriptor_hook = hook;
}

bool zev_mmap_shared(const char* name, zevMmap_info& info)
{
    return map_whole_file(open_found(name, O_RDONLY), zev_mmap_shared, info);
}

bool zev_mmap_private(const char* name, zevMmap_info& info)
{
    return map_whole_file(zev_open(name, O_RDONLY), zev_mmap_private, info);
}
