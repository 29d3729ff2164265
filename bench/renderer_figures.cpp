// Figures of the renderer interface alone: loading, saving, threads and edits.

#include "bench/figures.h"
#include "bench/scenes.h"
#include "bench/session.h"
#include "core/scene/platform/text.h"
#include "engine_api/records/parameter_sets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// The parent writes its scenes from this assembly, and run_edits_child picks the part and the
// material to edit from its number of parts. Both are the same program, so they agree as long as
// measure_edits writes this very assembly.
const BenchAssembly assembly;

// Calls `measure` that many times in a row and keeps the results in the order of the runs.
template <class Measure>
std::vector<double> repeated(int runs, Measure measure)
{
    std::vector<double> values;
    for (int run = 0; run < runs; ++run)
        values.push_back(measure());
    return values;
}

/// Reports the median of the seconds that `measure` returns, and the processor time of the same run as `name_cpu`.
template <class Measure>
void report_timed(const std::string& name, int runs, Measure measure)
{
    std::vector<std::pair<double, double>> times;
    for (int run = 0; run < runs; ++run) {
        // The two readings enclose the whole call, so the processor time also includes whatever
        // `measure` does outside its own clock.
        const double cpu = process_cpu_seconds();
        const double seconds = measure();
        times.emplace_back(seconds, process_cpu_seconds() - cpu);
    }
    // Pairs sort by their seconds first, so the processor time stays with its run. The middle
    // element is a run that took place: of four runs it is the third fastest, where median() would
    // average two. At least one run is needed.
    std::ranges::sort(times);
    report_figure(name, times[times.size() / 2].first);
    report_figure(name + "_cpu", times[times.size() / 2].second);
}

zevMatrix transformation(zevVector rotation, zevVector translation)
{
    zevMatrix matrix;
    matrix.set_transformation({1, 1, 1}, rotation, translation);
    return matrix;
}

} // namespace

// Takes the number of parts and the folder. The sky picture goes beside the scene, which is given
// its path, and the path of the scene is printed at the end.
void write_scene_child(const std::vector<std::string>& arguments)
{
    const std::filesystem::path folder = arguments.at(1);
    std::filesystem::create_directories(folder);
    const std::string sky = folder / "sky.hdr", scene = folder / "assembly.zsn";
    BenchFolder::write_file(sky, bench_sky_picture());
    std::ofstream file(scene, std::ios::binary);
    // Only the number of parts is set; the rest of the assembly keeps its defaults.
    BenchAssembly{.parts = std::stoi(arguments.at(0))}.write(file, sky);
    if (!file.flush())
        throw std::runtime_error("cannot write " + scene);
    std::printf("%s\n", scene.c_str());
}

// Takes the scene and, if saving is to be measured too, the path to save to.
void run_loading_child(const std::vector<std::string>& arguments)
{
    const std::string& scene = arguments.at(0);
    BenchSession session(std::filesystem::path(scene).parent_path(), 0);
    session.open(scene);
    report_figure("read", session.read_seconds);
    report_figure("build", session.build_seconds);
    // Read before any saving, so the peak is that of loading alone.
    report_figure("memory", peak_resident_mib());
    if (arguments.size() < 2)
        return;

    const BenchClock::time_point begin = BenchClock::now();
    session->save_scene(arguments[1]);
    // Saving is timed until the commands are done, not merely until save_scene returns. A failure
    // shows in either of two ways, by the flag or by a file that is not there, and each ends the
    // process with an error.
    session->wait_for_commands();
    if (session->last_write_failed() || !std::filesystem::exists(arguments[1]))
        throw std::runtime_error("saving the scene failed");
    report_figure("save", seconds_since(begin));
}

