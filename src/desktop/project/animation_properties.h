#pragma once

#include "desktop/animation/time_values.h"
#include "desktop/app/input_context.h"
#include "desktop/project/element_selection_dialog.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <memory>

class LumContext;
class LumDialWidget;
class LumDoubleSliderEdit;
class LumEaseChooser;
class LumNode;
class LumTimeEdit;
class LumTimeline;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
struct zevRT_object_params;
struct zevShader_edit_parm;

/// The editor of one animation: its name, start, end and duration, its ease, and the parameters that its kind
/// publishes, in a form built from those for each animation shown. Each edit goes to the renderer at once, to the
/// animation's linked copies as well, and a run of edits of one kind is one step of undo.
class LumAnimationProperties : public QWidget {
    Q_OBJECT

public:
    explicit LumAnimationProperties(LumContext* context);
    ~LumAnimationProperties() override;

    /// Builds the form for the animation node, from the parameter set or, without one, from the renderer's.
    void showAnimation(LumNode* node, const zevRT_object_params* parameters = nullptr);

    /// Shows the placeholder.
    void clear();

    /// Gives the animation node and its linked copies the name, as the Name field does wherever it is typed: any text
    /// is taken as it stands, the timeline hears of each node, and every editor but `except` that shows one of them
    /// shows it afresh. No undo step is recorded.
    static void renameAnimation(LumContext& context, LumNode& node, const QString& name,
                                LumAnimationProperties* except = nullptr);

    LumNode* node() const { return node_; }
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* helperEdit() const { return helper_; }
    LumTimeEdit* startEdit() const { return start_; }
    LumTimeEdit* endEdit() const { return end_; }
    LumTimeEdit* durationEdit() const { return duration_; }
    LumEaseChooser* easeChooser() const { return ease_; }
    LumDialWidget* dial() const { return dial_; }
    QButtonGroup* axisGroup() const { return axisGroup_; }
    QButtonGroup* directionGroup() const { return directionGroup_; }
    QButtonGroup* centreGroup() const { return centreGroup_; }
    QToolButton* pickButton() const { return pick_; }
    QGroupBox* pivotBox() const { return pivotBox_; }
    LumElementSelectionDialog* pivotDialog() const { return pivotDialog_; }

    /// The generic widget of a parameter, by its name; null when it has none.
    QWidget* genericWidget(const char* name) const;

    /// The working parameters.
    const zevRT_object_params* parameters() const { return parameters_.get(); }

public slots:
    void timeChanged(LumTime time);
    void translationChanged();
    void easeChanged(LumEase::Kind kind);
    void degreesChanged(double value);
    void axisClicked(int id);
    void worldSpaceClicked(int id);
    void orientationClicked(int id);
    void centerModeClicked(int id);
    void cameraDistanceChanged();
    void floatChanged(double value);
    void checkChanged();
    void intChanged(int value);
    void pivotModeClicked(int id);
    void pickPivot();
    void disablePivot();
    void pivotDynamicClicked();
    void timelineChanged(LumTimeline* timeline);
    void nameEditingFinished();
    void timelineDeleted(LumInput::Action action, LumNode_animation* node);
    void undo(LumInput::Action action, LumUndo_elem* element);
    void pivotNodeSelected(LumNode* node);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    /// Edit kinds, for the merging of undo steps.
    enum EditKind {
        NoEdit = 0,
        DurationEdit,
        StartEdit,
        TranslationEdit,
        EaseEdit,
        DegreesEdit,
        AxisEdit,
        OrientationEdit,
        DirectionEdit,
        CentreEdit,
        FloatEdit,
        IntEdit,
        BooleanEdit,
        PivotEdit,
    };

    void emptyContent();
    void closePivotDialog();
    void resetMembers();
    QWidget* buildForm();
    void applyParameters(EditKind kind);
    void copyToLinked(const zevRT_object_params& parameters, const void* except);
    void setStartTime(float seconds);
    void setDuration(float seconds);
    void refreshTimes();
    void showHelper(const QString& name);
    void setPivotModeBit(int bit, bool on);
    int intValue(const zevShader_edit_parm* entry) const;
    std::vector<LumNode*> linkedNodes() const;
    /// Rebuilds every other editor that shows this animation or a linked copy, so that each shows what it does.
    void refreshOtherEditors();
    /// Rebuilds every editor but `except` that shows one of the nodes.
    static void refreshEditorsOf(LumContext& context, const std::vector<LumNode*>& nodes,
                                 const LumAnimationProperties* except);

    LumContext* context_;
    QVBoxLayout* content_;
    LumNode* node_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* helper_ = nullptr;
    LumDoubleSliderEdit* translate_[3] = {};
    LumDoubleSliderEdit* distance_ = nullptr;
    LumTimeEdit* start_ = nullptr;
    LumTimeEdit* duration_ = nullptr;
    LumTimeEdit* end_ = nullptr;
    LumEaseChooser* ease_ = nullptr;
    LumDialWidget* dial_ = nullptr;
    QButtonGroup* axisGroup_ = nullptr;
    QButtonGroup* orientationGroup_ = nullptr;
    QButtonGroup* pivotModeGroup_ = nullptr;
    QButtonGroup* directionGroup_ = nullptr;
    QButtonGroup* centreGroup_ = nullptr;
    QToolButton* pick_ = nullptr;
    QToolButton* pivotReset_ = nullptr;
    QGroupBox* rotationBox_ = nullptr;
    QGroupBox* timeBox_ = nullptr;
    QGroupBox* pivotBox_ = nullptr;
    std::unique_ptr<zevRT_object_params> parameters_;
    std::unique_ptr<zevRT_object_params> snapshot_;
    zevShader_edit_parm* translation_ = nullptr;
    zevShader_edit_parm* easeEntry_ = nullptr;
    zevShader_edit_parm* worldSpace_ = nullptr;
    zevShader_edit_parm* axis_ = nullptr;
    zevShader_edit_parm* degrees_ = nullptr;
    zevShader_edit_parm* pivotMode_ = nullptr;
    zevShader_edit_parm* pivotId_ = nullptr;
    zevShader_edit_parm* centreMode_ = nullptr;
    QPointer<LumElementSelectionDialog> pivotDialog_;
    EditKind lastEdit_ = NoEdit;
    QMap<QObject*, zevShader_edit_parm*> generic_;
    bool helperShown_ = false;
    bool turntable_ = false;
    bool cameraAnimation_ = false;
};
