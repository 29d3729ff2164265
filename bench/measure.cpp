/*
 * Starts measuring processes, collects the figures they print, and turns them into medians and
 * table text. In the parent, median_figures calls run_child, which ends in run_program; that
 * spawns the process with its standard output on a pipe and reads it line by line. In the child,
 * report_figure writes those lines, so its format and the pattern that run_program scans for must
 * change together. The two resource functions tell about the process that calls them, whereas the
 * time and peak memory in ChildFigures are taken from outside by the parent.
 */
#include "bench/measure.h"

#include "core/scene/platform/text.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

extern char** environ;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // For {4, 1, 3, 2} the middle is index 2. nth_element puts 3 there and the smaller values
    // before it, in no set order, so the largest of those, 2, is the other middle value and the
    // result is 2.5.
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

double peak_resident_mib()
{
    // Unlike the resource usage's maximum, which a child inherits at its start, this is the process's own.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmHWM:   204800 kB" gives 200: std::stod skips the blanks and stops at
        // the unit.
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024.0; // kilobytes
    }
    return 0;
}

double process_cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time are added over all threads, so eight threads busy for one second count
    // as about eight seconds.
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ChildFigures::operator[](const std::string& name) const
{
    const auto found = values.find(name);
    if (found == values.end())
        throw std::runtime_error("a measuring process did not report \"" + name + "\"");
    return found->second;
}

ChildFigures run_child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    return run_program("/proc/self/exe", arguments, environment);
}

ChildFigures run_program(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment)
{
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of `words`, and envp below into `variables`, so neither vector
    // may change until the process is spawned.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name(*variable, std::strcspn(*variable, "="));
        if (std::ranges::none_of(environment, [name](const std::string& own) { return own.starts_with(name); }))
            variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe; its standard error is
    // inherited and goes straight to the user.
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);

    ChildFigures figures;
    // The clock starts before the spawn, so the times include the start of the process.
    const BenchClock::time_point begin = BenchClock::now();
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must let go of its write end, or the reading loop would never see the end of the
    // output.
    close(pipe_ends[1]);
    if (failure) {
        close(pipe_ends[0]);
        // posix_spawn returns the error number itself, so errno is not consulted.
        throw std::runtime_error(std::string("cannot start a measuring process: ") + std::strerror(failure));
    }

    // Each figure is taken as soon as it comes, so that "seconds" can stop at a figure that the child names.
    FILE* output = fdopen(pipe_ends[0], "r");
    char line[512];
    while (std::fgets(line, sizeof line, output)) {
        char name[256];
        double value = 0;
        // A name ends at the first blank, so names of figures have to be single words.
        if (std::sscanf(line, "figure %255s %lf", name, &value) == 2) {
            figures.values[name] = value;
            // The time at which a figure arrived is kept beside it: "pass" also gives "pass@".
            figures.values[std::string(name) + "@"] = seconds_since(begin);
        } else {
            std::fputs(line, stderr);
        }
    }
    std::fclose(output);
    int status = 0;
    rusage usage{};
    // Waiting comes after reading to the end, since a child that fills the pipe would block and
    // never exit. wait4 also yields the resource usage of just this child.
    wait4(child, &status, 0, &usage);
    figures.seconds = seconds_since(begin);
    figures.peak_mib = usage.ru_maxrss / 1024.0;
    // Death by a signal counts as failure too, and the figures already read are then dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("a measuring process failed: " + program + " " +
                                 (words.size() > 1 ? words[1] : std::string()) + " " +
                                 (words.size() > 2 ? words[2] : std::string()));
    return figures;
}

std::map<std::string, double> median_figures(int runs, const std::vector<std::string>& arguments,
                                             const std::vector<std::string>& environment)
{
    std::map<std::string, std::vector<double>> all;
    for (int run = 0; run < runs; ++run) {
        // The runs follow one another, so they do not compete for the processors. The loop keeps
        // the temporary result alive through its member.
        for (const auto& [name, value] : run_child(arguments, environment).values)
            all[name].push_back(value);
    }
    std::map<std::string, double> result;
    for (const auto& [name, values] : all)
        result[name] = median(values);
    return result;
}

void report_figure(const std::string& name, double value)
{
    std::printf("figure %s %.9g\n", name.c_str(), value);
    // Output to a pipe is buffered, so without the flush the arrival times kept by run_program
    // would all be near the end of the process.
    std::fflush(stdout);
}

std::string format_table(const std::vector<BenchRow>& rows)
{
    std::string table = "| Figure | Measured (median) | To reach | Reached |\n|---|---|---|---|\n";
    for (const BenchRow& row : rows) {
        // A row without a verdict leaves the last cell blank rather than saying "no".
        const char* met = !row.met ? "" : *row.met ? "yes" : "no";
        table += "| " + row.figure + " | " + row.measured + " | " + row.target + " | " + met + " |\n";
    }
    return table;
}

std::string format_milliseconds(double seconds)
{
    // 12 gives "12.0 s", 0.25 gives "250 ms" and 0.0123 gives "12.3 ms".
    if (seconds >= 10)
        return zev_format("%.1f s", seconds);
    return seconds >= 0.1 ? zev_format("%.0f ms", seconds * 1000) : zev_format("%.1f ms", seconds * 1000);
}

std::string format_ratio(double ratio)
{
    return zev_format("%.2f", ratio);
}
