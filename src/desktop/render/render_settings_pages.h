#pragma once

#include "desktop/app/input_context.h"

#include <QRect>
#include <QSize>
#include <QSpinBox>
#include <QWidget>

class LumCheckBox;
class LumDoubleSliderEdit;
class LumIntegerEdit;
class LumIntegerSliderEdit;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
struct zevRT_output_settings;

/// Writes the region of the view `inView`, in view pixels, into `record` in output pixels.
void lumStoreViewRegion(zevRT_output_settings& record, const QRect& inView);

/// The part of the image that a final render is limited to, in pixels of the realtime view, where it shows as a frame
/// while the dialog is open.
class LumRenderRegionTab : public QWidget {
    Q_OBJECT

public:
    LumRenderRegionTab();
    ~LumRenderRegionTab() override;

    void showRealtimeRegion(bool on);
    void updateCheckBox();
    QRect region() const { return {left_, top_, width_, height_}; }

public slots:
    void valuesUpdated();
    void realtimeRegionRendering(const QRect& rect);
    void resolutionUpdated(LumInput::Action action);
    void enableRegionRendering(bool on);

private:
    void storeRegion();
    bool fitToView();
    void showValues();
    void remember();

    int left_ = 0;
    int top_ = 0;
    int width_ = 16;
    int height_ = 16;
    /// The region as the user last set it and the size that the view had then; a view of another size holds it at its
    /// own scale.
    QRect chosen_;
    QSize chosenView_;
    QCheckBox* enabled_;
    QGroupBox* position_;
    QList<LumIntegerEdit*> edits_;
};

/// A spin box that takes a typed value only when the entry is finished.
class LumSpinBox : public QSpinBox {
public:
    LumSpinBox() { setKeyboardTracking(false); }
};

/// How a final render decides that it is done: after a time, after a number of samples, or by explicit quality values.
class LumRenderQualityTab : public QWidget {
    Q_OBJECT

public:
    enum Mode { MaximumTime = 0, MaximumSamples = 1, AdvancedControl = 2 };

    explicit LumRenderQualityTab(const bool* rendering);

    int qualityMode() const;
    int samplesPerFrame() const { return samplesPerFrame_; }
    void setMaximumTimeEnabled(bool enabled);
    bool isMaximumTimeChecked() const { return qualityMode() == MaximumTime; }

    /// The boxes of the time per frame (hours, minutes, seconds, milliseconds) and of the whole animation.
    QList<QSpinBox*> perFrameBoxes() const { return perFrame_; }
    QList<QSpinBox*> totalBoxes() const { return total_; }

public slots:
    void radioClicked(int mode);
    void timeChanged(int value);
    void rayBounceUpdated(int bounces, bool force);
    void shadowQualityUpdated(float quality);
    void causticsUpdated(bool on);
    void checkGlobalIlluminationCache();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static zevRT_output_settings& output();
    void setPerFrame(float seconds);
    void setTotal(int seconds);

    const bool* rendering_;
    int samplesPerFrame_;
    QButtonGroup* modes_;
    QWidget* timeWidget_;
    QWidget* samplesWidget_;
    QWidget* advancedWidget_;
    QWidget* totalGroup_;
    QLabel* perFrameLabel_;
    QList<QSpinBox*> perFrame_;
    QList<QSpinBox*> total_;
    LumIntegerSliderEdit* samplesPerFrameEdit_;
    QList<LumIntegerSliderEdit*> integers_;
    QList<LumDoubleSliderEdit*> floats_;
    LumIntegerSliderEdit* rayBounces_;
    LumDoubleSliderEdit* shadow_;
    LumDoubleSliderEdit* globalIllumination_;
    LumDoubleSliderEdit* dof_;
    LumDoubleSliderEdit* caustics_;
    QList<LumCheckBox*> switches_;
    QCheckBox* cache_;
};
