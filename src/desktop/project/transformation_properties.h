#pragma once

#include "desktop/app/input_context.h"

#include <QWidget>

#include <array>

class LumContext;
class LumDoubleSliderEdit;
class LumDoubleSpinBox;
class LumNode;
struct LumTransform;
class QToolButton;

/// Where the chosen node sits: translation, rotation and scale, and a uniform scale factor. Each edit goes to the
/// node at once, after the former values have been recorded for undo. The buttons place all chosen nodes.
class LumTransformationProperties : public QWidget {
    Q_OBJECT

public:
    explicit LumTransformationProperties(LumContext* context);
    ~LumTransformationProperties() override;

    void setNodes(const QList<LumNode*>& nodes);
    void refresh();

    LumDoubleSpinBox* translationBox(int axis) const { return translation_[axis]; }
    LumDoubleSpinBox* scaleBox(int axis) const { return scale_[axis]; }
    LumDoubleSliderEdit* uniformScale() const { return uniformScale_; }
    QToolButton* moveToolButton() const { return moveTool_; }
    float uniformFactor() const { return uniformFactor_; }

public slots:
    void valueChanged();
    void snapToGround();
    void center();
    void reset();

    /// Starts the move tool on the selection, unless the view is paused.
    void moveTool();
    void translationChanged(double);
    void rotationChanged(double);
    void scaleChanged(double);
    void transformationUpdated(LumInput::Action action, LumNode* node);

private:
    void edit(int undoType);
    void applyTransform();
    void showTransform(const LumTransform& transform);
    LumTransform shownTransform() const;
    void setFieldsEnabled(bool enabled);

    LumContext* context_;
    LumNode* node_ = nullptr;
    QList<LumNode*> nodes_;
    std::array<LumDoubleSpinBox*, 3> translation_{}, rotation_{}, scale_{};
    LumDoubleSliderEdit* uniformScale_ = nullptr;
    QToolButton* moveTool_ = nullptr;
    float uniformFactor_ = 1;

    // What the node had before the edit that runs now
    std::array<double, 3> previousScale_{1, 1, 1}, previousRotation_{}, previousTranslation_{};
    float previousFactor_ = 1;
    bool applying_ = false;

    /// While set, the fields are being filled, which is no edit.
    bool filling_ = false;
};
