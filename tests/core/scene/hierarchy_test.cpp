#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/icon.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/module_class.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The box from 0 to 2. It counts its kind.
class Block final : public zevObject {
public:
    // Counts constructions, copies included, against destructions. TearDown uses it to find
    // objects that were leaked or destroyed twice.
    static inline int alive = 0;

    Block(const char* block_name, zevMaterial* block_material)
    {
        ++alive;
        name = block_name;
        material = block_material;
        set(Renderable);
    }
    Block(const Block& other) : zevObject(other) { ++alive; }
    ~Block() override { --alive; }

    bool intersect(zevRay&) const override { return false; }
    void compute_hit(zevRay&) const override {}
    zevBox get_local_bounding_box() const override { return {zevVector(0), zevVector(2)}; }
    zevBox get_bounding_box() const override { return world_matrix().transform_box(get_local_bounding_box()); }
    // Agrees to any merge, so whether two blocks become one depends on the hierarchy's own
    // comparison of them.
    bool merge(zevObject&) override { return true; }
    zevObject* clone() const override { return zev_object_make<Block>(*this); }
};

class Orbit final : public zevAnimation {
public:
    using zevAnimation::zevAnimation;
    ZEV_PARAMETERS(Orbit, (int32_t, pivot, "pivot", -1, ""))

    int category() const override { return 0; }
    int get_pivot_id() const override { return pivot; }
    void set_pivot_id(int id) override { pivot = id; }
};

zevMatrix shift(double x)
{
    zevMatrix matrix;
    matrix.translate(x, 0, 0);
    return matrix;
}

// Whatever is not an object, an animation or a group is taken for a light, so the item must hold
// one of these four.
std::string name_of(const zevGroup_item& item)
{
    return item.holds_object()          ? item.object->name
           : item.holds_animation()     ? item.animation->name
           : item.type == zevITEM_GROUP ? item.group->name
                                        : item.light->name;
}

std::vector<std::string> names(const zevGroup_item* first)
{
    std::vector<std::string> found;
    for (const zevGroup_item& item : zev_linked(first))
        found.push_back(name_of(item));
    return found;
}

/// Also checks that the group knows the end of its list.
std::vector<std::string> names(const zevGroup& group)
{
    // Stays null for an empty group, whose last_item must then be null as well.
    const zevGroup_item* last = nullptr;
    for (const zevGroup_item& item : group.items()) {
        EXPECT_EQ(item.owner, &group);
        last = &item;
    }
    EXPECT_EQ(group.last_item, last);
    return names(group.first_item);
}

class Hierarchy : public testing::Test {
protected:
    void TearDown() override
    {
        // Runs while the fixture's members still exist, so the blocks are destroyed before their
        // materials.
        zev_clear_scene(scene, false);
        EXPECT_EQ(Block::alive, 0);
    }

    zevGroup& add_group(zevGroup& parent, const char* name, int id = -1)
    {
        auto* group = new zevGroup(name, true, nullptr);
        parent.add_group(group, id);
        return *group;
    }

    zevObject& add_block(zevGroup& group, const char* name, zevMaterial* material = nullptr, bool visible = true)
    {
        zevObject* block = zev_object_make<Block>(name, material ? material : &steel);
        // The block gets its identifier as it is added, so a caller can read `id` from the result
        // at once.
        group.add_object(block, visible, zev_object_id_map_assign(scene, block));
        return *block;
    }

    zevAnimation* orbit(const char* name, int pivot = -1)
    {
        // The object is constructed in memory from zev_malloc, so a plain delete would not match
        // its allocation.
        zevAnimation* animation = new (zev_malloc(sizeof(Orbit))) Orbit(installer);
        animation->name = name;
        animation->set_pivot_id(pivot);
        return animation;
    }

    // Makes an item that belongs to no group yet. Passing another item as `next` builds a chain
    // from back to front.
    zevGroup_item* orbit_item(const char* name, zevGroup_item* next = nullptr)
    {
        auto* item = new zevGroup_item(zevITEM_ANIMATION);
        item->animation = orbit(name);
        item->next = next;
        return item;
    }

    // The installer and the materials are declared ahead of the scene and so outlive it, since
    // animations are constructed with the one and blocks point to the others.
    zevClass_installer<Orbit> installer;
    zevMaterial steel{.name = "steel"}, brass{.name = "brass"}, paint{.name = "paint"};
    TestScene test{TestScene::Modules::None};
    zevScene& scene = test.scene();
    zevGroup& root = *scene.root;
};

