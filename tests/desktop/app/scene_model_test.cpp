/*
 * Checks the scene model, the tree of nodes that mirrors the core's scene, together with its undo
 * list, against what a running renderer shows. A test loads scene text into a fresh session, has
 * the model rebuild its tree, edits through nodes or the model, and then looks at the outline, at
 * picked object ids or at a scene saved and loaded again. The model, selection and undo list
 * belong to one LumContext that outlives the tests, while each session belongs to the fixture.
 * Nodes must therefore be cleared before their session goes, and renderer commands must be waited
 * for before their effect is read.
 */
#include "desktop/app/scene_model/scene_model.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/module_class.h"
#include "core/scene/platform/text.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/paused_renderer.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "engine_api/session/cameras.h"
#include "support/scene_parts.h"
#include "support/test_session.h"

#include <QElapsedTimer>
#include <QFile>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The letters a, b and c stand at x = -3, 0 and 3, the places that seenParts looks at. No material
// is given, so the three share one.
const std::string threeParts = part("a", 11, -3) + part("b", 12, 0) + part("c", 13, 3);
const std::string lamp = R"(light "lamp" { material "lamp" { surface "zev_point_light" {} } translate 0.0 0.0 3.0 })";

/// The subtree in one line; nodes without a row stand in brackets.
std::string outline(const LumNode& node)
{
    // For a model with the parts a and b this gives "model(a b)". The first child opens the
    // bracket, the others follow a space, and a node without children gets no bracket.
    std::string text = node.shown ? node.name.toStdString() : "[" + node.name.toStdString() + "]";
    for (const auto& child : node.children)
        text += (child == node.children.front() ? "(" : " ") + outline(*child);
    return node.children.empty() ? text : text + ")";
}

// Adds up the differences of the three coordinates, so the limit of 1e-3 holds for their sum.
MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    return std::abs(arg.x - x) + std::abs(arg.y - y) + std::abs(arg.z - z) < 1e-3;
}

// A minimal animation type that the animation test registers in the scene, so that addAnimation
// has something to create.
class Still final : public zevAnimation {
public:
    using zevAnimation::zevAnimation;
    ZEV_PARAMETERS(Still, (float, amount, "amount", 0, ""))

    int category() const override { return 0; }
};

class SceneModel : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the shared model lets go of its nodes and
    // of the renderer while the session still exists.
    ~SceneModel() override
    {
        model.clearNodes();
        model.setRenderApi(nullptr);
    }

    void load(const std::string& text)
    {
        // The old nodes go before the old session does, since they refer to items of its scene.
        // The model then gets the new interface before it rebuilds from it.
        model.clearNodes();
        session = std::make_unique<TestSession>();
        ASSERT_TRUE(session->open(text) && api().start());
        model.setRenderApi(&api());
        model.rebuild();
    }

    // Leaves settings and environment empty, so the contents alone decide what the scene holds.
    void open(const std::string& contents)
    {
        load(SceneText{.settings = {}, .environment = {}, .contents = contents}.text());
    }

    // Node pointers taken before this call are dead after it, because load clears the tree; tests
    // look nodes up again by name.
    void saveAndReload()
    {
        const TemporaryFolder folder;
        QFile file(QString::fromStdString(folder / "saved.zsn"));
        ASSERT_TRUE(model.saveScene(file.fileName()));
        // Saving goes through the renderer's commands, so the file is read only after they are
        // done.
        api().wait_for_commands();
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        load(file.readAll().toStdString());
    }

    zevRT_api& api() { return *session->api; }
    // Gives null when no node has the name; with several of one name a single one is returned.
    LumNode* node(const char* name) { return model.root()->findByName(name); }

    /// What the renderer shows at that point of the plane z = 0.
    zevRT_pick seenAt(double x, double y = 0)
    {
        // Edits reach the picture through queued commands, so a pick without this wait could still
        // show the old state.
        api().wait_for_commands();
        zevRT_pick pick;
        // The origin lies at pixel (32, 24) and a unit is 6.4 pixels, with y pointing up. So x =
        // -3 gives 12.8, cut to 12, and y = 2.5 gives 8.
        model.pickHit(int(32 + x * 6.4), int(24 - y * 6.4), pick);
        return pick;
    }

    // A place where nothing is seen gives -1.
    std::vector<int> seenParts() { return {seenAt(-3).object_id, seenAt(0).object_id, seenAt(3).object_id}; }
    std::vector<int> seenMaterials() { return {seenAt(-3).material_id, seenAt(0).material_id, seenAt(3).material_id}; }

    zevVector centerOf(const char* name)
    {
        api().wait_for_commands();
        return model.nodeCenter(node(name));
    }

    // The references below are initialised from this one, so it has to stay declared first.
    LumContext& context = *LumContext::instance();
    LumSceneModel& model = *context.sceneModel;
    LumUndo& undo = *context.undo;
    std::unique_ptr<TestSession> session;
};

