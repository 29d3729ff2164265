#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct zevMaterial;

/// The version in which the application writes material files.
inline constexpr int zevRT_material_file_version = 3;

/// A thumbnail of a material file is this byte followed by a PNG picture of this many pixels a side.
inline constexpr char zevRT_png_thumbnail_tag = '0';
inline constexpr int zevRT_thumbnail_side = 128;

/// One material of a material file.
struct zevRT_material_library_item {
    /// Belongs to the scene.
    zevMaterial* material = nullptr;
    std::string name;

    /// The file's thumbnail, as it was written.
    std::vector<uint8_t> icon;
};

/// A material file that has been read into a scene.
struct zevRT_material_library_entry {
    std::string path;

    /// 1 to 4.
    int version = 0;
    std::vector<zevRT_material_library_item> items;
};

/// A material to be written to a file.
struct zevRT_named_material {
    zevMaterial* material = nullptr;

    /// Empty for the material's own name.
    std::string name;
};