TEST_F(Hierarchy, KeepsItsListsInOrder)
{
    add_block(root, "block");
    root.add_light(new zevLight("lamp"), true);
    root.add_animation(orbit("first"), true);
    root.add_animation(orbit("second"), true);
    zevGroup& last = add_group(root, "last");
    zevGroup* front = zev_group_add(scene, &root, "front")->group;
    root.add_group(new zevGroup("behind front", true, nullptr), -1, front);
    // Animations stand before objects even when they are added later, and keep their own order.
    // zev_group_add puts its group at the head, add_group puts one at the end or right behind the
    // group it is given.
    EXPECT_THAT(names(root), ElementsAre("front", "behind front", "first", "second", "block", "lamp", "last"));
    EXPECT_TRUE(last.is_empty());

    const int id = add_block(add_group(last, "inner"), "deep").id;
    EXPECT_FALSE(last.is_empty());
    zev_scene_hierarchy_remap_identifiers(scene, nullptr);
    root.install_hierarchy(scene);
    ASSERT_NE(zev_object_from_id(scene, id), nullptr);

    // Takes the whole subtree along, including "deep" two levels down. As the removed group was
    // the last item, the next addition also shows that the end of the list was moved back.
    root.remove_group(&last);
    add_block(root, "new");
    EXPECT_THAT(names(root), ElementsAre("front", "behind front", "first", "second", "block", "lamp", "new"));
    EXPECT_EQ(zev_object_from_id(scene, id), nullptr);
    // Only "block" is listed: "deep" went with its group, and "new" was added after the last
    // installation.
    EXPECT_EQ(scene.renderable_objects.size(), 1u);
    EXPECT_EQ(scene.objects->next, nullptr);
}

TEST_F(Hierarchy, PlacesObjectsThroughTheGroupsAboveThem)
{
    zevGroup& outer = add_group(root, "outer");
    zevGroup& inner = add_group(outer, "inner");
    zevGroup& absolute = add_group(outer, "absolute");
    zevObject &chained = add_block(inner, "chained"), &fixed = add_block(absolute, "fixed");
    zevObject &own = add_block(outer, "own"), &defined = add_block(outer, "defined", nullptr, false);
    zevMatrix doubling;
    doubling.scale(2);
    outer.set_input_transform(shift(100), true);
    inner.set_input_transform(doubling, true);
    inner.set_local_transform(shift(10));
    absolute.set_input_transform(shift(5), false);
    chained.set_local_transform(shift(1));

    // The second round shows that installing again neither accumulates transforms nor lists an
    // object twice.
    for (int round = 0; round < 2; ++round) {
        root.install_hierarchy(scene);
        // From the inside out: the block's own shift gives 1, the inner group's local shift 11,
        // its doubling 22 and the outer group's shift 122.
        EXPECT_EQ(chained.world_matrix().translation().x, 122);
        // The input transform was set with false, so the outer group's shift of 100 does not
        // apply.
        EXPECT_EQ(fixed.world_matrix(), shift(5));
        EXPECT_TRUE(fixed.has(zevObject::PlacedAbsolutely));
        EXPECT_EQ(defined.group, &outer);
        // The group's own object comes before those of its subgroups, although it was added after
        // them. "defined" was added as invisible: it knows its group but is not in the scene's
        // list.
        EXPECT_TRUE(scene.objects == &own && own.next == &chained && chained.next == &fixed && !fixed.next);
    }

    // The inner shift becomes 11, so the block lands at (1 + 11) * 2 + 100 = 124. This shows in
    // the bounds without another installation.
    inner.apply_local_transform(shift(1));
    EXPECT_EQ(inner.world_bounds.lower.x, 124);
    zevVector origin, centre;
    // Kind 0 is the origin and kind 1 the centre of the box. The local centre (1, 1, 1) is doubled
    // to an offset of 2, hence 126 in x.
    EXPECT_TRUE(inner.first_item->get_pivot_point(origin, 0) && inner.first_item->get_pivot_point(centre, 1));
    EXPECT_EQ(origin, zevVector(124, 0, 0));
    EXPECT_EQ(centre, zevVector(126, 2, 2));
}

