#pragma once

#include "desktop/widgets/deep_tree.h"

#include <QWidget>

struct LumAnimationWizardState;
class LumAnimationProperties;
class LumNode;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QTimer;
class QTreeWidgetItem;

/// Page 1: the kind of animation, with a looping picture of its motion.
class LumAnimationTypeWidget : public QWidget {
    Q_OBJECT

public:
    explicit LumAnimationTypeWidget(LumAnimationWizardState* state);

    QButtonGroup* buttons;
    QLabel* preview;

public slots:
    void buttonClicked(int id);
    void animationPreview();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LumAnimationWizardState& state_;
    QList<QPixmap> frames_;
    QTimer* timer_;
};

/// Page 2: the model, group or part that the animation moves.
class LumAnimationModelWidget : public QWidget {
    Q_OBJECT

public:
    explicit LumAnimationModelWidget(LumAnimationWizardState* state);

    LumDeepTreeWidget* tree;

public slots:
    void itemSelectionChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fill();
    /// The rows of what the animation may move in the subtree, below `parent`.
    void addNodes(LumNode& top, QTreeWidgetItem* parent);

    LumAnimationWizardState& state_;
    bool filled_ = false;
};

/// Page 3: the camera that the animation moves.
class LumAnimationCameraWidget : public QWidget {
    Q_OBJECT

public:
    explicit LumAnimationCameraWidget(LumAnimationWizardState* state);

    QListWidget* list;
    /// Says, while the free camera is chosen, that it cannot be animated and how to get a camera that can.
    QLabel* freeCameraNote;

public slots:
    void itemSelectionChanged();
    void newCamera();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addItem(LumNode* camera);

    LumAnimationWizardState& state_;
};

/// Page 4: the properties of the new animation, in the editor of the project window.
class LumAnimationPropertiesWidget : public QWidget {
    Q_OBJECT

public:
    explicit LumAnimationPropertiesWidget(LumAnimationWizardState* state);

    LumAnimationProperties* properties;

protected:
    void showEvent(QShowEvent* event) override;

private:
    LumAnimationWizardState& state_;
};
