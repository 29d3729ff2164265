// Writes small models of one format into a folder, made by the libraries that the importers read them with, as the
// first inputs of the importers' rows of the fuzzer. A program of its own, since the fuzzer must not load these
// libraries: the mesh library brings a zip library whose functions would take the place of the package reader's.
//
//     write_model_seeds FOLDER step|iges|fbx|3ds|collada|obj|stl

#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The first three arrays run in parallel: entry i of each describes vertex i. The fourth holds
// indices into them, three to a triangle, so its length must stay a multiple of three for mesh_of.
struct Surface {
    std::vector<aiVector3D> points, normals, uvs;
    std::vector<unsigned> triangles;
};

/// A sphere of the given rings and segments, with normals and texture coordinates; the poles repeat their points.
Surface sphere(unsigned rings, unsigned segments, float radius)
{
    Surface surface;
    // Both loops include their upper bound, so a sphere has (rings + 1) * (segments + 1) points.
    // The last point of a ring lies where the first does but has u = 1 instead of 0; sharing one
    // point there would run the texture backwards across the last segment. With 2 rings and 4
    // segments that makes 3 * 5 = 15 points.
    for (unsigned ring = 0; ring <= rings; ++ring)
        for (unsigned segment = 0; segment <= segments; ++segment) {
            const float u = float(segment) / float(segments), v = float(ring) / float(rings);
            const float theta = 2 * std::numbers::pi_v<float> * u, phi = std::numbers::pi_v<float> * v;
            // The centre is the origin, so the unit normal also gives the position once it is
            // scaled by the radius. Ring 0 has phi = 0 and gives (0, 1, 0), the top pole.
            const aiVector3D normal(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            surface.points.push_back(normal * radius);
            surface.normals.push_back(normal);
            // Texture coordinates count from the bottom up, hence 1 at the top ring and 0 at the
            // last one.
            surface.uvs.emplace_back(u, 1 - v, 0);
        }
    for (unsigned ring = 0; ring < rings; ++ring)
        for (unsigned segment = 0; segment < segments; ++segment) {
            // The corner a and the point b directly below it, one row of segments + 1 points
            // further on. With 4 segments, ring 1 and segment 2 give a = 7 and b = 12, hence the
            // triangles 7, 12, 8 and 8, 12, 13. At a pole one triangle of each pair has two
            // corners in the same place, so the importers also meet triangles with practically no
            // area.
            const unsigned a = ring * (segments + 1) + segment, b = a + segments + 1;
            surface.triangles.insert(surface.triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return surface;
}

// Copies the surface into arrays made with new[], because the destructor of aiMesh releases them
// that way; the surface itself may be a temporary. The material is an index into the scene's
// mMaterials.
aiMesh* mesh_of(const Surface& surface, const char* name, unsigned material)
{
    auto* mesh = new aiMesh;
    mesh->mName = name;
    mesh->mMaterialIndex = material;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mNumVertices = unsigned(surface.points.size());
    mesh->mVertices = new aiVector3D[mesh->mNumVertices];
    mesh->mNormals = new aiVector3D[mesh->mNumVertices];
    mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
    // Tells the exporters that u and v count and that the third component, 0 here, is filler.
    mesh->mNumUVComponents[0] = 2;
    std::ranges::copy(surface.points, mesh->mVertices);
    std::ranges::copy(surface.normals, mesh->mNormals);
    std::ranges::copy(surface.uvs, mesh->mTextureCoords[0]);
    mesh->mNumFaces = unsigned(surface.triangles.size() / 3);
    mesh->mFaces = new aiFace[mesh->mNumFaces];
    for (unsigned face = 0; face < mesh->mNumFaces; ++face) {
        mesh->mFaces[face].mNumIndices = 3;
        // Each face owns its index array and frees it with delete[].
        mesh->mFaces[face].mIndices = new unsigned[3];
        std::copy_n(&surface.triangles[3 * face], 3, mesh->mFaces[face].mIndices);
    }
    return mesh;
}

// AddProperty copies what it is given, so the local strings and the parameters may end with this
// call. A null texture leaves the property out altogether, instead of storing an empty name.
aiMaterial* material(const char* name, aiColor3D color, float opacity, float shininess, const char* texture)
{
    auto* material = new aiMaterial;
    const aiString text(name);
    material->AddProperty(&text, AI_MATKEY_NAME);
    material->AddProperty(&color, 1, AI_MATKEY_COLOR_DIFFUSE);
    material->AddProperty(&opacity, 1, AI_MATKEY_OPACITY);
    material->AddProperty(&shininess, 1, AI_MATKEY_SHININESS);
    if (texture) {
        const aiString file(texture);
        material->AddProperty(&file, AI_MATKEY_TEXTURE_DIFFUSE(0));
    }
    return material;
}

// Sets the link from child to parent but not the one back: the parent learns of the node through
// add_children, which must be given every node made for that parent. Without that call the node is
// neither exported nor freed with the scene.
aiNode* node(const char* name, aiNode* parent, std::vector<unsigned> meshes = {})
{
    auto* node = new aiNode(name);
    node->mParent = parent;
    node->mNumMeshes = unsigned(meshes.size());
    // Without meshes the array stays null, and the copy below then has nothing to write.
    node->mMeshes = meshes.empty() ? nullptr : new unsigned[meshes.size()];
    std::ranges::copy(meshes, node->mMeshes);
    return node;
}

// Sets the whole child list at once instead of appending to it, so it is called once for each
// parent with all its children. The parent's destructor deletes them afterwards.
void add_children(aiNode* parent, std::vector<aiNode*> children)
{
    parent->mNumChildren = unsigned(children.size());
    parent->mChildren = new aiNode*[children.size()];
    std::ranges::copy(children, parent->mChildren);
}

/// A body, and an assembly that is turned and moved holding a translucent cap and a camera, at the given detail.
aiScene* scene(unsigned rings, unsigned segments)
{
    // The scene takes ownership of the meshes, materials, nodes and camera hung on it below, so
    // deleting it frees them.
    auto* scene = new aiScene;
    scene->mNumMeshes = 2;
    // The detail applies to the body alone; the cap is the same 15 points and 16 triangles in
    // every model. The material numbers 0 and 1 must match the order of mMaterials below.
    scene->mMeshes =
        new aiMesh* [2] { mesh_of(sphere(rings, segments, 1), "Body", 0), mesh_of(sphere(2, 4, 0.3f), "Cap", 1) };
    scene->mNumMaterials = 2;
    scene->mMaterials = new aiMaterial* [2] {
        // The two materials differ on purpose in what they exercise: one is opaque with a texture
        // path holding a backslash, the other translucent with no texture.
        material("Red paint", {0.8f, 0.1f, 0.1f}, 1, 40, "textures\\paint.png"),
            material("Blue glass", {0.1f, 0.2f, 0.9f}, 0.4f, 200, nullptr)
    };

    scene->mRootNode = node("Root", nullptr);
    aiNode* assembly = node("Assembly", scene->mRootNode);
    // The move is set first and the turn multiplied on its right, so a point of the assembly is
    // turned by 0.5 radians about x and then raised by 1.5. In the other order the move itself
    // would be turned.
    aiMatrix4x4::Translation({0, 1.5f, 0}, assembly->mTransformation);
    aiMatrix4x4 turn;
    assembly->mTransformation *= aiMatrix4x4::RotationX(0.5f, turn);
    add_children(scene->mRootNode, {node("Body", scene->mRootNode, {0}), assembly});
    add_children(assembly, {node("Cap", assembly, {1}), node("Camera", assembly)});

    scene->mNumCameras = 1;
    scene->mCameras = new aiCamera* [1] { new aiCamera };
    // Assimp places a camera through the node of the same name, so this must equal the name of the
    // node under the assembly. The position is then relative to that node.
    scene->mCameras[0]->mName = "Camera";
    scene->mCameras[0]->mPosition = {0, 0, 5};
    scene->mCameras[0]->mHorizontalFOV = 0.7f;
    return scene;
}

// Replaces a file that is already there. Binary mode keeps the platform from translating line
// ends, which would corrupt the binary formats.
void write(const fs::path& path, const void* data, size_t size)
{
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), std::streamsize(size));
}

// Takes anything but "step" as IGES, so the caller must have checked the format.
void write_occt(const fs::path& folder, std::string_view format)
{
    const TopoDS_Shape torus = BRepPrimAPI_MakeTorus(40, 10).Shape();
    const TopoDS_Shape cone = BRepPrimAPI_MakeCone(20, 5, 30).Shape();
    if (format == "step") {
        STEPControl_Controller::Init();
        // The schema is a setting of the whole process, not of one writer. Init comes first
        // because it defines the parameter, and the value is changed before the second writer is
        // made.
        Interface_Static::SetCVal("write.step.schema", "AP203");
        STEPControl_Writer writer;
        writer.Transfer(torus, STEPControl_AsIs);
        writer.Write((folder / "torus-ap203.step").c_str());
        Interface_Static::SetCVal("write.step.schema", "AP214IS");
        STEPControl_Writer faces;
        // Writes the cone as shells of faces instead of a solid, so the importer meets a second
        // kind of STEP shape.
        faces.Transfer(cone, STEPControl_ShellBasedSurfaceModel);
        faces.Write((folder / "cone-shells.step").c_str());
    } else {
        IGESControl_Controller::Init();
        for (const int brep : {0, 1}) {
            // Mode 0 writes separate faces and mode 1 a boundary representation, so the two passes
            // give cone-faces.igs and torus-brep.igs.
            IGESControl_Writer writer("MM", brep);
            writer.AddShape(brep ? torus : cone);
            writer.ComputeModel();
            writer.Write((folder / (brep ? "torus-brep.igs" : "cone-faces.igs")).c_str());
        }
    }
}

} // namespace

