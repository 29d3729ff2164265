/*
 * Runs the importer programs as separate processes on model files and checks the scenes they
 * write, their exit codes and their messages. Models are samples installed on the system, text
 * written in place, or files made with Open CASCADE and Assimp. A test either runs an importer and
 * reads its output as text, or has the scene loaded and flattened into a list of bodies with path,
 * material, size and volume. Each run writes to the same two files in the fixture's folder, so
 * what a test wants to keep has to be read before the next run.
 */
#include "core/mesh/trimesh.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/math/color.h"
#include "core/scene/shading/material.h"
#include "support/test_scene.h"

#include <Quantity_Color.hxx>
#include <Quantity_ColorRGBA.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace testing;

namespace {

const std::string mesh_samples = "/usr/share/assimp/models/";
const std::string cad_samples = "/usr/share/opencascade/data/";

// What the tests compare of an imported object. It holds copies only, so it outlives the scene
// that it was taken from.
struct Body {
    std::string path, material;
    size_t triangles = 0;
    zevBox bounds;
    double volume = 0; ///< negative when the faces are inside out
};

// The mesh is asked for at no particular time and measured in world space, so the placements of
// all groups above the object count in its bounds. Only the first material is recorded, and an
// object without materials gets an empty name, which the tests can tell from "Default".
Body describe(zevObject& object, const std::string& path)
{
    zevTrimesh mesh;
    zevMaterial** materials = nullptr;
    EXPECT_TRUE(object.info(nullptr, zevOBJ_MESH, &mesh));
    Body body{path + object.name, object.info(nullptr, zevOBJ_MATERIALS, &materials) ? materials[0]->name : "", 0, {}};
    for (const auto& face : std::span(mesh.triangles)) {
        const auto corner = [&](int i) {
            return object.world_matrix().transform_pos(zevVector(mesh.vertices[face[i]]));
        };
        for (int i = 0; i < 3; ++i)
            body.bounds.extend(corner(i));
        // Adds the signed volume of the tetrahedron between the triangle and the origin. For a
        // closed body the parts outside it cancel, wherever it stands; for an open one the sum
        // means little. In a tetrahedron with one corner at the origin and the others one unit
        // along the axes, the three faces that touch the origin add 0 and the slanted one adds
        // 1/6. Corners 2 and 1 are swapped in the product to suit the winding of the scene's
        // triangles, so that faces turned outwards give a positive sum.
        body.volume += dot(corner(0), cross(corner(2), corner(1))) / 6;
        ++body.triangles;
    }
    return body;
}

// Walks the groups depth first and in their own order, which the tests rely on when they pick a
// body by its index. The path is made of the names of the groups below the starting one, as in
// "Machine/Pair/"; the starting group's own name is left out. Items that are neither groups nor
// objects are passed over.
void collect(const zevGroup& group, const std::string& path, std::vector<Body>& bodies)
{
    for (const zevGroup_item& item : group.items()) {
        if (item.type == zevITEM_GROUP)
            collect(*item.group, path + item.group->name + '/', bodies);
        else if (item.type == zevITEM_OBJECT)
            bodies.push_back(describe(*item.object, path));
    }
}

/// The importer runs without an environment, apart from what the sanitizers of a checking build are told.
std::string sanitizer_options()
{
    std::string assignments;
    // Options that are not set are left out. Each one that is set ends with a space, so the result
    // can stand directly before the program's path, and an empty result leaves the command valid.
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            assignments += std::string(name) + "='" + value + "' ";
    return assignments;
}

// Gives each test a folder of its own and the two files that receive what the importer prints. The
// helpers below run an importer, load its scene and build model files to feed it.
class Importers : public Test {
protected:
    // Runs one importer and returns its exit code. The suffix chooses the program: "_obj" starts
    // orvane_geometry_obj, and an empty one starts orvane_geometry. The file is quoted but the
    // options are not, so that "1 0 1" reaches the program as three arguments. The shell empties
    // both output files before the program starts, so an empty output afterwards shows that this
    // very run printed nothing.
    int run(const std::string& suffix, const std::string& file, const std::string& options = "0.2")
    {
        const std::string command = "env -i " + sanitizer_options() + LUMETRA_BIN_DIR "/orvane_geometry" + suffix +
                                    " marker '" + file + "' - " + options + " > '" + output + "' 2> '" + errors + "'";
        // system() returns a wait status, from which the exit code still has to be taken.
        return WEXITSTATUS(std::system(command.c_str()));
    }

