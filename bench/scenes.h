#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

/// The scenes that the benchmark measures, generated anew in a folder of their own. Like a CAD assembly they hold many
/// parts of smooth, finely tessellated geometry: tubes along torus knots, in a square grid on a floor, under a sky with
/// two soft lamps. The camera is Y-up and sees the whole grid.
struct BenchAssembly {
    /// 400 parts of 5,000 triangles give two million triangles.
    int parts = 400;
    int rings = 125;
    int sides = 20;

    /// Each part's material is its own, so that editing one leaves the others. `settings` are further keys of the
    /// renderer's settings block, each ending in a comma, and `image` further words of the image block.
    ///
    /// Written part by part, so that a large scene need not fit in memory.
    void write(std::ostream& out, const std::string& environment, const std::string& settings = {},
               const std::string& image = {}) const;
    long triangles() const { return long(parts) * rings * sides * 2 + 2; }

    /// `scale` times the parts, each as large as before.
    BenchAssembly times(int scale) const { return {parts * scale, rings, sides}; }
};

/// A scene of many small parts, as a large CAD assembly has them: flat squares (two triangles) or single triangles in
/// a square grid on the floor, in groups of a given size, under a lamp and the default sky. The camera is Y-up and sees
/// the whole grid.
struct BenchParts {
    int parts = 5000;
    int parts_in_a_group = 100;
    int triangles = 2; ///< of each part: 1 or 2

    /// `settings` are further keys of the renderer's settings block, each ending in a comma, `image` further words of
    /// the image block, and `ending` what follows the parts, such as a `render` statement.
    void write(std::ostream& out, const std::string& settings = {}, const std::string& image = {},
               const std::string& ending = {}) const;
};

/// A folder under the system's temporary one that is removed with everything in it.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ / name; }

    /// Writes the file, and returns its path. Throws when it cannot.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        return write_file(path_ / name, bytes);
    }
    static std::string write_file(const std::filesystem::path& path, const std::string& bytes);

private:
    std::filesystem::path path_;
};

/// A latitude-longitude Radiance picture of a graded sky with two round lamps, top row first.
std::string bench_sky_picture(int rows = 256);

/// Writes the sky and the scene into the folder, and returns the scene's path. Throws when it cannot.
std::string write_bench_scene(const BenchFolder& folder, const BenchAssembly& assembly,
                              const std::string& name = "assembly.zsn", const std::string& settings = {},
                              const std::string& image = {});
