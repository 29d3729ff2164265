#pragma once

#include <QWidget>

class LumContext;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QToolButton;

/// The panel over the view while the move tool runs: its modes, its axes, Snap to ground, Done and Cancel. It has one
/// layout for moving models and one for placing textures. For the GUI thread only.
class LumMoveControl : public QWidget {
    Q_OBJECT

public:
    explicit LumMoveControl(LumContext* context);
    ~LumMoveControl() override;

    /// `kind` is 0 for translating, 1 for rotating and 2 for scaling.
    void showForMode(int kind);
    void showForTexture();
    void closePanel();
    void setAxesGlobal(bool global);

signals:
    void closed();
    void resized();

public slots:
    void localClicked();
    void globalClicked();
    void rotateClicked();
    void translateClicked();
    void scaleClicked();
    void positionClicked();
    void snapClicked();
    void doneClicked();
    void cancelClicked();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void useMoveLayout();
    void useTextureLayout();
    void clearGrid();
    void check(QToolButton* on);
    void setHintShown(bool shown);
    void showPanel();
    void fitSize();

    LumContext& context_;
    bool textureLayout_ = true;
    QGridLayout* grid_;
    QHBoxLayout* axesRow_;
    QToolButton *scale_, *translate_, *rotate_, *snap_, *done_, *cancel_, *position_;
    QRadioButton *local_, *global_;
    QLabel *axisLabel_, *hint_;
};
