/*
 * Uploads a VR output by FTP, or only tests the login, and builds the HTML that embeds the result.
 * LumVRFtp combines the scene's settings with the preferences and hands them to a LumVRFtpDialog,
 * whose uploader starts in the dialog's constructor and drives the window through signals. The
 * window can therefore be closed before it is run, so callers look at ready() and closed() before
 * they execute it. The dialog's result decides whether the embed tag is offered. A separate dialog
 * explains the iBooks widget and stores whether to show that explanation again.
 */
#include "desktop/render/vr_ftp.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "libs/utility/shell.h"
#include "libs/utility/texts.h"
#include "libs/vr/vr_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

LumVRFtpSettings lumPreferenceFtpSettings(const LumSettings& preferences)
{
    LumVRFtpSettings settings;
    settings.host = preferences.ftpHost;
    settings.port = preferences.ftpPort;
    settings.userName = preferences.ftpUsername;
    settings.password = preferences.ftpPassword;
    settings.remoteRoot = preferences.ftpRemoteRoot;
    settings.confirmDeployment = preferences.ftpConfirm;
    settings.generateTag = preferences.ftpGenTag;
    return settings;
}

namespace {

// Reads the configuration anew at each call, so changed preferences take effect with the next
// deployment. Without a configuration the result is a default-constructed LumVRFtpSettings.
LumVRFtpSettings preferences()
{
    const LumConfigurationContext* configuration = LumContext::instance()->configuration;
    return configuration ? lumPreferenceFtpSettings(*configuration) : LumVRFtpSettings();
}

} // namespace

// The parent is kept for the windows opened later and is not made this object's QObject parent, so
// it does not try to delete an object that lives on the stack.
LumVRFtp::LumVRFtp(LumVRSettings* vrSettings, QWidget* parent) : vrSettings_(vrSettings), parent_(parent) {}

LumVRFtpSettings LumVRFtp::resolve(const LumVRSettings& vrSettings, bool* fromScene)
{
    return LumVRFtpSettings::resolve(vrSettings, preferences(), fromScene);
}

// The scene's own host is enough; the preferences are read only when it is empty.
bool LumVRFtp::hasFtpHost() const
{
    return !vrSettings_->ftpHost.isEmpty() || !preferences().host.isEmpty();
}

bool LumVRFtp::deploy()
{
    return upload(resolve(*vrSettings_), false);
}

// Returns false both when the user declines and when the transfer fails, so a caller cannot tell
// the two apart. A silent upload skips the question, even if the settings ask for it, and the
// embed tag. No is the default answer, so a stray Enter does not start a deployment.
bool LumVRFtp::upload(const LumVRFtpSettings& settings, bool silent)
{
    if (settings.confirmDeployment && !silent &&
        LumShell::question(parent_, tr("Confirmation"), tr("Do you want to deploy to FTP now?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;

    bool success = false;
    {
        // The inner block destroys the dialog, and its uploader with it, before the box with the
        // embed tag opens.
        LumVRFtpDialog dialog(vrSettings_, &settings, false, silent, parent_);
        // Running a dialog that has already closed would show it again and wait for the user. If a
        // silent upload completes inside the constructor, for example, accept() has already run:
        // closed() is true, result() is Accepted, and success is set without exec().
        if (dialog.ready())
            success = dialog.closed() ? dialog.result() == QDialog::Accepted
                                      : LumShell::instance().exec(dialog) == QDialog::Accepted;
    }
    if (!success)
        return false;
    if (!settings.generateTag || silent)
        return true;

    // Stored before the box runs, because copyToClipboard() reads it from the member.
    embedCode = iframeTag(*vrSettings_, settings);
    QMessageBox box(QMessageBox::Information, tr("iframe tag"),
                    tr("Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values "
                       "can be updated to correct the source location of the VR or adjust width and height.") +
                        "\n\n" + embedCode,
                    QMessageBox::Ok, parent_);
    // Being a button of the message box, it also closes the box after copying.
    QPushButton* copy = box.addButton(tr("Copy to Clipboard"), QMessageBox::AcceptRole);
    connect(copy, &QPushButton::clicked, this, &LumVRFtp::copyToClipboard);
    LumShell::instance().exec(box);
    return true;
}

QString LumVRFtp::iframeTag(const LumVRSettings& vrSettings, const LumVRFtpSettings& settings)
{
    // The path ends up with one leading slash and no trailing one: "vr/" becomes "/vr/" and then
    // "/vr". An empty root becomes "/" and then an empty path, so the name follows the host after
    // a single slash.
    QString path = settings.remoteRoot;
    if (!path.startsWith('/'))
        path.prepend('/');
    if (path.endsWith('/'))
        path.chop(1);
    // The name and the folders become parts of an address inside an attribute.
    const auto encoded = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text, "/")); };
    // Slashes are left as they are, so that folders stay separate; a name such as "my car" becomes
    // "my%20car".
    const QString name = encoded(vrSettings.name);
    // %3 stands twice because the page has the name of its folder: root "/vr" and name "tour" end
    // in /vr/tour/tour.html.
    const QString address = QStringLiteral("http://%1%2/%3/%3.html").arg(encoded(settings.host), encoded(path), name);
    // One pass: the address may hold percent signs.
    return QStringLiteral(R"(<iframe src="%1" width="100%" height="%2px" frameborder="0" marginwidth="10px"></iframe>)")
        .arg(address.toHtmlEscaped(), QString::number(vrSettings.height));
}