// Compares the assembly with one of `scale` times the parts, and times a whole run of the
// application on the smaller. Loading is measured by this program's own "loading" process, the
// first pass by starting lumetra4 itself.
std::vector<BenchRow> measure_loading(const BenchOptions& options)
{
    const BenchFolder folder;
    const std::string small = write_bench_scene(folder, assembly, "small.zsn");
    const std::string large = write_bench_scene(folder, assembly.times(options.scale), "large.zsn");
    // Only the smaller scene gets a path to save to, so "save" exists in `one` and not in `ten`.
    // These are plain maps, in which [] gives 0 for a name that was not reported, unlike
    // ChildFigures.
    auto one = median_figures(options.runs, {"--child", "loading", small, folder / "saved.zsn"});
    auto ten = median_figures(options.runs, {"--child", "loading", large});

    // The whole process, as a user who renders from the command line waits for it.
    const std::string job =
        write_bench_scene(folder, assembly, "first_pass.zsn",
                          R"("render_standalone" on, "use_realtime_renderer" on, "max_frames" 1, "render_width" 480,
           "render_height" 270, "render_output_type" 2,)",
                          zev_format(R"(default graphics off default pic off output "%s" "exr" "rgb")",
                                     (folder / "first_pass.exr").c_str()));
    std::vector<double> first_pass, first_pass_memory;
    for (int run = 0; run < options.runs; ++run) {
        // The application prints no figures for this; the seconds from its spawn to its exit and
        // its peak memory are taken by run_program from outside.
        const ChildFigures process = run_program(bench_program_folder() + "/lumetra4", {"-server", job},
                                                 {"LUMETRA4=" + (folder / "resources"), "QT_QPA_PLATFORM=offscreen"});
        first_pass.push_back(process.seconds);
        first_pass_memory.push_back(process.peak_mib);
    }

    // Loading is the sum of two medians, which may come from different runs.
    const double load = one["read"] + one["build"], load_ten = ten["read"] + ten["build"];
    // If the smaller scene loads in 0.5 s and one of ten times the parts in 5.5 s, the ratio is
    // 11. The limit is 10 * 1.2 = 12, so that row says "yes"; memory is judged by the same limit.
    const double time_ratio = load_ten / load, memory_ratio = ten["memory"] / one["memory"];
    const std::string scale = zev_format("%dx", options.scale);
    // The first row is judged by its memory alone, though it shows the time as well. The second
    // has no goal and no verdict, so its last two cells stay blank.
    return {
        {zev_format("First pass of %ld triangles in %d parts at 480 x 270, whole lumetra4 -server process; its peak "
                    "memory",
                    assembly.triangles(), assembly.parts),
         zev_format("%s, %.0f MB", format_milliseconds(median(first_pass)).c_str(), median(first_pass_memory)),
         "memory at most 500 MB; the time, half of Cycles' first pass, is the yardstick's",
         median(first_pass_memory) <= 500},
        {zev_format("Load %ld triangles in %d parts (read + build), peak memory", assembly.triangles(), assembly.parts),
         zev_format("%s (%s + %s), %.0f MB", format_milliseconds(load).c_str(),
                    format_milliseconds(one["read"]).c_str(), format_milliseconds(one["build"]).c_str(), one["memory"]),
         "",
         {}},
        {zev_format("%s the triangles and parts: load time", scale.c_str()),
         zev_format("%s, %.1f times", format_milliseconds(load_ten).c_str(), time_ratio),
         zev_format("at most %.0f times", options.scale * 1.2), time_ratio <= options.scale * 1.2},
        {zev_format("%s the triangles and parts: peak memory", scale.c_str()),
         zev_format("%.0f MB, %.1f times", ten["memory"], memory_ratio),
         zev_format("at most %.0f times", options.scale * 1.2), memory_ratio <= options.scale * 1.2},
        {"Saving that scene, against loading it",
         zev_format("%s against %s", format_milliseconds(one["save"]).c_str(), format_milliseconds(load).c_str()),
         "no longer", one["save"] <= load},
    };
}