TEST_F(SceneModel, MirrorsTheHierarchy)
{
    std::string screws;
    // Placed at x = 50, far outside the view, so they count in the tree without disturbing the
    // picks.
    for (int id = 21; id <= 23; ++id)
        screws += part("screw", id, 50);
    open(group("lone:--zev--x", part("a", 11, -3)) + group("kept:--zev--x--nocollapse--", part("b", 12, 50)) + screws +
         part("screw", 24, 50, "brass") + group("only screws", part("s", 31, 50) + part("s", 32, 50)) +
         R"(object "copy" { id 40 instance "a" translate 6.0 0.0 0.0 })");

    // A group with a single part gets no row of its own unless its name says nocollapse. Parts of
    // one name and material are gathered under a common node; the brass screw stays apart, and a
    // group that holds nothing but equal parts gets no second level.
    EXPECT_THAT(outline(*node("model")),
                testing::StartsWith("model([lone](a) kept(b) screw(screw screw screw) screw only screws(s s) [copy"));
    EXPECT_FALSE(node("auto2"));
    // Nine squares of two triangles each: eight parts and the instanced copy of a.
    EXPECT_EQ(model.triangleTotal(), 18u);
    EXPECT_EQ(model.pickNode(13, 24), node("a"));
    // The copy is a, from x = -3, moved by 6 to x = 3, which is pixel column 51.
    EXPECT_EQ(model.pickNode(51, 24), node("model")->children.back().get());
    EXPECT_EQ(model.pickNode(32, 2), nullptr);

    model.selectModelOfPart(11);
    EXPECT_THAT(context.selection->nodes(), ElementsAre(node("model")));
}

TEST_F(SceneModel, UndoRestoresExactlyWhatHidingAndDeletingChanged)
{
    open(threeParts);
    model.hidePart(11);
    node("model")->hide();
    EXPECT_THAT(seenParts(), ElementsAre(-1, -1, -1));
    undo.undo();
    // The first part was hidden on its own before its model was, so undoing the second step must
    // not show it.
    EXPECT_THAT(seenParts(), ElementsAre(-1, 12, 13));

    for (const char* name : {"a", "b", "c"})
        context.selection->add(node(name), true);
    model.deleteSelection();
    EXPECT_TRUE(model.isEmpty());
    EXPECT_THAT(seenParts(), ElementsAre(-1, -1, -1));
    undo.undo();
    // Deleted parts count again after the undo, 3 * 2 triangles, and the hidden one is counted
    // too.
    EXPECT_EQ(model.triangleTotal(), 6u);
    EXPECT_THAT(seenParts(), ElementsAre(-1, 12, 13));

    model.deletePart(13);
    saveAndReload();
    EXPECT_EQ(outline(*node("model")), "model(a b)");
    EXPECT_TRUE(node("a")->hidden);
    // Shows what was hidden but does not bring back the deleted part, which the saved file no
    // longer holds.
    model.showAll();
    EXPECT_THAT(seenParts(), ElementsAre(11, 12, -1));
}