    // Runs the importer, which has to succeed, loads the scene it printed and collects the bodies
    // of the group that was imported last. Without such a group the list is empty, so callers have
    // to check the size before they use an index, or use at().
    std::vector<Body> import(const std::string& suffix, const std::string& file, const std::string& options = "0.2")
    {
        EXPECT_EQ(run(suffix, file, options), 0) << file;
        TestScene test;
        EXPECT_TRUE(test.load_file(output)) << file;
        std::vector<Body> bodies;
        if (const zevGroup* group = zev_scene_hierarchy_last_import(test.scene()))
            collect(*group, "", bodies);
        return bodies;
    }

    /// Two red blocks, 50 apart, in an assembly that lies beside a dark grey ball.
    std::string write_assembly()
    {
        const Handle(TDocStd_Document) document = new TDocStd_Document("BinXCAF");
        const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
        // Set returns the name attribute, and its label is the one passed in, so a part can be
        // made and named in one expression.
        const auto named = [](const TDF_Label& label, const char* name) {
            return TDataStd_Name::Set(label, name)->Label();
        };
        const auto at = [](double x, double y) {
            gp_Trsf move;
            move.SetTranslation(gp_Vec(x, y, 0));
            return TopLoc_Location(move);
        };
        // The false keeps the shape whole as one part instead of having it split into an assembly.
        const TDF_Label block = named(shapes->AddShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), false), "Block");
        const TDF_Label ball = named(shapes->AddShape(BRepPrimAPI_MakeSphere(10).Shape(), false), "Ball");
        XCAFDoc_DocumentTool::ColorTool(document->Main())->SetColor(block, Quantity_NOC_RED, XCAFDoc_ColorSurf);
        XCAFDoc_DocumentTool::ColorTool(document->Main())
            ->SetColor(ball, Quantity_Color(0.1, 0.1, 0.1, Quantity_TOC_RGB), XCAFDoc_ColorSurf);
        const TDF_Label pair = named(shapes->NewShape(), "Pair"), all = named(shapes->NewShape(), "Machine");
        // Placements add up along the tree. The second block lies at (50, 0) in the pair and the
        // pair at (0, 100) in the machine, so its lower corner ends up at (50, 100, 0). Both
        // components refer to the same block label, so the file holds one shape that is used
        // twice.
        shapes->AddComponent(pair, block, at(0, 0));
        shapes->AddComponent(pair, block, at(50, 0));
        shapes->AddComponent(all, pair, at(0, 100));
        shapes->AddComponent(all, ball, at(0, 0));
        // The compounds of the assemblies are rebuilt from their components here; this has to come
        // after the last AddComponent and before the document is written.
        shapes->UpdateAssemblies();

