// lumetra_bench: generates its scenes, measures the renderer and the application in processes of their own, and
// prints a table of the figures with what each should reach. Run it on an otherwise idle machine; see
// docs/benchmark.md.

#include "bench/figures.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Group {
    const char* name;
    const char* what;
    std::vector<BenchRow> (*measure)(const BenchOptions&);
};

// The names are what main compares the arguments with, and their order is the order of the table
// when no group is named on the command line.
const Group groups[] = {
    {"loading", "load time, memory and saving as the scene grows", measure_loading},
    {"threads", "many threads against one, progressive and tile sampler", measure_threads},
    {"edits", "from an edit to the next frame of the renderer interface", measure_edits},
    {"start", "start of the application to its first frame", measure_window_start},
    {"tree", "the scene tree of 5,000 and 10,000 parts", measure_scene_tree},
    {"parts", "both renderers on 5,000 to 100,000 small parts", measure_many_parts},
};

void usage()
{
    std::fprintf(stderr, "usage: lumetra_bench [--runs N] [--threads N] [--scale N] [GROUP ...]\n\nGroups:\n");
    for (const Group& group : groups)
        std::fprintf(stderr, "  %-8s %s\n", group.name, group.what);
}

// The one, five and fifteen minute averages, or "unknown" when the system yields fewer than all
// three.
std::string machine_load()
{
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f, %.2f, %.2f", load[0], load[1], load[2]);
    return text;
}

// Needs argc above 2, since argv[1] is "--child" and argv[2] names the measuring process; what
// follows is passed on without them. "window" and "tree" also get the untouched argc and argv and
// choose the exit code themselves. The others signal failure by throwing, which main turns into
// exit code 1, and run_program in the parent takes that for a failed run.
int run_child(int argc, char** argv)
{
    const std::string what = argv[2];
    const std::vector<std::string> arguments(argv + 3, argv + argc);
    if (what == "loading")
        run_loading_child(arguments);
    else if (what == "threads")
        run_threads_child(arguments);
    else if (what == "edits")
        run_edits_child(arguments);
    else if (what == "parts")
        run_parts_child(arguments);
    else if (what == "scene")
        write_scene_child(arguments);
    else if (what == "parts-scene")
        write_parts_child(arguments);
    else if (what == "window")
        return run_window_start_child(argc, argv);
    else if (what == "tree")
        return run_scene_tree_child(argc, argv, arguments);
    else
        throw std::invalid_argument("no measuring process is called " + what);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // This has to come before the options are read, because the loop below refuses "--child"
        // as an unknown name.
        if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
            return run_child(argc, argv);

        BenchOptions options;
        std::vector<const Group*> chosen;
        for (int index = 1; index < argc; ++index) {
            const std::string argument = argv[index];
            // Moves the loop's own index on, so the value is not read again as a group name.
            // std::atoi gives 0 for text that is no number, so "--runs x" is refused just as
            // "--runs 0" is, and so is an option at the very end.
            const auto number = [&](int& value) {
                if (++index >= argc || (value = std::atoi(argv[index])) < 1)
                    throw std::invalid_argument(argument + " needs a positive number");
            };
            if (argument == "--runs") {
                number(options.runs);
            } else if (argument == "--threads") {
                number(options.many_threads);
            } else if (argument == "--scale") {
                number(options.scale);
            } else if (argument == "--help" || argument == "-h") {
                usage();
                return 0;
            } else {
                const Group* group = nullptr;
                for (const Group& candidate : groups)
                    group = argument == candidate.name ? &candidate : group;
                if (!group) {
                    std::fprintf(stderr, "lumetra_bench: no group or option is called %s\n\n", argument.c_str());
                    usage();
                    return 2;
                }
                // Groups are measured in the order given, and one that is named twice is measured
                // twice.
                chosen.push_back(group);
            }
        }
        if (chosen.empty()) {
            for (const Group& group : groups)
                chosen.push_back(&group);
        }

        // Taken before the first group starts; the load after is read only when the closing line
        // is printed, so the two enclose the measuring.
        const std::string load_before = machine_load();
        std::vector<BenchRow> rows;
        for (const Group* group : chosen) {
            std::fprintf(stderr, "Measuring %s ...\n", group->what);
            for (BenchRow& row : group->measure(options))
                rows.push_back(std::move(row));
        }
        utsname system{};
        uname(&system);
        // The minimum of nine in this text repeats the one in measure_edits, so both have to
        // change together.
        std::printf(
            "%s\nMedians of %d runs (of at least nine for the edits and five for the start) on %ld processors (%s); "
            "load average before %s, after %s.\n",
            format_table(rows).c_str(), options.runs, sysconf(_SC_NPROCESSORS_ONLN), system.machine,
            load_before.c_str(), machine_load().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumetra_bench: %s\n", error.what());
        return 1;
    }
}
