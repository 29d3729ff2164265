#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class zevGroup;
struct zevGroup_item;
struct zevMaterial;
struct zevShader;

/// What a picture is to the user, by where its material holds it: a texture of a material's own surface (colour,
/// specular or opacity), a label laid on it, or the bump map that tilts its normal.
enum class zevRT_picture_use { Texture, Label, Bump };

/// Gathers the image files that shaders read, visiting each shader once. Under the session lock.
class zevRT_texture_list {
public:
    /// The shader, which may be null, and all shaders below it.
    void add(zevShader* shader);

    /// The materials of all objects and lights below the group.
    void add(const zevGroup& top);

    const std::vector<std::string>& names() const { return names_; }

    /// What the file was first found as; a texture when it was not found.
    zevRT_picture_use use_of(const std::string& name) const;

private:
    void add(zevShader* shader, zevRT_picture_use use);
    void add(const zevMaterial* material);
    void add(const zevGroup_item& item);
    void add_own_files(zevShader& shader, zevRT_picture_use use);

    std::unordered_set<const zevShader*> visited_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, zevRT_picture_use> uses_;
};
