/*
 * Imports small hand-written models through the desktop's import manager and its dialog, then
 * checks the scene, the messages and the settings that result. Model text or a shell script goes
 * into the test application's folder, run() hands the path and a parameter record to the manager,
 * and helpers read back bounds, materials and settings of the last import. Tests that call
 * useImporter() replace the importer programs with scripts, which lets them provoke crashes, hangs
 * and error output at will; the others that need a program use the built ones. The dialog tests
 * press real buttons and keys and then look at the parameter record that the dialog filled in.
 * State in one application lives on between the steps of a test, so the order of imports and cases
 * inside a test often matters.
 */
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/main_window/file_filter.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/import/import_dialog.h"
#include "desktop/import/import_manager.h"
#include "desktop/import/placement.h"
#include "support/active_window.h"
#include "support/test_application.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <sys/mman.h>
#include <unistd.h>

#include <functional>

using namespace testing;

namespace {

using Parm = LumImport_parm;

/// A triangle that spans the box from the origin to (x, y, z).
std::string triangle(const std::string& size = "10 20 30", const std::string& material = "Paint")
{
    // The three corners are (0,0,0), (1,0,0) and `size`, so with coordinates of at least 0 and a
    // first one of at least 1 the bounding box runs from the origin to `size`. The default gives a
    // box of 10 by 20 by 30, which keeps the expected bounds easy to work out by hand.
    return "object \"Body\" { geometry \"triangles\" { \"vertices\" [ 0 0 0, 1 0 0, " + size +
           " ], \"triangles\" [ 0, 1, 2 ] } material \"" + material + "\" { surface \"zev_diffuse\" {} } }\n";
}

// Wraps the objects in one named group behind the two header lines, the form in which importers
// hand over their result. The good output of the scripted importers below is this same text, so a
// .zsn file and an importer's output lead to the same scene.
std::string model(const std::string& objects = triangle(), const std::string& name = "part")
{
    return "//---orvane:vor:6---\n//---import:vor:1\ngroup \"" + name + "\" {\n" + objects + "}\n";
}

class Import : public Test {
protected:
    // The real importers are set as the starting point; a test that wants a scripted one calls
    // useImporter() afterwards. The opened scene brings one top-level node, which is why failed
    // additions below expect a count of 1. EXPECT is used because a fatal assertion returns from
    // its function with a value expression, which a constructor does not allow.
    Import()
    {
        manager.programFolder = LUMETRA_BIN_DIR;
        EXPECT_TRUE(app.open());
    }

    // `parm` is taken by value, so the file name is filled into a copy and the caller can use one
    // record for several imports. The result is the manager's own; it is also true for a cancelled
    // import, which wasCancelled() tells apart.
    bool run(const std::string& file, Parm parm = {})
    {
        parm.file = file;
        return manager.import(parm, nullptr);
    }
    // Each call writes the same "model.zsn", so a second import in a test reads the new text from
    // the old path. Tests that need two files at once write them under names of their own and call
    // run().
    bool runText(const std::string& text, const Parm& parm) { return run(app.folder.write("model.zsn", text), parm); }

    // Settings for an import that replaces the scene's content. Everything but the two fields set
    // here keeps its default, so such a model is also centred and put on the ground unless the
    // test turns that off.
    static Parm fresh(int sizeMode = Parm::Automatic)
    {
        Parm parm;
        parm.addToScene = false;
        parm.sizeMode = sizeMode;
        return parm;
    }
    // Settings for an import into the present scene. Centring and snapping are off, so the bounds
    // that a test expects come from the file's coordinates, the size mode and the up axis alone,
    // or from the placement of the last import where that is taken over.
    static Parm added(int sizeMode = Parm::KeepOriginal)
    {
        Parm parm;
        parm.newScene = parm.centerGeometry = parm.snapToGround = false;
        parm.sizeMode = sizeMode;
        return parm;
    }

    // Puts an executable shell script in the place of the importer called `name`. The program
    // folder moves to the test's folder as a whole, so importers that were not written there are
    // no longer the built ones. Without the owner's execute permission the script could not be
    // started.
    void useImporter(const std::string& name, const std::string& script)
    {
        std::filesystem::permissions(app.folder.write(name, "#!/bin/sh\n" + script), std::filesystem::perms::owner_all);
        manager.programFolder = app.folder.path().c_str();
    }

    zevScene& scene() { return *app.api().scene(); }
    size_t topLevelNodes() { return app->sceneModel->root()->children.size(); }
    // The mask says which fields are asked for, so a caller should read just those from the
    // returned record. `kind` matters when the mask asks for a setting by its kind, as
    // meterScale() does.
    zevRT_settings settings(zevRT_settings_mask mask, zevRT_settings_kind kind = {})
    {
        zevRT_settings record;
        app.api().get_settings(record, mask, kind);
        return record;
    }
    // Scene units in one metre: 1000 for a scene in millimetres. Zero means that the scene has no
    // unit, which is what an import at the automatic size leaves behind.
    float meterScale() { return settings(ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::MeterScale).item.real; }

    // Compares the box around the last imported group with the expected corners, axis by axis,
    // with a tolerance of 0.0001 for the rounding in scale and rotation. The fatal assertion
    // returns from this helper alone, so the calling test goes on after a missing import.
    void expectLastImport(const zevVector& lower, const zevVector& upper)
    {
        zevBox box;
        ASSERT_TRUE(zev_scene_hierarchy_last_import(scene()));
        LumPlacement::accumulateBounds(*zev_scene_hierarchy_last_import(scene()), {}, box);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(box.lower[axis], lower[axis], 1e-4) << "axis " << axis;
            EXPECT_NEAR(box.upper[axis], upper[axis], 1e-4) << "axis " << axis;
        }
    }

    // Has to stay above `manager`: members are initialised in the order of their declaration, and
    // the reference below is taken out of the application.
    TestApplication app;
    zevImport_manager& manager = *app->importManager;
};

/// What reaches this process's standard error, the user's terminal, while it lives.
class TerminalCapture {
public:
    // The two descriptors are opened by the member initialisers before this body runs. Flushing
    // first sends text that is still buffered to the real terminal, so that it is not taken for
    // output of the captured stretch.
    TerminalCapture()
    {
        std::fflush(stderr);
        dup2(file_, STDERR_FILENO);
    }
    // Mirror image of the constructor: what is still buffered belongs to the capture and is
    // flushed into it before descriptor 2 goes back to the terminal. Closing the saved copy first
    // would leave nothing to restore from.
    ~TerminalCapture()
    {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        close(file_);
    }
    // A copy would hold the same two descriptor numbers, and the second destructor would restore
    // from and close descriptors that are already closed or by then belong to something else.
    TerminalCapture(const TerminalCapture&) = delete;
    TerminalCapture& operator=(const TerminalCapture&) = delete;

    // Can be called while the capture is still running. It flushes the stream and then reads from
    // the start of the memory file until nothing more comes.
    std::string text() const
    {
        std::fflush(stderr);
        std::string written;
        char block[4096];
        // pread takes its position from the length read so far and does not move the file offset.
        // Descriptor 2 shares that offset with `file_`, so a plain read after a seek would make
        // later error output land in the wrong place. The loop ends at 0, the end of the file, and
        // at a negative result.
        for (ssize_t size; (size = pread(file_, block, sizeof block, off_t(written.size()))) > 0;)
            written.append(block, size_t(size));
        return written;
    }

private:
    // Declared before `file_`, and both before the constructor's body needs them: this keeps the
    // terminal reachable while descriptor 2 points elsewhere.
    int saved_ = dup(STDERR_FILENO);
    // A file without a name in any folder, which vanishes with its last descriptor. The
    // close-on-exec flag holds for this descriptor alone; the duplicate on number 2 does not carry
    // it, so a child process can still write to its standard error.
    int file_ = memfd_create("terminal", MFD_CLOEXEC);
};

