#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <atomic>

class LumInputContext;

struct LogEntry {
    enum Level { Debug, Information, Warning, Critical, Fatal };

    QString text;
    int level = Debug;
    QDateTime time;
};

/// The sink for messages to the user and to support. It writes them to the log file, keeps the newest, and announces
/// each on the bus. For the GUI thread only.
class LumLogContext {
    Q_DECLARE_TR_FUNCTIONS(LumLogContext)

public:
    explicit LumLogContext(LumInputContext* bus);

    void addMessage(const QString& text, int level, const QDateTime& time = QDateTime::currentDateTime());
    void addEntry(const LogEntry& entry);

    /// Oldest first.
    QList<LogEntry> entries() const { return history_; }

    /// The lowest level that the log window shows; at least 1.
    int threshold() const { return threshold_; }
    void setThreshold(int level);

    /// How many entries are kept; 0 asks for the default.
    quint64 historyThreshold() const { return historyThreshold_; }
    void setHistoryThreshold(quint64 count);

    /// Whether a critical entry brings the log window up. A fatal one always does.
    bool showCritical() const { return showCritical_; }
    void setShowCritical(bool show);

    static QString levelName(int level);
    static QString filePath();

private:
    void openFile();
    void trimHistory();

    LumInputContext& bus_;
    QFile file_;
    QList<LogEntry> history_;
    int threshold_ = LogEntry::Information;
    quint64 historyThreshold_ = 0;
    bool showCritical_ = false;
};

/// The source file that the render engine's errors name when they are raised as Qt's messages
/// (`QMessageLogger(lumEngineSource, 0, nullptr)`): the terminal shows them as the sentences they are, while the log
/// marks them as it marks every entry.
inline constexpr char lumEngineSource[] = "render engine";

/// For `qInstallMessageHandler`. Prints all but debug messages on standard output, the toolkit's with the log's mark of
/// their level; any thread may raise them.
void lumMessageHandler(QtMsgType type, const QMessageLogContext& origin, const QString& message);

/// While it is set, `lumMessageHandler` also adds the messages to the application's log.
inline std::atomic<bool> qtMessageForwarding = false;

/// Set by -V: then debug messages are printed and logged too.
inline std::atomic<bool> qtDebugShown = false;

/// From the start of the process: Qt's debug messages go nowhere unless `shown`, and the others where they went.
void lumFilterDebugMessages(bool shown);
