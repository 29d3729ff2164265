#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class LumContext;

/// Whether the display and the realtime render are stereoscopic, and the eye distance. The render switch and the
/// distance reach the renderer while the dialog is open; Cancel puts back what it found.
class LumStereoscopicDialog : public QDialog {
    Q_OBJECT

public:
    explicit LumStereoscopicDialog(QWidget* parent);

public slots:
    void accept() override;
    void reject() override;

private slots:
    void stereoClicked();
    void stereoUpdated();

private:
    LumContext& context_;
    float eyeDistance_;
    const float initialEyeDistance_;
    const bool initialRendering_;
    QGroupBox* mode_;
    QCheckBox* rendering_;
};