TEST_F(SceneModel, AnInstanceOfAnAssemblyIsCountedHiddenAndMovedAsAWhole)
{
    // The definition puts nothing into the scene by itself; only the instance with id 22 does.
    open("#define " + group("pair", part("a", 31, -3) + part("b", 32, 3) + R"(accel "auto" {})") +
         R"(object "assembly" { id 22 instance "pair" })");
    EXPECT_EQ(model.triangleTotal(), 4u);
    model.hidePart(22);
    EXPECT_THAT(seenParts(), ElementsAre(-1, -1, -1));
    undo.undo();
    // Picks give the id of the instance, 22, and not the ids 31 and 32 of the parts inside it.
    EXPECT_THAT(seenParts(), ElementsAre(22, -1, 22));

    EXPECT_TRUE(model.alignNodes({model.nodeByObjectId(22)}, true, true));
    // The squares reach one unit up and down from their centre, so resting on the ground puts the
    // centre at height 1.
    EXPECT_THAT(centerOf("model"), IsAt(0, 1, 0));
}

TEST_F(SceneModel, TransformsHoldBelowNestedGroupsAndSurviveSaving)
{
    open(group("outer", group("inner", part("a", 11, 1) + part("b", 12, 50) + lamp) + "scale 2.0 2.0 2.0"));
    {
        // The group is changed directly in the core, so the renderer is paused meanwhile. The
        // scope ends the pause before the model rebuilds and learns of the change.
        const LumPausedRenderer paused(api());
        zevMatrix input;
        input.rotate_deg(90, 0, 0);
        node("inner")->group()->set_input_transform(input, true);
        node("inner")->group()->apply_local_transform({});
    }
    model.rebuild();
    EXPECT_THAT(model.nodeTransform(node("inner")).rotation, IsAt(90, 0, 0));
    ASSERT_TRUE(model.setNodeTransform(node("inner"), {.scale = {2, 3, 4}, .translation = {0, 1, 0}}));
    const LumTransform read = model.nodeTransform(node("inner"));
    // The scale is read back as a common factor and a remainder: 2 * (1, 1.5, 2) is the (2, 3, 4)
    // that was set.
    EXPECT_FLOAT_EQ(read.factor, 2);
    EXPECT_THAT(read.scale, IsAt(1, 1.5, 2));
    // The outer scale of 2 applies to everything inside: x is 2 * 2 * 1 = 4 and y is 2 * 1 = 2.
    EXPECT_THAT(centerOf("a"), IsAt(4, 2, 0));
    EXPECT_THAT(node("a")->worldMatrix.translation(), IsAt(4, 2, 0));
    // A scale of 0 on one axis is refused.
    EXPECT_FALSE(model.setNodeTransform(node("inner"), {.scale = {1, 0, 1}}));

    const zevMatrix lampBefore = node("lamp")->light()->matrix;
    // An empty transform on the root must change nothing below it, which the lamp's position shows
    // further down.
    model.transformNode(model.root(), {}, false);
    EXPECT_FALSE(model.alignNodes({node("lamp")}, true, false));
    EXPECT_TRUE(model.alignNodes({node("a")}, true, true));
    // The part's half height is 1 * 3 * 2 = 6, so standing on the ground puts its centre at 6.
    EXPECT_THAT(centerOf("a"), IsAt(0, 6, 0));
    EXPECT_THAT(node("lamp")->light()->matrix.translation() - lampBefore.translation(), IsAt(0, 0, 0));
    undo.undo();
    model.resetTransforms({node("inner")});
    // Only the inner group is reset; the outer scale still turns x = 1 into 2.
    EXPECT_THAT(centerOf("a"), IsAt(2, 0, 0));
    undo.undo();
    saveAndReload();
    EXPECT_THAT(centerOf("a"), IsAt(4, 2, 0));
}

TEST_F(SceneModel, APartGroupMovesItsPartsAndNotItsParent)
{
    open(part("screw", 11, -3) + part("b", 12, 0) + part("screw", 13, 3));
    // Both screws share a name, so they are gathered under one node although b stands between them
    // in the file.
    ASSERT_EQ(node("screw")->kind, LumNode::PartGroup);
    model.alignNodes({node("screw")}, true, false);
    // The pair from x = -3 and 3 keeps its middle at 0 and rises by 1, while b, which shares the
    // parent, stays.
    EXPECT_THAT(centerOf("screw"), IsAt(0, 1, 0));
    EXPECT_THAT(centerOf("b"), IsAt(0, 0, 0));
    undo.undo();
    EXPECT_THAT(centerOf("screw"), IsAt(0, 0, 0));

    std::ranges::reverse(node("model")->children);
    // The line above reorders only the mirrored children; this carries the order over to the
    // scene, from which the file is written.
    model.root()->relinkChildren();
    saveAndReload();
    EXPECT_EQ(outline(*node("model")), "model(b screw(screw screw))");
}

