#pragma once

#include "core/scene/math/vector.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class LumContext;
class LumMoveControl;

/// What a click in the view is wanted for.
enum class RealtimeImageClickMode {
    None,
    LookAt,
    FocusPoint,
    Label,
    Texture,
    Highlight,
    DiffuseHighlight,
    HelperObject
};

struct LumRealtimeImageClickData {
    QPoint position;

    /// Those still held. The left button with Control counts as the right one.
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;

    /// Both are -1 when nothing is hit; `hitPoint` is then that of the click before.
    int objectId = -1;
    int materialId = -1;
    zevVectorf hitPoint{};
};

/// Lets pages and tools ask for the clicks in the realtime view, and carries what the view has to say about materials.
/// For the GUI thread only.
class LumRealtimeContext : public QObject {
    Q_OBJECT

public:
    enum class BoxSelect { None, Armed, Dragging };

    explicit LumRealtimeContext(LumContext* owner);

    /// Every click is reported by `imageClicked` until the mode is cleared. The view shows a hint meanwhile.
    void setClickMode(RealtimeImageClickMode mode);
    void clearClickMode();
    RealtimeImageClickMode clickMode() const { return clickMode_; }
    RealtimeImageClickMode previousClickMode() const { return previousClickMode_; }

    /// False when nobody has asked for the click.
    bool imageClick(QPoint point, Qt::MouseButtons& buttons, Qt::KeyboardModifiers modifiers);

    BoxSelect boxSelectState = BoxSelect::None;
    QPoint boxSelectStart;
    QPoint boxSelectEnd;

    /// The move tool's panel, while a view shows it.
    QPointer<LumMoveControl> moveControl;

public slots:
    /// Tells the renderer which kind of frame the view draws.
    void new_scene();

signals:
    void editMaterial(int matId, int objId);
    void updateEditMaterial(int matId, int objId);
    void addMaterial(QList<int> matIdList);
    void imageClicked(RealtimeImageClickMode mode, LumRealtimeImageClickData& data);

private:
    LumContext& owner_;
    RealtimeImageClickMode clickMode_ = RealtimeImageClickMode::None;
    RealtimeImageClickMode previousClickMode_ = RealtimeImageClickMode::None;
    LumRealtimeImageClickData click_;
};