// Presses the first button whose label starts with `text`, with the mnemonic "&" taken out of a
// copy of the label. isVisibleTo() asks whether the button would show if the dialog did, so this
// works on dialogs that are never shown. It returns right after the click, since the click may
// close the dialog or change its buttons. As labels are compared by their start, a text that
// begins several labels takes whichever comes first among the children.
void click(QDialog& dialog, const QString& text)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text().remove('&').startsWith(text) && button->isVisibleTo(&dialog))
            return button->click();
    ADD_FAILURE() << "no visible button " << text.toStdString();
}

} // namespace

// Covers upper and lower case, several dots, and the number that follows the extension in names
// such as "part.prt.12". That number is passed over only to find a known extension before it:
// "part.txt.3" stays unknown, as do a name without a dot and one that ends in a dot.
TEST(ImportFileKind, GoesByTheStartOfTheExtension)
{
    using Kind = LumImportFileKind;
    // Each row names the flag that must be set, as a pointer to a member; a null pointer stands
    // for a name that must not be classified at all.
    const std::pair<const char*, bool Kind::*> cases[] = {{"MODEL.STEP", &Kind::step},
                                                          {"x.stpx", &Kind::step},
                                                          {"x.sldprt", &Kind::solidWorks},
                                                          {"x.max", &Kind::maya},
                                                          {"part.prt.12", &Kind::proE},
                                                          {"assy.ASM.3", &Kind::proE},
                                                          {"a.b.3ds", &Kind::threeDS},
                                                          {"part.txt.3", nullptr},
                                                          {"step", nullptr},
                                                          {"x.", nullptr}};
    for (const auto& [name, field] : cases) {
        Kind kind;
        EXPECT_EQ(classifyImportFile(kind, name), field != nullptr) << name;
        // The null test comes first because a null member pointer must not be applied to `kind`.
        // The check covers the expected flag and says nothing about the others.
        EXPECT_TRUE(!field || kind.*field) << name;
    }
}

// With Z up, the box of 10 by 20 by 40 stands 40 high and 20 deep. The factor 0.1 makes that 1 by
// 4 by 2, centred on x and z with its foot at height 0, hence the corners (-0.5, 0, -1) and (0.5,
// 4, 1). A scene filled this way has no unit.
TEST_F(Import, AutomaticSizeStandsTheModelOnTheStageAndLaterPartsCanShareIt)
{
    Parm parm = fresh();
    parm.upAxis = Parm::Z;
    ASSERT_TRUE(runText(model(triangle("10 20 40")), parm));
    expectLastImport({-0.5, 0, -1}, {0.5, 4, 1});
    EXPECT_EQ(meterScale(), 0);
    EXPECT_EQ(topLevelNodes(), 1u);

    // The second part is 20 high, so the shared factor 0.1 gives it a height of 2; sized on its
    // own it would not show that the factor was reused. Centring is off here, yet the part lies
    // from -0.5 to 0.5 and from -1 to 1: the offset of the last import is taken over along with
    // its scale.
    parm = added(Parm::SameAsLastImport);
    parm.upAxis = Parm::Z;
    ASSERT_TRUE(runText(model(triangle("10 20 20")), parm));
    expectLastImport({-0.5, 0, -1}, {0.5, 2, 1});
    EXPECT_EQ(topLevelNodes(), 2u);
}

TEST_F(Import, AModelAddedToAnOpenedSceneWithoutAUnitLeavesItWithoutOne)
{
    // An opened scene without a unit, such as one whose model came in at the automatic size and was saved.
    ASSERT_EQ(meterScale(), 0);
    // Automatic comes first, so that there is a last import whose scale the second pass can take.
    for (const int size : {Parm::Automatic, Parm::SameAsLastImport}) {
        ASSERT_TRUE(runText(model(triangle("10 20 40")), added(size)));
        EXPECT_EQ(meterScale(), 0) << "size mode " << size;
    }
}

// A file unit of 0.001 metre makes a scene of 1000 units per metre, and the coordinates come
// through unchanged. Centring is switched off so that the box keeps its corner at the origin.
TEST_F(Import, OriginalSizeKeepsTheUnitAndFitsTheEnvironment)
{
    Parm parm = fresh(Parm::KeepOriginal);
    parm.unitScale = 0.001f;
    parm.centerGeometry = false;
    ASSERT_TRUE(runText(model(triangle("1 0 23.7")), parm));
    expectLastImport({0, 0, 0}, {1, 0, 23.7});
    EXPECT_FLOAT_EQ(meterScale(), 1000);
    const zevRT_settings sizes = settings(ZEVRT_SETTINGS_ENVIRONMENT_SIZE | ZEVRT_SETTINGS_GROUND_SIZE);
    EXPECT_EQ(sizes.environment_size, 230);
    EXPECT_EQ(sizes.ground_size, 110);

    // The second file is in inches. One of its units is 0.0254 metre, and the scene has 1000 units
    // per metre, so 1 becomes 0.0254 * 1000 = 25.4: an added model is converted to the unit of the
    // scene, not the reverse.
    parm = added();
    parm.unitScale = 0.0254f;
    ASSERT_TRUE(runText(model(triangle("1 1 1")), parm));
    expectLastImport({0, 0, 0}, {25.4, 25.4, 25.4});
}

// A part of the same size as the first must leave the environment as it is. A part a hundred times
// as large on each axis, kept in its own size, moves the camera beyond the old environment, and
// the environment then has to grow past the camera, or the view would lie outside it.
TEST_F(Import, AModelAddedInItsOwnSizeStaysInsideTheEnvironment)
{
    ASSERT_TRUE(runText(model(triangle("10 20 40")), fresh()));
    const float environment = settings(ZEVRT_SETTINGS_ENVIRONMENT_SIZE).environment_size;
    ASSERT_TRUE(runText(model(triangle("10 20 40")), added(Parm::SameAsLastImport)));
    EXPECT_EQ(settings(ZEVRT_SETTINGS_ENVIRONMENT_SIZE).environment_size, environment) << "nothing outgrew it";

    Parm large = added(Parm::KeepOriginal);
    large.centerGeometry = true;
    ASSERT_TRUE(runText(model(triangle("1000 2000 4000"), "large"), large));
    const float camera = length(app->cameraContext->position());
    // Makes sure that the case is a real one: were the camera still inside the old environment,
    // the next check could pass without any growth.
    EXPECT_GT(camera, environment);
    EXPECT_GT(settings(ZEVRT_SETTINGS_ENVIRONMENT_SIZE).environment_size, camera);
}

// Framing a new model moves the view. While a stored camera is the active one, that movement must
// not be written back to its record, so the record is read before and after the import and the two
// positions are compared.
TEST_F(Import, AModelAddedWhileAStoredCameraIsInUseIsFramedAndTheStoredCameraKeepsItsView)
{
    ASSERT_TRUE(runText(model(triangle("10 20 40")), fresh()));
    LumSceneModel& scene_model = *app->sceneModel;
    LumNode* closeUp = scene_model.addCamera("Close-up");
    ASSERT_TRUE(closeUp);
    scene_model.setActiveCamera(closeUp, true);
    LumCameraRecord stored;
    ASSERT_TRUE(app.api().get_camera("Close-up", stored));

    Parm large = added(Parm::KeepOriginal);
    large.centerGeometry = true;
    // The test rests on this default. If it changed, the view would stay put and the comparison of
    // the stored positions would prove nothing.
    ASSERT_TRUE(large.adjustCamera);
    ASSERT_TRUE(runText(model(triangle("1000 2000 4000"), "large"), large));
    EXPECT_GT(length(app->cameraContext->position() - stored.position), 1000) << "the view was not framed";
    LumCameraRecord after;
    ASSERT_TRUE(app.api().get_camera("Close-up", after));
    EXPECT_EQ(after.position, stored.position) << "the stored camera was moved";
}

