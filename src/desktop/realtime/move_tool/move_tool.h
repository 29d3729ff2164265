#pragma once

#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/move_tool/gizmo.h"
#include "desktop/realtime/view/mouse.h"

#include <QObject>
#include <QPoint>
#include <QSize>

class LumContext;
class LumTexturePlacement;
class LumViewProjection;
class QPainter;

/// The application's one move tool: it turns drags of its handles in the realtime view into moves, turns and scales of
/// models, of several at once, or of a texture layer or label of the material being edited, with undo. The realtime
/// overlay hands it the mouse and has it drawn; the move control switches its modes. For the GUI thread only.
class LumMoveTool : public QObject {
    Q_OBJECT

public:
    using Mode = LumMoveGizmo::Mode;

    explicit LumMoveTool(LumContext* context);

    // Starting. Each shows the move control.

    /// The top-most selected groups, objects and instances; with several, `scaleFirst` starts with scaling. `act` is
    /// what the user chose, which names the undo steps of the moves.
    void moveSelection(bool scaleFirst, LumUndo::Act act = LumUndo::Act::MoveSelection);

    /// The model of the part under the view point; without one the tool switches off.
    void moveAtPixel(QPoint point);

    /// A texture layer (0 to 3) or label (`LumTexturePlacement::labelLayer` + i) of the material that is open.
    void moveTextureMapping(int objectId, int layer, bool allLayers);

    /// The material being edited, for texture moves; null when none is open. Not owned. A texture move of another
    /// material ends.
    void setTexturePlacement(LumTexturePlacement* placement);
    LumTexturePlacement* texturePlacement() const { return placement_; }
    bool isMovingTexture() const { return isActive() && texture_; }

    /// Ends the move where it is: the control closes and the selection is cleared.
    void stop();

    /// Puts everything back where it was when the move began, then stops.
    void cancel();

    /// After others have moved the nodes.
    void refreshIfActive();

    void setMode(int mode);
    void setGlobal(bool global);
    void snapToGround();
    void setViewSize(int width, int height) { viewSize_ = {width, height}; }

    /// Whether the tool has used the event up; it leaves what it does not want to the camera.
    bool mousePress(const LumMouse& mouse);
    bool mouseMove(const LumMouse& mouse);
    bool mouseRelease(const LumMouse& mouse);

    void draw(QPainter& painter, const LumViewProjection& projection) const;

    int mode() const { return mode_; }
    bool isActive() const { return mode_ != LumMoveGizmo::None; }
    int handle() const { return handle_; }
    bool isGlobal() const { return global_; }

    /// The handles as they are drawn now.
    LumMoveGizmo gizmo() const;

public slots:
    /// The nodes and the renderer are going away: the move ends without touching them.
    void new_scene();

signals:
    void changed();

private:
    void startSingle();
    void startGroup(const LumNodeList& nodes);
    void showControl();

    /// Reads the matrices anew; `measure` also finds the centre anew, from the renderer's bounds.
    void refresh(bool measure);
    void measureCentre();
    void updateOrientation(const zevMatrix& source);

    /// The pointer's motion since the drag began, at the tool's distance from the camera.
    zevVector screenDelta(QPoint point) const;
    zevMatrix translationDelta(QPoint point) const;
    std::optional<zevMatrix> rotationDelta(const LumMouse& mouse);
    zevMatrix scaleDelta(QPoint point) const;
    zevMatrix aroundCentre(const zevMatrix& change) const;
    bool updateDelta(const LumMouse& mouse);

    void applyDelta(bool fast);
    void recordUndo();
    bool placeTexture(QPoint point);
    std::vector<int> movedLayers() const;
    zevMatrix textureToWorld(const zevMatrix& placement) const;
    void endDrag(const LumMouse& mouse);

    LumContext& context_;
    LumTexturePlacement* placement_ = nullptr;

    /// The world matrix of the single node or of the group's first; for a texture, that of its model.
    zevMatrix reference_;
    zevMatrix textureStart_, textureCurrent_;
    zevMatrix delta_;
    zevMatrix orientation_;
    zevMatrix dragStartOrientation_;

    /// The axes in which the drag measures; the identity for a single node or in global mode.
    zevMatrix frame_, frameInverse_;
    zevMatrix lastApplied_;

    zevVector position_{}; ///< world
    zevVector pivot_{};    ///< world in global mode and for groups, the node's own space otherwise
    int mode_ = LumMoveGizmo::None;
    int handle_ = LumMoveGizmo::NoHandle;
    LumNode* node_ = nullptr;
    double unitScale_ = 1;

    /// Of the drag, from its press.
    QPoint dragStart_;
    zevVector dragStartPosition_{};
    zevVector gizmoMinusEye_{};
    std::optional<QPointF> gizmoOnScreen_;

    QSize viewSize_;
    bool undoPending_ = false;
    bool pickedByClick_ = false;
    LumUndo::Act act_ = LumUndo::Act::MoveSelection; ///< that started the tool, for its moves
    int objectId_ = -1;
    float distance_ = 1;
    double depth_ = 1; ///< of the handles along the camera's view, at the press
    bool group_ = false, global_ = false, texture_ = false, allLayers_ = false;
    int textureLayer_ = 0;
    int mappingKind_ = 0;
    zevVector angles_{};

    LumNodeList nodes_;
    std::vector<zevMatrix> groupPress_;
    std::vector<std::pair<zevMatrix, zevMatrix>> saved_; ///< world and local; a texture's placement as the first
};
