/*
 * Carries each message from a printf-like call to the current sink and to the log file. The
 * variadic functions differ mainly in the `Kind` they hand to `report`, which compares the
 * verbosity with the kind's thresholds, formats the text, and delivers it under one lock. The same
 * lock covers a change of sink, log file or file name, so none of these changes in the middle of a
 * report. Settings and counters are atomics, which are read without it.
 */
#include "core/scene/platform/messages.h"

#include "core/scene/platform/message_sinks.h"
#include "core/scene/platform/services.h"
#include "core/scene/platform/text.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>

constinit std::atomic<int> zev_warning_count = 0;
constinit std::atomic<int> zev_error_count = 0;
constinit std::atomic<int> zev_stop_signal_caught = 0;

namespace {

constexpr int16_t default_verbosity = 2;
// The smallest int, so that every verbosity reaches it, even a negative one.
constexpr int always = std::numeric_limits<int>::min();
constexpr size_t longest_message = 511;

/// How one kind of message is dressed and where it goes.
struct Kind {
    // The sink's method for this kind; a null sink method is not provided for.
    void (zevMessages::*deliver)(const char*);
    int shown_from = always; ///< The verbosity from which the sink gets it.
    int logged_from = always;
    bool positioned = false; ///< Whether the file and line being read come in front of it.
    const char* label = "";
};

// At the default verbosity of 2, notes reach the sink but verbose notes do not, and neither is
// logged until 4.
constexpr Kind verbose_note{&zevMessages::vnote, 3, 4};
constexpr Kind note{&zevMessages::note, 2, 4, true};
constexpr Kind info{&zevMessages::info, 1, always, true};
constexpr Kind log_entry{&zevMessages::note, 3, always, true};
constexpr Kind warning{&zevMessages::warning, 1, always, true, "Warning: "};
constexpr Kind error{&zevMessages::error, always, always, true, "Error: "};
constexpr Kind critical{&zevMessages::critical};
constexpr Kind fatal{&zevMessages::fatal};
constexpr Kind important{&zevMessages::important};

// None of this has a destructor, so messages work for as long as the process lives.
constinit zevMessages_terminal terminal_sink;
constinit zevMessages_machine machine_sink;
constinit zevMessages_log_only log_only_sink;

// Not recursive: a function that takes it must not be called while it is held, and that includes
// the message functions.
constinit std::mutex message_lock;
// What `current_sink` falls back to when a null sink is registered.
constinit std::atomic<zevMessages*> built_in_sink = &terminal_sink;
constinit std::atomic<zevMessages*> current_sink = &terminal_sink;
constinit std::atomic<int> verbosity = default_verbosity;
constinit std::atomic<bool> warnings_shown = true;
constinit std::atomic<void (*)(const char*)> error_callback = nullptr;
constinit std::atomic<FILE*> log_file = nullptr;
constinit std::atomic<int> line_number = -1;
constinit char file_name[256] = "";

/// The file is named whole, as every other message names it: a name cut short would send the user to a file that
/// does not exist.
std::string prefix_for(const Kind& kind)
{
    const int line = line_number;
    if (!kind.positioned || line < 0)
        return kind.label;
    return zev_format("%s%s:%d: ", kind.label, file_name, line);
}

/// Returns the finished text.
std::string report(const Kind& kind, const char* format, va_list arguments)
{
    const bool shown = verbosity >= kind.shown_from;
    const bool logged = verbosity >= kind.logged_from && log_file;
    // Leaves before any formatting, so a message that nobody wants costs little. The caller then
    // gets an empty text.
    if (!shown && !logged)
        return {};

    // Formatting needs no shared state and stays outside the lock; the prefix reads `file_name`
    // and must be made inside.
    std::string text = zev_vformat(format, arguments);
    const std::scoped_lock guard(message_lock);
    // The limit of 511 bytes includes the prefix. A longer message loses its end, and with it its
    // line end.
    text = (prefix_for(kind) + text).substr(0, longest_message);
    if (shown)
        (current_sink.load()->*kind.deliver)(text.c_str());
    // Tested again because the file may have been closed between the first test and the taking of
    // the lock.
    if (logged && log_file)
        std::fputs(text.c_str(), log_file);
    return text;
}

void replace_log_file(FILE* replacement)
{
    // The old file is closed under the lock, so no report can still be writing to it.
    const std::scoped_lock guard(message_lock);
    if (FILE* const replaced = log_file.exchange(replacement))
        std::fclose(replaced);
}

} // namespace

/// The body of a variadic message function. Leaves the finished text in `text`.
#define ZEV_REPORT(kind)                                                                                               \
    va_list arguments;                                                                                                 \
    va_start(arguments, format);                                                                                       \
    const std::string text = report(kind, format, arguments);                                                          \
    va_end(arguments)

