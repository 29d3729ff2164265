#pragma once

#include "desktop/realtime/move_tool/texture_placement.h"

#include <functional>

class LumContext;
class zevMaterial_manager;
struct zevMaterial_texture;

/// The open material as the move tool sees it: each texture layer and label as a frame in the space of the part's
/// model, which the tool moves, turns and scales with its handles. It works on whatever material the application's
/// material manager has open. For the GUI thread only.
class LumMaterialTexturePlacement : public LumTexturePlacement {
public:
    explicit LumMaterialTexturePlacement(LumContext* context) : context_(context) {}

    /// A new placement begins: its first change records the one undo step that takes all of it back, so that undo
    /// after Cancel, which puts the start back, finds no step in between.
    void begin();

    /// Runs before a pick of the part.
    void setBeforePick(std::function<void()> beforePick) { beforePick_ = std::move(beforePick); }

    bool hasLayer(int layer) const override;
    zevMatrix placement(int layer) const override;
    void setPlacement(int layer, const zevMatrix& matrix) override;
    int mappingKind(int layer) const override;
    bool moveToImagePoint(int layer, int x, int y) override;
    void updateMaterial() override;
    void recordUndo() override;

private:
    zevMaterial_texture* layerOf(int layer) const;

    /// From the space in which the material's textures see the part to the space in which the tool measures it.
    zevMatrix textureSpaceToModel() const;

    LumContext* context_;
    /// Tells this placement from every other begun in the process, as a run of its own in the material's undo steps.
    int placement_ = 0;
    std::function<void()> beforePick_;
};