TEST_F(SceneModel, MaterialsAreCopiedSharedAndRestored)
{
    open(threeParts);
    const int grey = node("a")->materialId;
    const int copy = model.assignMaterialCopy(grey, 12, true, true)->materialId;
    EXPECT_NE(copy, grey);
    // The copy was assigned by way of part 12, yet all users of the grey material change with it.
    EXPECT_THAT(seenMaterials(), testing::Each(copy));
    undo.undo();
    EXPECT_THAT(seenMaterials(), testing::Each(grey));

    node("b")->unlinkMaterial();
    EXPECT_THAT(seenMaterials(), ElementsAre(grey, testing::Ne(grey), grey));
    // A node whose parts have different materials gives -1.
    EXPECT_EQ(node("model")->materialId, -1);
    undo.undo();
    EXPECT_EQ(node("model")->materialId, grey);
}

TEST_F(SceneModel, DuplicatesGetMaterialsOfTheirOwnWhenAsked)
{
    open(threeParts + part("d", 14, 50, "brass"));
    const auto materialCount = [this] {
        std::set<int> ids;
        model.collectUsedMaterialIds(ids);
        return ids.size();
    };
    model.duplicateNodes({node("model")}, false);
    // The scene begins with two materials, grey and brass; the duplicated model brings a copy of
    // each.
    EXPECT_EQ(materialCount(), 4u);
    model.duplicateNodes({node("a"), node("b")}, false);
    // Two parts duplicated one by one get a material each, although their originals share one: 4 +
    // 2. The duplicate of c below keeps the material of c, so the count stays.
    EXPECT_EQ(materialCount(), 6u);
    model.duplicateNodes({node("c")}, true);
    EXPECT_EQ(materialCount(), 6u);

    model.setNodeTransform(node("model #1"), {.translation = {0, 2.5, 0}});
    EXPECT_EQ(model.nodeByObjectId(seenAt(0, 2.5).object_id)->parent, node("model #1"));
    saveAndReload();
    // Four parts, four in the duplicated model, two and then one: 11.
    EXPECT_EQ(model.objectCount(), 11);
    EXPECT_EQ(materialCount(), 6u);
}

TEST_F(SceneModel, AddsAGroundPlaneOfTheGroundSize)
{
    open(threeParts);
    zevRT_settings settings;
    settings.ground_size = 0;
    api().set_settings(settings, ZEVRT_SETTINGS_GROUND_SIZE);
    model.addGroundPlane();
    // A ground size of 0 adds no plane.
    EXPECT_FALSE(node("Ground plane"));

    settings.ground_size = 10;
    api().set_settings(settings, ZEVRT_SETTINGS_GROUND_SIZE);
    model.addGroundPlane();
    model.addGroundPlane();
    saveAndReload();

    zevBox bounds;
    ASSERT_TRUE(node("Ground plane")->boundingBox(bounds));
    EXPECT_THAT(bounds.lower, IsAt(-10, 0, -10));
    EXPECT_THAT(bounds.upper, IsAt(10, 0, 10));
    EXPECT_EQ(node("Ground plane")->materialName(), "Ground Material");
    // Three parts and two planes, of two triangles each: the second call adds a plane of its own.
    EXPECT_EQ(model.triangleTotal(), 10u);
}