// Takes the sampler, the scene, the number of threads and the number of runs. All runs take place
// in this one process, and report_timed prints their median, so the parent starts it once for each
// number of threads. Any sampler other than "progressive" is measured as the tile render.
void run_threads_child(const std::vector<std::string>& arguments)
{
    const std::string& sampler = arguments.at(0);
    const std::string& scene = arguments.at(1);
    const int threads = std::stoi(arguments.at(2));
    const int runs = std::stoi(arguments.at(3));
    const std::string folder = std::filesystem::path(scene).parent_path();
    if (sampler == "progressive") {
        BenchSession session(folder, threads);
        session.open(scene);
        session->set_resolution(800, 450);
        if (!session->start())
            throw std::runtime_error("the view did not start");
        // A first full pass goes untimed, so what happens only at the start of rendering stays out
        // of the figures.
        session.refine(16);
        // With fast updates sixteen passes give each pixel one sample.
        report_timed("seconds", runs, [&] {
            const BenchClock::time_point begin = BenchClock::now();
            session.refine(16);
            return seconds_since(begin);
        });
        session->stop();
    } else {
        // A batch session renders its job once.
        std::vector<std::unique_ptr<BenchSession>> sessions;
        // Each run gets a session of its own, opened before the clock starts, so reading and
        // building are left out of the time. All of them are in memory together until the process
        // ends.
        for (int run = 0; run < runs; ++run) {
            sessions.push_back(std::make_unique<BenchSession>(folder, threads, true));
            sessions.back()->open(scene);
        }
        // The counter lives in the lambda, hence `mutable`. report_timed calls one and the same
        // copy each time, so the runs take sessions 0, 1, 2 and so on.
        report_timed("seconds", runs, [&, run = 0]() mutable {
            const BenchClock::time_point begin = BenchClock::now();
            if (!(*sessions.at(run++))->start())
                throw std::runtime_error("the tile render failed");
            return seconds_since(begin);
        });
    }
}

std::vector<BenchRow> measure_threads(const BenchOptions& options)
{
    const BenchFolder folder;
    const std::string progressive = write_bench_scene(folder, assembly);
    const std::string tile = write_bench_scene(
        folder, assembly, "tile.zsn",
        R"("render_standalone" on, "use_realtime_renderer" off, "render_samples" 4, "render_width" 480,
           "render_height" 270, "render_output_type" 2, "disable_gi_cache" on,)",
        zev_format(R"(default graphics off default pic off output "%s" "exr" "rgb")", (folder / "tile.exr").c_str()));

    std::vector<BenchRow> rows;
    for (const auto& [sampler, scene] : {std::pair{"progressive", progressive}, {"tile", tile}}) {
        const auto time = [&](int threads) {
            // The number of runs goes to the process, which takes the median itself;
            // median_figures would start a new process for each run.
            return run_child(
                {"--child", "threads", sampler, scene, std::to_string(threads), std::to_string(options.runs)});
        };
        const ChildFigures one = time(1), many = time(options.many_threads);
        // 8 s on one thread against 1.25 s on many is 6.4 times and misses the goal of 6.5. If the
        // processor time meanwhile rose from 8 s to 10 s, the row also shows 1.25 times the
        // processor time.
        const double speedup = one["seconds"] / many["seconds"];
        // Work that grows with the threads, such as waiting by spinning, shows as processor time beyond one thread's.
        rows.push_back(
            {zev_format("%d threads against 1, %s sampler", options.many_threads, sampler),
             zev_format("%.2f times (%s against %s; %.2f times the processor time)", speedup,
                        format_milliseconds(many["seconds"]).c_str(), format_milliseconds(one["seconds"]).c_str(),
                        many["seconds_cpu"] / one["seconds_cpu"]),
             "at least 6.5 times", speedup >= 6.5});
    }
    return rows;
}