        const std::string file = folder / "machine.step";
        EXPECT_TRUE(STEPCAFControl_Writer().Perform(document, file.c_str()));
        return file;
    }

    /// A square whose material's colour is a picture that the file keeps inside itself, as "*0".
    std::string write_fbx_with_picture(const std::string& name, const std::string& picture)
    {
        // The scene owns what is hung into it and deletes it at the end of this function, so the
        // nodes, arrays and materials are all made with new and never deleted here.
        aiScene scene;
        scene.mRootNode = new aiNode("Board");
        scene.mRootNode->mNumMeshes = 1;
        scene.mRootNode->mMeshes = new unsigned[1]{0};
        scene.mNumMeshes = 1;
        // Makes the array of one pointer, stores it in the scene and takes its only element, so
        // the mesh is owned from the start.
        aiMesh* mesh = *(scene.mMeshes = new aiMesh* [1] { new aiMesh });
        mesh->mNumVertices = 4;
        mesh->mVertices = new aiVector3D[4]{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        mesh->mTextureCoords[0] = new aiVector3D[4]{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        mesh->mNumUVComponents[0] = 2;
        mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
        mesh->mNumFaces = 2;
        mesh->mFaces = new aiFace[2];
        // The square is cut along its diagonal into the triangles 0, 1, 2 and 0, 2, 3, which wind
        // the same way.
        for (const unsigned face : {0u, 1u}) {
            mesh->mFaces[face].mNumIndices = 3;
            mesh->mFaces[face].mIndices = face == 0 ? new unsigned[3]{0, 1, 2} : new unsigned[3]{0, 2, 3};
        }
        scene.mNumMaterials = 1;
        aiMaterial* material = *(scene.mMaterials = new aiMaterial* [1] { new aiMaterial });
        const aiString material_name("Checker"), embedded("*0");
        material->AddProperty(&material_name, AI_MATKEY_NAME);
        // Assimp writes a reference to the embedded texture with index 0 as "*0", so this stands
        // for the texture that is added below.
        material->AddProperty(&embedded, AI_MATKEY_TEXTURE_DIFFUSE(0));
        scene.mNumTextures = 1;
        aiTexture* texture = *(scene.mTextures = new aiTexture* [1] { new aiTexture });
        // With a height of 0, which is the default, Assimp takes the width as the number of bytes
        // of a compressed picture and not as pixels.
        texture->mWidth = unsigned(picture.size());
        std::strcpy(texture->achFormatHint, "png");
        // A full path in the style of another system: only its last part may name the file that
        // the importer writes.
        texture->mFilename = "C:\\Users\\someone\\checker.png";
        texture->pcData = reinterpret_cast<aiTexel*>(new char[picture.size()]);
        std::memcpy(texture->pcData, picture.data(), picture.size());

        // Assimp reads back the text form of what it writes; its binary one it does not.
        const std::string file = folder / name;
        EXPECT_EQ(Assimp::Exporter().Export(&scene, "fbxa", file), AI_SUCCESS);
        return file;
    }

    // Has to stay the first member, because the two paths below are built from it when the fixture
    // is constructed.
    TemporaryFolder folder;
    const std::string output = folder / "output.zsn";
    const std::string errors = folder / "errors.txt";
};

} // namespace

TEST_F(Importers, StepKeepsTheAssemblyWithItsNamesColoursAndPlacements)
{
    const std::string file = write_assembly();
    const std::vector<Body> bodies = import("", file, "1");
    // The order is that of the assembly: the two blocks of the pair, then the ball. The checks
    // below use the second block, whose place depends on both levels of placement.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[1].path, "Machine/Pair/Block");
    // Named by the numbers that the colour dialog shows for the material's colour.
    EXPECT_EQ(bodies[1].material, "Color 255 0 0");
    // 0.1 of 255 is 25.5, which the name gives as 26.
    EXPECT_EQ(bodies[2].material, "Color 26 26 26");
    // Six faces of two triangles each; the volume below is 1 * 2 * 3.
    EXPECT_EQ(bodies[1].triangles, 12u);
    EXPECT_EQ(bodies[1].bounds.lower, zevVector(50, 100, 0));
    EXPECT_NEAR(bodies[1].volume, 6, 1e-6);
    EXPECT_EQ(bodies[2].path, "Machine/Ball");
    // The ball of radius 10 has a volume of about 4188.8. Its flat triangles stay a little inside
    // the true surface, hence the wide tolerance.
    EXPECT_NEAR(bodies[2].volume, 4188.8, 20);

    const std::string text = read_file(output);
    EXPECT_THAT(text, HasSubstr("\"meter_scale\" 1000"));
    // The first and the last occurrence are at the same place, so there is at most one. Both
    // searches would also agree if there were none, which the next check rules out.
    EXPECT_EQ(text.find("#define geometry"), text.rfind("#define geometry"));
    EXPECT_THAT(text, HasSubstr("#define geometry"));
    // The last option sets how fine the mesh is, with smaller values giving more triangles: going
    // from 1 to 0.01 has to give the ball more than four times as many.
    EXPECT_LT(import("", file, "0.01").at(2).triangles * 4, bodies[2].triangles);
}

