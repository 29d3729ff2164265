#pragma once

#include "desktop/app/input_context.h"

#include <QWidget>

class LineEdit;
class LumDirEdit;
class LumDoubleSliderEdit;
class LumExpandableWidget;
class LumFileEdit;
class LumFolderTimeline;
class LumIntegerSliderEdit;
class LumTimeline;
class LumVRRotationCenterWidget;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
struct LumVRSettings;
struct zevRT_output_settings;

/// The four rows of a VR output's angles, in this order, bound to the settings' begin and end angles.
enum LumVRAngleRow { LumHorizontalBegin, LumHorizontalEnd, LumVerticalBegin, LumVerticalEnd };
using LumVRAngleEdits = LumDoubleSliderEdit* [4];

/// The render dialog's page of a VR output: what it turns about, the frame grid and angles, the animation variant,
/// name, folder, size, format and quality, how the viewer behaves, and where it is deployed. It keeps no value of its
/// own: it edits the render context's VR settings in place and writes them into the scene after nearly every edit.
/// GUI thread.
class LumRenderVRWidget : public QWidget {
    Q_OBJECT

public:
    LumRenderVRWidget();
    ~LumRenderVRWidget() override;

    void loadSettings();
    void applyToOutputSettings();
    void renumberName();

    // For the dialog's tests and the wizard
    LumDoubleSliderEdit* angleEdit(int index) const { return angles_[index]; }
    LumIntegerSliderEdit* verticalFramesEdit() const { return vFrames_; }
    QLabel* infoLabel(int index) const { return info_[index]; }
    QComboBox* formatBox() const { return format_; }
    QSlider* qualitySlider() const { return qualitySlider_; }
    QLineEdit* qualityEdit() const { return qualityEdit_; }
    QLineEdit* nameEdit() const;
    QLineEdit* folderEdit() const;
    QLineEdit* widthEdit() const { return width_; }
    QLineEdit* heightEdit() const { return height_; }
    QGroupBox* ftpGroup() const { return ftp_; }
    LineEdit* ftpUserEdit() const { return user_; }
    QCheckBox* anonymousBox() const { return anonymous_; }
    QCheckBox* embedBox() const { return embed_; }
    QCheckBox* iBooksBox() const { return iBooks_; }
    QComboBox* iBooksSizeBox() const { return iBooksSize_; }

public slots:
    void viewportWidthChanged();
    void viewportHeightChanged();
    void vrSettingChanged();
    void uAngleBeginChanged();
    void uAngleEndChanged();
    void vAngleBeginChanged();
    void vAngleEndChanged();
    void showLoading();
    void rotationCenterMode(int mode);
    void selectedNodeId(int id);
    void folderClicked();
    void onVRFormatChanged(int index);
    void onVRFormatAlphaToggled(bool on);
    void onFtpToggled(bool on);
    void onFtpEntryEditFinished();
    void onAnonymousLoginChanged(int state);
    void onEmbedSettingsChanged(int state);
    void onConfirmDeployChanged(int state);
    void onGenTagChanged(int state);
    void onPortChanged(int value);
    void onTestFtpSettings();
    void onVRNameEdited(const QString& text);
    void onVRIBooksWidgetChanged(int state);
    void onVRIBooksResolutionChanged(int index);
    void qualityPreview();
    void loadingIconChooseClicked();
    void loadingIconClearClicked();
    void onFramesEnabledToggled(bool on);
    void update_resolution(LumInput::Action action);
    void onNewTimeline(LumTimeline* timeline, LumFolderTimeline* folder);
    void onRemoveTimeline(LumTimeline* timeline, LumFolderTimeline* folder);
    void onTimeRangeClicked(int id);
    void onAnimationLoopChanged(int state);
    void onQualitySliderChanged(int value);
    void onQualityEditChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static LumVRSettings& vr();

    /// Takes what the user typed into `field`, the given side of the size.
    void typeSize(QLineEdit* field, Qt::Orientation side);
    /// The size takes the view's aspect ratio again, but for the sides that the user typed.
    void followView();
    static zevRT_output_settings& output();

    QWidget* buildRotationGroup();
    void showCenterNote();
    QWidget* buildSmoothnessGroup();
    QWidget* buildAngleGroup();
    QWidget* buildOutputGroup();
    LumExpandableWidget* buildAdvanced();
    QGroupBox* buildFtpGroup();

    void updateInfoLabels();
    void spreadRowsOverTheVerticalRange();
    void storeSettings(LumVRSettings& settings) const;
    void writeSettings();
    void updateAnimationOption();
    void applyTimeRange();
    void setLoadingIcon(const QString& path);
    void showRepair(struct LumAngleRepair moved, LumVRAngleRow begin);
    void enableAngleEdits();
    void setQualityScale(bool png);
    float rangeDuration() const;
    /// Points the output at the set's frames from the start of its time span at `fps`, and gives the frames that the
    /// span holds.
    int setFrameRange(double fps, bool fromOutput);

