/*
 * Declares the six pages of the VR wizard as widgets that also implement LumVRWizardBackNextInf,
 * through which three of them answer for themselves whether a step is allowed. Each page gets the
 * LumVRWizard in its constructor and keeps a plain pointer to it, and no page holds a pointer to
 * another. User input arrives at the public slots, while showEvent(), joined by hideEvent() on
 * four pages, ties work to the time a page is visible. The accessors hand out the child widgets
 * themselves, so a caller can read and change them directly.
 */
#pragma once

#include "desktop/app/input_context.h"
#include "desktop/render/vr_page.h"
#include "desktop/vr/vr_wizard.h"

#include <QWidget>

#include <memory>

// Forward declarations are enough because the header only stores and returns pointers to these
// types. Code that calls something on a returned widget must include that widget's own header.
class LumDirEdit;
class LumDoubleSliderEdit;
class LumFileEdit;
class LumIntegerSliderEdit;
class LumResolutionPresets;
class LumVRRotationCenterWidget;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

/// Page 0: the kind of VR output, with a looping picture of the path that the view takes.
class LumVRWizardStartPage : public QWidget, public LumVRWizardBackNextInf {
    Q_OBJECT

public:
    explicit LumVRWizardStartPage(LumVRWizard* wizard);

    QButtonGroup* kinds() const { return kinds_; }
    // Kinds count from 1 but the array from 0: kind 1 reads previews_[0] and kind 5 reads
    // previews_[4]. The kind is not checked, so 0 or 6 would read outside the array.
    QLabel* preview(int kind) const { return previews_[kind - 1]; }

    void selectType(int kind);

public slots:
    void buttonClicked(int kind);
    void showNextAnimationFrame();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LumVRWizard* wizard_;
    QButtonGroup* kinds_;
    QTimer* timer_;
    QLabel* previews_[5];
    QList<QPixmap> pictures_[5];
    int frame_ = 0;
    bool refreshNeeded_ = true;
};

/// Page 1: what the output turns about.
class LumVRWizardModelWidget : public QWidget, public LumVRWizardBackNextInf {
    Q_OBJECT

public:
    explicit LumVRWizardModelWidget(LumVRWizard* wizard);

    LumVRRotationCenterWidget* chooser() const { return center_; }

public slots:
    void sceneUpdated();
    void rotationCenterMode(int mode);
    void selectedNodeId(int id);
    void complete(bool usable);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LumVRWizard* wizard_;
    LumVRRotationCenterWidget* center_;
};

/// Page 2: the first view, with a composition grid over the realtime view while the page is shown.
class LumVRWizardCameraPage : public QWidget, public LumVRWizardBackNextInf {
    Q_OBJECT

public:
    explicit LumVRWizardCameraPage(LumVRWizard* wizard);

    // The only step this page decides for itself; for Back and Cancel it keeps the answers of
    // LumVRWizardBackNextInf.
    bool allowNext() override;
    QComboBox* gridBox() const { return grid_; }
    // Valid for index 0 to 3; the index is not checked.
    LumDoubleSliderEdit* edit(int index) const { return edits_[index]; }

public slots:
    void distanceChanged();
    void azimuthChanged();
    void inclinationChanged();
    void perspectiveChanged();
    void gridActivated(int index);
    void onCurrentCameraChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LumVRWizard* wizard_;
    LumDoubleSliderEdit* edits_[4];
    QComboBox* grid_;
    float distance_ = 20.14f;
    float azimuth_ = -50;
    float inclination_ = 15;
    float perspective_ = 35;
};

/// Page 3: the frame grid and the angle ranges, while the realtime view previews the steps of the turn.
class LumVRWizardFramesPage : public QWidget, public LumVRWizardBackNextInf {
    Q_OBJECT

public:
    explicit LumVRWizardFramesPage(LumVRWizard* wizard);

    // This is the one page that overrides all three questions, so a change to how the wizard asks
    // them has to be checked here first.
    bool allowCancel() override;
    bool allowBack() override;
    bool allowNext() override;

