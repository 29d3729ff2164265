#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class zevRT_api;

/// Shows what the core is doing for as long as the renderer is busy. It stops nothing itself: the caller asks
/// `isCancelled` when it has closed.
class LumImportProgressDialog : public QDialog {
    Q_OBJECT

public:
    LumImportProgressDialog(zevRT_api* api, QWidget* parent);

    bool isCancelled() const { return cancelled_; }

public slots:
    void update_timer();
    void on_cancel();
    void reject() override { on_cancel(); }

private:
    zevRT_api* const api_;
    QLabel* const modeLabel_;
    QProgressBar* const progressBar_;
    bool cancelled_ = false;
};