// Earlier imports named a colour's material by the screen's number in hex, as the reader's library writes it: each
// such name leads to the name that the colour gets now, so that what a saved scene assigned in its place still applies.
TEST(ColourNames, EachHexNameOfAnEarlierImportLeadsToTheNameOfItsColourNow)
{
    // Walks through 1001 colours. Red rises from 0 to 1 while green falls from 1 to 0 along a
    // curve, and the opacity runs from 0.25 to 0.75, so many different roundings are met. At step
    // 500 they are 0.5, 0.75 and 0.5.
    for (int step = 0; step <= 1000; ++step) {
        const float value = step / 1000.0f, other = 1 - value * value, opacity = 0.25f + value / 2;
        const Quantity_Color colour(value, other, 0.5, Quantity_TOC_RGB);
        const std::string now = zev_color_material_name(zevColor(value, other, 0.5f), 1);
        // The false leaves out the leading '#' of the hex number. Two hex digits are coarser than
        // the colour itself, so one old name can lead to several present ones; the right one only
        // has to be among them.
        EXPECT_THAT(zev_color_material_names_of_hex_name(
                        "Color " + std::string(Quantity_Color::ColorToHex(colour, false).ToCString())),
                    testing::Contains(now))
            << value;
        // With an opacity the hex number has a fourth pair of digits, and the present name has to
        // be found from that as well.
        const Quantity_ColorRGBA seeThrough(colour, opacity);
        EXPECT_THAT(zev_color_material_names_of_hex_name(
                        "Color " + std::string(Quantity_ColorRGBA::ColorToHex(seeThrough, false).ToCString())),
                    testing::Contains(zev_color_material_name(zevColor(value, other, 0.5f), opacity)))
            << value;
    }
}