void LumVRFtp::copyToClipboard()
{
    QApplication::clipboard()->setText(embedCode, QClipboard::Clipboard);
}

void LumVRFtp::testSettings(const LumVRSettings& vrSettings)
{
    // Declared before the dialog so that it outlives the uploader, which is given its address.
    const LumVRFtpSettings settings = resolve(vrSettings);
    LumVRFtpDialog dialog(&vrSettings, &settings, true, false, nullptr);
    if (dialog.ready() && !dialog.closed())
        LumShell::instance().exec(dialog);
}

LumVRFtpDialog::LumVRFtpDialog(const LumVRSettings* vrSettings, const LumVRFtpSettings* ftpSettings, bool testOnly,
                               bool silent, QWidget* parent)
    : QDialog(parent), testOnly_(testOnly), silent_(silent), status_(new QLabel(this)),
      uploader_(vrSettings, ftpSettings, testOnly)
{
    auto* layout = new QVBoxLayout(this);
    // A test gets neither a progress bar nor a Cancel button, so progress_ and cancel_ stay null
    // in that mode.
    if (testOnly) {
        setWindowTitle(tr("Testing FTP settings"));
    } else {
        setWindowTitle(tr("VR FTP Deployment"));
        progress_ = new QProgressBar(this);
        progress_->setRange(0, 100);
        progress_->hide();
        layout->addWidget(progress_);
    }
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QDialogButtonBox::Ok);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    if (!testOnly) {
        cancel_ = buttons->addButton(QDialogButtonBox::Cancel);
        connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
        // During a deployment only Cancel is offered; onTransferComplete() swaps the two buttons.
        ok_->hide();
    }
    layout->addWidget(status_);
    layout->addWidget(buttons);

    connect(&uploader_, &LumVRFtpUploader::statusUpdate, this, &LumVRFtpDialog::onStatusUpdate);
    connect(&uploader_, &LumVRFtpUploader::uploadError, this, &LumVRFtpDialog::onUploadError);
    connect(&uploader_, &LumVRFtpUploader::onProgress, this, &LumVRFtpDialog::onProgress);
    connect(&uploader_, &LumVRFtpUploader::onTransferComplete, this, &LumVRFtpDialog::onTransferComplete);
    // Has to come last: the slots may run at once and use the label, the buttons and the
    // connections made above.
    uploader_.start();
}

QString LumVRFtpDialog::statusText() const
{
    return status_->text();
}

// accept() and reject() both end here, so closed_ records either outcome. This also holds for a
// call from within the constructor's body, where the override is already in effect.
void LumVRFtpDialog::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

void LumVRFtpDialog::onStatusUpdate(LumVRFtpUploader::VRFtpState state)
{
    switch (state) {
    case LumVRFtpUploader::VRFtpNoDataDirectory: {
        if (!silent_) {
            const QString folder = uploader_.localFolder();
            LumShell::critical(this, tr("Error"),
                               tr("Could not find data directory at %1!\n\nAborting deployment..").arg(folder));
        }
        // Cleared before the window closes, so that a caller that checks ready() first neither
        // runs the dialog nor reads its result.
        ready_ = false;
        reject();
        return;
    }
    case LumVRFtpUploader::VRFtpIndexing:
        status_->setText(tr("Creating index.."));
        return;
    case LumVRFtpUploader::VRFtpPostIndexing:
        status_->setText(tr("Post indexing.."));
        return;
    case LumVRFtpUploader::VRFtpSettingsValid:
        status_->setText(tr("Settings are valid and working!"));
        return;
    case LumVRFtpUploader::VRFtpConnected:
        status_->setText(tr("Connected"));
        return;
    case LumVRFtpUploader::VRFtpAuthenticated:
        status_->setText(tr("Authenticated.."));
        return;
    case LumVRFtpUploader::VRFtpAuthenticating:
        status_->setText(tr("Authenticating.."));
        return;
    case LumVRFtpUploader::VRFtpConnecting:
        status_->setText(tr("Connecting to server.."));
        return;
    case LumVRFtpUploader::VRFtpTransferring:
        status_->setText(tr("Commencing transfer.."));
        return;
    // These states have no text of their own; the label keeps the previous one.
    case LumVRFtpUploader::VRFtpSpare3:
    case LumVRFtpUploader::VRFtpLocalIndexed:
        return;
    }
}

