#pragma once

#include "libs/vr/ftp_uploader.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
struct LumSettings;

/// The FTP block of the preferences as deployment settings.
LumVRFtpSettings lumPreferenceFtpSettings(const LumSettings& preferences);

/// Publishes a finished VR output on the FTP server that its scene or the preferences name, and offers the tag that
/// embeds it in a web page. Lives on its caller's stack for one deployment. GUI thread.
class LumVRFtp : public QObject {
    Q_OBJECT

public:
    LumVRFtp(LumVRSettings* vrSettings, QWidget* parent);

    /// Asks first when the preferences want that; true when the output was uploaded.
    bool deploy();
    bool upload(const LumVRFtpSettings& settings, bool silent);
    bool hasFtpHost() const;

    /// Logs in with the settings that a deployment would use and shows the outcome.
    static void testSettings(const LumVRSettings& vrSettings);

    /// The settings that a deployment of `vrSettings` uses, with the preferences of this program.
    static LumVRFtpSettings resolve(const LumVRSettings& vrSettings, bool* fromScene = nullptr);

    /// The iframe element that shows the uploaded viewer.
    static QString iframeTag(const LumVRSettings& vrSettings, const LumVRFtpSettings& settings);

    QString embedCode;

public slots:
    void copyToClipboard();

private:
    LumVRSettings* vrSettings_;
    QWidget* parent_;
};

/// The progress of one upload or settings test. Its uploader starts with it and ends with it.
class LumVRFtpDialog : public QDialog {
    Q_OBJECT

public:
    LumVRFtpDialog(const LumVRSettings* vrSettings, const LumVRFtpSettings* ftpSettings, bool testOnly, bool silent,
                   QWidget* parent);

    /// False when there is nothing to upload.
    bool ready() const { return ready_; }
    /// Whether the window has already closed itself, before it was run.
    bool closed() const { return closed_; }
    QString statusText() const;

    void done(int result) override;

public slots:
    void onStatusUpdate(LumVRFtpUploader::VRFtpState state);
    void onUploadError(const QString& text);
    void onProgress(double percent);
    void onTransferComplete(const QString& transferTime, const QString& totalTime);

private:
    bool testOnly_;
    bool silent_;
    QLabel* status_;
    QPushButton* ok_;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    LumVRFtpUploader uploader_;
    bool ready_ = true;
    bool closed_ = false;
};

/// Tells where the iBooks widget was written and how to use it.
class LumVRIBooksWidgetDialog : public QDialog {
    Q_OBJECT

public:
    LumVRIBooksWidgetDialog(LumVRSettings* vrSettings, QWidget* parent);

public slots:
    void onDontShowToggled(bool checked);

private:
    LumVRSettings* vrSettings_;
};
