/*
 * Wraps C and POSIX calls on streams, descriptors, mappings, directories and paths. Transfers on
 * descriptors go on until the full size is done, with should_repeat deciding whether a failure is
 * only a delay. The directory listing and the executable lookups that fill a buffer build on the
 * variants that return strings.
 */
#include "core/scene/platform/files.h"

#include <poll.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace {

/// Whether a call that has just failed should be made again. Waits until a non-blocking descriptor is ready for it.
bool should_repeat(int descriptor, short event)
{
    // Reads errno, so no other call may come between the failed one and this. EINTR is repeated at
    // once. The outcome of poll is not needed, since the repeated call reports what is wrong.
    if (errno != EAGAIN)
        return errno == EINTR;
    pollfd request{descriptor, event, 0};
    poll(&request, 1, -1);
    return true;
}

bool is_file(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error) && !fs::is_directory(path, error);
}

} // namespace

FILE* zev_fopen_path(const char* name, const char* mode)
{
    // "e" keeps the descriptor from the programs that the process starts.
    return std::fopen(name, (std::string(mode) + 'e').c_str());
}

int zev_fclose(FILE* stream)
{
    return std::fclose(stream);
}

size_t zev_fread(void* buffer, size_t size, size_t count, FILE* stream)
{
    return std::fread(buffer, size, count, stream);
}

size_t zev_fwrite(const void* buffer, size_t size, size_t count, FILE* stream)
{
    return std::fwrite(buffer, size, count, stream);
}

int zev_remove(const char* name)
{
    return std::remove(name);
}

ssize_t zev_read(int descriptor, void* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t count = read(descriptor, static_cast<char*>(buffer) + done, size - done);
        // At the end of the file, what was gathered so far counts, and -1 stands for nothing at
        // all. A size of 0 does not enter the loop and returns 0.
        if (count == 0)
            return done > 0 ? ssize_t(done) : -1;
        if (count > 0)
            done += count;
        else if (!should_repeat(descriptor, POLLIN))
            return -1;
    }
    return ssize_t(done);
}

ssize_t zev_write(int descriptor, const void* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        // A short write continues where it stopped: after 4 of 10 bytes, the next call gets the
        // remaining 6 from offset 4.
        const ssize_t count = write(descriptor, static_cast<const char*>(buffer) + done, size - done);
        if (count >= 0)
            done += count;
        else if (!should_repeat(descriptor, POLLOUT))
            return -1;
    }
    return ssize_t(done);
}

int zev_flock(int descriptor)
{
    return flock(descriptor, LOCK_EX);
}

int zev_funlock(int descriptor)
{
    return flock(descriptor, LOCK_UN);
}

std::optional<std::string> zev_read_file(const char* name)
{
    // A name in a scene file can point at a device or a pipe, which may never end.
    const zevFile file(zev_fopen_regular(name, std::numeric_limits<off_t>::max()));
    if (!file)
        return std::nullopt;

    struct stat status {};
    std::string bytes;
    if (fstat(fileno(file.get()), &status) == 0)
        bytes.reserve(size_t(status.st_size));
    char piece[1 << 16];
    while (const size_t count = zev_fread(piece, 1, sizeof piece, file.get()))
        bytes.append(piece, count);
    // zev_fread gives 0 at the end and after an error alike. Only the stream's error flag tells
    // them apart, and after an error the bytes read so far are dropped.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

void* zev_mmap_shared(int descriptor, size_t size)
{
    return mmap(nullptr, size, PROT_READ, MAP_SHARED, descriptor, 0);
}

void* zev_mmap_private(int descriptor, size_t size)
{
    return mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, descriptor, 0);
}

int zev_munmap(void* address, size_t size)
{
    return munmap(address, size);
}

bool zev_munmap(zevMmap_info& info)
{
    if (zev_munmap(info.address, info.length) != 0) {
        zev_warning("Failed unmapping file\n");
        return true;
    }
    close(info.descriptor);
    info = {};
    return true;
}

std::vector<std::string> zev_directory_files(const char* directory)
{
    std::error_code error;
    fs::directory_iterator entry(directory, error);
    if (error)
        zev_warning("Cannot open directory \"%s\"\n", directory);

    std::vector<std::string> names;
    // After a failed opening the iterator equals the end, so the list stays empty. A failure while
    // advancing ends the loop with the names found so far.
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (std::string name = entry->path().filename(); !name.starts_with('.'))
            names.push_back(std::move(name));
    }
    return names;
}

int zev_directory_files(const char* directory, char* buffer, int& size)
{
    int count = 0;
    int used = 0;
    for (const std::string& name : zev_directory_files(directory)) {
        // Strictly less leaves room for the terminator. A name that does not fit is skipped and
        // later ones are still tried: in 8 bytes, "abc", "longer" and "xy" give 2 names that use 4
        // + 3 = 7.
        if (used + int(name.size()) < size) {
            used += int(zev_copy_text(name, buffer + used, size - used)) + 1;
            ++count;
        }
    }
    if (std::error_code error; fs::is_directory(directory, error))
        size = used;
    return count;
}

const char* zev_get_filename_from_path(const char* path)
{
    if (!path)
        return nullptr;
    const size_t separator = std::string_view(path).find_last_of("/\\");
    return separator == std::string_view::npos ? path : path + separator + 1;
}

std::string zev_get_directory_from_path(const char* path)
{
    // Both pointers lie in the same text, and the range between them is the directory: "a/b.c"
    // gives "a/".
    return {path, zev_get_filename_from_path(path)};
}

bool zev_cwd(char* buffer, size_t size)
{
    return getcwd(buffer, size) != nullptr;
}

bool zev_temp_file_name(char* name_template, size_t)
{
    // mkstemp needs a writable template that ends in six X characters. It creates the file, and
    // removing that again leaves just the name.
    const int descriptor = mkstemp(name_template);
    if (descriptor < 0)
        return false;
    close(descriptor);
    return unlink(name_template) == 0;
}

bool zev_getenv(const char* name, char* buffer, size_t size)
{
    const char* const value = std::getenv(name);
    if (value)
        zev_copy_text(value, buffer, size);
    return value != nullptr;
}

std::string zev_find_full_path_of_executable(const char* name)
{
    // An absolute name is returned without a check. One with a slash elsewhere is taken relative
    // to the current directory, and only a bare name is searched for in PATH, where the first
    // match wins.
    if (name[0] == '/')
        return name;
    if (std::strchr(name, '/')) {
        std::error_code error;
        return is_file(name) ? fs::absolute(name, error).string() : "";
    }
    for (const std::string& directory : zev_directories_in_variable("PATH")) {
        if (is_file(directory + name))
            return directory + name;
    }
    return "";
}

int zev_find_full_path_of_executable(const char* name, char* buffer, size_t size)
{
    return int(zev_copy_text(zev_find_full_path_of_executable(name), buffer, size));
}

int zev_find_directory_of_executable(const char* name, char* buffer, size_t size)
{
    const std::string path = zev_find_full_path_of_executable(name);
    // Cuts before the last slash, so "/opt/bin/tool" gives "/opt/bin" without a trailing
    // separator.
    return int(zev_copy_text(path.substr(0, path.rfind('/')), buffer, size));
}