TEST_F(Importers, AStepFileRenumberedThroughoutImportsAndOneWhoseNumbersDoNotFitIsRefused)
{
    const std::string written = read_file(write_assembly());
    // Every entity number, where it is defined and where it is referred to, through one table.
    const auto renumber = [&](const std::function<std::string(int, bool)>& number) {
        // Copies the text up to each '#', then writes the number that the given function returns
        // for the one found there. When no '#' is left, the remaining text is copied and the loop
        // ends. Each '#' has to be followed by a digit, because stoi throws otherwise.
        std::string text;
        for (size_t at = 0; at < written.size();) {
            const size_t mark = written.find('#', at);
            text += written.substr(at, mark - at);
            if (mark == std::string::npos)
                break;
            size_t end = mark + 1;
            while (end < written.size() && std::isdigit(static_cast<unsigned char>(written[end])))
                ++end;
            // A number at the start of a line defines an entity, and any other refers to one. In
            // "#12 = VERTEX_POINT('',#13);" the 12 is defined and the 13 is a reference.
            const bool defined = mark == 0 || written[mark - 1] == '\n';
            text += '#' + number(std::stoi(written.substr(mark + 1, end - mark - 1)), defined);
            at = end;
        }
        return text;
    };
    // Different numbers stay different and their order is reversed: 1 becomes 99993 and 2 becomes
    // 99986. The result stays above zero up to 14285, far more entities than the small assembly
    // needs.
    const auto shifted = [](int n) { return std::to_string(100'000 - 7 * n); };
    // References to the entity that the first line of the given kind refers to first go to a number nobody has.
    const auto missing_after = [&](const char* kind) {
        // Looks for the first line that defines an entity of this kind and reads the number after
        // the next '#'. For "#12 = VERTEX_POINT('',#13);" that is 13: references to 13 then become
        // 99999, while the definition of 13 keeps its number, so the file stays well formed and
        // only the link is broken.
        const size_t line = written.find(std::string(" = ") + kind + '(');
        EXPECT_NE(line, std::string::npos) << kind;
        const int gone = std::atoi(written.c_str() + written.find('#', line) + 1);
        // Captures by value, because the returned function is called after this one has ended and
        // its local number is gone.
        return [=](int n, bool defined) { return std::to_string(!defined && n == gone ? 99'999 : n); };
    };
    // The first case changes definitions and references alike, so the file means the same as
    // before. Each of the others breaks the match between the two in one way and names the message
    // that has to follow.
    const struct {
        const char* name;
        std::function<std::string(int, bool)> number;
        const char* refusal; ///< nullptr for a file that imports
    } cases[] = {
        {"renumbered", [&](int n, bool) { return shifted(n); }, nullptr},
        {"a face's missing surface", missing_after("ADVANCED_FACE"), "refers to a number that no entity has"},
        {"a solid's missing shell", missing_after("MANIFOLD_SOLID_BREP"), "refers to a number that no entity has"},
        {"a missing point of a vertex", missing_after("VERTEX_POINT"), "refers to a number that no entity has"},
        {"a part's missing product", missing_after("NEXT_ASSEMBLY_USAGE_OCCURRENCE"),
         "refers to a number that no entity has"},
        {"definitions renumbered alone", [&](int n, bool defined) { return defined ? shifted(n) : std::to_string(n); },
         "refers to a number that no entity has"},
        {"two entities of one number", [&](int n, bool defined) { return std::to_string(defined && n == 13 ? 12 : n); },
         "two entities have the same number"},
    };
    for (const auto& [name, number, refusal] : cases) {
        SCOPED_TRACE(name);
        const std::string file = folder.write("changed.step", renumber(number));
        if (!refusal) {
            // As many bodies as the file with its first numbers gives: two blocks and the ball.
            EXPECT_EQ(import("", file, "1").size(), 3u);
            continue;
        }
        EXPECT_EQ(run("", file), 1);
        EXPECT_EQ(read_file(output), "");
        EXPECT_THAT(read_file(errors), HasSubstr(refusal));
    }
}

TEST_F(Importers, AStepFileThatCannotBeReadIsRefusedWithItsReason)
{
    const std::string written = read_file(write_assembly());
    // Counts the line breaks before the place and adds one, as lines are numbered from 1.
    const auto line_of = [](const std::string& text, size_t at) {
        return std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n'));
    };
    const size_t header = written.find("HEADER;"), data = written.find("DATA;");
    // Two thirds of the way through the text lies within the data section, so the file stops there
    // without closing it.
    const std::string cut = written.substr(0, written.size() * 2 / 3);
    // The start of the last entity that begins before the cut; the 1 steps over the line break.
    // The message has to name the line where this entity begins.
    const size_t last_entity = cut.rfind("\n#") + 1;
    const struct {
        const char* name;
        std::string content, reason;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"only spaces", " \n\n", "the file is empty"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + written, "a binary file"},
        {"another format", "solid cube\nendsolid cube\n", "it does not begin with ISO-10303-21;"},
        {"no header", "ISO-10303-21;\n" + written.substr(data), "line 2: the header section (HEADER;) is missing"},
        {"cut inside the header", written.substr(0, written.find("FILE_SCHEMA")), "ends inside its header section"},
        {"cut before the data", written.substr(0, data), "ends before its data section (DATA;)"},
        {"cut inside the data", cut,
         "it ends inside the entity on line " + line_of(cut, last_entity) + ", before its data section is closed"},
    };
    // Makes sure that the file being cut up does have the header that the cases leave out.
    EXPECT_NE(header, std::string::npos);
    for (const auto& [name, content, reason] : cases) {
        SCOPED_TRACE(name);
        const std::string file = folder.write("unreadable.step", content);
        EXPECT_EQ(run("", file), 1);
        // The output stays empty, so nothing half read can be taken for a scene.
        EXPECT_EQ(read_file(output), "");
        EXPECT_THAT(read_file(errors), HasSubstr("Not a readable STEP file: "));
        EXPECT_THAT(read_file(errors), HasSubstr(reason));
    }
}

TEST_F(Importers, AnIgesFileThatCannotBeReadIsRefusedWithItsReason)
{
    // An IGES record has 80 columns, with the letter of its section in column 73 and its number
    // within the section after that. These are 72 spaces, the S of the start section and a number
    // that fills the last seven columns.
    const std::string start = std::string(72, ' ') + "S      1\n";
    // In the third case 80 times 'x' is long enough but has no section letter in column 73. The
    // fourth consists of valid records only and lacks just the last section.
    const struct {
        const char* name;
        std::string content, reason;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"short records", "ISO-10303-21;\nHEADER;\n", "line 1: not an IGES record: it is shorter than 73 columns"},
        {"no section letter", start + std::string(80, 'x') + "\n", "line 2: not an IGES record: column 73"},
        {"cut short", start + std::string(72, ' ') + "G      1\n", "it ends without its terminate record (T)"},
    };
    for (const auto& [name, content, reason] : cases) {
        SCOPED_TRACE(name);
        const std::string file = folder.write("unreadable.igs", content);
        EXPECT_EQ(run("", file), 1);
        EXPECT_THAT(read_file(errors), HasSubstr("Not a readable IGES file: " + reason));
    }
}

TEST_F(Importers, StepPartsNamedLikeKindsOfShapeKeepTheirNames)
{
    const Handle(TDocStd_Document) document = new TDocStd_Document("BinXCAF");
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    const TDF_Label all = shapes->NewShape();
    TDataStd_Name::Set(all, "Mouse");
    // The writer names a shape that has no name after its kind, as "SOLID": that one comes in as a part.
    const char* names[] = {"Shell", "Solid", "Compound", "Face", "wire", nullptr};
    // The boxes are one unit wide and two apart, at 0, 2, 4 and so on, so they do not touch. The
    // nullptr at the end adds a part to which no name is given.
    for (int place = 0; const char* name : names) {
        const TDF_Label part = shapes->AddShape(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), false);
        if (name)
            TDataStd_Name::Set(part, name);
        gp_Trsf move;
        move.SetTranslation(gp_Vec(2 * place++, 0, 0));
        shapes->AddComponent(all, part, TopLoc_Location(move));
    }
    shapes->UpdateAssemblies();
    const std::string file = folder / "mouse.step";
    ASSERT_TRUE(STEPCAFControl_Writer().Perform(document, file.c_str()));
    // Without this the last part would prove nothing: the file must really contain the writer's
    // own "SOLID" for it. That one has to come in as "Part", while the "Solid" that was given as a
    // name stays.
    ASSERT_THAT(read_file(file), HasSubstr("PRODUCT('SOLID'"));

    std::vector<std::string> paths;
    for (const Body& body : import("", file))
        paths.push_back(body.path);
    EXPECT_THAT(paths,
                ElementsAre("Mouse/Shell", "Mouse/Solid", "Mouse/Compound", "Mouse/Face", "Mouse/wire", "Mouse/Part"));
}

TEST_F(Importers, StepOccurrencesOfOnePartKeepTheNamesThatTheFileGivesThem)
{
    const Handle(TDocStd_Document) document = new TDocStd_Document("BinXCAF");
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    const TDF_Label all = shapes->NewShape();
    TDataStd_Name::Set(all, "Case");
    const TDF_Label screw = shapes->AddShape(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), false);
    TDataStd_Name::Set(screw, "Screw");
    // Named, named, unnamed (the writer calls it after its label, "=>[0:1:1:2]"), and one whose name is taken out of
    // the text below, so that the reader calls it after the occurrence's number.
    const char* names[] = {"Screw1", "Screw2", nullptr, "Nameless"};
    for (int place = 0; const char* name : names) {
        gp_Trsf move;
        move.SetTranslation(gp_Vec(2 * place++, 0, 0));
        // AddComponent returns the label of this one occurrence. A name set on it belongs to the
        // occurrence, while the shared part goes on being called "Screw".
        const TDF_Label occurrence = shapes->AddComponent(all, screw, TopLoc_Location(move));
        if (name)
            TDataStd_Name::Set(occurrence, name);
    }
    shapes->UpdateAssemblies();
    const std::string written = folder / "case.step";
    ASSERT_TRUE(STEPCAFControl_Writer().Perform(document, written.c_str()));
    std::string text = read_file(written);
    ASSERT_THAT(text, HasSubstr("'Nameless'"));
    // Ten characters are the eight letters and their two quotes, which an empty string replaces.
    // The check above guarantees that the name is found; replace would throw otherwise.
    text.replace(text.find("'Nameless'"), 10, "''");

    std::vector<std::string> paths;
    for (const Body& body : import("", folder.write("nameless.step", text)))
        paths.push_back(body.path);
    // An occurrence without a name that was really given takes the name of its part, so the last
    // two are both called "Screw".
    EXPECT_THAT(paths, ElementsAre("Case/Screw1", "Case/Screw2", "Case/Screw", "Case/Screw"));
}

