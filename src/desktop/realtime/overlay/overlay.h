#pragma once

#include "desktop/realtime/overlay/region_frame.h"
#include "desktop/realtime/view/mouse.h"

#include <QIcon>
#include <QTimer>

#include <memory>
#include <optional>

class LumContext;
class LumSelectionOutline;
class LumViewProjection;
struct zevRay;

/// Everything that lies over the picture of the realtime view. For the GUI thread only.
class LumRealtimeOverlay : public QObject {
    Q_OBJECT

public:
    explicit LumRealtimeOverlay(LumContext* context);

    /// The view's OpenGL context must be current.
    ~LumRealtimeOverlay() override;

    void resize(int width, int height);

    /// What belongs to the scene: the marks of lights, the selection's outline and the guides.
    void paintInScene(QPainter& painter);

    /// What belongs to the screen: texts, icons, the region frame and the selection box. The texts keep clear of
    /// the covered parts of the view, where other windows of the program lie over it.
    void paint(QPainter& painter, const QList<QRect>& covered = {});

    /// Whether a box or dialog of the program holds the view's window until it is answered.
    void setHeldByBox(bool held) { heldByBox_ = held; }

    /// The popup message that the last `paint` left out because the covered parts leave it no place in the view where
    /// it shows whole; empty when there is none or it was drawn.
    const QString& popupMessageOutOfView() const { return popupOutOfView_; }
    /// The popup message has come in sight, in the view or in a window of its own: its time starts, unless it runs
    /// already. A message that has no place in sight waits for one, its time not running.
    void startPopupTime();

    /// Both tell whether they have used the event up.
    bool mousePressed(const LumMouse& mouse);
    bool mouseMoved(const LumMouse& mouse);
    bool mouseReleased(const LumMouse& mouse);

public slots:
    /// Adds to the selection.
    void box_select(int left, int top, int right, int bottom);
    void setRegionRendering(bool on, const QRect& region);

signals:
    void changed();
    void cursorChanged(Qt::CursorShape shape);

private:
    /// Nothing without a camera.
    std::optional<LumViewProjection> sceneProjection() const;
    bool showsSelection() const;
    void drawMarks(QPainter& painter, const LumViewProjection& projection);
    void drawSelection(QPainter& painter, const LumViewProjection& projection, zevRay* ray);
    void drawGuides(QPainter& painter, const LumViewProjection& projection);

    void drawBanner(QPainter& painter, const QList<QRect>& covered);
    void drawPopupMessage(QPainter& painter, const QList<QRect>& covered);
    void drawHeadsUpDisplay(QPainter& painter);
    void drawStatusIcons(QPainter& painter);
    void removePopupMessage();

    LumContext& context_;
    QSize size_;
    const QIcon cameraLockIcon_;
    const QIcon performanceIcon_;
    QTimer popupTimer_;
    QString popupOutOfView_;
    bool regionEnabled_ = false;
    bool heldByBox_ = false;
    LumRegionFrame regionFrame_;
    const std::unique_ptr<LumSelectionOutline> outline_;
};