    // True gives the editor of the horizontal frame count, false that of the vertical one.
    LumIntegerSliderEdit* framesEdit(bool horizontal) const { return horizontal ? hFrames_ : vFrames_; }
    LumDoubleSliderEdit* angleEdit(int index) const { return angles_[index]; }
    // Valid for index 0 to 2, the size of info_ and of infoRows_.
    QLabel* infoLabel(int index) const { return info_[index]; }
    QGroupBox* angleGroup() const { return angleGroup_; }
    // A plain public member: writing it runs no code of the page, so whoever sets it must also
    // trigger any refresh that depends on it.
    bool cameraLocked = false;

public slots:
    void horizontalFramesChanged();
    void verticalFramesChanged();
    void uAngleBeginChanged();
    void uAngleEndChanged();
    void vAngleBeginChanged();
    void vAngleEndChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateInfoLabels();
    void enterPreview();
    void leavePreview(bool lock);
    // The word `struct` lets the type be named here without an earlier declaration. As it is
    // passed by value, its full definition must be visible where this method is defined or called.
    void showRepair(struct LumAngleRepair moved, LumVRAngleRow begin);
    void enableAngleEdits();

    LumVRWizard* wizard_;
    LumIntegerSliderEdit* hFrames_;
    LumIntegerSliderEdit* vFrames_;
    LumVRAngleEdits angles_;
    QLabel* info_[3];
    QWidget* infoRows_[3];
    QGroupBox* angleGroup_;
};

/// Page 4: the output's name, folder, size and loading icon, before "Render Now".
class LumVRWizardRenderPage : public QWidget, public LumVRWizardBackNextInf {
    Q_OBJECT

public:
    explicit LumVRWizardRenderPage(LumVRWizard* wizard);
    // Declared here and defined in the source file because presets_ is a unique_ptr to a type that
    // is only forward declared. An implicit destructor would be generated wherever the header is
    // used, and could not delete the incomplete type.
    ~LumVRWizardRenderPage() override;

    bool allowCancel() override;

    // Not inline, unlike widthEdit(): getting from a LumFileEdit or LumDirEdit to a QLineEdit
    // needs their full types, which this header does not include.
    QLineEdit* nameEdit() const;
    QLineEdit* folderEdit() const;
    QLineEdit* widthEdit() const { return width_; }
    QLineEdit* heightEdit() const { return height_; }
    QMenu* presetsMenu() const;

public slots:
    void folderClicked();
    void nameChanged();
    void folderChanged();
    void viewportWidthChanged();
    void viewportHeightChanged();
    void update_resolution(LumInput::Action action);
    void presetButtonSelected(QAction* action);
    void iconChooseClicked();
    void iconClearClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// Takes what the user typed into `field`, the given side of the size.
    void typeSize(QLineEdit* field, Qt::Orientation side);
    void setLoadingIcon(const QString& path);

    LumVRWizard* wizard_;
    LumFileEdit* name_;
    LumDirEdit* folder_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLabel* iconPath_;
    QLabel* iconPreview_;
    double aspect_ = 1;
    std::unique_ptr<LumResolutionPresets> presets_;
    bool firstShow_ = true;
};

/// Page 5: the scene's animation, resampled into the frames of an animation VR.
class LumVRWizardAnimationPage : public QWidget, public LumVRWizardBackNextInf {
    Q_OBJECT

public:
    explicit LumVRWizardAnimationPage(LumVRWizard* wizard);

    LumIntegerSliderEdit* framesEdit() const { return frames_; }
    QButtonGroup* rangeButtons() const { return range_; }
    QLabel* fpsLabel() const { return fps_; }

public slots:
    void onFramesChanged();
    void onTimeRangeClicked(int range);
    void onLoopChanged(int state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    LumVRWizard* wizard_;
    float rangeDuration_ = 0;
    LumIntegerSliderEdit* frames_;
    QButtonGroup* range_;
    QLabel* fps_;
    QLabel* duration_;
    QCheckBox* loop_;
};