// The two files bring four materials under three names. The second "Paint" cannot keep its name,
// and "Paint #1" is taken, so the second import has to find numbers that are free both in the
// scene and among its own names; in the end the four are called "Paint" and "Paint #1" to "Paint
// #3".
TEST_F(Import, MaterialsGetFreeNames)
{
    ASSERT_TRUE(runText(model(triangle() + triangle("1 1 1", "Paint #1")), fresh()));
    ASSERT_TRUE(runText(model(triangle() + triangle("1 1 1", "Paint #2")), added()));
    for (const char* name : {"Paint", "Paint #1", "Paint #2", "Paint #3"})
        EXPECT_TRUE(zev_material_find(scene(), name, zevMaterial::InProject)) << name;
    // Neither file mentions "left". The update test below finds a material of that name after a
    // new import with retainMaterials on; here the new import without it has cleared it away.
    EXPECT_FALSE(zev_material_find(scene(), "left", zevMaterial::InProject));
}

// The first import, 10 by 40 by 20, is scaled by 0.1 to a height of 4. The updated file is 20 high
// and must come out at 2, in the same place. The record asks for the original size and for no
// centring, so the expected box also shows that an update goes by the placement already there and
// not by these settings.
TEST_F(Import, UpdateReplacesTheMeshAndKeepsPlacementAndMaterial)
{
    const auto obj = [&](const std::string& top) {
        return app.folder.write("part.obj", "o Body\nusemtl Paint\nv 0 0 0\nv 1 0 0\nv 10 " + top + " 20\nf 1 2 3\n");
    };
    Parm parm = fresh();
    parm.retainMaterials = true;
    ASSERT_TRUE(run(obj("40"), parm));
    // A function rather than a stored pointer: the update may put another object in the place of
    // the old one, so the part is looked up again on each use.
    const auto body = [&] { return zev_scene_hierarchy_last_import(scene())->first_item->object; };
    zevMaterial* const red = zev_material_find(scene(), "left", zevMaterial::InProject);
    ASSERT_TRUE(red && app.api().assign_material(red->id, body()->id));

    parm = added();
    parm.updateGeometry = true;
    ASSERT_TRUE(run(obj("20"), parm));
    // Still one node: the update replaced the mesh in place instead of adding a second part.
    EXPECT_EQ(topLevelNodes(), 1u);
    expectLastImport({-0.5, 0, -1}, {0.5, 2, 1});
    zevMaterial** materials = nullptr;
    // info() gives the number of materials and sets the pointer to their list. Exactly one must
    // come back, the one assigned by hand, although the file still says "Paint".
    ASSERT_EQ(body()->info(nullptr, zevOBJ_MATERIALS, &materials), 1);
    EXPECT_STREQ(materials[0]->name, "left");
}

namespace {

/// A file as an importer writes it: the material is defined once, and the part names it.
std::string definedOnce(const std::string& material)
{
    const std::string defined = "#define material \"" + material + "\" { surface \"zev_diffuse\" {} }\n";
    const std::string part = "object \"Body\" { geometry \"triangles\" { \"vertices\" [ 0 0 0, 1 0 0, 1 1 1 ], "
                             "\"triangles\" [ 0, 1, 2 ] } material \"" +
                             material + "\" }\n";
    return "//---orvane:vor:6---\n//---import:vor:1\n" + defined + "group \"kettle\" {\n" + part + "}\n";
}

// Gives the object's material if it has exactly one, and null if it has none or several. Callers
// therefore test the result before they read its name or id.
const zevMaterial* materialOf(zevObject& object)
{
    zevMaterial** materials = nullptr;
    return object.info(nullptr, zevOBJ_MATERIALS, &materials) == 1 ? materials[0] : nullptr;
}

} // namespace

TEST_F(Import, AModelAddedWithRetainedMaterialsTakesTheMaterialThatReplacedItsOwn)
{
    // What the file names comes back as the user's choice for it; parts that name no material come back as "Default",
    // whatever replaced "Default" on the parts of another import.
    const std::string keeper = app.folder.write("keeper.obj", "o Keeper\nv 0 0 0\nv 1 0 0\nv 1 1 1\nf 1 2 3\n");
    struct Case {
        std::string material, added;
        bool takesReplacement;
    };
    // In the first case the file names "Paint" and gets the replacement. In the other two
    // "Default" was replaced on an earlier import's part, and the newly added part must still get
    // a material called "Default" and not the replacement. The last case goes through the dialog
    // with an OBJ file that names no material.
    for (const Case& item : {Case{"Paint", "kettle.zsn", true}, Case{"Default", "kettle.zsn", false},
                             Case{"Default", "keeper.obj", false}}) {
        SCOPED_TRACE(item.material + " then " + item.added);
        const std::string file = app.folder.write("kettle.zsn", definedOnce(item.material));
        Parm parm = fresh();
        parm.retainMaterials = true;
        ASSERT_TRUE(run(file, parm));
        zevObject* const body = zev_scene_hierarchy_last_import(scene())->first_item->object;
        // A library material dropped on the part takes the place of its material, which leaves the scene.
        zevMaterial* const original = const_cast<zevMaterial*>(materialOf(*body));
        ASSERT_TRUE(original);
        const int chrome = app.api().duplicate_material(original->id, zevMaterial::InProject);
        ASSERT_GT(chrome, 0);
        // The wait belongs between the assignment and the removal below: assignments are carried
        // out as queued commands, and the old material should be off the part before it is taken
        // out of the scene.
        ASSERT_TRUE(app.api().assign_material(chrome, body->id) && app.api().wait_for_commands());
        zev_material_remove(scene(), original);
        // With the old name gone from the project, the import that follows cannot simply find the
        // material by name; it has to know what took its place.
        ASSERT_FALSE(zev_material_find(scene(), item.material.c_str(), zevMaterial::InProject));

        if (item.added == "keeper.obj") {
            // As the user adds it: Import with its settings as they come, "Add to Scene".
            Parm chosen;
            chosen.file = keeper;
            LumImportDialog dialog(&app.context, &chosen, false, nullptr);
            click(dialog, "Show Settings");
            click(dialog, "Add to Scene");
            click(dialog, "Import");
            // Guards the premise of the case: the settings that the dialog hands over by itself
            // must include retained materials, and the part must be added, not updated.
            ASSERT_TRUE(chosen.addToScene && chosen.retainMaterials && !chosen.updateGeometry);
            ASSERT_TRUE(manager.import(chosen, nullptr));
        } else {
            parm = added(Parm::Automatic);
            parm.retainMaterials = true;
            ASSERT_TRUE(run(file, parm));
        }
        const zevMaterial* const taken = materialOf(*zev_scene_hierarchy_last_import(scene())->first_item->object);
        ASSERT_TRUE(taken);
        if (item.takesReplacement) {
            // Compares ids, not names, since the duplicate has a name of its own while its id is
            // what was assigned.
            EXPECT_EQ(taken->id, chrome);
        } else {
            EXPECT_NE(taken->id, chrome);
            EXPECT_STREQ(taken->name, "Default");
        }
    }
}

TEST_F(Import, ARetainedMaterialNameThatNothingReplacedTakesTheLibrarysMaterialOfThatName)
{
    // Without "Retain Materials" the file's own material comes in, under a name that the library leaves free.
    ASSERT_TRUE(runText(model(triangle("10 20 30", "Stone")), fresh()));
    const zevMaterial* const stone = zev_material_find(scene(), "Stone", zevMaterial::InProject);
    ASSERT_TRUE(stone);
    // The clone goes into the library, not the project, so the name "Marble" exists there before
    // any file brings it.
    const zevMaterial* const marble = zev_material_clone(scene(), stone, "Marble", zevMaterial::InLibrary);
    ASSERT_TRUE(marble);
    // The retained pass comes first and takes the library's material itself, so it uses up no new
    // name. The second pass then brings the file's own material, and the first free name for it is
    // "Marble #1".
    for (const bool retained : {true, false}) {
        SCOPED_TRACE(retained ? "retained" : "the file's own");
        Parm parm = added(Parm::Automatic);
        parm.retainMaterials = retained;
        ASSERT_TRUE(runText(model(triangle("1 2 3", "Marble"), "counter"), parm));
        const zevMaterial* const taken = materialOf(*zev_scene_hierarchy_last_import(scene())->first_item->object);
        ASSERT_TRUE(taken);
        // Equal pointers mean that the part shares the library's material and has no copy of it.
        EXPECT_EQ(taken == marble, retained);
        EXPECT_STREQ(taken->name, retained ? "Marble" : "Marble #1");
    }
}

