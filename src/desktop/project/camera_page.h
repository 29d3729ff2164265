#pragma once

#include "desktop/app/input_context.h"

#include <QWidget>

class LumComboBox;
class LumContext;
class LumDoubleSliderEdit;
class LumDoubleSpinBox;
class LumNode;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
enum class RealtimeImageClickMode;
struct LumRealtimeImageClickData;

/// The "Camera" tab: the scene's cameras and viewsets, the lock and edit mode of the active one, and its position,
/// lens and depth of field. It keeps no camera of its own: every field shows the camera context, every edit goes to
/// it, and each camera change refreshes the page.
class LumCameraPage : public QWidget {
    Q_OBJECT

public:
    explicit LumCameraPage(LumContext* context);
    ~LumCameraPage() override;

    /// Activates the entry after the current one, passing over the unsaved entry and the free camera.
    void nextCamera();

    /// Activates the entry of that camera node.
    void selectCamera(LumNode* camera);

    LumComboBox* cameraList() const { return cameras_; }
    LumComboBox* orientationList() const { return orientations_; }
    LumComboBox* gridList() const { return grids_; }
    QLineEdit* nameEdit() const { return name_; }
    QToolButton* lockButton() const { return lock_; }
    QToolButton* editButton() const { return edit_; }
    QToolButton* lookAtButton() const { return lookAtPick_; }
    QAction* removeAction() const { return remove_; }
    QRadioButton* perspectiveButton() const { return perspective_; }
    QRadioButton* orthographicButton() const { return orthographic_; }
    QGroupBox* depthOfFieldBox() const { return dofGroup_; }

    enum Field { Distance, Azimuth, Inclination, Perspective, FocalLength, Fov, Twist, FocusDistance, FStop, Fields };
    LumDoubleSliderEdit* field(Field field) const { return fields_[field]; }

    /// The position, direction and up columns, x, y and z each.
    LumDoubleSpinBox* vectorBox(int column, int axis) const { return vectors_[column][axis]; }

public slots:
    void sceneUpdated();
    void onCurrentCameraChanged();
    void onCameraListUpdated();
    void onSelectedCameraChanged(int index);
    void onLockedChanged();
    void onEditChanged();
    void onResetCamera();
    void onLookAtClicked();
    void onFocusClicked();
    void onAddCamera();
    void onAddViewset();
    void onRemoveCamera();
    void onRemoveViewset();
    void onCameraEditFinished();
    void onDistanceChanged();
    void onAzimuthChanged();
    void onInclinationChanged();
    void onPerspectiveChanged();
    void onFocalLengthChanged();
    void onFovChanged();
    void onTwistChanged();
    void onOrthographicChanged();
    void onFocalDistanceChanged();
    void onFStopChanged();
    void onDOFChanged();
    void cameraGridActivated(int index);
    void onStayAboveGround();
    void selectViewOrientation(int index);
    void imageClickSet(RealtimeImageClickMode mode, LumRealtimeImageClickData& data);
    void doneClosed(LumInput::Action action);
    void onPostionChanged(double);
    void onDirectionChanged(double);
    void onUpChanged(double);
    void onUpdateViewset(const QString& = {});
    void backplateVisibilityChanged(bool);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTopGrid();
    QWidget* buildPositionGroup();
    QWidget* buildLensGroup();
    QWidget* buildDepthOfFieldGroup();
    QWidget* buildMiscGroup();
    LumDoubleSliderEdit* makeField(Field field, const QString& label, double sliderMinimum, double sliderMaximum,
                                   float editMinimum, float editMaximum, void (LumCameraPage::*slot)());

    void fillCameraList();
    void refreshFields(bool selectionChanged);
    void showLockState(bool locked);
    void showEditState(bool editing);
    void insertUnsavedEntry(LumNode* camera);
    bool currentIsUnsaved() const;
    bool showsFreeCamera() const;
    void addCameraNamed(const QString& prefix);
    void readVector(int column);
    void fieldEdited();
    void showAgain(Field field, float value);

    /// Environment plug-ins hand their edits over and close their windows before another camera is used.
    void stopEnvironmentEditing(bool hideWindows);

    LumContext* context_;
    LumComboBox* cameras_;
    LumComboBox* orientations_;
    LumComboBox* grids_;
    LumDoubleSliderEdit* fields_[Fields] = {};
    QRadioButton* perspective_;
    QRadioButton* orthographic_;
    QToolButton* action_;
    QToolButton* lookAtPick_;
    QToolButton* focusPick_;
    QToolButton* lock_;
    QToolButton* edit_;
    QGroupBox* lensGroup_ = nullptr;
    QGroupBox* positionGroup_ = nullptr;
    QGroupBox* dofGroup_ = nullptr;
    QLineEdit* name_;
    QCheckBox* stayAboveGround_;
    LumDoubleSpinBox* vectors_[3][3] = {};
    QMenu* menu_;
    QAction* remove_;
    float values_[Fields] = {};

    /// The active camera of the last refresh, only compared.
    const LumNode* lastActive_ = nullptr;
    bool updating_ = false;
};
