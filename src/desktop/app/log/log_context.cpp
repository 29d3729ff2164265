/*
 * Brings messages to the terminal, the log file and a bounded history in memory. What Qt's handler
 * receives is printed in the thread that raised it and, while forwarding is on, handed to the GUI
 * thread, where the log writes it, keeps it and announces it on the bus. Callers in the GUI thread
 * can also add entries directly, which are not printed. The limits go through their setters even
 * when they come from the settings, so a stored value meets the same checks as a new one.
 */
#include "desktop/app/log/log_context.h"

#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "libs/utility/files.h"
#include "libs/utility/product.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

constexpr qint64 largestFile = 1 << 20;
constexpr quint64 defaultHistory = 200;
// Unbuffered, so that a line has left the process before a fatal message ends it.
constexpr QIODevice::OpenMode appending = QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered;

constexpr const char* thresholdKey = "LumLogContext.threshold";
constexpr const char* historyKey = "LumLogContext.historyThreshold";
constexpr const char* showCriticalKey = "LumLogContext.showCritical";

QByteArray markerOf(int level)
{
    // A level outside the list gives an empty mark.
    return QByteArrayList{"[D]", "[I]", "[W]", "[C]", "[F]"}.value(level);
}

QByteArray lineOf(const LogEntry& entry)
{
    return markerOf(entry.level) + ' ' + entry.text.toUtf8() + '\n';
}

LogEntry::Level levelOf(QtMsgType type)
{
    // Qt numbers its types in another order, with QtWarningMsg as 1 and QtInfoMsg as 4, so a cast
    // would give wrong levels. QtInfoMsg takes the default branch.
    switch (type) {
    case QtDebugMsg:
        return LogEntry::Debug;
    case QtWarningMsg:
        return LogEntry::Warning;
    case QtCriticalMsg:
        return LogEntry::Critical;
    case QtFatalMsg:
        return LogEntry::Fatal;
    default:
        return LogEntry::Information;
    }
}

QtMessageHandler unfilteredHandler = nullptr;

void filterDebug(QtMsgType type, const QMessageLogContext& origin, const QString& message)
{
    if (type == QtDebugMsg && !qtDebugShown)
        return;
    if (unfilteredHandler)
        unfilteredHandler(type, origin, message);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, origin, message)));
}

/// The toolkit's messages with the mark of their level, the render engine's as plain sentences.
void print(const LogEntry& entry, bool fromEngine)
{
    // The render core ends its messages with a line break of their own, which would leave an empty line after each.
    const QString text = entry.text.endsWith('\n') ? entry.text.chopped(1) : entry.text;
    // A toolkit warning "x" becomes "[W] x"; an information keeps only the space before its text.
    QByteArray line = fromEngine                             ? text.toUtf8()
                      : entry.level == LogEntry::Information ? QByteArray()
                                                             : markerOf(entry.level);
    if (!fromEngine && !text.isEmpty())
        line += ' ' + text.toUtf8();
    std::puts(line.constData());
    std::fflush(stdout);
}

void forward(const LogEntry& entry)
{
    // The process ends before the GUI thread could take a fatal entry.
    if (entry.level == LogEntry::Fatal && QThread::currentThread() != qApp->thread()) {
        if (QFile file(LumLogContext::filePath()); file.open(appending))
            file.write(lineOf(entry));
        return;
    }
    // In the GUI thread this runs at once, so a fatal entry raised there is logged before the
    // abort. From other threads it waits for the event loop, hence the copy of the entry.
    QMetaObject::invokeMethod(qApp, [entry] {
        if (LumLogContext* log = LumContext::instance()->logContext)
            log->addMessage(entry.text, entry.level, entry.time);
    });
}

} // namespace

LumLogContext::LumLogContext(LumInputContext* bus) : bus_(*bus), file_(filePath())
{
    openFile();
    const QSettings settings;
    showCritical_ = settings.value(showCriticalKey).toBool();
    setHistoryThreshold(settings.value(historyKey).toULongLong());
    setThreshold(settings.value(thresholdKey).toInt());
}