TEST_F(SceneModel, RemovingARenderLayerRenumbersTheParts)
{
    open(threeParts);
    for (const char* name : {"L0", "L1", "L2"})
        model.addRenderLayer(name);
    // A name that is already taken is refused with -1.
    EXPECT_EQ(model.addRenderLayer("L1"), -1);
    node("a")->setRenderLayer(1);
    node("b")->setRenderLayer(2);
    EXPECT_FALSE(model.removeRenderLayer(-1));
    EXPECT_TRUE(model.removeRenderLayer(1));
    saveAndReload();

    EXPECT_THAT(model.renderLayers(), ElementsAre("L0", "L2"));
    // The part on the removed layer 1 loses its layer, and b moves down from 2 to 1. The model's
    // parts now differ, so it reports mixed layers.
    EXPECT_EQ(node("a")->renderLayer(), LumNode::NoLayer);
    EXPECT_EQ(node("b")->renderLayer(), 1);
    EXPECT_EQ(node("model")->renderLayer(), LumNode::MixedLayers);
}

TEST_F(SceneModel, NodesMoveBetweenGroupsAndModelSetsExcludeEachOther)
{
    open(threeParts);
    // A null sibling puts the node first among the children, so c ends up before b.
    node("c")->moveTo(node("model"), nullptr);
    node("a")->moveTo(model.root()->addGroup("other"), nullptr);
    node("model")->setModelSet("A");
    node("other")->setModelSet("B");
    saveAndReload();
    EXPECT_THAT(outline(*model.root()), testing::EndsWith("(other(a) model(c b))"));

    model.setActiveModelSet("A");
    // With set A active the model of set B is not shown, and a now lives in that one.
    EXPECT_THAT(seenParts(), ElementsAre(-1, 12, 13));
    model.clearActiveModelSet();
    EXPECT_THAT(seenParts(), ElementsAre(11, 12, 13));
}

TEST_F(SceneModel, AnimationsAreMirroredAndDuplicatedWithTheirGroups)
{
    open(threeParts);
    // The type has to be known to the scene before addAnimation can create one by its name.
    zev_install_animation<Still>(*api().scene(), "still");
    LumNode* first = node("a")->addAnimation("still", "move 1", true);
    LumNode* second = node("model")->addAnimation("still", "move 2", true);
    ASSERT_TRUE(first && second);
    first->setAnimationDuration(2);
    second->setAnimationStart(1);
    second->setAnimationDuration(3);

    const LumNodeList mirrored = model.mirrorAnimations({first, second});
    ASSERT_EQ(mirrored.size(), 2u);
    EXPECT_EQ(mirrored[0]->name, "move 1 mirror");
    // The two run from 0 to 2 and from 1 to 4, and their time is mirrored at the common end, 4. A
    // mirrored start is 8 minus the old end: 8 - 2 = 6 and 8 - 4 = 4.
    EXPECT_EQ(mirrored[0]->animationStart(), 6);
    EXPECT_EQ(mirrored[1]->animationStart(), 4);
    undo.undo();
    // Undo marks the nodes as deleted but keeps them, so the pointers in the list can still be
    // read.
    EXPECT_TRUE(mirrored[0]->deleted && mirrored[1]->deleted && !first->deleted);

    model.copyAnimation(first);
    LumNode* linked = model.pasteAnimation(node("b"), true, false);
    model.pasteAnimation(node("c"), true, false);
    const LumNodeList copies = model.duplicateAnimations({first, linked});
    // Both nodes given belong to one linked group of three, on a, b and c. The group is duplicated
    // once and as a whole, so there are three copies and not six.
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(copies[0]->animationId(), first->animationId());
    EXPECT_EQ(model.animationsInGroup(copies[0]->animationId(), false), copies);
    // A copy must animate the item of its own parent, not the one of the original.
    EXPECT_EQ(copies[2]->animation()->target, copies[2]->parent->coreItem);
}