TEST_F(Importers, EveryFormatYieldsPartsWithMaterials)
{
    const std::pair<const char*, std::string> samples[] = {
        {"", cad_samples + "iges/bearing.iges"},
        {"_obj", mesh_samples + "OBJ/spider.obj"},
        {"_stl", mesh_samples + "STL/sphereWithHole.stl"},
        {"_fbx", mesh_samples + "FBX/spider.fbx"},
        {"_3ds", mesh_samples + "3DS/fels.3ds"},
        {"_collada", mesh_samples + "Collada/teapot_instancenodes.DAE"},
        {"_dwg", mesh_samples + "DXF/wuson.dxf"}};
    // Each() also holds for an empty list, so a file that yields no parts has to be caught by the
    // check for emptiness.
    for (const auto& [suffix, file] : samples)
        EXPECT_THAT(import(suffix, file),
                    AllOf(Not(IsEmpty()), Each(AllOf(Field(&Body::triangles, Gt(0u)), Field(&Body::material, Ne(""))))))
            << file;
}

TEST_F(Importers, ObjKeepsOddNamesFacesOutwardsAndCanBeGroupedByMaterial)
{
    folder.write("two.mtl", "newmtl Steel\nKd 0.5 0.5 0.5\n");
    // The first object has the three faces that meet at the origin and the second has the slanted
    // one, so only both together are closed. The odd name contains a quote and a '#', which the
    // scene's own text uses as well and which must not end the name or begin a directive there.
    const std::string file = folder.write("two.obj", "mtllib two.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n"
                                                     "o a\"}#execute\nusemtl Steel\nf 1 3 2\nf 1 2 4\nf 1 4 3\n"
                                                     "o lid\nusemtl Steel\nf 2 3 4\n");
    EXPECT_THAT(import("_obj", file, "1 0 1"),
                ElementsAre(Field(&Body::path, "a\"}#execute"), Field(&Body::path, "lid")));
    // Grouped by material, both objects become one part named after it. That part is closed, so
    // its volume can be checked: 1/6, and positive because the faces look outwards.
    EXPECT_THAT(import("_obj", file, "0 1 1"),
                ElementsAre(AllOf(Field(&Body::path, "Steel"), Field(&Body::volume, DoubleNear(1.0 / 6, 1e-6)))));
}