QString LumLogContext::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/Lumetra.log";
}

void LumLogContext::openFile()
{
    QDir().mkpath(QFileInfo(file_).absolutePath());
    // The size is checked only here: a file may grow past 1 MiB during a run and is then removed
    // at the next start.
    if (file_.size() > largestFile)
        file_.remove();
    if (!file_.open(appending)) {
        // The log works on without its file: entries are still kept and announced.
        qDebug() << "Could not open log file for writing in append mode:" << file_.fileName();
        return;
    }
    if (file_.size() > 0)
        file_.write("\n\n\n");
    file_.write(QString("========== Lumetra %1 at %2 ==========\n")
                    .arg(LumProduct::versionText(), QDateTime::currentDateTime().toString())
                    .toUtf8());
}

void LumLogContext::addMessage(const QString& text, int level, const QDateTime& time)
{
    if (!text.contains("QGLShader::link"))
        addEntry({text, level, time});
}

void LumLogContext::addEntry(const LogEntry& entry)
{
    if (entry.text.isEmpty() || entry.text == u"\n")
        return;
    if (file_.isOpen())
        file_.write(lineOf(entry));
    // The history is up to date before the bus is told, so a listener that reads it finds the new
    // entry. The window is asked to show itself last, when the entry has its row.
    history_.append(entry);
    trimHistory();

    bus_.dispatch(LumInput::LogEntryAdded, entry);
    if (entry.level == LogEntry::Fatal || (entry.level == LogEntry::Critical && showCritical_))
        bus_.dispatch(LumInput::ShowLogWindow);
}

void LumLogContext::trimHistory()
{
    while (quint64(history_.size()) > historyThreshold_)
        history_.removeFirst();
}

void LumLogContext::setThreshold(int level)
{
    // A missing setting reads as 0 and is raised to 1, so debug entries stay below the threshold.
    threshold_ = std::max<int>(level, LogEntry::Information);
    QSettings().setValue(thresholdKey, threshold_);
    bus_.dispatch(LumInput::LogThresholdChanged);
}

void LumLogContext::setHistoryThreshold(quint64 count)
{
    // The new limit is in place before listeners run, since they read it. In the constructor it
    // goes from 0 to the stored count, or to 200 if there is none, which counts as growth.
    const quint64 former = std::exchange(historyThreshold_, count > 0 ? count : defaultHistory);
    QSettings().setValue(historyKey, historyThreshold_);
    if (historyThreshold_ != former)
        bus_.dispatch(historyThreshold_ > former ? LumInput::LogHistoryTrimmed : LumInput::LogEntriesCleared);
    trimHistory();
}

void LumLogContext::setShowCritical(bool show)
{
    showCritical_ = show;
    QSettings().setValue(showCriticalKey, show);
}

QString LumLogContext::levelName(int level)
{
    const QStringList names = {tr("Debug"), tr("Information"), tr("Warning"), tr("Critical"), tr("Fatal")};
    return names.value(level, names.first());
}

void lumFilterDebugMessages(bool shown)
{
    qtDebugShown = shown;
    // On a second call the former handler is filterDebug itself; storing that would make it call
    // itself without end.
    if (const QtMessageHandler former = qInstallMessageHandler(filterDebug); former != filterDebug)
        unfilteredHandler = former;
}

void lumMessageHandler(QtMsgType type, const QMessageLogContext& origin, const QString& message)
{
    if (type == QtDebugMsg && !qtDebugShown)
        return;
    const LogEntry entry{message, levelOf(type), QDateTime::currentDateTime()};
    // Qt leaves the file null where messages carry no origin, and strcmp must not get a null
    // pointer.
    print(entry, origin.file && std::strcmp(origin.file, lumEngineSource) == 0);
    // Without an application object there is no thread to forward to, so the message is only
    // printed.
    if (qtMessageForwarding && qApp)
        forward(entry);
    if (type == QtFatalMsg)
        std::abort();
}
