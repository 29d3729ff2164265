#pragma once

#include "desktop/realtime/view/mouse.h"
#include "engine_api/records/frame.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <optional>

class LumContext;
class LumGLImagePresenter;
class LumPluginCameraProxy;
class QMimeData;
class QOpenGLWidget;
class QPanGesture;
class QPinchGesture;

/// The picture of the realtime view. It takes the renderer's frames and draws them, as floats through the presenter
/// where the graphics card can, and turns input into camera moves, selections and clicks. For the GUI thread only.
class LumRealtimeImage : public QObject {
    Q_OBJECT

public:
    /// `surface` is null when the view is drawn without OpenGL.
    LumRealtimeImage(LumContext* context, QOpenGLWidget* surface);

    /// Like `initializeGL`, it needs the surface's OpenGL context to be current.
    ~LumRealtimeImage() override;

    /// Decides, once and for all, whether there is a presenter.
    void initializeGL();
    void resize(int width, int height);
    void paint(QPainter& painter);
    bool grabImage(QByteArray* out, const QSize& size, const char* format);

    void mousePressed(const LumMouse& mouse);
    void mouseMoved(LumMouse mouse);
    void mouseReleased(LumMouse mouse);
    void mouseDoubleClicked(const LumMouse& mouse);
    void wheelTurned(int delta, Qt::KeyboardModifiers modifiers);
    void panGesture(QPanGesture* gesture);
    void pinchGesture(QPinchGesture* gesture);

    // Drags of library items, at points of the view. Each tells whether the drag is taken.
    bool dragEntered(const QMimeData& data, QPoint point);
    bool dragMoved(const QMimeData& data, QPoint point);
    bool dragLeft();
    bool dropped(const QMimeData& data, QPoint point);

    /// A `LumCameraContext::DragMode`, or 0.
    static int navigationMode(const LumMouse& mouse);

public slots:
    void check_for_new_frame();
    void space_navigator_input(double rx, double ry, double rz, double tx, double ty, double tz);
    void space_navigator_fit();

    // What camera plug-ins send: a step like one of a 3D mouse, rotations first, and a whole view.
    void onRotationTranslation(float rotX, float rotY, float rotZ, float transX, float transY, float transZ);
    void onAbsoluteView(float posX, float posY, float posZ, float dirX, float dirY, float dirZ, float upX, float upY,
                        float upZ);

    /// Tells the camera plug-ins where the camera is now.
    void onCameraUpdated();

signals:
    void box_select(int left, int top, int right, int bottom);
    void updateImage();

private:
    struct PinchStart {
        float focalLength, twist;
    };

    /// The part that shows a dragged material, and its own material.
    struct MaterialPreview {
        int objectId = -1;
        int materialId = -1;
        bool projectMaterial = false; ///< taken back by undo
        bool unchangedBefore = false; ///< the scene had nothing to save, and has not once the preview is withdrawn

        bool isActive() const { return objectId != -1; }
    };

    void connectCameraProxies();
    void dropFrames();
    void choosePath();
    void preparePresenter();
    void drawFrameBuffer();
    void drawDisplayFrame(QPainter& painter);
    bool takesFloatFrames() const;
    /// Whether the latest frame of that kind has the size that the renderer has been given since the last resize.
    bool hasCurrentFrame(bool floats) const;
    QImage grabEye(int eye);

    void showCameraMove();
    void showCameraMoveNow();
    void turnEnvironment(QPoint point, bool interactive);

    void toggleSelectionAt(QPoint point);
    void selectAt(const LumMouse& mouse);
    void dragBox(QPoint point);
    void endBox();
    void pickOrPasteMaterial(const LumMouse& mouse);
    void pasteMaterialAt(QPoint point, bool alwaysCopy);
    void openContextMenu(QPoint point);

    void previewMaterial(int materialId, bool projectMaterial, QPoint point);
    void withdrawPreview();
    bool dropMaterial(int materialId, bool projectMaterial, QPoint point);

    LumContext& context_;
    QOpenGLWidget* const surface_;
    QSize size_;
    /// The size given to the renderer at the last resize; empty while the renderer keeps a size of its own.
    QSize rendererSize_;
    bool glInitialized_ = false;
    std::unique_ptr<LumGLImagePresenter> presenter_;
    zevRT_float_frame floatFrame_;
    zevRT_display_frame displayFrame_;

    /// `displayFrame_` in the display's colours; null until it is drawn.
    QImage displayImage_;
    bool displayImageManaged_ = false;

    QPoint pressPoint_;
    Qt::MouseButtons pressButtons_;
    bool moved_ = false;
    bool turningEnvironment_ = false;
    int navigationMode_ = 0;
    std::optional<PinchStart> pinchStart_;
    MaterialPreview preview_;

    /// They stay their plug-ins', which may go first.
    QList<QPointer<LumPluginCameraProxy>> cameraProxies_;
};