// Returns 2 for a wrong call or an unknown format, and 0 once the format was found. An export that
// fails is reported on stderr and the remaining files are still tried.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_model_seeds FOLDER step|iges|fbx|3ds|collada|obj|stl\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const std::string_view format = argv[2];
    if (format == "step" || format == "iges") {
        write_occt(folder, format);
        return 0;
    }

    // The writer's name of each format that it can write, and the suffix of the file.
    static const std::vector<std::pair<std::string_view, std::vector<std::pair<const char*, const char*>>>> writers = {
        {"fbx", {{"fbx", ".fbx"}, {"fbxa", "-text.fbx"}}},
        {"3ds", {{"3ds", ".3ds"}}},
        {"collada", {{"collada", ".dae"}}},
        {"obj", {{"obj", ".obj"}}},
        {"stl", {{"stl", ".stl"}, {"stlb", "-binary.stl"}}},
    };
    // A format can have several kinds, each written in three sizes: fbx gives six files, from
    // small.fbx to large-text.fbx.
    for (const auto& [name, kinds] : writers) {
        if (name != format)
            continue;
        for (const auto& [detail, rings, segments] :
             {std::tuple{"small", 2u, 3u}, std::tuple{"medium", 5u, 8u}, std::tuple{"large", 10u, 12u}}) {
            // One scene serves all kinds of this size and is deleted at the end of the pass.
            const std::unique_ptr<aiScene> model(scene(rings, segments));
            for (const auto& [kind, suffix] : kinds) {
                // The exporter owns both the blob and the error text, so it must live until they
                // have been used.
                Assimp::Exporter exporter;
                // A writer can give several files, as an OBJ file and its materials: the first is the model.
                if (const aiExportDataBlob* blob = exporter.ExportToBlob(model.get(), kind))
                    write(folder / (std::string(detail) + suffix), blob->data, blob->size);
                else
                    std::fprintf(stderr, "Cannot write a seed as %s: %s\n", kind, exporter.GetErrorString());
            }
        }
        return 0;
    }
    std::fprintf(stderr, "write_model_seeds: no writer for %s\n", argv[2]);
    return 2;
}
