#pragma once

#include "desktop/app/input_context.h"
#include "desktop/widgets/dock_widget.h"

class LumAnimationWizard;
class LumContext;
class LumTimelineTree;
class QScrollBar;
class QSlider;
class LumToolButton;

/// The dock window "Animation": playback controls, the animation wizard, the zoom, the timeline tree and a scroll bar
/// for time. It keeps its geometry, the width of the name column and the time unit in the application settings.
class LumTimelineWindow : public LumDockWidget {
    Q_OBJECT

public:
    LumTimelineWindow(LumContext* context, QWidget* parent);
    ~LumTimelineWindow() override;

    /// The floating geometry and the name column's width.
    void restoreSettings();
    /// Keeps the geometry, once the window has been on screen, and the name column's width for the next run.
    void storeSettings() const;

    /// Seconds per pixel for a value of the zoom slider.
    static float secondsPerPixel(int zoom);

    LumContext* const context;
    QScrollBar* timeSlider;
    LumAnimationWizard* animationWizard = nullptr;
    LumTimelineTree* tree;
    QSlider* zoomSlider;
    LumToolButton* playButton;

public slots:
    void open();
    void onZoomIn();
    void onZoomOut();
    void onZoomChanged(int value);
    void onTimelineWidthChanged(LumInput::Action action, int width);
    void onTimelineSecsPrPixelChanged(LumInput::Action action);
    void onAnimationPropertiesChanged(LumInput::Action action);
    void onTimeSliderChanged(int value);
    void onTimelineScrolled(LumInput::Action action);
    void onBeginPreview();
    void onShowSettings();
    void closeAnimationWizard();
    void onAnimationWizard();
    void onAnimationWizardFinished(int result);

private:
    void updateTimeSliderRange(int pageStep);
    /// Gives the time slider the range of the scene's timeline as it is now.
    void followScene();
    void placeAnimationWizard();
};
