/*
 * Checks the reading of OBJ text and its material libraries: faces, faulty statements, defaults
 * for absent data, material slots and group records. ObjReader::load writes the statements behind
 * four fixed vertices into a temporary folder, reads the file back and has the mesh searched for
 * defects, so a test compares only what it is about. A library must be written to the same folder
 * before load is called. Warnings gather in the fixture's recorder until they are cleared.
 */
#include "shapes.h"
#include "support/temporary_folder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ObjReader : public MeshTest {
protected:
    /// Reads statements that follow the four corners of a square.
    zevTrimesh load(const std::string& statements, bool generate_uv = false, zevObj_parm parm = {})
    {
        const std::string path = folder.write("model.obj", "v 0 0 0\nv 2 0 0\nv 2 2 0\nv 0 2 0\n" + statements);
        zevTrimesh mesh;
        EXPECT_TRUE(mesh.load_obj(path.c_str(), nullptr, generate_uv, &parm));
        EXPECT_STREQ(mesh.find_defect(), nullptr);
        return mesh;
    }

    TemporaryFolder folder;
};

TEST_F(ObjReader, PolygonsBecomeFansWhateverTheirSpelling)
{
    // Negative indices count back from the latest vertex, so -4 is the first of the four. A
    // backslash carries the statement on to the next line, with either kind of line end.
    for (const char* face :
         {"f 1 2 3 4", "f -4 -3 -2 -1\n", "f\t1 2\\\r\n3 \\\n4\r\n", "f 1 2 3 4 # 5\rs 1", "p 1 2 3 4 0 1"})
        EXPECT_THAT(load(face).triangles, ElementsAre(zevTriangle{0, 1, 2}, zevTriangle{0, 2, 3})) << face;
    EXPECT_THAT(messages.problems(), IsEmpty());
}

TEST_F(ObjReader, BadStatementsAreSkippedWithAWarning)
{
    std::string huge_face = "f";
    // One corner more than the 1024 that are allowed.
    for (int corner = 0; corner < 1025; ++corner)
        huge_face += " 1";
    const std::pair<std::string, const char*> cases[] = {
        {"f 1 2 5", "Bad vertex index (4 > 4) at line 5 (5)\n"},
        {"f 1 2 -99999999999999999999", "Bad vertex index"},
        {"o name", "5: Unknown type \"o name\"\n"},
        {huge_face, "No support for polygons with more than 1024 vertices\n"},
        {"f 1 2 3" + std::string(50000, ' '), "is too long (50007>16384 bytes)\n"},
        {"mtllib /dev/zero", "Could not open mtllib file"},
    };
    for (const auto& [statement, warning] : cases) {
        // Without this, a warning from an earlier case could satisfy the check below.
        messages.clear();
        // The good face after the bad statement shows that reading resumes at the right place,
        // also after a line longer than the limit.
        EXPECT_THAT(load(statement + "\nf 2 3 4").triangles, ElementsAre(zevTriangle{1, 2, 3}));
        EXPECT_TRUE(messages.saw(warning)) << warning;
    }
    // Indices to coordinates that the file never defines are dropped, and vertices without any
    // face do not stay either.
    EXPECT_TRUE(load("f 1/1/1 2/1/1 3/1/1").uv_idx.empty());
    EXPECT_TRUE(load("").vertices.empty());
}

TEST_F(ObjReader, WhatIsNoObjFileLeavesTheMeshAlone)
{
    zevTrimesh mesh = make_cube();
    // Junk text, a file that does not exist and a folder: each must fail before the cube is
    // touched.
    for (const std::string& path :
         {folder.write("junk", "\1\2\n%%\n12\n<>\n"), folder / "none", folder.path().string()})
        EXPECT_FALSE(mesh.load_obj(path.c_str())) << path;
    EXPECT_EQ(mesh.number_of_triangles(), 12);
}

TEST_F(ObjReader, MissingNormalsCoordinatesAndColorsAreFilledIn)
{
    // The first face has normals but no coordinates, the second the reverse, so each has to be
    // completed where the other is not. The colored vertex is the fifth, at index 4; its 255
    // arrives as 1, and vertices without a color turn white.
    const zevTrimesh mesh = load("v 1 2 3 255 0 0\nvt 0.25 0.5\nvn 1 0 0\nf 1//1 2//1 3//1\nf 1/1 3/1 4/1\n");
    EXPECT_THAT(mesh.vnormals[mesh.normal_idx[0][0]], IsNear(1, 0, 0));
    EXPECT_THAT(mesh.vnormals[mesh.normal_idx[1][2]], IsNear(0, 0, 1));
    EXPECT_EQ(mesh.uv(mesh.uv_idx[0][1]), (zevVector2f{1, 1}));
    EXPECT_EQ(mesh.uv(mesh.uv_idx[1][1]), (zevVector2f{0.25f, 0.5f}));
    EXPECT_EQ(mesh.vcolors[3], zevColor(1));
    EXPECT_EQ(mesh.vcolors[4], zevColor(1, 0, 0));

    EXPECT_EQ(load("f 1 2 3").uv_stride, 0);
    EXPECT_EQ(load("f 1 2 3", true).number_of_uv_entries(), 3);
}

