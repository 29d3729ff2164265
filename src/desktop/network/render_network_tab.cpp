/*
 * Finds the network queue program, shows whether it is installed and connected, and lets the user
 * connect to it or point at it. The path search is the base of the rest: it decides which status
 * and button are shown, and it names the program that the progress sheet may start. The connection
 * is held through a guarded pointer, and listeners are told when opening the queue yields a
 * different one.
 */
#include "desktop/network/render_network_tab.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/network/queue_progress_dialog.h"
#include "libs/utility/local/local_connection.h"
#include "libs/utility/shell.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QVBoxLayout>

LumRenderNetworkTab::LumRenderNetworkTab()
    : status_(new QLabel), open_(new QPushButton(tr("Open network queue"))),
      find_(new QPushButton(tr("Set Network Queue Location")))
{
    auto* group = new QGroupBox(tr("Network Rendering"));
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(status_);
    inner->addWidget(open_, 0, Qt::AlignLeft);
    inner->addWidget(find_, 0, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
    connect(open_, &QPushButton::clicked, this, &LumRenderNetworkTab::openQueue);
    connect(find_, &QPushButton::clicked, this, &LumRenderNetworkTab::findQueue);
    refreshStatus();
}

QString LumRenderNetworkTab::statusText() const
{
    return status_->text();
}

// With null the page drops its connected state at once. Any other connection shows in the label at
// the next refresh, for example when the page is shown.
void LumRenderNetworkTab::setConnection(LocalConnection* connection)
{
    connection_ = connection;
    if (!connection)
        refreshStatus();
}

bool LumRenderNetworkTab::isQueueInstalled()
{
    const QString path = queueApplicationPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString LumRenderNetworkTab::queueApplicationPath()
{
    const QSettings versions(QSettings::NativeFormat, QSettings::SystemScope, "Orvane", "LumetraNetworkVersions");
    // Group 1 is the major number and group 3 the minor one without its separator: "Lumetra 4.10
    // Network Queue" gives 4 and 10. They are compared as numbers, so this release beats 4.9.
    static const QRegularExpression release(R"(Lumetra (\d+)(.(\d+)) Network Queue)");
    int bestMajor = 0, bestMinor = 0;
    QString found;
    for (const QString& key : versions.allKeys()) {
        const QRegularExpressionMatch match = release.match(key);
        if (!match.hasMatch())
            continue;
        const int major = match.captured(1).toInt();
        const int minor = match.captured(3).toInt();
        if (major < bestMajor || (major == bestMajor && minor <= bestMinor))
            continue;
        // A newer release whose program is missing hides older ones listed after it.
        bestMajor = major;
        bestMinor = minor;
        const QString path = versions.value(key).toString();
        if (!path.isEmpty() && QFileInfo(path).isFile())
            found = path;
    }
    if (!found.isEmpty())
        return found;
    const QString beside = QCoreApplication::applicationDirPath() + "/lumetra4_network_queue";
    if (QFileInfo(beside).isFile())
        return beside;
    // The configured location is returned without a look at the disk; isQueueInstalled does that
    // check. The result is empty when there is no context or configuration yet.
    const LumContext* context = LumContext::instance();
    return context && context->configuration ? context->configuration->networkQueueLocation : QString();
}

void LumRenderNetworkTab::refreshStatus()
{
    if (!isQueueInstalled()) {
        open_->hide();
        find_->show();
        status_->setText(tr("Status: Not Found"));
        return;
    }
    open_->show();
    find_->hide();
    // The guarded pointer turns null once its connection is deleted, so the page then falls back
    // to Installed.
    const bool connected = connection_ && connection_->state() == LocalSocket::Connected;
    open_->setEnabled(!connected);
    status_->setText(connected ? tr("Status: Connected") : tr("Status: Installed"));
}

void LumRenderNetworkTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The program or the connection may have come or gone while the page was hidden.
    refreshStatus();
}

void LumRenderNetworkTab::openQueue()
{
    LocalConnection* before = connection_;
    if (!connection_)
        connection_ = new LocalConnection;
    LumQueueProgressDialog progress(connection_, queueApplicationPath(), this);
    if (!progress.connectToQueue()) {
        // Rejecting the sheet has disposed of the connection in use.
        connection_ = nullptr;
        return;
    }
    connection_ = progress.connection();
    open_->setEnabled(false);
    status_->setText(tr("Status: Connected"));
    // Announced only when the object differs from the one held before: either there was none and
    // it was made here, or a retry in the sheet replaced it.
    if (connection_ != before)
        emit newConnection(connection_);
}

void LumRenderNetworkTab::findQueue()
{
    // The queue is looked for where it was found last, and else beside this program, where it is installed.
    const LumContext* context = LumContext::instance();
    const QString known = context && context->configuration ? context->configuration->networkQueueLocation : QString();
    const QString start = known.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(known).absolutePath();
    const QString path = LumShell::openFile(this, tr("Find Lumetra Network Queue"), start, tr("All files (*.*)"));
    if (!path.isEmpty() && QFileInfo(path).exists()) {
        const QFileInfo file(path);
        // Any file name that contains "queue" in upper or lower case passes, as
        // lumetra4_network_queue does.
        if (file.baseName() == "lumetra_network_queue" || file.fileName().contains("queue", Qt::CaseInsensitive)) {
            LumConfigurationContext& configuration = *LumContext::instance()->configuration;
            // queueApplicationPath consults this setting last, so a registered release or a
            // program beside this one still comes first.
            configuration.networkQueueLocation = path;
            configuration.save();
        } else {
            LumShell::warning(this, tr("Error in filename"),
                              tr("Please select the network rendering queue application."));
        }
    }
    if (isQueueInstalled())
        refreshStatus();
}
