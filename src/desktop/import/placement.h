#pragma once

#include "core/scene/hierarchy/group.h"

struct LumImport_parm;

/// How imported geometry is turned, sized and set on the ground. The hierarchy must be installed.
namespace LumPlacement {

/// The import group, and the groups after it, which came from the same file.
std::vector<zevGroup*> importedGroups(zevGroup& importGroup);

/// Extends `bounds` by the vertices below the group, as they lie in the world with `transform` applied.
void accumulateBounds(const zevGroup& group, const zevMatrix& transform, zevBox& bounds);

/// Turns a `LumImport_parm::UpAxis` into +y.
zevMatrix upAxisRotation(int axis);

/// Places the imported groups as the record says, and returns the transform that did it. The record's own transform
/// becomes the one that the next import can share. `unitFactor` converts the file's unit into the scene's; the groups
/// of a scene file keep their own placement and that of their textures.
zevMatrix placeGroup(zevGroup& importGroup, LumImport_parm& parm, double unitFactor, bool isSceneFile);

/// For geometry that lies within `reach` of the origin.
std::pair<float, float> environmentAndGroundSize(double reach);

} // namespace LumPlacement