    void loadFtpSettings();
    bool ftpEntriesValid() const;
    void resetFtpSettings();
    void storeFtpPreferences();

    double aspect_ = 1;
    bool loading_ = false;
    int shownRows_ = 1; ///< the rows of the set as the page last showed them

    LumVRRotationCenterWidget* center_;
    QLabel* centerNote_; ///< what a set without a chosen centre turns about; shown only then
    QCheckBox* animationFrames_;
    QWidget* timeRangeRow_;
    QButtonGroup* timeRange_;
    QCheckBox* loop_;
    LumIntegerSliderEdit* hFrames_;
    LumIntegerSliderEdit* vFrames_;
    QLabel* info_[5];
    QWidget* infoRows_[5];
    LumVRAngleEdits angles_;
    LumFileEdit* name_;
    LumDirEdit* folder_;
    QLineEdit* width_;
    QLineEdit* height_;
    QComboBox* format_;
    QCheckBox* alpha_;
    QSlider* qualitySlider_;
    QLineEdit* qualityEdit_;
    QCheckBox* iBooks_;
    QComboBox* iBooksSize_;
    QCheckBox* downScale_;
    QCheckBox* resizeButton_;
    QCheckBox* playButton_;
    QCheckBox* fullscreen_;
    QGroupBox* loadingBox_;
    QLabel* iconPreview_;
    QLabel* iconPath_;
    QLineEdit* divName_;
    LumIntegerSliderEdit* damping_;
    LumIntegerSliderEdit* sensitivity_;
    QGroupBox* zoomBox_;
    LumIntegerSliderEdit* zoomIn_;

    QGroupBox* ftp_;
    LineEdit* host_;
    QSpinBox* port_;
    LineEdit* remoteRoot_;
    QCheckBox* anonymous_;
    LineEdit* user_;
    LineEdit* password_;
    QCheckBox* confirm_;
    QCheckBox* genTag_;
    QCheckBox* embed_;
};

/// Which of two angle bounds a repair moved.
struct LumAngleRepair {
    bool begin = false;
    bool end = false;
};

/// The repairs of the vertical range stop at these angles, in degrees.
inline constexpr float lumHighestTilt = 270;
inline constexpr float lumLowestTilt = -90;

/// Adds the rows to the layout.
void lumAddAngleEdits(LumVRSettings& settings, QBoxLayout* layout, LumVRAngleEdits& edits);

/// A direction with a single frame has no range to edit.
void lumEnableAngleEdits(const LumVRAngleEdits& edits, const LumVRSettings& settings);

/// Shows what a repair moved; `begin` is the row of the pair's begin angle.
void lumShowAngleRepair(const LumVRAngleEdits& edits, LumAngleRepair moved, LumVRAngleRow begin);

/// After the begin angle moved above the end: the end follows to begin + 1, but not beyond `highest`, where the two
/// become `highest` - 1 and `highest`.
LumAngleRepair lumRepairAfterBegin(float& begin, float& end, float highest);

/// After the end angle moved below the begin: the begin follows to end - 1, but not below `lowest`, where the two
/// become `lowest` and `lowest` + 1.
LumAngleRepair lumRepairAfterEnd(float& begin, float& end, float lowest);

/// Shows a VR output's loading icon: an empty `path` stands for the record's icon or else the built-in one, which
/// `icon` then names. The path label is elided to `width` pixels; the preview is hidden when the file is no picture.
void lumShowLoadingIcon(const QString& path, QString& icon, QLabel* pathLabel, QLabel* preview, int width);

/// The square that previews a loading icon, hidden until `lumShowLoadingIcon` has a picture for it.
QLabel* lumLoadingIconPreview();

/// The small line under that preview which names the largest icon.
QLabel* lumLoadingIconLimit(const QString& text);

/// A line of the figures that a frame grid gives: the caption at the left, `value` at the right.
QWidget* lumVRInfoRow(const QString& caption, QLabel* value);

/// "NAME12" with the counter at 13 becomes "NAME13"; a name without trailing digits stays as it is.
QString lumRenumberedVRName(const QString& name, int counter);

/// Whether a set of the name offered from the running number `counter` lies in `folder` already.
bool lumVRSetTaken(const QString& name, const QString& folder, int counter);

/// A set's name offered from the running number, its number being the counter's, moved on with the counter past the
/// sets that lie in `folder` already, which another window or a batch run may have written since it was offered. A
/// name that the user gave stays as it is.
QString lumFreeVRName(const QString& name, const QString& folder, int& counter);

/// A set's name of the form that the pages offer, "SCENE_VR.12", for the scene file `scene`: one offered for a scene
/// of another name, before the scene was saved under a new one or came from a package, takes this scene's name and
/// keeps its number. Any other name is the user's own and stays.
QString lumVRNameOfScene(const QString& name, const QString& scene);

/// The step between two frames of a range, or "N/A" for a single frame; a whole circle has no repeated end frame.
QString lumAngleIncrementText(float begin, float end, int frames, int closedRange);
