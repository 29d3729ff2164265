#pragma once

#include <atomic>
#include <cstdint>

#define ZEV_PRINTF(format_index) __attribute__((format(printf, format_index, format_index + 1)))

/// Receives the messages of the whole process. It is called from any thread, mostly under the message lock, and so
/// must not call the message functions itself. Texts carry their own line ends.
class zevMessages {
public:
    virtual void info(const char* text) = 0;
    virtual void warning(const char* text) = 0;
    virtual void error(const char* text) = 0;
    virtual void note(const char* text) = 0;
    virtual void vnote(const char* text) = 0;
    virtual void critical(const char* text) = 0;
    virtual void fatal(const char* text) = 0;
    virtual void important(const char* text) = 0;
    virtual void mode(const char* text) = 0;
    virtual void progress(float fraction) = 0;

protected:
    ~zevMessages() = default;
};

void zev_vnote(const char* format, ...) ZEV_PRINTF(1);
void zev_note(const char* format, ...) ZEV_PRINTF(1);
void zev_info(const char* format, ...) ZEV_PRINTF(1);
void zev_log(const char* format, ...) ZEV_PRINTF(1);
void zev_warning(const char* format, ...) ZEV_PRINTF(1);
void zev_critical(const char* format, ...) ZEV_PRINTF(1);
void zev_important(const char* format, ...) ZEV_PRINTF(1);

/// The only message that raises the error count, and thereby fails a parse.
void zev_error(const char* format, ...) ZEV_PRINTF(1);

/// Reports, raises `zev_stop_signal_caught` and returns.
void zev_fatal(const char* format, ...) ZEV_PRINTF(1);

/// Traces that are compiled away.
inline void zev_debug(const char*, ...) {}
inline void zev_sprint(const char*, ...) {}

void zev_separator();
void zev_messages_mode(const char* text);
void zev_messages_progress(float fraction);

/// 0 shows errors, 1 warnings and infos too, 2 notes, 3 verbose notes; 4 also logs the notes. `zevVERBOSITY_MACHINE`
/// makes the built-in sink print lines for a controlling program.
inline constexpr int16_t zevVERBOSITY_MACHINE = 99;
void zev_set_verbosity(int16_t level);
void zev_set_log_only();
void zev_warnings_off();

/// Makes `sink` (null: the built-in one) current and returns the sink that was. The caller keeps ownership.
zevMessages* zev_register_messages_class(zevMessages* sink);

/// The callback receives the text of every `zev_error`.
void zev_register_fatal_message_callback(void (*callback)(const char* text));

/// The position that is put before messages; a negative line means none.
void zev_set_file_name(const char* name);
const char* zev_get_file_name();
void zev_set_lineno(int line);
int zev_get_lineno();

/// Creates or empties `name` + ".log".
void zev_open_logfile(const char* name);
void zev_flush_logfile();
void zev_close_logfile();

extern std::atomic<int> zev_warning_count;
extern std::atomic<int> zev_error_count;

/// The stop request for all scenes of the process.
extern std::atomic<int> zev_stop_signal_caught;