// An earlier import named a file's colour 0.1, 0.1, 0.1 "Color 595959"; the same colour now comes in as "Color 26 26
// 26", as the colour dialog shows it. A material that a saved scene assigned in place of the old name still takes its
// place; another colour keeps its own.
TEST_F(Import, AMaterialAssignedInPlaceOfAColourNamedByAnEarlierImportStaysAssigned)
{
    Parm parm = fresh();
    parm.retainMaterials = true;
    ASSERT_TRUE(runText(model(triangle("10 20 30", "Color 595959")), parm));
    zevObject* const cup = zev_scene_hierarchy_last_import(scene())->first_item->object;
    const zevMaterial* const original = materialOf(*cup);
    ASSERT_TRUE(original);
    const int checker = app.api().duplicate_material(original->id, zevMaterial::InProject);
    ASSERT_GT(checker, 0);
    ASSERT_TRUE(app.api().assign_material(checker, cup->id) && app.api().wait_for_commands());

    // The two names are easy to confuse. 0.1 * 255 is 25.5, shown as 26, while the hexadecimal 59
    // of the old name is 89 in decimal. Reading the old name digit by digit would therefore lead
    // to "Color 89 89 89", a lighter colour, which must not take the replacement.
    for (const auto& [colour, assigned] : {std::pair{"Color 26 26 26", true}, {"Color 89 89 89", false}}) {
        SCOPED_TRACE(colour);
        parm = added(Parm::Automatic);
        parm.retainMaterials = true;
        ASSERT_TRUE(runText(model(triangle("1 2 3", colour), "again"), parm));
        const zevMaterial* const taken = materialOf(*zev_scene_hierarchy_last_import(scene())->first_item->object);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->id == checker, assigned) << taken->name;
    }
}

TEST_F(Import, ImportersGetTheirArgumentsAndNoEnvironment)
{
    // The script prints each argument followed by a bar, then the environment that the shell was
    // started with, as the kernel keeps it for its process. With no environment nothing follows
    // the last bar. /bin/cat is named by its full path because there is no PATH to find it with.
    const std::string record = "{ printf '%s|' \"$@\"; /bin/cat /proc/$$/environ; } > arguments\n";
    useImporter("orvane_geometry", record);
    useImporter("orvane_geometry_obj", record);
    // The result is not looked at, because the script writes no model to its output and just
    // records how it was called.
    run("/models/x.step");
    // The "\\n" in the first argument is a backslash and the letter n, two characters that reach
    // the program as they are, as does the star: no shell expands the command line on the way.
    EXPECT_EQ(read_file("arguments"), "-OrvaneZSN *\\n|/models/x.step|-|0.200000|");
    run("/models/x.obj");
    // An OBJ file goes to a program of its own, with a different list of options after the dash.
    EXPECT_EQ(read_file("arguments"), "-OrvaneZSN *\\n|/models/x.obj|-|1|0|1|");
}

// Runs through the ways in which an import can fail: a refused format, a missing file, output
// without geometry, an error status and a crash. The last two write a complete model first, so
// they show that good output is thrown away when the importer ends badly.
TEST_F(Import, FailuresAreReportedAndLeaveNothingBehind)
{
    app.folder.write("good", model());
    const struct {
        const char *file, *script, *error;
    } cases[] = {
        {"x.pdf", "", "Unknown file format"},
        {"x.3dm", "", "Rhino files cannot be imported"},
        {"missing.zsn", "", "Cannot open missing.zsn"},
        {"x.step", "echo 'group \"a\" {}'", "x.step does not contain 3d geometry"},
        {"x.step", "/bin/cat good; exit 1", "There was an error importing this file"},
        {"x.step", "/bin/cat good; kill -SEGV $$", "There was an error importing this file\n\nThe file is damaged"},
    };
    // The scene as saved: a failed addition leaves nothing to save.
    app->sceneModel->applyCommands();
    app.api().scene_modified(true, false);
    for (const auto& [file, script, error] : cases) {
        useImporter("orvane_geometry", script);
        EXPECT_FALSE(run(file, added())) << script;
        // Compares the start of the text, since a reason may follow the first sentence.
        EXPECT_THAT(app.shell.shown.last().toStdString(), StartsWith(error));
        EXPECT_EQ(topLevelNodes(), 1u) << script;
        app->sceneModel->applyCommands();
        EXPECT_FALSE(app.api().scene_modified(false, false)) << script;
    }

    // The script of the last case, the crash, is still in place. An import that replaces the scene
    // has already emptied it when the importer fails, so the count is 0 here, unlike the failed
    // additions above.
    EXPECT_FALSE(run("x.step", fresh()));
    EXPECT_EQ(topLevelNodes(), 0u);
    // Exit status 2 does not count as a failure: what was written is kept and adds a node to the
    // emptied scene.
    useImporter("orvane_geometry", "/bin/cat good; exit 2");
    EXPECT_TRUE(run("x.step", added()));
    EXPECT_EQ(topLevelNodes(), 1u);
}

