#pragma once

#include "desktop/app/input_context.h"
#include "desktop/render/render_pages.h"

#include <QWidget>

#include <functional>

class LumDirEdit;
class LumFileEdit;
class LumNode_animation;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct zevRT_output_settings;

/// What the timeline says of the animation: in seconds, and frames a second.
struct LumAnimationTiming {
    double fps = 25;
    float duration = 0;
    float workAreaStart = 0;
    float workAreaEnd = -1; ///< -1: the end of the animation
    int animations = 0;
};

/// The frames that "Frame range" offers from the first one until a range is typed.
inline constexpr int lumOfferedFrames = 10;

/// Whether the record's range was set on the Animation page: every show and edit of the page leaves the record with
/// as many frames as the animation's time holds at `fps`, while a range that only a new scene or the engine gave keeps
/// a count of ten for a time of another length.
bool lumRangeSetOnTheAnimationPage(const zevRT_output_settings& record, double fps);

/// The page of an animation: its size, the range of time, and where its movie and its frames go.
class LumRenderAnimationWidget : public QWidget {
    Q_OBJECT

public:
    enum Range { EntireDuration = 0, WorkArea = 1, FrameRange = 2 };

    /// `timing` is asked afresh whenever the page needs the timeline.
    explicit LumRenderAnimationWidget(std::function<LumAnimationTiming()> timing);
    ~LumRenderAnimationWidget() override;

    QString videoFolder() const;
    QString videoName() const;
    QString framesFolder() const;
    int videoFormat() const;
    QString framePattern() const;
    void applyToOutputSettings();
    void reloadNames();

    QString durationText() const;
    QString frameCountText() const;

    /// "hh:mm:ss:mmm".
    static QString timeText(double seconds);

signals:
    void updateAnimationButton();
    void refreshRegion();

public slots:
    void framesType(int index);
    void checkAlphaUpdated();
    void timeRangeClicked(int mode);
    void videoType(int index);
    void framesBeginUpdated();
    void framesEndUpdated();
    void fileUpdated();
    void folderUpdated();
    void folderClicked();
    void resolutionUpdated();
    void menuResolution(QAction* action);
    void update_resolution(LumInput::Action action);
    void fpsUpdated(LumInput::Action action);
    void durationUpdated(LumInput::Action action);
    void workareaUpdated(LumInput::Action action);
    void timelineDeleted(LumInput::Action action);
    /// The form in which the timeline announces an animation that it added or deleted.
    void timelineDeleted(LumInput::Action action, LumNode_animation* node);
    void videoOutputClicked();
    void framesOutputClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static zevRT_output_settings& output();
    int checkedRange() const;
    void showRange(double length, double fps);
    void showFrameRange();
    void storeMovie();
    void showSize();

    std::function<LumAnimationTiming()> timing_;
    double aspectRatio_ = 1;
    LumFileEdit* videoName_;
    LumFileEdit* framesName_;
    LumDirEdit* videoFolder_;
    LumDirEdit* framesFolder_;
    QPushButton* videoFolderButton_;
    QPushButton* framesFolderButton_;
    QComboBox* videoFormat_;
    QComboBox* framesFormat_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* firstFrame_;
    QLineEdit* lastFrame_;
    QLabel* separator_;
    QLabel* duration_;
    QLabel* frameCount_;
    QButtonGroup* ranges_;
    QCheckBox* alpha_;
    QGroupBox* video_;
    QGroupBox* frames_;
    LumResolutionPresets presets_;
};
