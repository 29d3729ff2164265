/*
 * Saves meshes and point clouds, loads them again and compares the contents, then feeds the
 * loaders files that are cut short, altered or in the other byte order. A Python script reads and
 * writes the mesh format independently, so that an error made alike in saving and loading still
 * shows. Each test works in the fixture's temporary folder, where the damaged files replace one
 * another under one name. Most checks on damaged files ask for a refusal or a consistent result,
 * and some also that a refused file leaves the earlier contents alone.
 */
#include "core/mesh/files/points.h"
#include "core/mesh/files/trimesh_file.h"
#include "shapes.h"
#include "support/temporary_folder.h"

#include <cstring>

namespace {

using testing::ElementsAre;
using namespace std::string_literals;

class MeshFiles : public MeshTest {
protected:
    std::string run_python(const std::string& arguments)
    {
        // The shell splits the arguments at spaces, so that "read" and the path reach the script
        // as two. The script's name is a string literal from a macro, joined to its neighbours at
        // compile time.
        const std::string command = "python3 '" FOREIGN_FILES_SCRIPT "' " + arguments + " > " + folder / "output";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return read_file(folder / "output");
    }

    /// Calls a function with the path of each file that is `bytes` with one word overwritten.
    void for_each_corruption(const std::string& bytes, const std::function<void(const char*)>& load)
    {
        for (size_t offset = 0; offset + 4 <= bytes.size(); offset += 4) {
            // The values are meant to upset counts, sizes, indices and tags. With 1 << 30, for
            // example, elements of 4 bytes take 2^32 bytes, which wraps to 0 in 32 bits.
            for (const int32_t word : {-1, 0, 9, 1 << 30, INT32_MAX, INT32_MIN}) {
                // Starts again from the intact bytes, so that exactly one word differs in each
                // file.
                std::string changed = bytes;
                std::memcpy(&changed[offset], &word, sizeof word);
                load(folder.write("corrupt", changed).c_str());
            }
        }
    }