// The script writes a complete model and then sleeps far beyond the time limit, so the import must
// be ended from outside and its output dropped. "exec" puts the sleep in the place of the shell,
// so that no child of the shell is left over when the process is ended.
TEST_F(Import, AnImporterIsBoundInTimeAndMemoryAndTheWindowGoesOnMeanwhile)
{
    app.folder.write("good", model());
    LumImporterProcess& importer = manager.importerProcess();
    // 512 shifted by 20 bits is 512 MiB in bytes. "ulimit -v" in the script reports units of 1024
    // bytes, and 512 * 1024 = 524288 is the number expected in the file "limit" at the end.
    importer.memoryLimit = size_t(512) << 20;
    useImporter("orvane_geometry", "ulimit -v > limit; /bin/cat good; exec /bin/sleep 1000");
    importer.timeLimit = std::chrono::milliseconds(500);

    // Nothing but the import's own wait handles events before the import returns.
    bool eventsFlowed = false;
    // Due after 100 ms, well inside the limit of 500 ms. The flag can therefore be set in time
    // only if the import handles events while it waits.
    QTimer::singleShot(100, &app.context, [&] { eventsFlowed = true; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(run("x.step", added()));
    // A generous bound in milliseconds, far below the 1000 seconds of the sleep, so that a slow
    // machine does not fail the test.
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_TRUE(eventsFlowed) << "the window waited for the importer without handling its events";
    EXPECT_THAT(app.shell.shown.last().toStdString(),
                StartsWith("There was an error importing this file\n\nThe file may be damaged"));
    EXPECT_EQ(topLevelNodes(), 1u);
    EXPECT_EQ(read_file("limit"), "524288\n");
}

// Ties two lists together: each pattern that the file dialog offers must be accepted by the
// manager, and formats without an importer must be refused with their name and left out of the
// recognised files.
TEST(ImportFileFilter, OffersWhatCanBeReadAndTheRestIsRefusedByName)
{
    const QString all = sceneFileFilters().first();
    // Takes the text between the opening bracket and the last character, the closing one, and
    // splits it at the blanks. A pattern such as "*.stl" loses its star below and becomes the file
    // name "x.stl".
    const QStringList patterns = all.sliced(all.indexOf('(') + 1).chopped(1).split(' ');
    for (const QString& pattern : patterns) {
        const std::string name = "x" + pattern.sliced(1).toStdString();
        // "x.vsq" is offered for opening, but it is let through here without asking the manager
        // about it.
        EXPECT_TRUE(name == "x.vsq" || zevImport_manager::refusal(name).isEmpty()) << name;
    }
    for (const char* extension : {".dxf", ".stl", ".dae", ".3ds", ".fbx", ".obj", ".iges", ".stp", ".zsn"})
        EXPECT_TRUE(patterns.contains(QString("*") + extension)) << extension;

    const std::pair<const char*, const char*> unreadable[] = {
        {"x.3dm", "Rhino"}, {"x.skp", "SketchUp"},  {"x.wire", "Alias"},        {"x.abc", "Alembic"},
        {"x.mb", "Maya"},   {"x.CATPart", "CATIA"}, {"x.sldprt", "SolidWorks"}, {"x.dwg", "AutoCAD DWG"}};
    for (const auto& [name, format] : unreadable) {
        EXPECT_EQ(zevImport_manager::refusal(name).toStdString(),
                  std::string(format) + " files cannot be imported: Lumetra has no importer for them.");
        EXPECT_FALSE(isSceneOrModelFile(name)) << name;
    }
    EXPECT_EQ(zevImport_manager::refusal("x.pdf"), "Unknown file format");
}

// The sentence is one paragraph and the reason another, as in the box of a scene that cannot be read: a user once met
// "There was an error importing this file" and the importer's reason on the next line, run together.
TEST_F(Import, TheErrorBoxSaysWhyInAParagraphOfItsOwn)
{
    const char* const failed = "There was an error importing this file";
    // Each row gives the script, the start of the first paragraph and a piece of the second. The
    // second row leaves its group open, so there the reason comes from reading the cut output and
    // not from the importer's own words.
    const struct {
        const char *script, *first, *reason;
    } cases[] = {
        {"echo 'Cannot import \"x.step\": Not a readable STEP file' >&2; exit 1", failed, "Not a readable STEP file"},
        {"printf '//---orvane:vor:6---\\n//---import:vor:1\\ngroup \"a\" {\\n'; exit 1", failed, "end of file"},
        // A damaged file that the reader gets no geometry from: its errors, not only the advice for an empty model.
        {"echo 'group \"a\" {}'; echo '*** ERR StepReaderData : Unresolved Reference : Fails Count : 116 ***' >&2",
         "x.step does not contain 3d geometry", "Unresolved Reference : Fails Count : 116"},
        // A reader that crashed wrote no conclusion: its last report of an error says why, not its last words.
        {"echo '**** ERR StepFile : Incorrect Syntax : Fails Count : 210 ****' >&2;"
         "echo ' Now, trying to continue, but with presomption of failure' >&2; kill -SEGV $$",
         failed, "Incorrect Syntax : Fails Count : 210"},
    };
    for (const auto& [script, first, reason] : cases) {
        useImporter("orvane_geometry", script);
        EXPECT_FALSE(run("x.step", added())) << script;
        const QStringList paragraphs = app.shell.shown.last().split("\n\n");
        // Exactly one blank line in the message: two paragraphs, neither run together nor split
        // further. The assertion is fatal so that the last paragraph is not examined when there is
        // no second one.
        ASSERT_EQ(paragraphs.size(), 2) << app.shell.shown.last().toStdString();
        EXPECT_THAT(paragraphs.first().toStdString(), StartsWith(first));
        EXPECT_THAT(paragraphs.last().toStdString(), testing::HasSubstr(reason)) << script;
    }
}

TEST_F(Import, TheReadersOwnLinesOverACutStepFileReachTheTerminalOnlyWithV)
{
    // The text stops in the middle of an entity in its data section. No script is installed here,
    // so the built importer reads it and its real messages are put to the test.
    const std::string cut =
        app.folder.write("cut.step", "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n#1 = PRODUCT_DEFINITION_SHAPE('','',\n");
    for (const bool verbose : {false, true}) {
        app->optionV = verbose;
        // Created anew in each pass, after the option is set, so the text of the first pass cannot
        // show up in the second; the terminal is back at the end of each pass.
        const TerminalCapture terminal;
        EXPECT_FALSE(run(cut, added()));
        EXPECT_THAT(app.shell.shown.last().toStdString(), HasSubstr("Not a readable STEP file"));
        if (verbose)
            EXPECT_THAT(terminal.text(), AllOf(HasSubstr("StepFile"), HasSubstr("Not a readable STEP file")));
        else
            EXPECT_THAT(terminal.text(), AllOf(Not(HasSubstr("StepFile")), Not(HasSubstr("STEP"))))
                << "the box says it";
    }
}

// The importer ends with status 0 in both runs, so the model is kept both times. The lines on its
// standard error make the difference: an error report brings the warning with that line quoted,
// while the closing "Reading done" is not passed on.
TEST_F(Import, AReaderThatReportedErrorsAndFinishedKeepsWhatItReadAndSaysThatPartsMayBeMissing)
{
    const QString warning = "The file was read with errors, and parts of it may be missing.";
    app.folder.write("good", model());
    useImporter("orvane_geometry", "/bin/cat good; echo 'Reading done' >&2");
    EXPECT_TRUE(run("x.step", added()));
    EXPECT_FALSE(app.shell.shown.join('\n').contains(warning)) << "a file read without errors says nothing";

    useImporter("orvane_geometry",
                "/bin/cat good; echo '*** ERR StepReaderData : Unresolved Reference : Fails Count : 10 ***' >&2; "
                "echo 'Reading done' >&2");
    EXPECT_TRUE(run("x.step", added())) << "what was read is kept";
    EXPECT_EQ(app.shell.shown.last(),
              warning + "\n\n*** ERR StepReaderData : Unresolved Reference : Fails Count : 10 ***");
}

TEST_F(Import, CancelEndsTheImporterAndKeepsNothing)
{
    app.folder.write("good", model());
    useImporter("orvane_geometry", "/bin/cat good; : > written; exec /bin/sleep 1000");
    // The handlers are set up before run(), which does not return until the import is over. The
    // script creates "written" after its model has gone out, so waiting for that file means that
    // the user cancels with complete output already delivered, and still nothing may be kept.
    app.shell.onNextDialog([](QDialog& progress) {
        // A limit of 60 seconds, so that an importer that does not start fails the test instead of
        // hanging it.
        QDeadlineTimer started(std::chrono::seconds(60));
        while (!QFile::exists("written") && !started.hasExpired())
            QThread::msleep(5);
        EXPECT_TRUE(QFile::exists("written")) << "the importer never ran";
        progress.reject();
        return progress.result();
    });
    // The answer to the question that follows the closing of the progress window; its text is
    // checked below.
    app.shell.pressNext("Cancel import");
    // Cancelling is not reported as a failure: the result is true, and wasCancelled() has to be
    // asked to learn that nothing came in.
    EXPECT_TRUE(run("x.step", added()));
    EXPECT_TRUE(manager.wasCancelled());
    EXPECT_EQ(topLevelNodes(), 1u);
    EXPECT_EQ(app.shell.shown.last(), "Are you sure you want to cancel import?");
    // The view must still draw after the cancelled import: a pixel with some red in it is enough
    // to show that.
    EXPECT_GT(colour_at(app.view(), 20, 24).r, 0);
}

TEST_F(Import, ImporterInheritsOnlyItsStandardStreams)
{
    // Another thread's pipe, open while the importer starts, must not stay open in it.
    int ends[2];
    // Plain pipe() sets no close-on-exec flag, so both ends would pass to a child process under
    // the same numbers unless the start of the importer prevents it.
    ASSERT_EQ(pipe(ends), 0);
    app.folder.write("good", model());
    // The script looks for the two numbers among its own open descriptors and creates "leaked" if
    // one is there. The closing "exit 0" is needed: when nothing has leaked, the last test in the
    // loop is false, and its status would end the script as a failed import.
    useImporter("orvane_geometry", "/bin/cat good; for fd in " + std::to_string(ends[0]) + " " +
                                       std::to_string(ends[1]) +
                                       "; do [ -e /proc/self/fd/$fd ] && : > leaked; done; exit 0");
    EXPECT_TRUE(run("x.step", added()));
    EXPECT_FALSE(QFile::exists("leaked"));
    close(ends[0]);
    close(ends[1]);
}

// A STEP file takes its tessellation from the stored STEP setting, here 0.75, and its chosen axis
// goes back to the STEP entry alone: the general up vector still says Y after Z was chosen.
TEST_F(Import, DialogRemembersTheChoicesOfEachFormat)
{
    LumConfigurationContext& remembered = *app->configuration;
    remembered.stepTessellationQuality = 0.75f;
    Parm parm;
    parm.file = "x.step";
    LumImportDialog dialog(&app.context, &parm, false, nullptr);
    click(dialog, "Show Settings");
    click(dialog, "Keep Original");
    dialog.findChild<QComboBox*>()->setCurrentText("Z");
    click(dialog, "Update Geometry");
    click(dialog, "Import");

    // Updating is a form of adding: both flags are set together, and no new scene is asked for.
    EXPECT_TRUE(parm.updateGeometry && parm.addToScene && !parm.newScene);
    EXPECT_FALSE(parm.centerGeometry || parm.snapToGround);
    EXPECT_EQ(parm.tessellation, 0.75f);
    EXPECT_EQ(parm.upAxis, Parm::Z);
    EXPECT_EQ(remembered.stepUpVector, Parm::Z);
    EXPECT_EQ(remembered.upVector, Parm::Y);
    EXPECT_EQ(remembered.importAction, 2);
}

TEST_F(Import, DialogAlwaysShowsTheSizeThatTheImportWillTake)
{
    // After "Same Scale as Last Import", "New Geometry" hides that choice: the size shown and taken is then Automatic,
    // and adding to the scene again brings the last scale back unless another size was chosen meanwhile.
    const auto shownSizes = [](QDialog& dialog) {
        QStringList checked;
        for (const QRadioButton* button : dialog.findChildren<QRadioButton*>())
            if (button->isChecked() && button->isVisibleTo(&dialog) &&
                QStringList{"Same Scale as Last Import", "Automatic", "Keep Original"}.contains(button->text()))
                checked << button->text();
        return checked;
    };
    struct Case {
        QStringList clicks;
        QString shown;
        int taken;
    };
    // The first three cases end with the starting choice hidden or brought back. In the last one a
    // size is chosen while "New Geometry" is active, and that choice must outlast the return to
    // "Add to Scene".
    for (const Case& item : {
             Case{{"New Geometry"}, "Automatic", Parm::Automatic},
             Case{{"New Geometry", "Add to Scene"}, "Same Scale as Last Import", Parm::SameAsLastImport},
             Case{{"Update Geometry", "New Geometry", "Add to Scene"},
                  "Same Scale as Last Import",
                  Parm::SameAsLastImport},
             Case{{"New Geometry", "Keep Original", "Add to Scene"}, "Keep Original", Parm::KeepOriginal},
         }) {
        SCOPED_TRACE(item.clicks.join(", ").toStdString());
        Parm parm;
        parm.file = "counter.obj";
        parm.sizeMode = Parm::SameAsLastImport;
        parm.useLastTransform = true;
        app->configuration->showImportSettings = true;
        LumImportDialog dialog(&app.context, &parm, false, nullptr);
        EXPECT_EQ(shownSizes(dialog), QStringList{"Same Scale as Last Import"});
        for (const QString& text : item.clicks) {
            // click() takes the first label that starts with the text, which might be a different
            // button. The loop in the other branch compares the whole label instead.
            if (text != "Keep Original")
                click(dialog, text);
            else // the size, not the location of that name
                for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
                    if (button->text() == text)
                        button->click();
        }
        EXPECT_EQ(shownSizes(dialog), QStringList{item.shown});
        click(dialog, "Import");
        EXPECT_EQ(parm.sizeMode, item.taken);
    }
}

// The dialog is placed just above the lower edge. With an area that ends at 1079 and a frame 300
// high, its top goes to 777 and its foot to 1076. There is no room for the settings below, so it
// has to move up as it grows.
TEST_F(Import, DialogStaysOnItsScreenWhenItsSettingsOpen)
{
    Parm parm;
    parm.file = "x.step";
    LumImportDialog dialog(&app.context, &parm, false, nullptr);
    dialog.show();
    const QRect area = dialog.screen()->availableGeometry();
    dialog.move(area.left(), area.bottom() - dialog.frameGeometry().height() - 2);
    click(dialog, "Show Settings");

    // Shows that the settings did open; a dialog that stayed small would pass the next check for
    // the wrong reason.
    EXPECT_GT(dialog.height(), 400);
    EXPECT_TRUE(area.contains(dialog.frameGeometry())) << dialog.frameGeometry().y() << " " << area.bottom();
}

TEST_F(Import, DialogKeepsItsPlaceAndEachRowItsOwnWhateverIsChosenOnIt)
{
    // As the tourer had it: the settings shown, the dialog's foot on the screen's lower edge, where the settings had
    // pulled it, and each click given where its choice lay when the dialog showed. Choosing moves nothing: the click
    // chooses what the user saw there, and every control lies where it first showed.
    app->configuration->showImportSettings = true;
    // The sequence goes back and forth between the three actions and changes sizes in between, so
    // that rows appear, disappear and come back in different orders.
    const QStringList clicks = {
        "Same Scale as Last Import", "New Geometry", "Add to Scene", "New Geometry",    "Keep Original",
        "Update Geometry",           "Add to Scene", "Automatic",    "Update Geometry", "New Geometry"};
    for (const char* file : {"desk.obj", "keyboard.step"}) {
        SCOPED_TRACE(file);
        Parm parm;
        parm.file = file;
        LumImportDialog dialog(&app.context, &parm, false, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QRect area = dialog.screen()->availableGeometry();
        // bottom() of a rectangle is its top plus its height minus 1, hence the "+ 1": with an
        // area ending at 1079 and a frame 700 high the top is 380 and the foot 380 + 699 = 1079.
        dialog.move(area.left() + 100, area.bottom() + 1 - dialog.frameGeometry().height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.frameGeometry().bottom() == area.bottom(); }));
        const QRect frame = dialog.frameGeometry();

        std::map<const QWidget*, QPoint> firstShown;
        const auto lookAtTheControls = [&] {
            for (const QWidget* control : dialog.findChildren<QWidget*>()) {
                if (!control->isVisible() ||
                    !(qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control)))
                    continue;
                const QPoint at = control->mapToGlobal(QPoint(0, 0));
                // try_emplace stores the position the first time a control is seen and leaves the
                // entry alone later, so the result is the first position in either case. Controls
                // that appear after a click are held to the place where they first turned up.
                const QPoint first = firstShown.try_emplace(control, at).first->second;
                EXPECT_EQ(at, first) << qPrintable(control->objectName()) << " "
                                     << qPrintable(control->property("text").toString()) << " lies at " << at.x() << ","
                                     << at.y() << ", it showed at " << first.x() << "," << first.y();
            }
        };
        lookAtTheControls();
        // Compares whole labels, unlike click(), so that a choice is not mixed up with another
        // whose label begins the same way.
        const auto choiceNamed = [&](const QString& text) -> QRadioButton* {
            for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
                if (button->text() == text)
                    return button;
            return nullptr;
        };
        for (const QString& text : clicks) {
            SCOPED_TRACE(text.toStdString());
            QRadioButton* choice = choiceNamed(text);
            ASSERT_TRUE(choice && firstShown.contains(choice));
            // On its round mark, as the tourer clicked.
            const QPoint where = firstShown.at(choice) + QPoint(8, choice->height() / 2);
            // A window manager may still be framing the dialog at its new place, where the window system finds
            // nothing under the point yet.
            QWidget* under = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (under = QApplication::widgetAt(where)) != nullptr; }));
            // The click goes to whatever widget lies at the remembered point, not to the choice
            // itself. If a row had moved, another control would get the click and the next check
            // would name it.
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(where));
            // The window system is given the time to hand the dialog a new place or size, as it would.
            QTest::qWait(100);
            EXPECT_TRUE(choice->isChecked())
                << "the click at its place chose "
                << qPrintable(qobject_cast<QAbstractButton*>(under) ? qobject_cast<QAbstractButton*>(under)->text()
                                                                    : under->metaObject()->className());
            // Position and size are both compared with the frame from before the first click, so
            // small shifts cannot add up unnoticed.
            EXPECT_EQ(dialog.frameGeometry(), frame)
                << "the dialog lies at " << dialog.frameGeometry().y() << " and is " << dialog.height() << " high";
            lookAtTheControls();
        }
        // With every setting shown, and the room that the choices keep, the dialog fits a screen 768 pixels high.
        EXPECT_LT(frame.height(), 768);
    }
}

