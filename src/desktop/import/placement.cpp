/*
 * Works out one matrix that turns, scales and shifts what an import brought in, then applies it to
 * the imported groups. `placeGroup` builds a start transform, measures all the groups under it in
 * one shared box, and has `fit` add the centring, sizing and grounding that the record asks for.
 * Matrices compose left to right: the left factor acts on a point first.
 */
#include "desktop/import/placement.h"

#include "core/mesh/trimesh.h"
#include "core/scene/hierarchy/object.h"
#include "desktop/import/import_options.h"

namespace LumPlacement {
namespace {

/// The box that the automatic size fits the geometry into.
constexpr zevVector stage(6, 4, 6);

void accumulateBounds(zevObject& object, const zevMatrix& transform, zevBox& bounds)
{
    zevTrimesh mesh;
    if (object.has(zevObject::Deleted) || !object.info(nullptr, zevOBJ_MESH, &mesh))
        return;
    const zevMatrix total = object.world_matrix() * transform;
    for (const zevVectorf& vertex : std::span(mesh.vertices))
        bounds.extend(total.transform_pos(zevVector(vertex)));
}

/// Flat geometry is sized by the directions in which it has an extent; a point is left as it is.
double scaleToFitStage(const zevVector& size)
{
    // A size of (12, 2, 3) gives the ratios 0.5, 2 and 2, so 0.5 wins and x just fills the stage.
    // With no extent at all the scale stays infinite and becomes 1.
    double scale = INFINITY;
    for (int axis = 0; axis < 3; ++axis)
        if (size[axis] > 0)
            scale = std::min(scale, stage[axis] / size[axis]);
    return std::isfinite(scale) ? scale : 1;
}

zevMatrix fit(const zevBox& bounds, const LumImport_parm& parm, bool resize)
{
    zevMatrix matrix;
    if (bounds.is_empty())
        return matrix;
    if (parm.centerGeometry)
        matrix.translate(-bounds.center());
    if (resize)
        matrix.scale(scaleToFitStage(bounds.size()));
    // Measured after the scaling, which changes the height. The matrix holds only a shift and a
    // positive uniform scale here, so the lower corner is still the lowest point.
    if (parm.snapToGround)
        matrix.translate(0, -matrix.transform_pos(bounds.lower).y, 0);
    return matrix;
}

void moveImportGroup(zevGroup& group, const zevMatrix& placement, bool isSceneFile)
{
    const zevMatrix input = group.combine_input ? group.input_transform : zevMatrix();
    const zevMatrix own = isSceneFile ? group.local_transform : zevMatrix();
    // An input transform that the group combines acts after the local one; the inverse cancels it,
    // which leaves own * input * placement as the net result.
    group.set_local_transform(own * input * placement * input.inverse());
    if (!isSceneFile)
        group.set_texture_transform(placement);
}

void moveFollower(zevGroup& group, const zevMatrix& placement)
{
    if (group.combine_input)
        group.set_input_transform(placement, true);
    else
        group.set_local_transform(group.local_transform * placement);
}

} // namespace

std::vector<zevGroup*> importedGroups(zevGroup& importGroup)
{
    // `placeGroup` relies on the import group coming first, as it moves that one differently from
    // the rest.
    std::vector<zevGroup*> groups{&importGroup};
    for (const zevGroup_item& item : zev_linked(importGroup.own_item->next))
        if (item.type == zevITEM_GROUP)
            groups.push_back(item.group);
    return groups;
}

void accumulateBounds(const zevGroup& top, const zevMatrix& transform, zevBox& bounds)
{
    zev_walk_groups(
        top,
        [&](const zevGroup& group) { return &group == &top || (group.installed && !group.has(zevGroup::Deleted)); },
        [&](const zevGroup&, const zevGroup_item& item) {
            if (item.type == zevITEM_OBJECT)
                accumulateBounds(*item.object, transform, bounds);
            else if (item.type == zevITEM_INSTANCE)
                for (zevObject& shown : zev_linked(item.object->instanced()))
                    accumulateBounds(shown, transform, bounds);
        },
        [](const zevGroup&) {});
}

zevMatrix upAxisRotation(int axis)
{
    // Ordered +x, +y, +z, -x, -y, -z. For index 2, -90 degrees about x carries +z to +y; an index
    // outside the table turns nothing.
    constexpr zevVector degrees[] = {{0, 0, 90}, {0, 0, 0}, {-90, 0, 0}, {0, 0, 270}, {0, 0, 180}, {-270, 0, 0}};
    zevMatrix rotation;
    if (axis >= 0 && axis < std::ssize(degrees))
        rotation.rotate_deg(degrees[axis].x, degrees[axis].y, degrees[axis].z);
    return rotation;
}

zevMatrix placeGroup(zevGroup& importGroup, LumImport_parm& parm, double unitFactor, bool isSceneFile)
{
    constexpr double smallestScale = 1e-5;
    const double lastScale = parm.transform.largest_scale_factor();
    // A last scale of 1e-5 or less would shrink the geometry to almost nothing, so it is not
    // reused and the size is fitted to the stage instead.
    const bool asLast = parm.sizeMode == LumImport_parm::SameAsLastImport && std::abs(lastScale) > smallestScale;

    // The last import passes on its scale and position, but each file has its own up axis.
    zevMatrix start = upAxisRotation(parm.upAxis);
    if (asLast) {
        start.scale(lastScale);
        start.translate(parm.transform.translation());
    }
    start.scale(unitFactor);

    const std::vector<zevGroup*> groups = importedGroups(importGroup);
    zevBox bounds;
    for (const zevGroup* group : groups)
        accumulateBounds(*group, start, bounds);
    const zevMatrix placement = start * fit(bounds, parm, !asLast && parm.sizeMode != LumImport_parm::KeepOriginal);

    moveImportGroup(importGroup, placement, isSceneFile);
    for (zevGroup* follower : std::span(groups).subspan(1))
        moveFollower(*follower, placement);
    parm.transform = asLast ? start : placement;
    return placement;
}

std::pair<float, float> environmentAndGroundSize(double reach)
{
    // A reach of 12.7 gives 120 and 60; 0.5 falls in the 0.1 step and gives 10 and 5. From 0.01
    // down, zero included, the pair stays at 0.1 and 0.05.
    if (reach >= 10)
        return {10 * std::floor(reach), 10 * std::floor(reach / 2)};
    const float scale = reach > 1 ? 1 : reach > 0.1 ? 0.1f : reach > 0.01 ? 0.01f : 0.001f;
    return {100 * scale, 50 * scale};
}

} // namespace LumPlacement