TEST_F(Hierarchy, ClonesGetNewNamesAndIdentifiersAndTheirPivotsFollow)
{
    zevGroup& part = add_group(root, "Part", 900);
    add_group(root, "Part #1", 901);
    add_group(part, "Hinge", 5);
    const int block_id = add_block(part, "block").id;
    part.add_light(new zevLight("lamp"), true);
    // Two pivots lie inside the part that is cloned and one, 901, outside it. The first two must
    // move on to the copies, the last must stay.
    for (const int pivot : {5, block_id, 901})
        part.add_animation(orbit("swing", pivot), true);
    zev_scene_hierarchy_remap_identifiers(scene, nullptr);

    zevGroup* copy = part.clone(scene, true);
    root.add_group(copy);
    EXPECT_EQ(copy->name, "Part #2");
    EXPECT_EQ(names(*copy), names(part));
    EXPECT_EQ(zev_group_item_find(scene, 1022226848), copy->find_group("Hinge")->own_item);
    // The original keeps its identifier and the copy is registered under one of its own, so both
    // can be found.
    EXPECT_EQ(zev_object_from_id(scene, block_id), part.first_object);
    EXPECT_EQ(zev_object_from_id(scene, copy->first_object->id), copy->first_object);

    std::vector<int> pivots;
    for (const zevGroup_item& item : copy->items())
        if (item.holds_animation())
            pivots.push_back(item.animation->get_pivot_id());
    EXPECT_THAT(pivots, ElementsAre(1022226848, copy->first_object->id, 901));
    EXPECT_THAT(test.messages.warnings(), IsEmpty());

    // A number at the end is replaced by the lowest free one, "#x" is not a number and stays, and
    // with a ":--zev--" ending the new number goes in front of it.
    for (const auto& [name, expected] :
         {std::pair{"Wheel #7", "Wheel #1"}, {"No#x", "No#x#1"}, {"Lid:--zev--4", "Lid #1:--zev--4"}}) {
        copy = add_group(root, name).clone(scene, true);
        root.add_group(copy);
        EXPECT_EQ(copy->name, expected);
    }
}

TEST_F(Hierarchy, APivotIsFollowedThroughOneHopOrReported)
{
    add_group(root, "Hinge", 5);
    // No item has the first number, but it leads on to the hinge with identifier 5. The second
    // leads nowhere, so it stays 77 and causes the single warning.
    zevAnimation *hopped = orbit("hopped", 1022226848), *lost = orbit("lost", 77);
    root.add_animation(hopped, true);
    root.add_animation(lost, true);
    zev_scene_hierarchy_remap_identifiers(scene, nullptr);
    EXPECT_EQ(hopped->get_pivot_id(), 5);
    EXPECT_EQ(lost->get_pivot_id(), 77);
    EXPECT_THAT(test.messages.warnings(), ElementsAre(testing::HasSubstr("(77) for animation \"lost\" (77 -> -609)")));
}

TEST_F(Hierarchy, MergesWhatHasTheSameNameAndPlace)
{
    zevGroup& first = add_group(root, "A");
    add_block(root, "between");
    // The local shift gives this group a different place, so it must survive although its name
    // matches.
    add_group(root, "A").set_local_transform(shift(1));
    zevGroup& second = add_group(root, "A", 70);
    add_block(first, "box");
    add_block(second, "box", &brass);
    const int absorbed = add_block(second, "box").id;
    zev_scene_hierarchy_remap_identifiers(scene, nullptr);

    zev_scene_hierarchy_merge(&root, true, true);
    // The third "A" joined the first across the block between them; the "A" that is left at the
    // end is the shifted one.
    EXPECT_THAT(names(root), ElementsAre("A", "between", "A"));
    // The steel box of the second group was absorbed by the steel box here, while the brass one
    // differs in material and was moved over as a whole.
    EXPECT_THAT(names(first), ElementsAre("box", "box"));
    EXPECT_EQ(first.last_item->object->material, &brass);
    EXPECT_EQ(zev_group_item_find(scene, 70), nullptr);
    EXPECT_EQ(zev_object_from_id(scene, absorbed), nullptr);
}

