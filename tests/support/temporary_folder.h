#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A fresh folder that is removed, with all it holds, when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// The full path of a file in the folder.
    std::string operator/(std::string_view name) const { return path_ / name; }

    /// Writes a file, making the folders above it, and returns its full path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

/// All bytes of a file; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path);