TEST_F(SceneModel, ALockedCameraChangesOnlyInEditMode)
{
    open(threeParts);
    ASSERT_EQ(model.cameraNodes().size(), 2u);
    EXPECT_EQ(model.activeCamera()->name, "Free Camera");
    LumNode* front = model.addCamera("Front");
    model.setActiveCamera(front, false);
    model.setActiveCameraLocked(true);
    const auto stored = [this](const char* name) {
        // An empty name reads the camera that the view uses at the moment.
        api().wait_for_commands();
        LumCameraRecord record;
        api().get_camera(name, record);
        return record;
    };

    LumCameraRecord moved = stored("");
    moved.position.z = 9;
    model.setActiveCameraRecord(moved);
    // The locked camera keeps its place, so the record with z = 9 has no effect.
    EXPECT_EQ(stored("").position.z, 5);

    model.setCameraEditing(true, false);
    // Entering edit mode a second time must not lose the lock, which has to be back when editing
    // ends.
    model.setCameraEditing(true, false);
    model.setActiveCameraRecord(moved);
    model.setCameraEditing(false, false);
    EXPECT_EQ(stored("Front").position.z, 9);
    EXPECT_TRUE(stored("Front").has(LumCameraRecord::Locked));

    front->remove(true);
    // Removing the camera in use makes the free camera active.
    EXPECT_EQ(model.activeCamera(), model.freeCameraNode());
}

TEST_F(SceneModel, OnlyARecordThatMovesTheCameraIsACameraStep)
{
    open(threeParts);
    LumSettings& settings = *context.configuration;
    // The configuration is shared with the other tests, so the old value is kept and put back at
    // the end.
    const bool recorded = std::exchange(settings.undoCameraMovements, true);
    const auto current = [this] {
        api().wait_for_commands();
        LumCameraRecord record;
        api().get_camera({}, record);
        return record;
    };
    const LumCameraRecord start = current();
    // Another kind of step on top shows at once whether a camera step was pushed, and gives it
    // nothing to merge with.
    undo.push(LumUndo::SettingsChange);
    const size_t before = undo.size();

    // The camera's own record again, with lens values that a camera without depth of field does not keep, and the
    // mark that a record taken from a stored camera in use brings along.
    LumCameraRecord same = start;
    same.fstop = 1;
    same.focal_length = 35;
    same.set(zevRT_CAMERA_IN_USE, !start.has(zevRT_CAMERA_IN_USE));
    model.setActiveCameraRecord(same);
    EXPECT_EQ(undo.size(), before);
    EXPECT_EQ(undo.topType(), LumUndo::SettingsChange);

    // A move is one step, however many records follow it.
    LumCameraRecord moved = start;
    for (const float z : {9.f, 10.f}) {
        moved.position.z = z;
        model.setActiveCameraRecord(moved);
    }
    EXPECT_EQ(undo.size(), before + 1);
    EXPECT_EQ(undo.topType(), LumUndo::CameraChange);
    EXPECT_EQ(current().position, moved.position);
    settings.undoCameraMovements = recorded;
}

TEST_F(SceneModel, UndoMergesOnlyEditsOfOneSubjectAndDropsWholeSteps)
{
    open(threeParts);
    for (const char* name : {"a", "a", "b"}) {
        // The step stores the transform from before the change, so it must be pushed before
        // setNodeTransform. The second push for a merges into the first, which keeps the original
        // transform; b starts a new step.
        undo.push(LumUndo::Translate, node(name))->transform = model.nodeTransform(node(name));
        model.setNodeTransform(node(name), {.translation = {7, 0, 0}});
    }
    EXPECT_EQ(undo.size(), 2u);
    undo.undo();
    undo.undo();
    EXPECT_THAT(centerOf("a"), IsAt(-3, 0, 0));
    EXPECT_THAT(centerOf("b"), IsAt(0, 0, 0));

    undo.beginGroup();
    for (size_t count = 0; count < LumUndo::limit + 5; ++count)
        undo.push(LumUndo::NodeHide, node("a"));
    undo.endGroup();
    // A group counts as one step, so it may grow past the limit while it is being filled.
    EXPECT_EQ(undo.size(), LumUndo::limit + 5);
    undo.push(LumUndo::NodeHide, node("a"));
    // The next push finds the list over its limit and drops the group whole, never a part of it,
    // so only the new step is left.
    EXPECT_EQ(undo.size(), 1u);
}