// Takes the scene, the number of threads and the number of runs. One session serves all the edits,
// so each kind starts from the state that the kinds before it left behind.
void run_edits_child(const std::vector<std::string>& arguments)
{
    const std::string& scene = arguments.at(0);
    const int threads = std::stoi(arguments.at(1));
    const int runs = std::stoi(arguments.at(2));
    BenchSession session(std::filesystem::path(scene).parent_path(), threads);
    session.open(scene);
    // Building is over once the scene is open, so it is reported before the view starts.
    report_figure("first_build", session.build_seconds);
    session->set_resolution(800, 450);
    if (!session->start())
        throw std::runtime_error("the view did not start");
    // Two full passes go untimed before the first measurement.
    session.refine(32);
    report_figure("full_pass", median(repeated(runs, [&] {
                      const BenchClock::time_point begin = BenchClock::now();
                      session.refine(16);
                      return seconds_since(begin);
                  })));

    zevRT_api& api = *session;
    // Fetched once and then kept, so each camera edit turns the record that the last one left.
    LumCameraRecord camera;
    api.get_camera({}, camera);
    const int part = 100 + assembly.parts / 2;
    const int material = session.material_id(zev_format("knot %d", assembly.parts / 2));
    // Shared by all the edits through their captures, and not reset from one kind to the next. It
    // is raised before each edit, so the first one sees 1.
    int step = 0;
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"camera",
         [&] {
             // Orbits about the point that the camera looks at.
             const zevMatrix turn = transformation({0, step % 2 ? 2.0 : -2.0, 0}, {});
             // The matrix has no translation, so it turns about the origin. Turning the direction
             // along with the position keeps the camera facing the same point, and the alternating
             // sign takes it back on every second step.
             camera.position = turn.transform_pos(camera.position);
             camera.direction = turn.transform_dir(camera.direction);
             api.set_camera(camera);
         }},
        {"material",
         [&] {
             const zevRT_shader_params_ptr set = api.material_parameters(material);
             *set->value_of<zevColor>("diffuse") = zevColor(0.2f + 0.1f * (step % 5), 0.4f, 0.6f);
             api.apply_material_parameters(*set);
         }},
        {"environment",
         [&] {
             // The angle grows by 5 with each step and does not swing back, so no two steps in a
             // row ask for the same rotation.
             api.set_environment_transform(transformation({0, 5.0 * step, 0}, {}), true);
         }},
        {"move",
         [&] {
             // The height is set anew from the step rather than added up, so the part stays within
             // 0 and 0.3 however many runs there are.
             const zevMatrix moved = transformation({}, {0, 0.05 * (step % 7), 0});
             api.set_object_transform(part, moved, moved, true);
         }},
        {"hide", [&] { step % 2 ? api.show_object(part) : api.hide_object(part); }},
    };
    for (const auto& [name, edit] : edits) {
        report_figure(name, median(repeated(runs, [&] {
                          // A few passes between the edits let the view get on with rendering
                          // again; they lie outside the time that is returned.
                          session.refine(4);
                          ++step;
                          return session.seconds_to_next_frame(edit);
                      })));
    }
    session->stop();
}

std::vector<BenchRow> measure_edits(const BenchOptions& options)
{
    const BenchFolder folder;
    const std::string scene = write_bench_scene(folder, assembly);
    // A single process does all the edits, so more runs cost little: --runs 3 still gives nine,
    // while --runs 20 gives twenty.
    const int runs = std::max(options.runs, 9);
    auto figures = run_child({"--child", "edits", scene, std::to_string(options.many_threads), std::to_string(runs)});

    std::vector<BenchRow> rows;
    // `figures` is a ChildFigures, so a name that was not reported throws here instead of passing
    // as 0 and meeting each goal.
    const double pass = figures["full_pass"], build = figures["first_build"];
    // With fast updates, which the view has by default, each pass gives every sixteenth pixel a sample.
    rows.push_back({zev_format("A full pass of the view at 800 x 450 on %d threads (one of its sixteen fast passes)",
                               options.many_threads),
                    zev_format("%s (%s)", format_milliseconds(pass).c_str(), format_milliseconds(pass / 16).c_str()),
                    "",
                    {}});
    for (const auto& [name, text] :
         {std::pair{"camera", "a camera"}, {"material", "a material"}, {"environment", "an environment-rotation"}}) {
        // The stricter of the two limits counts: with a full pass of 300 ms an edit has 50 ms,
        // with one of 30 ms it has 30 ms.
        rows.push_back({zev_format("From %s edit to the next frame", text), format_milliseconds(figures[name]),
                        "less than a full pass, about 50 ms", figures[name] < std::min(pass, 0.05)});
    }
    rows.push_back({"First build of the scene", format_milliseconds(build), "", {}});
    for (const auto& [name, text] : {std::pair{"move", "moving"}, {"hide", "hiding"}}) {
        // Changing one part has to stay well below building the whole scene again: after a first
        // build of 500 ms the limit is 100 ms.
        rows.push_back({zev_format("From %s a part to the next frame", text), format_milliseconds(figures[name]),
                        zev_format("less than %s", format_milliseconds(build / 5).c_str()), figures[name] < build / 5});
    }
    return rows;
}
