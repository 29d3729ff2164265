#pragma once

#include "core/scene/math/matrix.h"
#include "engine_api/records/camera_record.h"

#include <QObject>
#include <QPoint>
#include <QSize>

class LumContext;
class LumNode;
class zevRT_api;

/// The camera of the realtime view, as a record for the renderer and as an orbit around a centre. Every change goes to
/// the scene's active camera at once, without waiting for the renderer. For the GUI thread only.
///
/// Angles are in degrees, and focal lengths in millimetres of a frame that is 36 mm wide. A positive inclination looks
/// down; azimuth 0 looks along +x and -90 along -z.
class LumCameraContext : public QObject {
    Q_OBJECT

public:
    enum View { Front = 1, Back, Left, Right, Top, Bottom };
    enum DragMode { Orbit = 1, Pan, Dolly, Zoom };

    explicit LumCameraContext(LumContext* owner);

    // Whole cameras

    /// The camera as it was last applied.
    const LumCameraRecord& record() const { return record_; }
    void setCameraRecord(const LumCameraRecord& record);
    void useCamera(const QString& name);
    /// Looks through a stored camera for an animation of its own, which moves it from where it is stored, with the
    /// depth of field that the view shows: the animation takes the camera's place and angle, not the way it blurs.
    /// A lens that differs from the stored camera's is marked unsaved; like an undo, it records no step.
    void filmThrough(const QString& name);

    /// Returns to the camera with which the scene was saved.
    void resetCamera();

    /// Hands the record to the scene's active camera.
    void storeCamera();

    /// Puts the placement aside, and brings it back.
    void saveCamera();
    void restoreCamera();

    /// What the view shows, and whether the user moved it away from the camera in use.
    struct Look {
        LumCameraRecord record;
        bool moved = false;
    };
    Look look() const { return {record_, cameraModified}; }
    /// Shows a look again, its unsaved moves still marked as such. Like an undo, it records no step.
    void restoreLook(const Look& look);

    /// Shows the whole scene from a `View`.
    void setViewOrientation(int view);

    // Placement

    zevVectorf position() const { return record_.position; }
    zevVectorf direction() const { return record_.direction; }
    zevVectorf up() const { return record_.up; }
    void setPosition(const zevVector& position);
    void setDirection(const zevVector& direction);
    void setUp(const zevVector& up);

    /// The centre of the orbit. The camera moves along with it, and keeps its direction and distance.
    zevVector lookAt() const { return centre_; }
    void setLookAt(const zevVector& point);
    void lookAtPixel(int x, int y);
    void lookAtNode(LumNode* node);

    /// With `store` the renderer takes the camera even when it is locked or the scene is still being loaded.
    void frameBox(const zevBox& box, bool store);

    /// Places the frame by the three angles; the next change applies it. A camera that has been panned stays panned.
    void updateOrbit();

    /// The azimuth and inclination, in degrees, of a camera that looks along `direction`.
    static void anglesOf(const zevVector& direction, float& azimuth, float& inclination);

    float distance() const { return distance_; }
    float inclination() const { return inclination_; }
    float azimuth() const { return azimuth_; }
    float twist() const { return twist_; }

    /// Refused during a drag, unless forced.
    void setDistance(bool force, float distance);
    void setInclination(float degrees) { setAngle(inclination_, degrees); }
    void setAzimuth(float degrees) { setAngle(azimuth_, degrees); }
    void setTwist(float degrees) { setAngle(twist_, degrees); }

    // The lens

    float fov() const { return record_.field_of_view; }
    float focalLength() const;
    float lensFocalLength() const { return focalLength(); }
    bool isOrthographic() const { return record_.orthographic; }
    bool isDofEnabled() const { return record_.depth_of_field; }
    float focusDistance() const { return record_.focus_distance; }
    float fStop() const { return record_.fstop; }

    void setFov(float degrees);
    void setFocalLength(float millimetres);

    /// Sets the focal length, and moves so that what lies at the centre keeps its size.
    void setPerspective(float millimetres);
    void setOrthographic(bool orthographic);
    void setDofEnabled(bool enabled);
    void setFocusDistance(float distance);
    void focusAtPixel(int x, int y);
    void setFStop(float fStop);

    // Constraints

    bool isLocked() const { return record_.has(LumCameraRecord::Locked); }
    bool isViewset() const { return record_.has(LumCameraRecord::OwnEnvironment); }
    bool stayAboveGround() const { return stayAboveGround_; }
    void setLocked(bool locked);
    void setViewset(bool viewset);
    void setStayAboveGround(bool stay);

    /// Lets drags only orbit, and only to the positions of a set of pictures with that many rows and columns.
    void setTurntableConstraint(bool enabled, bool stayAboveGround, int verticalPositions, int horizontalPositions);

    // Navigation, in pixels from the view's top left. A locked camera and a paused view ignore it.

    void setViewportSize(int width, int height);
    void beginDrag(int x, int y);

    /// `mode` is a `DragMode`.
    void drag(int x, int y, int mode);
    void endDrag();
    bool isDragging() const { return dragging_; }

    /// Positive wheel steps widen the view.
    void zoom(float steps);
    void navigate3dMouse(double rx, double ry, double rz, double tx, double ty, double tz);

    /// Whether the camera has been changed since it was loaded or edited.
    bool cameraModified = false;

public slots:
    /// Takes the camera of the scene that has just been loaded.
    void new_scene();

signals:
    void cameraUpdated();
    void cameraListUpdated();
    void newCamera();

    /// Asks the camera page to edit that camera.
    void editCamera(LumNode* camera);
    void enableDOF(bool enabled);

private:
    /// Unit vectors.
    struct Axes {
        zevVector direction, right, up;
    };

    struct Turntable {
        bool enabled = false;
        int rows = 0;
        int columns = 0;
    };

    zevRT_api* api() const;
    zevBox sceneBounds() const;
    zevMatrix navigation() const { return base_ * drag_; }
    void recordUndo(int type);
    LumCameraRecord readSceneCamera();

    /// Brings the record and the orbit up to date with the frame, and tells the scene. A change also marks it modified.
    void apply();
    void change();
    void takePlacement();
    void rebuildFromRecord();
    void deriveOrbit();
    void setAngle(float& angle, float degrees);

    bool canNavigate() const;
    bool isAllowed(const zevMatrix& step) const;
    Axes baseAxes() const;
    zevMatrix orbitStep(QPoint offset) const;
    void snapToTurntable(double& yaw, double& pitch) const;
    zevMatrix shiftStep(QPoint offset, bool dolly) const;
    void zoomStep(QPoint offset);

    LumContext* const owner_;
    LumCameraRecord record_;
    LumCameraRecord savedRecord_;
    bool savedStayAboveGround_ = false;

    // The camera is this frame, moved by the finished drags (`base_`) and then by the one in progress (`drag_`).
    zevVector position_{};
    zevVector direction_{0, 0, -1};
    zevVector up_{0, 1, 0};
    zevMatrix base_;
    zevMatrix drag_;

    zevVector centre_{};
    float inclination_ = 0;
    float azimuth_ = 0;
    float twist_ = 0;
    float distance_ = 0;

    bool stayAboveGround_ = false;
    Turntable turntable_;
    QSize viewport_{1024, 768};

    bool dragging_ = false;
    bool firstDragStep_ = false;
    QPoint dragAnchor_;
    float dragStartInclination_ = 0;
    float dragStartFocalLength_ = 0;
};
