/*
 * Carries out one exchange with the queue program while a modal dialog reports its progress.
 * connectToQueue() opens the connection and logs in, sendPacket() submits a job over a connection
 * it does not open itself, and both return true only if the dialog was accepted. The signals of
 * the connection drive everything in between: xmlPacket() accepts on a good reply, and the other
 * outcomes end in fail() or in another attempt to connect. If the queue cannot be reached while
 * connecting, errorString() may start the program and retryConnect() tries again with a new
 * connection.
 */
#include "desktop/network/queue_progress_dialog.h"

#include "libs/utility/local/local_connection.h"
#include "libs/utility/shell.h"
#include "network/queue/queue_messages.h"

#include <QDebug>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int loginDelayMs = 1000;
constexpr int loginTimeoutMs = 30000;
constexpr int retryDelayMs = 5000;
constexpr int startingAttempts = 2;

} // namespace

// The window hints give the dialog a title but no close button, and the Close button stays hidden
// until fail() shows it.
LumQueueProgressDialog::LumQueueProgressDialog(LocalConnection* connection, const QString& queueProgram,
                                               QWidget* parent)
    : QDialog(parent, Qt::Sheet | Qt::WindowTitleHint | Qt::CustomizeWindowHint), connection_(connection),
      timer_(new QTimer(this)), status_(new QLabel(tr("Status"))), close_(new QPushButton(tr("Close"))),
      queueProgram_(queueProgram)
{
    setWindowTitle(tr("Lumetra Network Queue Connection"));
    setMinimumWidth(500);
    auto* layout = new QVBoxLayout(this);
    status_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(status_);
    layout->addWidget(close_, 0, Qt::AlignRight);
    close_->hide();
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(timer_, &QTimer::timeout, this, &LumQueueProgressDialog::timeout);
    // A rejected dialog disposes of the connection; after acceptance it lives on for further use.
    // deleteLater() waits for the event loop, so a slot still running on the connection can
    // finish.
    if (connection)
        connect(this, &QDialog::rejected, connection, &QObject::deleteLater);
}

LumQueueProgressDialog::~LumQueueProgressDialog() = default;

// Gives "4.4.7", which appears only in the failure text. The actual test in xmlPacket() compares
// protocol versions.
QString LumQueueProgressDialog::minimumQueueVersion()
{
    return QStringList{QString::number(4), QString::number(4), QString::number(7)}.join('.');
}

QString LumQueueProgressDialog::statusText() const
{
    return status_->text();
}

void LumQueueProgressDialog::setStatus(const QString& text)
{
    status_->setText(text);
}

// Does not end the dialog: exec() goes on until the user has read the text and closes it, which
// rejects.
void LumQueueProgressDialog::fail(const QString& text)
{
    setStatus(text);
    close_->show();
}

// `withConnected` is true where a connection is being opened, so that connected() goes on to the
// login. Sending a job needs no login step and leaves it out.
void LumQueueProgressDialog::listenTo(LocalConnection* connection, bool withConnected)
{
    if (withConnected)
        connect(connection, &LocalConnection::connected, this, &LumQueueProgressDialog::connected);
    connect(connection, &LocalConnection::disconnected, this, &LumQueueProgressDialog::disconnected);
    connect(connection, &LocalConnection::errorString, this, &LumQueueProgressDialog::errorString);
    connect(connection, &LocalConnection::xmlPacket, this, &LumQueueProgressDialog::xmlPacket);
}

bool LumQueueProgressDialog::connectToQueue()
{
    state_ = Connecting;
    ++attempts_;
    if (!connection_) {
        fail(
            tr("Failed to connect to the Lumetra Network Queue.\nPlease check if the Queue is installed and running."));
        // The dialog runs even though nothing will happen any more, so that the user sees the
        // reason.
        return LumShell::instance().exec(*this) == QDialog::Accepted;
    }
    listenTo(connection_, true);
    setStatus(tr("Connecting to Lumetra Network Queue"));
    // The outcome may be told before the call returns: the dialog is not running yet, but its slots are.
    QTimer::singleShot(0, this, [this] {
        // This runs later, from the event loop, so the connection is tested again. Having the
        // dialog as context drops the call if the dialog is destroyed first.
        if (connection_)
            connection_->connectToServer(lumQueueServerName(), false);
    });
    return LumShell::instance().exec(*this) == QDialog::Accepted;
}

