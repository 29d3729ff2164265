#pragma once

#include <string>
#include <unordered_set>
#include <vector>

class zevGroup;
struct zevGroup_item;
struct zevMaterial;
struct zevShader;

/// Gathers the image files that shaders read, visiting each shader once. Under the session lock.
class zevRT_texture_list {
public:
    /// The shader, which may be null, and all shaders below it.
    void add(zevShader* shader);

    /// The materials of all objects and lights below the group.
    void add(const zevGroup& top);

    const std::vector<std::string>& names() const { return names_; }

private:
    void add(const zevMaterial* material);
    void add(const zevGroup_item& item);
    void add_own_files(zevShader& shader);

    std::unordered_set<const zevShader*> visited_;
    std::vector<std::string> names_;
};