TEST_F(Importers, AnObjPartWhoseMaterialTheFileDoesNotNameIsCalledAfterItsObjectOrTheFile)
{
    // A file without "usemtl": neither its part nor its material takes the name of the reader's stand-in for the
    // missing material; the material is the "Default" of every file's parts without one.
    const std::string file = folder.write("dock.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n"
                                                      "o Charging_Dock\nf 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n");
    // The first options group by object, so the part has the object's name. The second do not, and
    // with no material name to use the part is called after the file without its extension.
    for (const auto& [options, part] : {std::pair("1 0 1", "Charging_Dock"), {"0 0 1", "dock"}})
        EXPECT_THAT(import("_obj", file, options),
                    ElementsAre(AllOf(Field(&Body::path, part), Field(&Body::material, "Default"))))
            << "grouped by " << options;
}

TEST_F(Importers, ObjFacesThatNameNoMaterialAreOfDefaultWhereverTheyStand)
{
    folder.write("pads.mtl", "newmtl Anodised\nKd 0.1 0.3 0.7\nnewmtl Rubber_Pad\nKd 0.05 0.05 0.05\n");
    // Four points shared by all layouts below; each layout adds its own faces, objects and
    // materials to them.
    const std::string head = "mtllib pads.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n";
    // Both are checked together, since a face that got the wrong material may still be in the
    // right part.
    const auto part = [](const char* name, const char* material) {
        return AllOf(Field(&Body::path, name), Field(&Body::material, material));
    };
    // Faces before the first "usemtl", in an object or a group of their own, and faces after a "usemtl" that names
    // nothing; a material that was named carries over to the next object.
    const std::vector<std::pair<std::string, std::vector<Matcher<Body>>>> layouts = {
        {"o Knob\nf 1 2 3\no Plate\nusemtl Anodised\nf 1 2 4\no Hook\nusemtl Rubber_Pad\nf 2 3 4\n",
         {part("Knob", "Default"), part("Plate", "Anodised"), part("Hook", "Rubber_Pad")}},
        {"g Knob\nf 1 2 3\ng Plate\nusemtl Anodised\nf 1 2 4\ng Hook\nusemtl Rubber_Pad\nf 2 3 4\n",
         {part("Knob", "Default"), part("Plate", "Anodised"), part("Hook", "Rubber_Pad")}},
        {"o Plate\nusemtl Anodised\nf 1 2 4\no Knob\n  usemtl \r\nf 1 2 3\no Hook\nusemtl Rubber_Pad\nf 2 3 4\n",
         {part("Plate", "Anodised"), part("Knob", "Default"), part("Hook", "Rubber_Pad")}},
        {"o Plate\nusemtl Anodised\nf 1 2 4\no Knob\nf 1 2 3\n", {part("Plate", "Anodised"), part("Knob", "Anodised")}},
        // Faces before any object or group belong to none: their part is named after their material or the file.
        {"f 1 2 3\no Hook\nusemtl Rubber_Pad\nf 2 3 4\n", {part("bracket", "Default"), part("Hook", "Rubber_Pad")}},
        {"usemtl Anodised\nf 1 2 4\ng Hook\nusemtl Rubber_Pad\nf 2 3 4\n",
         {part("Anodised", "Anodised"), part("Hook", "Rubber_Pad")}},
    };
    // The parts have to come in the order of the file. Each round overwrites the same file, whose
    // name gives "bracket" to the part that has neither an object nor a named material.
    for (const auto& [body, parts] : layouts)
        EXPECT_THAT(import("_obj", folder.write("bracket.obj", head + body), "1 0 1"), ElementsAreArray(parts)) << body;

    // Grouped by material, the faces before the first "usemtl" are a part of their own.
    EXPECT_THAT(import("_obj",
                       folder.write("bracket.obj", head + "f 1 2 3\nusemtl Anodised\nf 1 2 4\n"
                                                          "usemtl Rubber_Pad\nf 2 3 4\n"),
                       "0 0 1"),
                UnorderedElementsAre(Field(&Body::material, "Default"), Field(&Body::material, "Anodised"),
                                     Field(&Body::material, "Rubber_Pad")));
}

