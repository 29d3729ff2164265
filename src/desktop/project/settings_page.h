/*
 * Declares a settings tab that holds two records of the same settings type, settings_ and
 * applied_, next to the widgets that show them. Slots take the edits, while private helpers read
 * settings, refresh the fields and request a resolution. The public getters hand out the page's
 * own record and widgets.
 */
#pragma once

#include "desktop/app/input_context.h"
#include "engine_api/records/settings.h"

#include <QWidget>

// Forward declarations are enough here because the header only stores or passes pointers; a source
// file that calls into these types has to include their headers.
class LumCheckBox;
class LumContext;
class LumDoubleSliderEdit;
class LumExpandableWidget;
class LumIntegerSliderEdit;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

/// The "Settings" tab: the realtime view's resolution, the brightness and gamma of its picture, performance or
/// quality with the advanced quality settings, and the image effects. Each edit goes to the renderer after its
/// former value has been recorded for undo; changes made elsewhere and undo come back into the fields.
class LumSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit LumSettingsPage(LumContext* context);
    ~LumSettingsPage() override;

    void applySettings(int mask);

    // Returns a reference to the live record, so a caller sees later edits through it. Copy it to
    // keep a snapshot, and don't hold it longer than the page lives.
    const zevRT_settings& editRecord() const { return settings_; }
    QLineEdit* widthEdit() const { return width_; }
    QLineEdit* heightEdit() const { return height_; }
    QMenu* presetsMenu() const { return presetsMenu_; }
    LumCheckBox* lockAspectBox() const { return lockAspect_; }
    QRadioButton* performanceButton() const { return performance_; }
    QRadioButton* qualityButton() const { return quality_; }
    LumDoubleSliderEdit* brightnessEdit() const { return brightness_; }
    QList<QWidget*> qualityFields() const;

public slots:
    void intensityUpdated();
    // Overloaded with the version without arguments, so a connect by member pointer has to pick
    // one with qOverload.
    void intensityUpdated(float gamma, float brightness);
    void resolutionChanged(LumInput::Action action);
    void resolutionUpdated();
    void keepAspectUpdated();
    void lockResolutionUpdated();
    void shadowQualityUpdated();
    void rayBounceUpdated();
    void detailedShadowsUpdated();
    void detailedIndirectIlluminationUpdated();
    void groundIndirectIlluminationUpdated();
    void focusedCausticsUpdated();
    void indirectBounceUpdated();
    void effectUpdated();
    void qualityUpdated();
    void performanceModeUpdated(bool on);
    void detailedIndirectIlluminationUpdated(bool on);
    void sharpShadowsUpdated(bool on);
    void undo(LumInput::Action action, LumUndo_elem* element);
    void onAdvancedVisibility(bool shown);
    void reload();
    void resolutionPresetAction(QAction* action);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readSettings();
    void refreshFields();
    void requestResolution(int width, int height);
    void showQualityMode(bool performance);

    LumContext* context_;
    zevRT_settings settings_;
    zevRT_settings applied_;
    int indirectBounces_ = 0;

    // These pointers have no initialiser, so the constructor must assign them before a getter or
    // slot reads them.
    QLineEdit* width_;
    QLineEdit* height_;
    LumDoubleSliderEdit* brightness_;
    LumDoubleSliderEdit* gamma_;
    LumDoubleSliderEdit* shadowQuality_;
    LumDoubleSliderEdit* bloomIntensity_;
    LumDoubleSliderEdit* bloomRadius_;
    LumDoubleSliderEdit* vignetting_;
    LumIntegerSliderEdit* rayBounces_;
    // Unlike the other widget pointers this one starts as null, so code can test whether the field
    // exists.
    LumIntegerSliderEdit* indirectBouncesField_ = nullptr;
    QRadioButton* performance_;
    QRadioButton* quality_;
    LumCheckBox* lockAspect_;
    LumCheckBox* lockResolution_;
    LumCheckBox* selfShadows_;
    LumCheckBox* globalIllumination_;
    LumCheckBox* groundIllumination_;
    LumCheckBox* focusedCaustics_;
    QGroupBox* effects_;
    LumExpandableWidget* advanced_;
    QToolButton* presets_;
    QMenu* presetsMenu_;
};