bool LumQueueProgressDialog::sendPacket(std::unique_ptr<XMLPacket> packet)
{
    if (!connection_) {
        fail(
            tr("Failed to connect to the Lumetra Network Queue.\nPlease check if the Queue is installed and running."));
        LumShell::instance().exec(*this);
        return false;
    }
    // Tells errorString() that a job is under way, which rules out starting the queue and
    // reconnecting.
    state_ = Sending;
    setStatus(tr("Sending job to Lumetra Network Queue"));
    listenTo(connection_, false);
    connection_->sendXMLPacket(std::move(packet));
    return LumShell::instance().exec(*this) == QDialog::Accepted;
}

void LumQueueProgressDialog::connected()
{
    timer_->stop();
    setStatus(tr("Validating Lumetra Queue Connection"));
    // The login follows a second after the connection, and its 30 second limit starts only when it
    // is sent.
    QTimer::singleShot(loginDelayMs, this, &LumQueueProgressDialog::sendQueueLogin);
}

void LumQueueProgressDialog::sendQueueLogin()
{
    // The connection may have gone during the delay.
    if (!connection_)
        return;
    connection_->sendXMLPacket(std::make_unique<XMLPacket>(QueueLogin));
    timer_->start(loginTimeoutMs);
}

void LumQueueProgressDialog::xmlPacket(LocalConnection*, const XMLPacket* packet)
{
    timer_->stop();
    switch (packet->type()) {
    case QueueJobReply:
        // accept() makes the waiting exec() return Accepted, and with it sendPacket() return true.
        if (packet->value("accepted").toBool())
            return accept();
        return fail(
            tr("Could not send job to Lumetra Network Queue.\nCheck if Queue is connected to the Network Master."));
    case QueueLoginReply:
        // Both must hold: a queue with a recent enough protocol is still refused while it has no
        // master, as the login is of no use without one.
        if (packet->value("protocol_version").toInt() >= lumQueueProtocolVersion &&
            packet->value("has_master").toBool())
            return accept();
        return fail(tr("Could not connect to Lumetra Network Queue.\nCheck if Queue is connected to the Network "
                       "Master.\nAlso check if Queue version is newer than %1")
                        .arg(minimumQueueVersion()));
    default:
        return;
    }
}

void LumQueueProgressDialog::errorString(const QString& text)
{
    timer_->stop();
    qDebug().noquote() << "Queue connection:" << text;
    // Another user's server under the queue's name is no queue to start or to try again.
    if (connection_ && connection_->refusedStranger())
        return fail(text);
    // A lost job is not retried, because retryConnect() only repeats the connection and login and
    // would not send the packet again.
    if (state_ == Sending)
        return fail(tr("Failed to send job to the Lumetra Network Queue.\nPlease check if the Queue is installed and "
                       "running."));
    // If attempts_ is 1 at the first error, the program is started then and again at the second
    // error, where it is 2; the third finds 3 and fails. An empty path skips this altogether.
    if (!queueProgram_.isEmpty() && attempts_ <= startingAttempts) {
        setStatus(tr("Could not connect to the Lumetra Network Queue.\nTrying to start Queue and reconnect."));
        // The program alone, with no shell to read its path.
        if (QProcess::startDetached(queueProgram_, {})) {
            setStatus(tr("Retry connecting to Lumetra Network Queue"));
            // Gives the program five seconds to start up before the next attempt.
            QTimer::singleShot(retryDelayMs, this, &LumQueueProgressDialog::retryConnect);
            return;
        }
    }
    fail(tr("Failed to connect to the Lumetra Network Queue.\nPlease check if the Queue is installed and running."));
}

// Replaces the connection instead of reusing the failed one. The one given to the constructor is
// deleted here, so its creator must not use that pointer after a retry.
void LumQueueProgressDialog::retryConnect()
{
    ++attempts_;
    if (connection_) {
        // Cut off first, since deleteLater() leaves the old connection alive for a while and its
        // late signals would be taken for those of the new one.
        connection_->disconnect(this);
        connection_->deleteLater();
    }
    auto* fresh = new LocalConnection;
    connection_ = fresh;
    listenTo(fresh, true);
    // The new connection has no parent, so it needs the same clean-up on rejection that the
    // constructor set up for the first.
    connect(this, &QDialog::rejected, fresh, &QObject::deleteLater);
    fresh->connectToServer(lumQueueServerName(), false);
}

void LumQueueProgressDialog::disconnected()
{
    fail(tr("Disconnected from the Lumetra Network Queue"));
}

void LumQueueProgressDialog::timeout()
{
    // The timer is not single shot and would fire again every 30 seconds while the failure is on
    // display.
    timer_->stop();
    fail(tr("Failed to finish within the 30 second timeout period."));
}
