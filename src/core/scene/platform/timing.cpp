/*
 * Measures the wall-clock and processor time of a job and reports both to the log. One `Timing`
 * record, shared by all threads and guarded by `timing_lock`, holds the figures.
 * `zev_begin_timing` resets it, finishing threads add to it, `zev_end_timing` sets the end marks
 * and `zev_print_timing` works from a copy. Printed before the end is marked, the elapsed time is
 * 0.
 */
#include "core/scene/platform/system.h"
#include "core/scene/platform/text.h"

#include <sys/resource.h>

#include <chrono>
#include <mutex>

namespace {

using Seconds = std::chrono::duration<double>;

/// All in seconds.
struct Timing {
    // The wall times are readings of a steady clock with an arbitrary zero, so only their
    // differences mean anything.
    double wall_start = 0;
    double wall_end = 0;
    double process_start = 0;
    double process_end = 0;
    double thread_time = 0;
    int finished_threads = 0;
};

constinit std::mutex timing_lock;
constinit Timing timing;

double wall_seconds()
{
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// User and system time of `RUSAGE_SELF` or `RUSAGE_CHILDREN`.
double processor_seconds(int who)
{
    // Zeroed first, so that a failed `getrusage` counts as no time.
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Timing current_timing()
{
    // Copying under the lock gives a consistent set of figures and frees the lock before any
    // logging.
    const std::scoped_lock guard(timing_lock);
    return timing;
}

} // namespace

void zev_begin_timing()
{
    const double wall = wall_seconds();
    const double process = processor_seconds(RUSAGE_SELF);
    const std::scoped_lock guard(timing_lock);
    // Replaces the whole record: the thread figures, which are not named here, return to 0.
    timing = {.wall_start = wall, .wall_end = wall, .process_start = process, .process_end = process};
}

float zev_end_timing(bool with_children)
{
    const std::scoped_lock guard(timing_lock);
    timing.wall_end = wall_seconds();
    // Without children the start is stored as the end, so the difference is 0 and the printed
    // process time rests on `thread_time` alone.
    timing.process_end =
        with_children ? processor_seconds(RUSAGE_SELF) + processor_seconds(RUSAGE_CHILDREN) : timing.process_start;
    return float(timing.wall_end - timing.wall_start);
}

float zev_get_elapsed_time()
{
    return float(wall_seconds() - current_timing().wall_start);
}

void zev_timing_thread_exit(bool relative)
{
    const std::scoped_lock guard(timing_lock);
    ++timing.finished_threads;
    timing.thread_time += processor_seconds(RUSAGE_SELF) - (relative ? timing.process_start : 0);
}

void zev_print_timing(const char* name)
{
    const Timing measured = current_timing();
    const double process = measured.process_end - measured.process_start + measured.thread_time;
    const int threads = measured.finished_threads;
    // Also covers a count of 0, by which the other branch would divide.
    if (threads < 2) {
        zev_info("Process time for %s: %s\n", name, zev_format_duration(process).c_str());
    } else {
        zev_info("Process time for %s: %s per %s\n", name, zev_format_duration(process / threads).c_str(),
                 threads == zev_cpu_count() ? "cpu" : "thread");
    }
    zev_info("Elapsed time for %s: %s\n", name, zev_format_duration(measured.wall_end - measured.wall_start).c_str());
    zev_separator();
    zev_flush_logfile();
}

std::string zev_format_duration(double seconds)
{
    // Drops the fraction, so 59.9 still prints as plain seconds. 3725.5 becomes 3725 and prints
    // "3725.50 seconds (1 hour, 2 min. and 5 s.)".
    const int whole = int(seconds);
    const int hours = whole / 3600;
    const int minutes = whole / 60 % 60;
    if (whole < 60)
        return zev_format("%.3f seconds", seconds);
    if (hours == 0)
        return zev_format("%.2f seconds (%d min. and %d s.)", seconds, minutes, whole % 60);
    return zev_format("%.2f seconds (%d hour%s, %d min. and %d s.)", seconds, hours, hours > 1 ? "s" : "", minutes,
                      whole % 60);
}

double zev_get_time()
{
    // The system clock can jump when it is set, unlike the clock of `wall_seconds`; do not mix
    // their values.
    return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
}
