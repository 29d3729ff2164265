#include "programs/importers/mesh_reader.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/Importer.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>

namespace importer {
namespace {

namespace fs = std::filesystem;

enum Obj_option { GroupObjects, CalculateNormals };

zevVectorf convert(const aiVector3D& v)
{
    return {v.x, v.y, v.z};
}

/// Assimp's matrices act on column vectors.
zevMatrix convert(const aiMatrix4x4& matrix)
{
    zevMatrix result;
    result.set(&matrix.a1);
    result.transpose();
    return result;
}

Mesh convert(const aiMesh& source, bool keep_normals)
{
    Mesh mesh;
    mesh.vertices.reserve(source.mNumVertices);
    for (unsigned i = 0; i < source.mNumVertices; ++i) {
        mesh.vertices.push_back(convert(source.mVertices[i]));
        if (keep_normals && source.HasNormals())
            mesh.normals.push_back(normalized(convert(source.mNormals[i])));
        if (const aiVector3D* uvs = source.mTextureCoords[0])
            mesh.uvs.insert(mesh.uvs.end(), {uvs[i].x, uvs[i].y});
    }
    if (std::ranges::count(mesh.normals, zevVectorf(0)) > 0)
        mesh.normals.clear();
    for (const aiFace& face : std::span(source.mFaces, source.mNumFaces))
        if (face.mNumIndices == 3)
            mesh.triangles.insert(mesh.triangles.end(), face.mIndices, face.mIndices + 3);
    return mesh;
}

/// Files often name a picture by its path on the author's computer; it then usually lies beside the model.
std::string locate_texture(std::string name, const fs::path& folder)
{
    std::ranges::replace(name, '\\', '/');
    std::error_code ignored;
    for (const fs::path& candidate : {folder / name, folder / fs::path(name).filename()})
        if (fs::is_regular_file(candidate, ignored))
            return fs::absolute(candidate).lexically_normal();
    return name;
}

/// Pictures that a model keeps inside itself, as an FBX file may, are written out into a folder beside it named after
/// the model ("chair.fbm" for "chair.fbx"), so that the scene names them as files like any other picture, and a saved
/// scene or a package takes them along. A picture already there with the same bytes is taken as it is; a file of that
/// name with other bytes stays, and the picture gets a numbered name beside it.
class Embedded_pictures {
public:
    Embedded_pictures(const aiScene& scene, const fs::path& model)
        : scene_(scene), folder_(model.parent_path() / (model.stem().string() + ".fbm"))
    {
    }

    /// The file of the picture that `name` stands for; none when the model keeps no such picture, and an empty one
    /// when it could not be written out.
    std::optional<std::string> file_for(const std::string& name)
    {
        const aiTexture* picture = scene_.GetEmbeddedTexture(name.c_str());
        if (!picture)
            return std::nullopt;
        if (auto known = written_.find(picture); known != written_.end())
            return known->second;
        std::string& file = written_[picture];
        const std::string bytes = encoded(*picture);
        std::error_code failed;
        fs::create_directories(folder_, failed);
        const fs::path first = folder_ / file_name(*picture);
        for (int copy = 1; copy <= most_names_tried && file.empty(); ++copy) {
            const fs::path candidate =
                copy == 1 ? first
                          : folder_ / (first.stem().string() + '-' + std::to_string(copy) + first.extension().string());
            if (fs::exists(candidate, failed) ? read(candidate) == bytes : write(candidate, bytes))
                file = fs::absolute(candidate).lexically_normal();
        }
        if (file.empty())
            std::fprintf(stderr, "Could not write the picture %s that the model keeps into %s\n", name.c_str(),
                         folder_.c_str());
        return file;
    }

private:
    /// The names that a picture tries, its own and then numbered ones beside files of other bytes, before it is left
    /// out.
    static constexpr int most_names_tried = 99;

    /// The name that the model gives the picture, without any folder; else one after its place in the model.
    std::string file_name(const aiTexture& picture) const
    {
        std::string given = picture.mFilename.C_Str();
        std::ranges::replace(given, '\\', '/');
        std::string name = fs::path(given).filename().string();
        const auto is_plain = [](unsigned char c) { return std::isalnum(c) || std::strchr(" ._-()", c); };
        if (name.empty() || name.starts_with('.') || !std::ranges::all_of(name, is_plain)) {
            const std::span pictures(scene_.mTextures, scene_.mNumTextures);
            name = "picture" + std::to_string(std::ranges::find(pictures, &picture) - pictures.begin());
        }
        if (!fs::path(name).has_extension())
            name += picture.mHeight == 0 && std::ranges::all_of(std::string_view(picture.achFormatHint), is_plain)
                        ? '.' + std::string(picture.achFormatHint)
                        : std::string(".tga");
        return name;
    }