void zev_vnote(const char* format, ...)
{
    ZEV_REPORT(verbose_note);
}

void zev_note(const char* format, ...)
{
    ZEV_REPORT(note);
}

void zev_info(const char* format, ...)
{
    ZEV_REPORT(info);
}

void zev_log(const char* format, ...)
{
    // Without a log file the entry is dropped altogether, even where the verbosity would show it.
    if (!log_file)
        return;
    ZEV_REPORT(log_entry);
}

void zev_warning(const char* format, ...)
{
    // Counted before the test, so warnings that are switched off still show in the count.
    ++zev_warning_count;
    if (!warnings_shown)
        return;
    ZEV_REPORT(warning);
}

void zev_error(const char* format, ...)
{
    ++zev_error_count;
    ZEV_REPORT(error);
    // Runs after `report` has released the lock, on the thread that raised the error. The text is
    // never skipped, since errors are shown at every verbosity.
    if (const auto callback = error_callback.load())
        callback(text.c_str());
}

void zev_critical(const char* format, ...)
{
    ZEV_REPORT(critical);
}

void zev_fatal(const char* format, ...)
{
    ZEV_REPORT(fatal);
    zev_stop_signal_caught = 1;
}

void zev_important(const char* format, ...)
{
    ZEV_REPORT(important);
}

void zev_separator()
{
    zev_note("%s\n", std::string(70, '-').c_str());
}

void zev_messages_mode(const char* text)
{
    // Goes to the sink directly, without the lock, the verbosity test or the log, as does
    // progress.
    current_sink.load()->mode(text);
}

void zev_messages_progress(float fraction)
{
    current_sink.load()->progress(fraction);
}

void zev_messages_init()
{
    zev_warning_count = 0;
    zev_error_count = 0;
    zev_stop_signal_caught = 0;
    verbosity = default_verbosity;
    warnings_shown = true;
    // Must come before the registration below, which reads it to replace the null sink.
    built_in_sink = &terminal_sink;
    zev_register_messages_class(nullptr);
}

void zev_messages_exit()
{
    zev_close_logfile();
    zev_register_messages_class(nullptr);
}

void zev_set_verbosity(int16_t level)
{
    verbosity = level;
    // The machine sink stays the built-in one when a lower level is set later; only
    // `zev_messages_init` brings the terminal back.
    if (level == zevVERBOSITY_MACHINE) {
        built_in_sink = &machine_sink;
        zev_register_messages_class(nullptr);
    }
}

void zev_set_log_only()
{
    zev_register_messages_class(&log_only_sink);
}

void zev_warnings_off()
{
    warnings_shown = false;
}

zevMessages* zev_register_messages_class(zevMessages* sink)
{
    // The lock waits out a message on its way to the sink that is being replaced.
    const std::scoped_lock guard(message_lock);
    return current_sink.exchange(sink ? sink : built_in_sink.load());
}

void zev_register_fatal_message_callback(void (*callback)(const char* text))
{
    error_callback = callback;
}

void zev_set_file_name(const char* name)
{
    const std::string text = name ? name : "untitled";
    // The warning takes the message lock itself and so must come before the guard below. 255 bytes
    // still fit beside the final null.
    if (text.size() >= sizeof file_name)
        zev_warning("Filename is %d bytes (only using first 255 for printing)\n", int(text.size()));
    const std::scoped_lock guard(message_lock);
    zev_copy_text(text, file_name, sizeof file_name);
}

const char* zev_get_file_name()
{
    // Points into the shared buffer, so the text changes with the next `zev_set_file_name`.
    return file_name;
}

void zev_set_lineno(int line)
{
    // No other data is published through the number, so it needs no ordering.
    line_number.store(line, std::memory_order_relaxed);
}

int zev_get_lineno()
{
    return line_number;
}

void zev_open_logfile(const char* name)
{
    const std::string path = std::string(name) + ".log";
    // Closed first, since the new name may be that of the open log, which is emptied by opening
    // it. If the opening fails, there is no log from here on.
    zev_close_logfile();
    FILE* const file = std::fopen(path.c_str(), "w+e");
    if (!file) {
        zev_warning("Could not open logfile \"%s\"\n", path.c_str());
        return;
    }
    const std::time_t now = std::time(nullptr);
    char date[32];
    // Written before the file is made current, so that no message can get in front of the heading.
    // The date brings a line end of its own.
    std::fprintf(file, "Logfile \"%s\" created %s\n", name, ctime_r(&now, date));
    replace_log_file(file);
}

void zev_flush_logfile()
{
    const std::scoped_lock guard(message_lock);
    if (log_file)
        std::fflush(log_file);
}

void zev_close_logfile()
{
    replace_log_file(nullptr);
}