TEST_F(SceneModel, UndoGivesTheRendererItsOldValuesBack)
{
    open(threeParts + lamp);
    // The material is shared, so changing that of a also darkens b, which lies at the pixel read
    // below.
    const zevRT_shader_params_ptr material = api().material_parameters(node("a")->materialId);
    const auto picture = [this] { return colour_at(session->view_after(32), 32, 24).r; };
    const float before = picture();

    // The clone keeps the old values; the parameters themselves are changed on the next line.
    undo.push(LumUndo::MaterialChange)->material = material->clone();
    *material->find("diffuse")->color() = {0, 0, 0};
    api().apply_material_parameters(*material);
    EXPECT_LT(picture(), before / 2);
    undo.undo();
    EXPECT_NEAR(picture(), before, before / 5);

    // The values in this step and the next are not the current ones, so finding them in the
    // renderer later proves that undo wrote them there.
    undo.push(LumUndo::SettingsChange, ZEVRT_SETTINGS_RAY_BOUNCES)->settings.ray_bounces = 17;
    undo.push(LumUndo::EnvironmentRotation)->value = 120;
    undo.push(LumUndo::Rename, node("a"))->text = "a";
    node("a")->setName("renamed");
    LumUndo_elem* move = undo.push(LumUndo::Reorganize, node("b"));
    // A step that moves a node keeps its old parent and the sibling that it followed, so that undo
    // can put it back in its place.
    move->parent = node("model");
    move->sibling = node("renamed");
    node("b")->moveTo(model.root(), nullptr);
    node("lamp")->hide();
    // The lamp is the only light, so hiding it leaves the scene's list of lights empty.
    EXPECT_FALSE(api().scene()->lights);

    while (undo.size() > 0)
        undo.undo();
    api().wait_for_commands();
    zevMatrix orientation;
    api().get_environment_transform(orientation);
    // A turn by 120 degrees: the cosine is -0.5 and the sine 0.866.
    EXPECT_THAT(orientation.row(0), IsAt(-0.5, 0, -0.866));
    EXPECT_EQ(session->get(ZEVRT_SETTINGS_RAY_BOUNCES).ray_bounces, 17);
    EXPECT_TRUE(api().scene()->lights);
    saveAndReload();
    EXPECT_EQ(outline(*node("model")), "model(a b c lamp)");
}

TEST_F(SceneModel, StaysQuickWithTenThousandParts)
{
    std::string parts;
    // Dividing by 2 gives neighbours the same name, so the model also has 5000 pairs of equal
    // names to gather.
    for (int index = 0; index < 10000; ++index)
        parts += part("part " + std::to_string(index / 2), 100 + index, 3.0 * index);
    open(parts);

    const auto timed = [](const char* what, auto action) {
        QElapsedTimer timer;
        timer.start();
        action();
        RecordProperty(what, int(timer.elapsed()));
        EXPECT_LT(timer.elapsed(), 20000) << what; // about a second at most on an idle machine
    };
    timed("rebuild", [&] { model.rebuild(); });
    timed("select", [&] { model.selectPartsWithMaterial(node("model")->materialId); });
    timed("delete", [&] { model.deleteSelection(); });
    EXPECT_TRUE(model.isEmpty());
    timed("undo", [&] { undo.undo(); });
    // Parts stand 3 apart, so x = 3 holds the one with index 1 and id 101. The pick waits for the
    // renderer, so the time includes the work left from the undo.
    timed("renderer", [&] { EXPECT_EQ(seenAt(3).object_id, 101); });
    EXPECT_EQ(model.objectCount(), 10000);
}