    /// A compressed picture keeps the bytes of its file; one of plain texels becomes a TGA file.
    static std::string encoded(const aiTexture& picture)
    {
        if (picture.mHeight == 0)
            return {reinterpret_cast<const char*>(picture.pcData), picture.mWidth};
        const auto word = [](unsigned value) { return std::string{char(value & 0xff), char(value >> 8)}; };
        constexpr char top_row_first_with_alpha = 0x28;
        std::string bytes = std::string{0, 0, 2} + std::string(5, 0) + word(0) + word(0) + word(picture.mWidth) +
                            word(picture.mHeight) + std::string{32, top_row_first_with_alpha};
        for (const aiTexel& texel : std::span(picture.pcData, size_t(picture.mWidth) * picture.mHeight))
            bytes += std::string{char(texel.b), char(texel.g), char(texel.r), char(texel.a)};
        return bytes;
    }

    static std::string read(const fs::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    static bool write(const fs::path& file, const std::string& bytes)
    {
        {
            std::ofstream stream(file, std::ios::binary);
            if (stream.write(bytes.data(), std::streamsize(bytes.size())) && stream.flush())
                return true;
        }
        std::error_code ignored;
        fs::remove(file, ignored);
        return false;
    }

    const aiScene& scene_;
    const fs::path folder_;
    std::map<const aiTexture*, std::string> written_;
};

Material convert(const aiMaterial& source, const fs::path& folder, Embedded_pictures& embedded)
{
    Material material;
    material.name = source.GetName().C_Str();
    if (aiColor3D color; source.Get(AI_MATKEY_COLOR_DIFFUSE, color) == AI_SUCCESS)
        material.color = {color.r, color.g, color.b};
    // Assimp's stand-in for a missing material can be pure white, which shows no shape. It is the material of the
    // faces that name none, and is called as such a material of any other file is.
    if (material.name == AI_DEFAULT_MATERIAL_NAME) {
        material.name = unnamed_material;
        if (material.color == zevColor(1))
            material.color = Material().color;
    }
    // Some exporters write the transparency in place of the opacity, and nobody models what cannot be seen.
    if (float opacity = 1; source.Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS && opacity > 0)
        material.opacity = opacity;
    if (float exponent = 0; source.Get(AI_MATKEY_SHININESS, exponent) == AI_SUCCESS && exponent > 0)
        material.roughness = std::sqrt(2 / (exponent + 2));
    if (aiString file; source.GetTexture(aiTextureType_DIFFUSE, 0, &file) == AI_SUCCESS)
        material.texture = embedded.file_for(file.C_Str()).value_or(locate_texture(file.C_Str(), folder));
    return material;
}

/// The material's name as the file gives it; empty for the stand-in that Assimp makes for faces that name none.
std::string material_name(const aiScene& scene, unsigned material)
{
    std::string name = scene.mMaterials[material]->GetName().C_Str();
    return name == AI_DEFAULT_MATERIAL_NAME ? std::string() : name;
}

/// The name of a node as the file gives it. Assimp puts the faces of an OBJ file that come before any "o" or "g" in
/// an object that it calls "defaultobject": they belong to no object of the file, and their part is named after its
/// material or the file.
std::string node_name(const aiNode& source)
{
    constexpr std::string_view unnamed_obj_object = "defaultobject";
    const std::string name = source.mName.C_Str();
    return name == unnamed_obj_object ? std::string() : name;
}

/// The parts of a node that has several differ by their material, and are named after it; a part whose material
/// the file does not name takes the node's name.
Node convert(const aiNode& source, const aiScene& scene, int depth = 1)
{
    check_depth(depth);
    Node node{node_name(source), convert(source.mTransformation), {}, {}};
    for (const unsigned mesh : std::span(source.mMeshes, source.mNumMeshes)) {
        const unsigned material = scene.mMeshes[mesh]->mMaterialIndex;
        const bool is_alone = source.mNumMeshes == 1 && !node.name.empty();
        std::string name = is_alone ? node.name : material_name(scene, material);
        node.parts.push_back({name.empty() ? node.name : std::move(name), mesh, material});
    }
    for (const aiNode* child : std::span(source.mChildren, source.mNumChildren))
        node.children.push_back(convert(*child, scene, depth + 1));
    return node;
}

Node parts_by_material(const aiScene& scene)
{
    Node root;
    for (unsigned mesh = 0; mesh < scene.mNumMeshes; ++mesh) {
        const unsigned material = scene.mMeshes[mesh]->mMaterialIndex;
        root.parts.push_back({material_name(scene, material), mesh, material});
    }
    return root;
}

/// An FBX camera stands at the origin of its node and looks along +x.
Camera convert(const aiCamera& source, const aiScene& scene)
{
    zevMatrix world;
    for (const aiNode* node = scene.mRootNode->FindNode(source.mName); node; node = node->mParent)
        world *= convert(node->mTransformation);
    return {source.mName.C_Str(), world.translation(), normalized(world.row(0)), normalized(world.row(1)),
            zev_degrees(source.mHorizontalFOV)};
}

/// A part that neither its object nor its material names is called after the file, as the user knows it.
void name_unnamed_parts(Node& node, const std::string& file_name)
{
    for (Part& part : node.parts)
        if (part.name.empty())
            part.name = file_name;
    for (Node& child : node.children)
        name_unnamed_parts(child, file_name);
}

float units_per_meter(Mesh_format format, const aiScene& scene)
{
    if (format == Mesh_format::Collada)
        return 1 / scene.mRootNode->mTransformation.a1;
    float centimeters = 0;
    if (format == Mesh_format::Fbx && scene.mMetaData && scene.mMetaData->Get("UnitScaleFactor", centimeters))
        return 100 / centimeters;
    return 0;
}

/// Faces that name no material are of "Default", wherever they stand: before the first "usemtl" (Assimp gives them
/// the last material that the file uses), or after a "usemtl" without a name (Assimp keeps the one before). The
/// text that Assimp reads selects the stand-in by name for them; empty when the file needs no such line.
std::string with_unnamed_materials_selected(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::string text, line;
    bool is_named = false, is_changed = false;
    while (std::getline(stream, line)) {
        const size_t start = std::min(line.find_first_not_of(" \t"), line.size());
        const std::string_view statement = std::string_view(line).substr(start);
        const auto is = [&](std::string_view keyword) {
            return statement.starts_with(keyword) &&
                   (statement.size() == keyword.size() ||
                    std::string_view(" \t\r").find(statement[keyword.size()]) != std::string_view::npos);
        };
        if (is("usemtl")) {
            is_named = statement.find_first_not_of(" \t\r", 6) != std::string_view::npos;
        } else if ((is("f") || is("p") || is("l")) && !is_named) {
            text += "usemtl " AI_DEFAULT_MATERIAL_NAME "\n";
            is_named = is_changed = true;
        }
        text += line;
        text += '\n';
    }
    return is_changed ? text : std::string();
}

/// Gives Assimp a text in place of one file, and every other file as it is.
class Substitute_file : public Assimp::DefaultIOSystem {
public:
    Substitute_file(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}

