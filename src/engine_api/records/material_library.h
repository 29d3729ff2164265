#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct zevMaterial;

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