    // Must stay before path, whose initial value is made from it.
    TemporaryFolder folder;
    const std::string path = folder / "mesh";
};

zevTrimesh make_mesh_with_everything()
{
    // Three of eight triangles are kept, but the arrays per vertex below need 6 entries, one for
    // each vertex. The normals get their own indices without splitting vertices, so that number
    // still holds after them.
    zevTrimesh mesh = make_octahedron();
    mesh.select_triangles(std::array{0, 1, 4});
    add_seams_everywhere(mesh);
    mesh.compute_vertex_normals_aw(0.1f);
    mesh.mvec.resize(6, {1, 2, 3});
    mesh.vcolors.resize(6, {0.1f, 0.2f, 0.3f});
    mesh.triangle_smoothing_group = {1, 0, ~0u};
    mesh.material_names = {"oak", "", "steel"};
    return mesh;
}

zevPoints make_cloud()
{
    return {.points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
            .normals = zevMesh_array<zevVectorf>(3, {0, 1, 0}),
            .radius = {1, 2, 3},
            .pmat = {0, 1, 1},
            .material_names = {"", "steel"}};
}

TEST_F(MeshFiles, AMeshComesBackAsItWasSaved)
{
    const zevTrimesh mesh = make_mesh_with_everything();
    zevTrimesh loaded;
    ASSERT_TRUE(mesh.save_zev(path.c_str()) && loaded.load_zev(path.c_str()));
    const auto contents = [](const zevTrimesh& m) {
        return std::tuple(values(m.vertices), values(m.triangles), values(m.vnormals), values(m.normal_idx),
                          values(m.uv_tex), values(m.uv_idx), m.uv_stride, values(m.mvec), values(m.vcolors),
                          values(m.triangle_mat), values(m.triangle_smoothing_group), m.material_names);
    };
    EXPECT_EQ(contents(loaded), contents(mesh));
    EXPECT_THAT(messages.problems(), testing::IsEmpty());
}

TEST_F(MeshFiles, PythonReadsATriangle)
{
    const zevTrimesh mesh{.vertices = {{0, 0, -3}, {1, 0, 0}, {0, 2, 0}}, .triangles = {{0, 2, 1}}};
    ASSERT_TRUE(mesh.save_zev(path.c_str()));
    // 40 bytes of header, then 8 + 36 for the vertices and 8 + 12 for the triangle, each block led
    // by its own 8 bytes.
    EXPECT_EQ(read_file(path).size(), 104u);
    EXPECT_EQ(run_python("read " + path), "b'zevT' 0 2 0 0 3 1 0.0 0.0 -3.0 1.0 2.0 0.0\n"
                                          "1 0.0 0.0 -3.0 1.0 0.0 0.0 0.0 2.0 0.0\n"
                                          "2 0 2 1\n");
}

TEST_F(MeshFiles, BothLayoutsLoadInBothByteOrders)
{
    run_python("write " + folder.path().string());
    for (const std::string name : {"chunked_little", "chunked_big", "fixed_little", "fixed_big"}) {
        SCOPED_TRACE(name);
        zevTrimesh mesh;
        ASSERT_TRUE(mesh.load_zev((folder / name).c_str()));
        EXPECT_THAT(mesh.positions(0), ElementsAre(zevVectorf(0), zevVectorf(0, 2, 0), zevVectorf(1, 0, 0)));
        EXPECT_THAT(mesh.triangle_mat, ElementsAre(5));
        EXPECT_THAT(mesh.uv_tex, ElementsAre(0, 0, 1, 0, 0, 1));
        EXPECT_EQ(values(mesh.vnormals), std::vector(3, zevVectorf(0, 0, 1)));
        EXPECT_EQ(values(mesh.mvec), std::vector(3, zevVectorf(0.5f, 0, 0)));
        // Only the chunked files are expected to bring names. Materials 1 to 4 have none and come
        // as empty strings, so that the triangle's material 5 still leads to "steel".
        if (name.starts_with("chunked")) {
            EXPECT_THAT(mesh.material_names, ElementsAre("oak", "", "", "", "", "steel"));
        }
    }
}

TEST_F(MeshFiles, ACutOffMeshLoadsOnlyWithAllItsVerticesAndTriangles)
{
    make_mesh_with_everything().save_zev(path.c_str());
    run_python("write " + folder.path().string());
    // The least sizes that load. The first is 164 bytes: the header, 6 vertices and 3 triangles of
    // 12 bytes each, and 8 bytes before either block. What follows may be lost.
    const std::pair<std::string, size_t> files[] = {{read_file(path), 40 + 8 + 6 * 12 + 8 + 3 * 12},
                                                    {read_file(folder / "fixed_big"), 48 + 36 + 12 + 1}};
    for (const auto& [bytes, required] : files) {
        for (size_t size = 0; size < bytes.size(); ++size) {
            zevTrimesh mesh = make_cube();
            const bool is_loaded = mesh.load_zev(folder.write("cut", bytes.substr(0, size)).c_str());
            EXPECT_EQ(is_loaded, size >= required) << size;
            // The mesh starts as a cube of 12 triangles and neither file holds that many, so this
            // shows that a refused file leaves the cube in place and a loaded one replaces it.
            EXPECT_EQ(mesh.number_of_triangles() != 12, is_loaded);
            EXPECT_STREQ(mesh.find_defect(), nullptr);
        }
    }
}

TEST_F(MeshFiles, ACorruptMeshIsRefusedOrSound)
{
    make_mesh_with_everything().save_zev(path.c_str());
    run_python("write " + folder.path().string());
    for (const std::string& bytes : {read_file(path), read_file(folder / "fixed_little")}) {
        for_each_corruption(bytes, [](const char* corrupt) {
            zevTrimesh mesh;
            const bool is_loaded = mesh.load_zev(corrupt);
            // Holds both ways: a refused file leaves the new mesh empty, and a loaded one brings
            // at least one triangle.
            EXPECT_EQ(is_loaded, !mesh.triangles.empty());
            EXPECT_STREQ(mesh.find_defect(), nullptr);
        });
    }
    EXPECT_TRUE(messages.saw("Unknown TAG '9' !?!\n"));

    // Byte 5 holds the version, which save_zev writes as 2.
    const std::string of_version_3 = read_file(path).replace(5, 1, "\3");
    EXPECT_EQ(zevTrimesh_file().load(folder.write("newer", of_version_3).c_str()), zevLoad_result::Refused);
}

TEST_F(MeshFiles, FailedWritesAreFailures)
{
    // /dev/full can be opened, but writing to it fails as on a full disk, possibly only when
    // buffered data is flushed. The second target cannot even be opened.
    for (const std::string& target : {"/dev/full"s, folder / "no/such/folder"}) {
        EXPECT_FALSE(make_cube().save_zev(target.c_str()));
        EXPECT_FALSE(make_cloud().save(target.c_str()));
    }
    // An empty mesh is refused before a file appears; nothing else in this test writes to path.
    EXPECT_FALSE(zevTrimesh().save_zev(path.c_str()));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(MeshFiles, PointFilesComeBackAndSurviveDamage)
{
    const zevPoints cloud = make_cloud();
    zevPoints loaded;
    ASSERT_TRUE(cloud.save(path.c_str()));
    ASSERT_EQ(loaded.load(path.c_str()), zevLoad_result::Loaded);
    const auto contents = [](const zevPoints& c) {
        return std::tuple(values(c.points), values(c.normals), values(c.radius), values(c.pmat), c.material_names);
    };
    EXPECT_EQ(contents(loaded), contents(cloud));

    const std::string bytes = read_file(path);
    // The block of materials: tag 5, size 4, one byte for each of the three points and a zero that
    // fills up the word. The suffix s keeps the zero bytes in the string.
    EXPECT_EQ(bytes.substr(80, 12), "\5\0\0\0\4\0\0\0\0\1\1\0"s);
    testing::internal::CaptureStderr();
    // 36 bytes of header, 8 before the points and 3 * 12 for them make 80. From there on the cloud
    // loads, with whatever else is missing.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_EQ(loaded.load(folder.write("cut", bytes.substr(0, size)).c_str()) == zevLoad_result::Loaded,
                  size >= 80);
    // Loading may succeed or fail here; what counts is that normals never differ in number from
    // the points.
    for_each_corruption(bytes, [&](const char* corrupt) {
        loaded.load(corrupt);
        EXPECT_TRUE(loaded.normals.empty() || loaded.normals.size() == loaded.points.size());
    });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Unknown TAG '-1' in points file"));
}

TEST_F(MeshFiles, PointFilesOfTheOtherByteOrderAreRead)
{
    std::string bytes = "zevP\1\0\0\0"s;
    const auto put = [&](auto... numbers) {
        const auto put_one = [&](auto number) {
            bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
            // Reverses the number just appended, so the file is in the opposite order of whichever
            // machine runs the test.
            std::reverse(bytes.end() - sizeof number, bytes.end());
        };
        (put_one(numbers), ...);
    };
    put(int32_t(2), 0.0f, 0.0f, 0.0f, 1.0f, 2.0f, 3.0f);
    // Tag 1 and the size in bytes: 2 points * 12 = 24.
    put(int32_t(1), int32_t(24), 0.0f, 0.0f, 0.0f, 1.0f, 2.0f, 3.0f);
    zevPoints loaded;
    ASSERT_EQ(loaded.load(folder.write("big.zevP", bytes).c_str()), zevLoad_result::Loaded);
    ASSERT_EQ(loaded.points.size(), 2u);
    EXPECT_EQ(loaded.points[1], zevVectorf(1, 2, 3));
}

/// Three coloured vertices among other properties, a quad and a triangle.
std::string make_ply(const std::string& format)
{
    std::string bytes = "ply\r\nformat " + format +
                        " 1.0\ncomment made for a test\nelement vertex 3\nproperty float x\nproperty double nx\n"
                        "property float y\nproperty float z\nproperty uchar red\nproperty uchar green\n"
                        "property uchar blue\nelement face 2\nproperty list uchar int vertex_indices\nend_header\n";
    // The last row ends in a single digit without a line break, so that even the cut of one byte
    // loses a number.
    if (format == "ascii")
        return bytes + "0 9 2 3 255 0 64\n1 9 2 3 255 0 64\n2 9 2 3 255 0 64\n4 0 1 2 0\n3 2 1 0";
    // The type of each argument sets its width in the file: 9.0 takes the 8 bytes of the double,
    // 2.0f takes 4, and a character takes 1. Without the reversal the bytes keep the machine's
    // order, so the little-endian file needs a little-endian machine.
    const auto put = [&](auto... numbers) {
        const auto put_one = [&](auto number) {
            bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
            if (format == "binary_big_endian")
                std::reverse(bytes.end() - sizeof number, bytes.end());
        };
        (put_one(numbers), ...);
    };
    for (const float x : {0, 1, 2})
        put(x, 9.0, 2.0f, 3.0f, '\xff', '\0', '\x40');
    put('\4', 0, 1, 2, 0, '\3', 2, 1, 0);
    return bytes;
}

TEST_F(MeshFiles, PlyFilesAreReadByTheirHeaderAndRefusedWhenCutOff)
{
    testing::internal::CaptureStderr();
    for (const char* format : {"ascii", "binary_big_endian", "binary_little_endian"}) {
        const std::string bytes = make_ply(format);
        zevTrimesh mesh;
        EXPECT_TRUE(mesh.load_ply(folder.write("whole", bytes).c_str()));
        for (size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(mesh.load_ply(folder.write("cut", bytes.substr(0, size)).c_str())) << format << size;
        // Checked after all the refused cuts, so it also shows that they left the mesh as the
        // whole file had made it. The quad is skipped, which leaves one triangle.
        EXPECT_THAT(mesh.vertices, ElementsAre(zevVectorf(0, 2, 3), zevVectorf(1, 2, 3), zevVectorf(2, 2, 3)));
        EXPECT_THAT(mesh.triangles, ElementsAre(zevTriangle{2, 1, 0}));
        // Colour bytes are divided by 256: 64 gives 0.25, and 255 stays just below 1.
        EXPECT_EQ(values(mesh.vcolors), std::vector(3, zevColor(255.0f / 256, 0, 0.25f)));
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, testing::HasSubstr("No end_header found!\n"));
    EXPECT_THAT(printed, testing::HasSubstr("File is truncated - reading vertex 2\n"));
    EXPECT_TRUE(messages.saw("ply: face 0 has 4 vertices - not supported (skipped)\n"));
}

TEST_F(MeshFiles, HostilePlyFilesAreRefused)
{
    // Each pair changes one place in the text file: counts beyond the data or the range of an int,
    // indices outside the 3 vertices, a face longer than its row, a number that is not finite, and
    // unknown names in the header.
    const std::pair<std::string, std::string> changes[] = {
        {"vertex 3", "vertex 2147483647"},
        {"vertex 3", "vertex -3"},
        {"face 2", "face 99999999999"},
        {"3 2 1 0", "3 2 1 3"},
        {"3 2 1 0", "3 2 -1 0"},
        {"3 2 1 0", "5 2 1 0"},
        {"3 2 1 0", "1e30 2 1 0"},
        {"1 9 2", "nan 9 2"},
        {"float z", "float w"},
        {"double", "decimal"},
        {"ascii", "ebcdic"},
    };
    for (const auto& [from, to] : changes) {
        std::string bytes = make_ply("ascii");
        // A text that make_ply no longer contains makes replace throw, so no case can pass
        // unchanged without notice.
        bytes.replace(bytes.find(from), from.size(), to);
        EXPECT_FALSE(zevTrimesh().load_ply(folder.write("hostile", bytes).c_str())) << to;
    }
}

} // namespace
