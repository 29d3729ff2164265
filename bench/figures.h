#pragma once

#include "bench/measure.h"

#include <string>
#include <vector>

/// How the figures are taken.
struct BenchOptions {
    /// Each figure is the median of this many runs.
    int runs = 3;

    /// The thread counts that are compared.
    int many_threads = 8;

    /// For the scaling of loads: the parts of the larger scene, as a multiple of the smaller one's.
    int scale = 10;
};

// Each group measures in processes of its own, and returns its rows of the table.
std::vector<BenchRow> measure_loading(const BenchOptions& options);
std::vector<BenchRow> measure_threads(const BenchOptions& options);
std::vector<BenchRow> measure_edits(const BenchOptions& options);
std::vector<BenchRow> measure_window_start(const BenchOptions& options);
std::vector<BenchRow> measure_scene_tree(const BenchOptions& options);
std::vector<BenchRow> measure_many_parts(const BenchOptions& options);

/// What a measuring process does; the arguments are those after its name. Prints figures, and throws on failure.
/// Writes the assembly with the given number of parts into a folder, for profiling by hand.
void write_scene_child(const std::vector<std::string>& arguments);
/// Writes a scene of many parts (parts, parts in a group, triangles of a part) for both renderers into a folder.
void write_parts_child(const std::vector<std::string>& arguments);
void run_loading_child(const std::vector<std::string>& arguments);
void run_threads_child(const std::vector<std::string>& arguments);
void run_edits_child(const std::vector<std::string>& arguments);
void run_parts_child(const std::vector<std::string>& arguments);
int run_window_start_child(int argc, char** argv);
int run_scene_tree_child(int argc, char** argv, const std::vector<std::string>& arguments);
