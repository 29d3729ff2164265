#pragma once

#include <QDialog>

class LumContext;
class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

/// The frame rate of the scene, the unit in which the timeline shows times, and the effort that the preview movie
/// spends on each frame. Modal; accepting writes them all.
class LumTimelineSettings : public QDialog {
    Q_OBJECT

public:
    LumTimelineSettings(LumContext* context, QWidget* parent);

    QComboBox* fpsBox;
    QComboBox* unitBox;
    QDoubleSpinBox* secondsBox;
    QSpinBox* samplesBox;
    QButtonGroup* modeGroup;

public slots:
    void accept() override;
    void buttonClicked(int id);

private:
    LumContext& context_;
};
