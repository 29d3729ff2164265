#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

using BenchClock = std::chrono::steady_clock;

inline double seconds_since(BenchClock::time_point begin)
{
    return std::chrono::duration<double>(BenchClock::now() - begin).count();
}

/// Of the values measured; 0 for none.
double median(std::vector<double> values);

/// The most memory that this process has held in RAM so far, in MiB.
double peak_resident_mib();

/// The processor time that all threads of this process have spent so far, in seconds.
double process_cpu_seconds();

/// What a run of the benchmark in a process of its own printed, as "name value" lines, and how long it ran.
struct ChildFigures {
    std::map<std::string, double> values;
    double seconds = 0;

    /// The most memory that the process held in RAM, in MiB, or that this program held when it started the process,
    /// whichever is more.
    double peak_mib = 0;

    /// Throws when the process did not print the figure.
    double operator[](const std::string& name) const;
};

/// Runs this program again with the arguments and the further environment variables (each "NAME=value"), and waits
/// for it. Throws when it cannot be started or fails.
ChildFigures run_child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

/// Runs this program again that many times, and gives the median of each figure that it printed.
std::map<std::string, double> median_figures(int runs, const std::vector<std::string>& arguments,
                                             const std::vector<std::string>& environment = {});

/// The same for another program.
ChildFigures run_program(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {});

/// Prints a figure for the parent to read.
void report_figure(const std::string& name, double value);

/// One row of the table: what is measured, the median measured, what it should reach, and whether it does.
struct BenchRow {
    std::string figure;
    std::string measured;
    std::string target;
    std::optional<bool> met;
};

/// A Markdown table.
std::string format_table(const std::vector<BenchRow>& rows);

std::string format_milliseconds(double seconds);
std::string format_ratio(double ratio);
