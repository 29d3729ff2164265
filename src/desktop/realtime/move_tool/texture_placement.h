#pragma once

#include "core/scene/math/matrix.h"

/// What the move tool needs of the material that is open for editing to place its texture layers and labels. The
/// material editor provides it (`LumMoveTool::setTexturePlacement`) while a material is open. For the GUI thread only.
class LumTexturePlacement {
public:
    /// Layers 0 to 3 are the material's texture layers; `labelLayer` + i is its label i.
    static constexpr int labelLayer = 1000;
    static constexpr int textureLayers = 4;

    /// The mapping kinds that the tool can place, and the guide that it draws for them.
    enum MappingKind { Box = 4, Sphere = 5, Cylinder = 6 };

    virtual ~LumTexturePlacement() = default;

    /// Whether the layer, or the label, exists.
    virtual bool hasLayer(int layer) const = 0;
    virtual zevMatrix placement(int layer) const = 0;
    virtual void setPlacement(int layer, const zevMatrix& matrix) = 0;
    virtual int mappingKind(int layer) const = 0;

    /// Places the layer so that its texture's centre lies under the view pixel; false when no part of the object is
    /// there.
    virtual bool moveToImagePoint(int layer, int x, int y) = 0;

    /// Hands the changed placements to the renderer.
    virtual void updateMaterial() = 0;

    /// Keeps the material as it is now as one undo step, before the tool changes a placement.
    virtual void recordUndo() = 0;
};
