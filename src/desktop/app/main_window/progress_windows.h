#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

/// Shows how far the renderer has come with a file.
class LumAbstractProgressBar {
public:
    virtual ~LumAbstractProgressBar() = default;
    virtual void setText(const QString& text) = 0;
    virtual void setProgress(float fraction) = 0;

    /// Ends the display. The object may delete itself afterwards.
    virtual void closeAgain() = 0;
};

/// The picture that is shown while the program starts, for at least a second. It shows and deletes itself.
class LumSplashWindow : public QWidget, public LumAbstractProgressBar {
    Q_OBJECT

public:
    explicit LumSplashWindow(const QRect& centreOn);

    void setText(const QString& text) override;
    void setProgress(float fraction) override;
    void closeAgain() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QPixmap picture_;
    QElapsedTimer shown_;
    QString text_;
    float fraction_ = 0;
};

/// Keeps the user from the windows while a scene is loaded or saved. It cannot be dismissed, and runs no event loop.
class LumLoadingProgressDialog : public QDialog, public LumAbstractProgressBar {
    Q_OBJECT

public:
    LumLoadingProgressDialog(const QString& text, QWidget* parent);

    void setText(const QString& text) override;
    void setProgress(float fraction) override;
    void closeAgain() override { accept(); }
    void reject() override {}

private:
    QLabel* const label_;
    QProgressBar* const bar_;
};