// A failed test leaves the window open with the reason in it. A failed deployment closes it as
// rejected, after a message unless it is silent; a silent caller learns of the failure from the
// result alone.
void LumVRFtpDialog::onUploadError(const QString& text)
{
    if (testOnly_) {
        status_->setText(tr("Settings are not valid..\n\n%1").arg(text));
        return;
    }
    if (!silent_)
        LumShell::critical(this, tr("Error"), tr("%1\n\nAborting deployment..").arg(text));
    reject();
}

void LumVRFtpDialog::onProgress(double percent)
{
    // The fraction is cut off, so 99.7 shows as 99 and the bar is not full too early.
    progress_->setValue(int(percent));
    progress_->show();
    const qint64 elapsed = uploader_.elapsedMs();
    const double done = double(uploader_.bytesTransferred), total = double(uploader_.bytesToTransfer);
    // Nothing is known before the first byte and the first millisecond.
    const double rate = elapsed > 0 ? done / (double(elapsed) / 1000.0) : 0.0;
    // The rate is the average since the start, in bytes per second, and the estimate is in
    // milliseconds. With 20 MB of 50 MB done after 4000 ms, the rate is 5 MB/s and the remaining
    // 30 MB take 6000 ms. A rate of zero gives an estimate of zero instead of a division by zero.
    const double remaining = rate > 0 ? (total - done) / rate * 1000.0 : 0.0;
    // Arguments go by number, not by place in the text: the rate is %7 and so comes last in the
    // call, though it is shown before the times.
    status_->setText(tr("%1 of %2 files transferred\n%3 of %4 @ %7/s\n%5 elapsed, %6 ETR")
                         .arg(uploader_.filesTransferred)
                         .arg(uploader_.filesToTransfer)
                         .arg(byteSizeText(uploader_.bytesTransferred), byteSizeText(uploader_.bytesToTransfer),
                              durationText(elapsed), durationText(qint64(remaining)), byteSizeText(qint64(rate))));
}

void LumVRFtpDialog::onTransferComplete(const QString& transferTime, const QString& totalTime)
{
    status_->setText(tr("Transmission finished in %1 (%2 in total)").arg(transferTime, totalTime));
    if (progress_)
        progress_->hide();
    ok_->show();
    if (cancel_)
        cancel_->hide();
    // Without a user to press OK the window accepts itself, possibly before it was run.
    if (silent_)
        accept();
}

LumVRIBooksWidgetDialog::LumVRIBooksWidgetDialog(LumVRSettings* vrSettings, QWidget* parent)
    : QDialog(parent), vrSettings_(vrSettings)
{
    setWindowTitle(tr("iBooks Widget Usage"));
    auto* layout = new QVBoxLayout(this);
    const QString bundle = vrSettings->folder + '/' + vrSettings->name + ".wdgt";
    layout->addWidget(new QLabel(
        tr("The iBooks widget has been created. Find it here:\n%1\n\nTo use it, open iBooks Author and create a new "
           "book. Find your file and drag\nit to the book. Another approach is to click menu \"Insert\" -> "
           "\"Widget\"\n-> \"HTML\". This creates a widget on the current page. Show the Inspector\n(click menu "
           "\"View\" -> \"Show Inspector\"), select \"Widget inspector\" and\nchoose the widget.\n\nViewing on an "
           "iPad can be done by clicking the \"Preview\" button while an\niPad is connected to the computer. "
           "Another way is to export the iBook to a\nfile and transfer it using iTunes.")
            .arg(bundle),
        this));
    // Starts unticked and reports only changes, so the setting stays as it is unless the user
    // touches the box.
    auto* dontShow = new QCheckBox(tr("Don't show this message next time"), this);
    connect(dontShow, &QCheckBox::toggled, this, &LumVRIBooksWidgetDialog::onDontShowToggled);
    layout->addWidget(dontShow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

// The box asks the opposite of what is stored: ticking it stores false. The value is written at
// once, however the window is closed later.
void LumVRIBooksWidgetDialog::onDontShowToggled(bool checked)
{
    vrSettings_->iBooksShowDialog = !checked;
}