/// Nesting that the window's own edits make, one level an edit, far deeper than a file or a peer may bring. Every walk
/// of the tree keeps a stack of its own: one that recursed ran out of a thread's stack some twenty thousand levels
/// down.
TEST_F(SceneModel, ATreeNestedByEditsFarDeeperThanAFileMayBeIsRenderedSavedUndoneAndTakenApart)
{
    constexpr int levels = 100000;
    open(part("a", 11, -3) + part("b", 12, 3));
    LumNode* deepest = node("model");
    // Each new group becomes the parent of the next, so b ends up 100000 levels below the model.
    for (int level = 0; level < levels; ++level)
        deepest = deepest->addGroup("level");
    node("b")->moveTo(deepest, nullptr);
    EXPECT_EQ(node("b")->parent, deepest);
    EXPECT_EQ(seenAt(3).object_id, 12);

    {
        // The pause covers only the rebuild; the picks below need the renderer running again.
        const LumPausedRenderer paused(model);
        model.rebuild();
    }
    EXPECT_EQ(seenParts(), (std::vector<int>{11, -1, 12}));
    int depth = 0;
    for (const LumNode* above = node("b")->parent; above != node("model"); above = above->parent)
        ++depth;
    // Counting from b up to the model shows that the rebuild kept each level.
    EXPECT_EQ(depth, levels);

    // Moving the outermost new group moves everything below it.
    const LumNode* outermost = node("model")->children.front().get();
    ASSERT_EQ(outermost->name, "level");
    zevMatrix lift;
    lift.translate(0, 2, 0);
    model.transformNode(const_cast<LumNode*>(outermost), lift, false);
    EXPECT_EQ(seenAt(3, 2).object_id, 12);
    EXPECT_EQ(seenAt(3).object_id, -1);

    const TemporaryFolder folder;
    const QString path = QString::fromStdString(folder / "deep.zsn");
    ASSERT_TRUE(model.saveScene(path));
    api().wait_for_commands();
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    // Each level must be written as a group of its own.
    EXPECT_EQ(file.readAll().count("group \"level\""), levels);

    node("model")->children.front()->hide();
    EXPECT_EQ(seenAt(3, 2).object_id, -1);
    undo.undo();
    EXPECT_EQ(seenAt(3, 2).object_id, 12);
    // Takes the tree apart inside the test, in the order nodes, interface, session. The fixture's
    // destructor then repeats the first two calls on an empty model.
    model.clearNodes();
    model.setRenderApi(nullptr);
    session.reset();
}

} // namespace

TEST_F(SceneModel, VrAnimationsTakeTheOthersOutOfPlayAndComeBackRevived)
{
    open("group \"model\" { animation \"turntable\" \"spin\" {} " + SceneText::square("left", 11, -2, "1 0 0") + "}");
    LumNode* spin = node("spin");
    ASSERT_TRUE(spin && spin->animation());
    const auto disabled = [](LumNode* animation) { return animation->animation()->has(zevAnimation::Disabled); };

    // Sets up the turntable for a render: the scene's own animation is disabled, and one named
    // __vro__ takes over.
    ASSERT_TRUE(model.setupVrAnimations(4, 3, -180, 180, -90, 90));
    LumNode* turn = node("__vro__");
    ASSERT_TRUE(turn && turn->kind == LumNode::Animation);
    EXPECT_EQ(turn->animationType(), "vr_object");
    EXPECT_TRUE(disabled(spin));
    EXPECT_FALSE(disabled(turn) || turn->deleted);

    ASSERT_TRUE(model.removeVrAnimations());
    EXPECT_FALSE(disabled(spin));
    // Removal marks the node and its animation as deleted but does not free them, so the pointer
    // stays valid and the next setup can revive both.
    EXPECT_TRUE(turn->deleted && turn->animation()->has(zevAnimation::Deleted));

    // The next render finds the same node again.
    ASSERT_TRUE(model.setupVrAnimations(4, 3, -180, 180, -90, 90));
    EXPECT_EQ(node("__vro__"), turn);
    EXPECT_FALSE(turn->deleted || turn->animation()->has(zevAnimation::Deleted));
    ASSERT_TRUE(model.removeVrAnimations());

    // Contents that close the scene's model and open a second one.
    open(SceneText::square("left", 11, -2, "1 0 0") + "} group \"second\" {" +
         SceneText::square("right", 12, 2, "0 1 0"));
    // The closing brace in the text ends the first model, and the one that the scene template adds
    // ends the second, which gives two children of the root.
    ASSERT_EQ(model.root()->children.size(), 2u);
    ASSERT_TRUE(model.setupVrAnimations(4, 3, -180, 180, -90, 90)) << "two models turn together";
    LumNode* both = node("__vro__");
    ASSERT_TRUE(both);
    // Two models have no common node but the root, so the animation that turns them together hangs
    // there.
    EXPECT_EQ(both->parent, model.root());
    EXPECT_TRUE(model.removeVrAnimations());
}