TEST_F(ObjReader, MaterialsGetSlotsAndGroupsGetRecords)
{
    const std::string statements =
        "usemtl unused\nusemtl red\nf 1 2 3\nusemtl blue\ng lid\nf 1 2 3 4\nusemtl red\nf 1 2 3\n";
    const zevTrimesh mesh = load(statements);
    // Slots are given at the first face that uses a material, so "unused" gets none.
    EXPECT_THAT(mesh.material_names, ElementsAre("red", "blue"));
    EXPECT_THAT(mesh.triangle_mat, ElementsAre(0, 1, 1, 0));
    const auto group = [](const char* name, int first, int end) {
        return testing::FieldsAre(name, first, end, false, false);
    };
    // Records are listed newest first, with `end` one past the last triangle. The "usemtl" after
    // the faces of "lid" ends that group, so the last triangle falls to "default" again.
    EXPECT_THAT(mesh.obj_groups, ElementsAre(group("default", 3, 4), group("lid", 1, 3), group("default", 0, 1)));

    const zevTrimesh by_group = load("usemtl red\nf 1 2 3\ng lid\nf 1 2 3\n", false, {.per_group_materials = true});
    // With this option the same material takes a new slot in each group.
    EXPECT_THAT(by_group.material_names, ElementsAre("red", "red"));
    EXPECT_THAT(by_group.triangle_mat, ElementsAre(0, 1));
}

TEST_F(ObjReader, FacesThatNameNoMaterialKeepASlotOfTheirOwn)
{
    // Before the first "usemtl", in a group or not, and after a "usemtl" without a name; the material of each
    // triangle in turn.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"f 1 2 3\nusemtl red\nf 1 3 4\nusemtl blue\nf 2 3 4\n", {"default", "red", "blue"}},
        {"g knob\nf 1 2 3\ng plate\nusemtl red\nf 1 3 4\ng hook\nusemtl blue\nf 2 3 4\n", {"default", "red", "blue"}},
        {"usemtl red\nf 1 3 4\nusemtl\nf 1 2 3\nusemtl blue\nf 2 3 4\n", {"red", "default", "blue"}},
    };
    for (const auto& [statements, materials] : cases) {
        const zevTrimesh mesh = load(statements);
        std::vector<std::string> names;
        // Comparing names instead of slot numbers leaves the order of the slots open; at() throws
        // if a slot has no name.
        for (const uint16_t slot : mesh.triangle_mat)
            names.push_back(mesh.material_names.at(slot));
        EXPECT_EQ(names, materials) << statements;
        EXPECT_TRUE(std::ranges::any_of(mesh.obj_materials, [](const auto& m) { return m.name == "default"; }))
            << statements;
    }
}

TEST_F(ObjReader, TheLibraryBesideTheFileDescribesTheMaterials)
{
    // The first Kd precedes any "newmtl" and must not reach a material. Keywords match in either
    // case, and the file name keeps its space but not the carriage return.
    folder.write("parts.mtl", "Kd 9 9 9\nnewmtl red\n  KD 1 0 0.5\nillum 2\nd 0.5\nmap_Kd old oak.png\r\n"
                              "newmtl glass\nillum 2\nTr 0.25\n");
    const zevTrimesh mesh = load("mtllib parts.mtl\nusemtl red\nf 1 2 3\nusemtl blue\nf 1 2 3\n");
    ASSERT_EQ(mesh.obj_materials.size(), 3u);
    const auto summary = [&](int i) {
        const zevObj_material& material = mesh.obj_materials[i];
        return std::tuple(material.name, material.slot_name, material.Kd, material.d, material.map_Kd);
    };
    // "blue" is not in the library, so it gets a default color. It comes before the two library
    // entries and is the one with a slot name.
    EXPECT_THAT(summary(0), testing::FieldsAre("blue", "blue", zevColor(0.1f, 0.2f, 0.4f), 1, ""));
    EXPECT_THAT(summary(1), testing::FieldsAre("red", "", zevColor(1, 0, 0.5f), 1, "old oak.png"));
    EXPECT_THAT(summary(2), testing::FieldsAre("glass", "", zevColor(0), 0.25f, ""));
}

} // namespace