namespace {

/// Shows an import dialog, moves it to where `place` puts it on its screen's available area and leaves it as `leave`
/// does. Gives the place where it was left.
QPoint leaveDialog(LumContext& context, Parm& parm, const std::function<QPoint(const QDialog&, const QRect&)>& place,
                   const std::function<void(QDialog&)>& leave)
{
    // The dialog ends with this function, so a place that is to be remembered must have been
    // stored by the time it returns. Failures are recorded with EXPECT, because a fatal assertion
    // cannot leave a function that returns a value.
    LumImportDialog dialog(&context, &parm, false, nullptr);
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Asked after the dialog is on the screen, as the size of its frame, which a caller may need,
    // is not settled before.
    const QPoint left = place(dialog, dialog.screen()->availableGeometry());
    dialog.move(left);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.pos() == left; }));
    leave(dialog);
    EXPECT_FALSE(dialog.isVisible());
    return left;
}

} // namespace

TEST_F(Import, DialogOpensWhereTheUserLeftItHoweverItWasClosed)
{
    // As the tourer had it: the dialog moved aside, then left with Import, Cancel, Escape or the title bar's close
    // button, and opened again for the next file. Each way of leaving it keeps the place where it was left.
    struct Leaving {
        const char* how;
        std::function<void(QDialog&)> leave;
    };
    const Leaving ways[] = {
        {"Import", [](QDialog& dialog) { click(dialog, "Import"); }},
        {"Cancel", [](QDialog& dialog) { click(dialog, "Cancel"); }},
        {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"the title bar's close button", [](QDialog& dialog) { dialog.close(); }},
    };
    // A place stored by an earlier test would otherwise decide where the first dialog opens.
    QSettings().remove("LumImportDialog.geometry");
    int step = 0;
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        Parm parm;
        parm.file = "stand.obj";
        // A different place for each way of leaving: (40, 60), (70, 80), (100, 100) and (130, 120)
        // from the corner of the area. If one of them did not store its place, the dialog would
        // open at an older one and the comparison would show it.
        const QPoint aside(40 + 30 * step, 60 + 20 * step);
        ++step;
        const QPoint left = leaveDialog(
            app.context, parm, [&](const QDialog&, const QRect& area) { return area.topLeft() + aside; }, leave);
        LumImportDialog again(&app.context, &parm, false, nullptr);
        again.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
        // Gives the window system time to move the window after it appeared, so that the position
        // compared is the final one.
        QTest::qWait(50);
        EXPECT_EQ(again.pos(), left) << "opened at " << again.pos().x() << "," << again.pos().y();
    }
}

