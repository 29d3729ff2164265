#pragma once

#include "desktop/app/input_context.h"
#include "desktop/realtime/overlay/overlay.h"
#include "desktop/realtime/view/realtime_image.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPointer>

/// What the realtime view shows: the picture behind, the overlay in front, and the panels that float between them.
/// Mouse input goes to the panels first, then to the overlay, and last to the picture.
class LumRealtimeScene : public QGraphicsScene {
    Q_OBJECT

public:
    /// `surface` must outlive the scene.
    LumRealtimeScene(LumContext* context, QWidget* surface);
    ~LumRealtimeScene() override;

    void setViewSize(const QSize& size);
    LumRealtimeImage& image() { return image_; }
    /// Whether a box or dialog of the program holds the view's window until it is answered; the view repaints.
    void setHeldByBox(bool held);

    /// What the banners and messages drawn over the view keep clear of, in the view's pixels: the program's windows
    /// that lie over it and the panels of the scene that are shown, such as the welcome box.
    QList<QRect> captionsKeepClearOf() const;

public slots:
    void closeWelcomeScreen(LumInput::Action);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF&) override;
    void drawForeground(QPainter* painter, const QRectF&) override;
    /// While a message shows or waits over the windows: the view is drawn again when a window of the program
    /// opens, closes, moves or changes its size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Accepts an event that no panel has taken; true when there is a scene for it to act on.
    bool claim(QEvent& event) const;
    void placePanels();
    /// Shows a message that the windows over the view leave no place in it for in a window of its own, above them at
    /// the view's bottom right corner, where the view would show it, or moved over the view clear of the dialogs
    /// there; hides that window for an empty one, or while the dialogs leave it no such place.
    void showMessageOverWindows(const QString& message);

    LumContext& context_;

    /// Null when the view is drawn without OpenGL.
    QOpenGLWidget* const glSurface_;
    LumRealtimeImage image_;
    LumRealtimeOverlay overlay_;
    QGraphicsProxyWidget* welcome_ = nullptr;
    QGraphicsProxyWidget* doneControl_ = nullptr;
    QGraphicsProxyWidget* moveControl_ = nullptr;
    bool glInitialized_ = false;
    QPointer<QLabel> messageOverWindows_;
};
