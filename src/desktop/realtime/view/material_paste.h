#pragma once

class LumContext;

/// Lets the part share a material of the scene, or gives it a copy of one from the library. Each is one undo step, and
/// does nothing when the material is gone.
void pasteMaterial(LumContext& context, int materialId, int objectId);
void pasteMaterialCopy(LumContext& context, int materialId, int objectId);