TEST_F(Hierarchy, AnUpdatePairsByMaterialFirstAndKeepsTheRestUnlessTold)
{
    for (const bool drops : {false, true}) {
        zevGroup& group = add_group(root, "model");
        zevObject &repainted = add_block(group, "box", &paint), &plain = add_block(group, "box");
        // The identifiers are noted now because an update passes them on to the new objects, and
        // the checks afterwards go by them.
        const int repainted_id = repainted.id, plain_id = plain.id, gone_id = add_block(group, "gone").id;
        plain.set_local_transform(shift(3));
        plain.add_animation(orbit_item("spin"));
        group.add_animation(orbit("replaced"), true);
        group.add_animation(orbit("kept"), true);
        zev_scene_hierarchy_remap_identifiers(scene, nullptr);

        group.set(zevGroup::DropsUnmatched, drops);
        group.begin_updates(false);
        // Both new boxes match both old ones by name. Pairing in list order would give the steel
        // box the identifier of the painted one, so equal materials have to be paired first; the
        // brass box then takes what is left.
        zevObject &same = add_block(group, "box"), &other = add_block(group, "box", &brass);
        group.add_animation(orbit("replaced"), true);
        group.process_updates(scene);
        group.end_updates();

        std::vector<std::string> expected = {"replaced", "box", "box", "kept", "gone"};
        // New items come first, then the old ones without a partner. Cutting the list to four
        // removes just "gone": the unmatched animation stays even when unmatched objects are
        // dropped.
        expected.resize(drops ? 4 : 5);
        EXPECT_EQ(names(group), expected);
        EXPECT_EQ(zev_object_from_id(scene, plain_id), &same);
        // The new box takes over the transform and the animations of its old partner along with
        // the identifier.
        EXPECT_EQ(same.local_matrix(), shift(3));
        EXPECT_THAT(names(same.animations), ElementsAre("spin"));
        EXPECT_EQ(zev_object_from_id(scene, repainted_id), &other);
        EXPECT_EQ(other.material, &brass);
        EXPECT_EQ(zev_object_from_id(scene, gone_id) == nullptr, drops);
    }
}

TEST_F(Hierarchy, NewCameraAnimationsReplaceTheirNamesakes)
{
    zevGroup_item* successor = orbit_item("b");
    zevGroup_item* merged = zev_merge_camera_animations(orbit_item("a", orbit_item("b")), successor, &scene);
    EXPECT_THAT(names(merged), ElementsAre("a", "b"));
    // The old "b" has to give way to the very item that was passed in, not to a copy of it. The
    // merged chain belongs to the test, which destroys it.
    EXPECT_EQ(merged->next, successor);
    zev_group_items_destroy(merged);
}

TEST_F(Hierarchy, KeepsRenderLayersAndTheIcon)
{
    zev_object_render_layer_set(scene, 9, 1);
    zev_object_render_layer_set(scene, 2, 0);
    zev_object_render_layer_set(scene, 4, 3);
    // Layer -1 takes the object out of its layer. The count stays at 4, the highest layer set so
    // far plus one, though layer 3 is now empty.
    zev_object_render_layer_set(scene, 4, -1);
    EXPECT_EQ(zev_object_render_layer_count(scene), 4);
    EXPECT_FALSE(zev_object_render_layer_active(scene, 3));
    EXPECT_THAT(zev_object_render_layers_get(scene),
                ElementsAre(zevRender_layer_entry{2, 0}, zevRender_layer_entry{9, 1}));

    zev_icon_set(scene, std::array<uint8_t, 3>{7, 8, 9});
    // The new bytes are a part of the icon that is being replaced, so they must be copied before
    // the old icon goes.
    zev_icon_set(scene, zev_icon_get(scene)->bytes().last(2));
    EXPECT_THAT(zev_icon_get(scene)->bytes(), ElementsAre(8, 9));
}

TEST_F(Hierarchy, PrintsAnOutline)
{
    zevGroup& group = add_group(root, "Lid", 7);
    // The root opens with "group"; this group, marked as not installed, is printed as "#define
    // group" instead.
    group.installed = false;
    const int id = add_block(group, "knob").id;
    root.print();
    EXPECT_THAT(test.messages.texts(MessageRecorder::Kind::Info),
                ElementsAre("group \"zev_root\" {\n", "  7,Group Lid\n", "  #define group \"Lid\" {\n",
                            "    " + std::to_string(id) + ",Object: knob\n", "  }\n", "}\n"));
}

} // namespace