// The remembered place suits the small dialog, whose foot touches the lower edge. Opened there
// with the settings, it would reach past the screen, so it must come up; its horizontal place is
// still the one where it was left.
TEST_F(Import, DialogLeftLowWithItsSettingsClosedOpensWithThemWholeOnItsScreen)
{
    QSettings().remove("LumImportDialog.geometry");
    app->configuration->showImportSettings = false;
    Parm parm;
    parm.file = "stand.obj";
    const QPoint left = leaveDialog(
        app.context, parm,
        [](const QDialog& dialog, const QRect& area) {
            return QPoint(area.left() + 50, area.bottom() + 1 - dialog.frameGeometry().height());
        },
        [](QDialog& dialog) { click(dialog, "Cancel"); });

    app->configuration->showImportSettings = true;
    LumImportDialog again(&app.context, &parm, false, nullptr);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    const QRect area = again.screen()->availableGeometry();
    EXPECT_GT(again.height(), 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(again.frameGeometry()); }))
        << again.frameGeometry().y() << " " << again.frameGeometry().bottom() << " " << area.bottom();
    EXPECT_EQ(again.pos().x(), left.x());
}

TEST_F(Import, DialogSaysWhichAxisWillPointUpAndWhereToChooseAnother)
{
    // Each kind of file starts on its own axis: a STEP file on Y, as the import's settings have it, a Pro/ENGINEER part
    // on Z, and a STEP file after one imported with -Z on -Z. With the settings closed the dialog names the axis that
    // the import takes, and the place that it names holds the choice.
    const auto axisLine = [](QDialog& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && label->text().startsWith("Up axis"))
                return label->text();
        return QString();
    };
    struct Case {
        const char* file;
        int storedForStep;
        QString axis;
        int taken;
    };
    for (const Case& item : {Case{"keyboard.step", Parm::Y, "Y", Parm::Y}, Case{"bracket.prt", Parm::Y, "Z", Parm::Z},
                             Case{"keyboard.step", Parm::MinusZ, "-Z", Parm::MinusZ}}) {
        SCOPED_TRACE(item.file + (" with " + item.axis).toStdString());
        // Run for a fresh scene and for an existing one. The stored values are set again in each
        // pass, since accepting the previous dialog may have changed them.
        for (const bool freshScene : {true, false}) {
            app->configuration->showImportSettings = false;
            app->configuration->stepUpVector = item.storedForStep;
            Parm parm;
            parm.file = item.file;
            LumImportDialog dialog(&app.context, &parm, freshScene, nullptr);
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            EXPECT_EQ(axisLine(dialog), "Up axis: " + item.axis + " (Show Settings, Up Orientation)");
            click(dialog, "Show Settings");
            QGroupBox* orientation = nullptr;
            for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
                if (group->title() == "Up Orientation" && group->isVisible())
                    orientation = group;
            ASSERT_TRUE(orientation);
            EXPECT_EQ(orientation->findChild<QComboBox*>()->currentText(), item.axis);
            // The dialog is accepted with the choice untouched, so the axis in the record is the
            // one that the line promised.
            dialog.accept();
            EXPECT_EQ(parm.upAxis, item.taken);
        }
    }

    // Another choice is named at once; "Update Geometry" keeps the parts where they are and turns nothing.
    Parm parm;
    parm.file = "keyboard.step";
    LumImportDialog dialog(&app.context, &parm, false, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QComboBox*>()->setCurrentText("X");
    EXPECT_EQ(axisLine(dialog), "Up axis: X (Show Settings, Up Orientation)");
    click(dialog, "Update Geometry");
    EXPECT_EQ(axisLine(dialog), "");
    click(dialog, "Add to Scene");
    EXPECT_EQ(axisLine(dialog), "Up axis: X (Show Settings, Up Orientation)");
}