TEST_F(Importers, UnreadableFilesFailWithoutOutput)
{
    // The importer without a suffix takes several formats, so it is tried with three extensions.
    // The content is the same plain sentence in each file and fits none of them.
    const std::pair<const char*, const char*> cases[] = {
        {"", "bad.step"}, {"", "bad.igs"}, {"", "bad.sldprt"}, {"_dwg", "bad.dwg"}, {"_fbx", "bad.fbx"}};
    for (const auto& [suffix, name] : cases) {
        EXPECT_EQ(run(suffix, folder.write(name, "This is no model, whatever its name says.\n")), 1) << name;
        EXPECT_EQ(read_file(output), "") << name;
        // What the importer says goes to the window's log and its box, where colour codes are noise.
        EXPECT_THAT(read_file(errors), Not(HasSubstr("\x1b["))) << name;
    }
}

TEST_F(Importers, PicturesKeptInsideAnFbxFileAreWrittenOutBesideItAndNamedByTheirFile)
{
    // Assimp reads back its own text of a picture whose size is a multiple of three wrongly and fails; this one's is
    // not.
    const std::string picture = "\x89PNG\r\n\x1a\n, not checked by the importer", other = "the user's own";
    // The picture has 37 bytes, which leaves 1 when divided by 3. The check is there for whoever
    // changes the text.
    ASSERT_NE(picture.size() % 3, 0u);
    const std::string model = write_fbx_with_picture("board.fbx", picture);
    // The folder has the model's name with the ending .fbm, and the file has the last part of the
    // path that the texture carries.
    const std::string written = folder / "board.fbm/checker.png";
    // The second run finds the picture of the first in its place. It has the same content, so the
    // scene must name the same file again instead of a numbered one.
    for (int time = 0; time < 2; ++time) {
        ASSERT_EQ(run("_fbx", model), 0) << read_file(errors);
        // The scene names the full path of the written file, and the reference to the embedded
        // picture is gone from it.
        EXPECT_THAT(read_file(output), AllOf(HasSubstr('"' + written + '"'), Not(HasSubstr("\"*0\""))));
        EXPECT_EQ(read_file(written), picture) << "import " << time + 1;
    }

    // A file of that name that is not the picture is left alone.
    folder.write("board.fbm/checker.png", other);
    ASSERT_EQ(run("_fbx", model), 0);
    // The name is taken by other content now, so the picture goes to the next free name and the
    // scene refers to that one.
    EXPECT_THAT(read_file(output), HasSubstr('"' + (folder / "board.fbm/checker-2.png") + '"'));
    EXPECT_EQ(read_file(written), other);
    EXPECT_EQ(read_file(folder / "board.fbm/checker-2.png"), picture);
}

TEST_F(Importers, FbxCamerasKeepTheirAngleOfView)
{
    // Cameras do not appear in the list of bodies, so the test runs the importer alone and looks
    // at the scene's text.
    ASSERT_EQ(run("_fbx", mesh_samples + "FBX/global_settings.fbx"), 0);
    EXPECT_THAT(read_file(output), HasSubstr("fov 49.134"));
}
