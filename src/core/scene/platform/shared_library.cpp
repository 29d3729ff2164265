#include "core/scene/platform/files.h"
#include "core/scene/platform/system.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// The loader uses the same words for an absent library and for an absent dependency, which is worth a warning.
bool is_merely_absent(const std::string& path, const char* loader_error)
{
    std::error_code error;
    return std::strstr(loader_error, std::strerror(ENOENT)) && !fs::exists(path, error);
}

void* try_to_open(const std::string& path, bool global)
{
    void* const library = dlopen(path.c_str(), RTLD_LAZY | (global ? RTLD_GLOBAL : RTLD_LOCAL));
    if (const char* error = library ? nullptr : dlerror(); error && !is_merely_absent(path, error))
        zev_warning("%s\n", error);
    return library;
}

void* try_in_directory(const std::string& directory, const char* name, bool global)
{
    const std::string path = directory + name;
    void* const library = try_to_open(path, global);
    if (library)
        zev_vnote("Opened shared library \"%s\"\n", path.c_str());
    return library;
}

std::string locate_core_library()
{
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&locate_core_library), &library);
    std::error_code error;
    return fs::canonical(library.dli_fname ? library.dli_fname : "/proc/self/exe", error).parent_path().string() + '/';
}

} // namespace

const std::string& zev_application_directory()
{
    static const std::string directory = locate_core_library();
    return directory;
}

void* zev_shared_library_open(const char* name, bool global)
{
    void* library = std::strchr(name, '/') ? try_to_open(name, global) : nullptr;
    if (!library && !std::strchr(name, '/')) {
        library = try_to_open(std::string("./") + name, global);
        if (!library)
            library = try_to_open(name, global);
    }
    for (int index = 0; !library && zev_get_path(index); ++index)
        library = try_in_directory(zev_get_path(index), name, global);
    return library;
}

void* zev_shared_library_open_installed(const char* name, bool global, const std::string& application_directory)
{
    std::vector<std::string> directories = zev_environment_paths();
    directories.insert(directories.begin(), zev_application_directory());
    if (!application_directory.empty())
        directories.insert(directories.begin(), fs::path(application_directory) / "");

    const fs::path path = name;
    for (const std::string& directory : directories) {
        if (std::error_code error; path.has_parent_path() && !fs::equivalent(path.parent_path(), directory, error))
            continue;
        if (void* const library = try_in_directory(directory, path.filename().c_str(), global))
            return library;
    }
    return nullptr;
}

void* zev_shared_library_lookup_func(void* library, const char* symbol)
{
    return dlsym(library, symbol);
}

bool zev_shared_library_close(void* library)
{
    return dlclose(library) != 0;
}