    Assimp::IOStream* Open(const char* path, const char* mode) override
    {
        if (ComparePaths(path, path_.c_str()))
            return new Assimp::MemoryIOStream(reinterpret_cast<const uint8_t*>(text_.data()), text_.size());
        return DefaultIOSystem::Open(path, mode);
    }

private:
    std::string path_, text_;
};

} // namespace

Model read_mesh_file(Mesh_format format, const Request& request)
{
    const auto option_is = [&](Obj_option option, std::string_view value) {
        return format == Mesh_format::Obj && size_t(option) < request.options.size() &&
               request.options[option] == value;
    };
    const bool by_material = option_is(GroupObjects, "0");
    // An STL file has only the normals of its facets.
    const bool keep_normals = format != Mesh_format::Stl && !option_is(CalculateNormals, "1");

    Assimp::Importer reader;
    reader.SetPropertyBool(AI_CONFIG_IMPORT_COLLADA_IGNORE_UP_DIRECTION, true);
    reader.SetPropertyBool(AI_CONFIG_IMPORT_COLLADA_USE_COLLADA_NAMES, true);
    reader.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    reader.SetPropertyBool(AI_CONFIG_IMPORT_NO_SKELETON_MESHES, true);
    if (format == Mesh_format::Obj)
        if (std::string text = with_unnamed_materials_selected(request.file); !text.empty())
            reader.SetIOHandler(new Substitute_file(request.file.string(), std::move(text)));
    unsigned steps = aiProcess_ValidateDataStructure | aiProcess_Triangulate | aiProcess_TransformUVCoords;
    if (by_material)
        steps |= aiProcess_PreTransformVertices;
    const aiScene* scene = reader.ReadFile(request.file, steps);
    if (!scene || !scene->mRootNode)
        throw std::runtime_error(reader.GetErrorString());

    Model model;
    for (const aiMesh* mesh : std::span(scene->mMeshes, scene->mNumMeshes))
        model.meshes.push_back(convert(*mesh, keep_normals));
    Embedded_pictures embedded(*scene, request.file);
    for (const aiMaterial* material : std::span(scene->mMaterials, scene->mNumMaterials))
        model.materials.push_back(convert(*material, request.file.parent_path(), embedded));
    if (format == Mesh_format::Fbx)
        for (const aiCamera* camera : std::span(scene->mCameras, scene->mNumCameras))
            model.cameras.push_back(convert(*camera, *scene));

    // The root's transform holds only Assimp's own corrections of the up axis and the unit.
    model.root = by_material ? parts_by_material(*scene) : convert(*scene->mRootNode, *scene);
    model.root.transform = {};
    model.units_per_meter = units_per_meter(format, *scene);

    if (format == Mesh_format::Stl)
        for (Node& solid : model.root.children)
            if (solid.name.empty() || solid.name.starts_with("<STL"))
                solid.name = request.file.stem();
    name_unnamed_parts(model.root, request.file.stem());
    return model;
}

} // namespace importer
