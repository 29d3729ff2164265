#pragma once

#include "core/scene/platform/text.h"

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Any thread may call these. A file that is opened for reading is looked for under its name as given and then in each
// directory of the search path; failing that, the same is done with its base name. A file that is opened for writing
// is never looked for.

/// Appends a directory to the search path, which starts out as the directories of ZEVPATH. An empty one is ignored.
void zev_add_path(const char* directory);

/// Puts a directory at the head of the search path, or moves it there: a scene's own folder, whose files come before
/// those of the same names in the libraries.
void zev_add_path_first(const char* directory);

/// Takes a directory out of the search path again, as the folder of a scene that could not be read.
void zev_remove_path(const char* directory);

/// An entry of the search path, ending in a separator; null beyond the ends. Valid until the last `zev_aux_exit`.
const char* zev_get_path(int index);

/// The directories of a ':'-separated environment variable, and those of ZEVPATH, each ending in a separator.
std::vector<std::string> zev_directories_in_variable(const char* variable);
std::vector<std::string> zev_environment_paths();

/// The name under which a file can be read.
std::optional<std::string> zev_fpath(const char* name);
bool zev_fpath(const char* name, char* found, size_t size);

FILE* zev_fopen(const char* name, const char* mode);
int zev_open(const char* name, int flags, int mode = 0);

/// Opens for reading, as `zev_fopen` does, but only a regular file of at most `largest` bytes: a device or a pipe may
/// never end. Null otherwise, with `errno` EINVAL for what is not a regular file and EFBIG for a file too large.
FILE* zev_fopen_regular(const char* name, off_t largest);

/// Opens exactly this name.
FILE* zev_fopen_path(const char* name, const char* mode);

/// The hooks are asked for files that cannot be found for reading. Null removes them.
void zev_set_remote_fopen(FILE* (*hook)(const char* name, const char* mode));
void zev_set_remote_open(int (*hook)(const char* name, int flags));

int zev_fclose(FILE* stream);
size_t zev_fread(void* buffer, size_t size, size_t count, FILE* stream);
size_t zev_fwrite(const void* buffer, size_t size, size_t count, FILE* stream);
int zev_remove(const char* name);

/// The bytes read, fewer than `size` only at the end of the file; -1 after an error or when there were none.
ssize_t zev_read(int descriptor, void* buffer, size_t size);

/// `size`, or -1 after an error.
ssize_t zev_write(int descriptor, const void* buffer, size_t size);

/// Waits for an exclusive advisory lock on the whole file.
int zev_flock(int descriptor);
int zev_funlock(int descriptor);

struct zevFile_closer {
    void operator()(FILE* stream) const { zev_fclose(stream); }
};

/// Owns a stream that is read: `zevFile file(zev_fopen(name, "rb"))`. Files are written through `zevSafe_file`.
using zevFile = std::unique_ptr<FILE, zevFile_closer>;

/// All bytes of the regular file that `zev_fopen` finds.
std::optional<std::string> zev_read_file(const char* name);

/// Writes a file completely or not at all: the bytes go to a temporary file beside it, which `commit` renames. Without
/// a successful commit the temporary file is removed and an earlier file of the name is left as it was; temporary files
/// that a process which has ended left behind are removed from a folder the first time a file is written into it.
/// Reporting a failure is up to the caller.
class zevSafe_file {
public:
    /// What an existing entry of the name may be.
    enum Target {
        /// A file that the user chose: a link stays a link and the file that it points to is replaced, while devices
        /// and pipes are written directly.
        Any,
        /// A name that a scene gives, which a stranger may have written: only ever a regular file. A link in its place
        /// is itself replaced, never followed; a device, a pipe or a folder is refused.
        Regular,
    };

    explicit zevSafe_file(std::string name, Target target = Any);
    ~zevSafe_file();
    zevSafe_file(const zevSafe_file&) = delete;
    zevSafe_file& operator=(const zevSafe_file&) = delete;

    /// False when the file could not be created.
    explicit operator bool() const { return stream_ != nullptr; }

    /// Failed writes to the stream need no check of their own: `commit` sees them. The caller must not close it.
    FILE* stream() const { return stream_; }
    bool write(const void* bytes, size_t size);
    bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }

    /// Closes the stream and puts the file in place; false when that or any earlier step failed.
    [[nodiscard]] bool commit();

    /// The system's words for the first failure.
    std::string error() const;

private:
    bool fail();
    bool refuse(const char* reason);

    std::string name_;
    std::string temporary_name_;
    FILE* stream_ = nullptr;
    int error_ = 0;
    std::string reason_;
};

/// A fresh hidden name in the folder of `target`, of the kind that `zevSafe_file` writes to, for a file that another
/// program writes before it is renamed into place. What a killed writer left there is removed as for `zevSafe_file`.
std::string zev_temporary_name_beside(const std::string& target);

/// Writes a whole file through a `zevSafe_file`.
[[nodiscard]] bool zev_write_file(const std::string& name, std::string_view bytes);

struct zevMmap_info {
    void* address = nullptr;
    size_t length = 0;
    int descriptor = -1;
};

/// Maps a whole file, read-only or copy-on-write. After a failure `info` is unchanged.
bool zev_mmap_shared(const char* name, zevMmap_info& info);
bool zev_mmap_private(const char* name, zevMmap_info& info);
bool zev_munmap(zevMmap_info& info);

/// The address, or `MAP_FAILED`.
void* zev_mmap_shared(int descriptor, size_t size);
void* zev_mmap_private(int descriptor, size_t size);
int zev_munmap(void* address, size_t size);

/// Packs the names that do not begin with a dot, each terminated, into `buffer` as far as they fit. Returns their
/// number and sets `size` to the bytes used.
int zev_directory_files(const char* directory, char* buffer, int& size);
std::vector<std::string> zev_directory_files(const char* directory);

/// What follows the last '/' or '\'.
const char* zev_get_filename_from_path(const char* path);

/// What precedes the file name, with its separator; empty for a bare name.
std::string zev_get_directory_from_path(const char* path);

bool zev_cwd(char* buffer, size_t size);

/// Replaces the trailing X characters so that no file has the name yet.
bool zev_temp_file_name(char* name_template, size_t size);

bool zev_getenv(const char* name, char* buffer, size_t size);

/// The path of the program that was invoked as `name`; empty when it cannot be found.
std::string zev_find_full_path_of_executable(const char* name);

/// These return the length of the result, 0 when the program cannot be found.
int zev_find_full_path_of_executable(const char* name, char* buffer, size_t size);
int zev_find_directory_of_executable(const char* name, char* buffer, size_t size);