// Return should start the import from a check box as well, with Cancel alone as the exception. The
// focus is led over Cancel first, because a button that had the focus could otherwise remain the
// one that Return presses.
TEST_F(Import, ReturnImportsWhereverTheFocusIsExceptOnCancel)
{
    // As a keyboard user goes: the settings open, then Tab (or Shift+Tab) until the focus has been on
    // Cancel and moved on to a check box, and Return.
    const struct {
        const char* path;
        Qt::Key toCancel;
        int pastCancel;
        bool imports;
    } cases[] = {
        {"Tab past Cancel", Qt::Key_Tab, 1, true},
        {"Shift+Tab to Cancel, then Tab past it", Qt::Key_Backtab, 2, true},
        {"on Cancel", Qt::Key_Tab, 0, false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.path);
        Parm parm;
        parm.file = "counter.obj";
        LumImportDialog dialog(&app.context, &parm, true, nullptr);
        // Focus and keys need an active window; showing the dialog is not enough for that.
        ASSERT_TRUE(showActive(dialog));
        // Keys go to the window, as the window system gives them, and from there to its focus widget.
        const auto press = [&dialog](Qt::Key key) { QTest::keyClick(dialog.windowHandle(), key); };
        const auto focus = [] { return QApplication::focusWidget(); };
        QPushButton* settings = nullptr;
        // The button for the settings is found by being checkable, not by its label. It is clicked
        // only if the settings are closed, since a second click would close them again.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isCheckable())
                settings = button;
        ASSERT_TRUE(settings);
        if (!settings->isChecked())
            settings->click();
        const QWidget* cancel = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
        // The limit of 40 presses ends the search if Cancel cannot be reached by the key; the
        // assertion after it then reports that.
        for (int presses = 0; focus() != cancel && presses < 40; ++presses)
            press(item.toCancel);
        ASSERT_EQ(focus(), cancel);
        for (int presses = 0; presses < item.pastCancel; ++presses)
            press(Qt::Key_Tab);
        if (item.pastCancel) {
            ASSERT_TRUE(qobject_cast<QCheckBox*>(focus())) << focus()->metaObject()->className();
        }
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), item.imports ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Both files are called "x.zsn", so the name cannot tell them apart and the content has to: a
// scene's text sets openAsScene, while an importer's output with its own header line does not.
TEST_F(Import, DialogOffersToOpenASceneButNotImporterOutput)
{
    for (const bool isScene : {true, false}) {
        Parm parm;
        parm.file = app.folder.write("x.zsn", isScene ? SceneText().text() : model());
        LumImportDialog dialog(&app.context, &parm, true, nullptr);
        dialog.accept();
        EXPECT_EQ(parm.openAsScene, isScene);
        EXPECT_FALSE(parm.addToScene);
    }
}

TEST_F(Import, ObjPartsWhoseFacesNameNoMaterialComeInWithDefault)
{
    // The faces of the knob come before the file's first "usemtl".
    app.folder.write("bracket.mtl", "newmtl Anodised\nKd 0.1 0.3 0.7\nnewmtl Rubber_Pad\nKd 0.05 0.05 0.05\n");
    const std::string file = app.folder.write("bracket.obj", "mtllib bracket.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n"
                                                             "o Knob\nf 1 2 3\no Plate\nusemtl Anodised\nf 1 2 4\n"
                                                             "o Hook\nusemtl Rubber_Pad\nf 2 3 4\n");
    for (const char* mode : {"New Geometry", "Add to Scene"}) {
        SCOPED_TRACE(mode);
        // As the user imports it: Import with its settings as they come, and the choice of where it goes.
        Parm chosen;
        chosen.file = file;
        LumImportDialog dialog(&app.context, &chosen, false, nullptr);
        // The dialog keeps its settings shown once they were.
        if (std::ranges::any_of(dialog.findChildren<QAbstractButton*>(), [&](QAbstractButton* button) {
                return button->text().remove('&') == "Show Settings" && button->isVisibleTo(&dialog);
            }))
            click(dialog, "Show Settings");
        click(dialog, mode);
        click(dialog, "Import");
        ASSERT_TRUE(manager.import(chosen, nullptr));

        // Grouped by materials, as the dialog offers first: the knob is a part of its own, named after the file.
        std::vector<std::pair<std::string, std::string>> parts;
        // Walks the imported group and its subgroups and notes name and material of each object. A
        // lambda cannot call itself by name, so it is handed to itself as an argument. An object
        // without exactly one material is left out, which the count of the expected pairs below
        // would reveal.
        const auto collect = [&](const auto& self, const zevGroup& group) -> void {
            for (const zevGroup_item& item : group.items()) {
                if (item.type == zevITEM_GROUP)
                    self(self, *item.group);
                else if (const zevMaterial* material = item.type == zevITEM_OBJECT ? materialOf(*item.object) : nullptr)
                    parts.emplace_back(item.object->name, material->name);
            }
        };
        collect(collect, *zev_scene_hierarchy_last_import(scene()));
        // The parts carry the names of their materials, not the "o" names Knob, Plate and Hook.
        // The faces before the first "usemtl" have none, so their part is called after the file
        // and has "Default".
        EXPECT_THAT(parts, UnorderedElementsAre(Pair("bracket", "Default"), Pair("Anodised", "Anodised"),
                                                Pair("Rubber_Pad", "Rubber_Pad")));
    }
}

TEST_F(Import, APictureThatAnObjNamesAndThatIsNotBesideItIsToldAsMissingOrAsTakenFromElsewhere)
{
    // As a user met it: a scene of the kitchen folder was opened; then a counter whose material library names a
    // speckle picture is imported as new geometry from a folder of its own.
    const std::string counter = "mtllib counter.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\n"
                                "o CounterTop\nusemtl CounterStone\nf 1/1 2/2 3/3\n";
    const std::string library = "newmtl CounterStone\nKd 0.8 0.8 0.8\nmap_Kd speckle.png\n";
    QImage speckle(4, 4, QImage::Format_RGB32);
    speckle.fill(Qt::gray);
    const std::string kitchen = app.folder / "kitchen";
    ASSERT_TRUE(app.openFile(QString::fromStdString(app.folder.write("kitchen/toaster.zsn", SceneText().text()))));

    const std::string header = "Some pictures of counter.obj are not where the file names them:\n\n";
    // The order of the cases matters. No picture exists during the first; the second puts one into
    // the kitchen folder, where it stays; so in the third there are two, and the one beside the
    // OBJ file must be taken without a message.
    const struct {
        const char* folder;
        const char* picture; ///< where a speckle picture is put before the import
        std::string told;
    } cases[] = {
        {"nowhere", nullptr, header + "Could not find texture speckle.png"},
        // Only beside the scene opened before: the renderer would take it without a word.
        {"missing", "kitchen",
         header + "Could not find texture speckle.png: " + kitchen +
             "/speckle.png of the same name is used in its place."},
        {"beside", "beside", ""},
    };
    for (const auto& [folder, picture, told] : cases) {
        SCOPED_TRACE(folder);
        const std::string file = app.folder.write(std::string(folder) + "/counter.obj", counter);
        app.folder.write(std::string(folder) + "/counter.mtl", library);
        if (picture) {
            ASSERT_TRUE(speckle.save(QString::fromStdString(app.folder / picture) + "/speckle.png"));
        }
        // Both lists are emptied together, because the title of a message is looked up below at
        // the position of its text.
        app.shell.shown.clear();
        app.shell.titles.clear();
        Parm chosen;
        chosen.file = file;
        LumImportDialog dialog(&app.context, &chosen, false, nullptr);
        click(dialog, "New Geometry");
        click(dialog, "Import");
        ASSERT_TRUE(manager.import(chosen, nullptr));
        // Besides the import's progress window.
        EXPECT_EQ(app.shell.shown.filter("texture").join("\n---\n").toStdString(), told);
        if (!told.empty()) {
            EXPECT_EQ(app.shell.titles.value(app.shell.shown.indexOf(QString::fromStdString(told))), "Lumetra 4")
                << "the title of the window's other boxes";
        }
    }
}
