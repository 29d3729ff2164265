/*
 * Makes a uniquely named folder under the system's temporary directory, writes test files into it
 * and deletes the whole tree with the object.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "lumetra-test-XXXXXX";
    // mkdtemp fills in the six X's within `name` itself, so path_ can be set only afterwards.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // A failed removal is dropped, since an exception that leaves a destructor ends the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view bytes) const
{
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
