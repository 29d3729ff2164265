// Figures of scenes with many small parts: the tile renderer that a scene's own `render` statement starts, and the
// realtime view of the renderer interface.

#include "bench/figures.h"
#include "bench/scenes.h"
#include "bench/session.h"
#include "core/scene/installer.h"
#include "core/scene/platform/text.h"
#include "core/scene/render.h"
#include "core/scene/scene.h"
#include "engine_api/records/parameter_sets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

constexpr int width = 480, height = 270;

/// The sizes that are measured: parts of two triangles in groups of a hundred, and the largest in one group of single
/// triangles.
const BenchParts sizes[] = {{5000, 100, 2}, {20000, 100, 2}, {40000, 100, 2}, {100000, 100000, 1}};

/// The tile renderer takes at most a second for the first size, at most in proportion to the parts for the next
/// ones, and 20 s for the largest.
std::string tile_goal(const BenchParts& parts, double growth)
{
    // The first and last sizes are recognised by address, so `parts` must refer to an element of
    // `sizes`; a copy would be treated as one of the sizes between. tile_reached decides in the
    // same way, and the two must stay in step for the text and the verdict to agree.
    if (&parts == &sizes[0] || &parts == &std::end(sizes)[-1])
        return &parts == &sizes[0] ? "1 s" : "20 s";
    return zev_format("at most %.0f times the %d", growth, sizes[0].parts);
}

bool tile_reached(const BenchParts& parts, double seconds, double times_the_first)
{
    if (&parts == &sizes[0] || &parts == &std::end(sizes)[-1])
        return seconds <= (&parts == &sizes[0] ? 1 : 20);
    // For 40,000 parts the limit is 40000 / 5000 = 8 times the first size's seconds.
    return times_the_first <= double(parts.parts) / sizes[0].parts;
}

/// What the realtime renderer took to read, build and render a pass of these sizes before, and must keep.
std::optional<double> kept_view_seconds(int parts)
{
    // A size without a time of its own here is judged by its growth alone, see measure_many_parts.
    if (parts == 5000)
        return 0.19;
    if (parts == 40000)
        return 0.80;
    return std::nullopt;
}

// Writes "tile N.zsn" or "view N.zsn" and returns its path. The tile scene names its output
// picture and ends in a `render` statement, so parsing it also renders it. The view scene has
// neither, since render_with_view drives the passes itself. The blanks in the names do no harm to
// the measuring processes, as run_program passes arguments without a shell.
std::string write_parts_scene(const std::filesystem::path& folder, const BenchParts& parts, bool tile)
{
    const std::string path = folder / zev_format("%s %d.zsn", tile ? "tile" : "view", parts.parts);
    std::ofstream file(path, std::ios::binary);
    const std::string picture = folder / zev_format("tile %d.exr", parts.parts);
    const std::string image =
        tile ? zev_format(R"(resolution %d %d samples 4 default graphics off default pic off output "%s" "exr" "rgb")",
                          width, height, picture.c_str())
             : zev_format("resolution %d %d", width, height);
    parts.write(file, {}, image, tile ? "render\n" : "");
    // Flushing here brings out a write error while it can still be reported; the destructor of the
    // stream would swallow it.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
    return path;
}

/// Reads the scene with the render core alone, which renders it where the scene says so.
void render_with_core(const std::string& scene)
{
    zevLibrary* const library = zev_init();
    zevRender* const facade = zev_get_render(library);
    if (!facade || !facade->init(zevVERSION, zevBANNER))
        throw std::runtime_error("the render core did not start");
    facade->get_scene()->options.output_flags = zevOptions::FileOutputs;
    if (!facade->begin(true))
        throw std::runtime_error("the render core did not load its modules");

    // The clock starts once the library and its modules are up, so "seconds" covers reading and
    // rendering but not the start of the core. Both happen within parse(), because of the scene's
    // `render` statement.
    const BenchClock::time_point begin = BenchClock::now();
    if (!facade->set_input_file(scene.c_str()) || !facade->parse())
        throw std::runtime_error("the render core did not render " + scene);
    report_figure("seconds", seconds_since(begin));
    report_figure("rendering", facade->get_scene()->status.render_time);
    // The divisor is at least 1, so a render that counted no rays reports a number instead of
    // dividing by zero.
    report_figure("queries_per_ray", double(facade->get_scene()->status.object_queries) /
                                         double(std::max<uint64_t>(1, facade->get_scene()->status.rays)));
    zev_free_render(facade);
    zev_exit(library);
}

/// The times from an edit of a part in the middle to the next frame, each edit undone by the next.
std::vector<double> seconds_to_edit(BenchSession& session, int runs, const std::function<void(int step)>& edit)
{
    std::vector<double> times;
    for (int step = 0; step < runs; ++step)
        times.push_back(session.seconds_to_next_frame([&] { edit(step); }));
    return times;
}

// Opens the scene, renders one full pass, then times three kinds of edits in the same session.
// "seconds" runs from before the session is made to the end of that pass, so it can exceed the sum
// of "build" and "pass". `parts` must be the count the scene was written with, as it selects the
// part and the material to edit.
void render_with_view(const std::string& scene, int parts)
{
    const BenchClock::time_point begin = BenchClock::now();
    BenchSession session(std::filesystem::path(scene).parent_path(), 0);
    session.open(scene);
    session->set_resolution(width, height);
    if (!session->start())
        throw std::runtime_error("the view did not start");
    const BenchClock::time_point first = BenchClock::now();
    // With fast updates sixteen passes give each pixel one sample.
    session.refine(16);
    // Both times are reported before any edit, so the edits cannot add to them.
    report_figure("pass", seconds_since(first));
    report_figure("seconds", seconds_since(begin));
    report_figure("build", session.read_seconds + session.build_seconds);

    constexpr int edits = 9;
    // For 5,000 parts this is object 2600, while the material further down is found by its name,
    // "part 2500".
    const int part = 100 + parts / 2;
    // The first edit after opening also makes the accelerator ready for quick changes.
    const std::vector<double> moves = seconds_to_edit(session, edits, [&](int step) {
        zevMatrix moved;
        // Even steps lift the part by 0.05 and odd ones put it back at 0, so each step really
        // changes its place.
        moved.set_transformation({1, 1, 1}, {}, {0, 0.05 * ((step + 1) % 2), 0});
        session->set_object_transform(part, moved, moved, true);
    });
    // The first edit is shown by itself but also stays among the nine behind "move"; being one
    // value of nine, it can hardly shift the median. median() works on a copy, so `moves` keeps
    // its order.
    report_figure("first_edit", moves.front());
    report_figure("move", median(moves));
    report_figure("hide", median(seconds_to_edit(session, edits, [&](int step) {
                      step % 2 ? session->show_object(part) : session->hide_object(part);
                  })));
    // Each part has a material of its own, named after it.
    const int material = session.material_id(zev_format("part %d", parts / 2));
    report_figure("material", median(seconds_to_edit(session, edits, [&](int step) {
                      // The parameters are fetched anew for each step, changed, and handed back.
                      // The red value runs through 0.2, 0.3, 0.4, 0.5 and 0.6 and starts again, so
                      // two steps in a row never set the same colour.
                      const zevRT_shader_params_ptr set = session->material_parameters(material);
                      *set->value_of<zevColor>("diffuse") = zevColor(0.2f + 0.1f * (step % 5), 0.4f, 0.6f);
                      session->apply_material_parameters(*set);
                  })));
    session->stop();
}

} // namespace

// Takes the number of parts, the parts in a group, the triangles of a part and the folder, in this
// order. A missing argument or one that is no number throws, and main reports it. The paths of
// both scenes are printed, the tile renderer's first.
void write_parts_child(const std::vector<std::string>& arguments)
{
    const BenchParts parts{std::stoi(arguments.at(0)), std::stoi(arguments.at(1)), std::stoi(arguments.at(2))};
    const std::filesystem::path folder = arguments.at(3);
    std::filesystem::create_directories(folder);
    for (const bool tile : {true, false})
        std::printf("%s\n", write_parts_scene(folder, parts, tile).c_str());
}

// The first argument selects the renderer and the second is the scene. Only "view" needs a third,
// the number of parts, because it edits the one in the middle.
void run_parts_child(const std::vector<std::string>& arguments)
{
    const std::string& renderer = arguments.at(0);
    if (renderer == "tile")
        render_with_core(arguments.at(1));
    else if (renderer == "view")
        render_with_view(arguments.at(1), std::stoi(arguments.at(2)));
    else
        throw std::invalid_argument("no renderer is called " + renderer);
}

// For each size, writes one scene per renderer, measures each in fresh processes and adds three
// rows: the tile renderer, the realtime renderer's full pass, and its edits. Since every run is a
// process of its own, memory and caches within one cannot help the next.
std::vector<BenchRow> measure_many_parts(const BenchOptions& options)
{
    const BenchFolder folder;
    std::vector<BenchRow> rows;
    double tile_first = 0, view_first = 0;
    for (const BenchParts& parts : sizes) {
        const std::string tile = write_parts_scene(folder.path(), parts, true),
                          view = write_parts_scene(folder.path(), parts, false);
        // The map is const and read with at(), so a figure that the process did not print throws
        // instead of counting as 0.
        const auto tiled = median_figures(options.runs, {"--child", "parts", "tile", tile});
        const auto viewed =
            median_figures(options.runs, {"--child", "parts", "view", view, std::to_string(parts.parts)});
        // The share by which the parts grew, which is also the limit for the time: 20,000 parts
        // give 4.
        const double growth = double(parts.parts) / sizes[0].parts;
        const std::string what = zev_format(
            "%d parts of %s in %s", parts.parts, parts.triangles == 1 ? "one triangle" : "two triangles",
            parts.parts_in_a_group >= parts.parts ? "one group"
                                                  : zev_format("groups of %d", parts.parts_in_a_group).c_str());
        // The first size is the yardstick of the others, so it has to be measured first; before
        // that both values are 0 and the divisions below would be meaningless.
        if (&parts == &sizes[0]) {
            tile_first = tiled.at("seconds");
            view_first = viewed.at("seconds");
        }
        const double tile_times = tiled.at("seconds") / tile_first, view_times = viewed.at("seconds") / view_first;
        const bool first = &parts == &sizes[0];
        rows.push_back({zev_format("Tile renderer, a scene's render statement at %d x %d, 4 samples: %s", width, height,
                                   what.c_str()),
                        zev_format("%s (rendering %s; %.2f objects asked a ray)%s",
                                   format_milliseconds(tiled.at("seconds")).c_str(),
                                   format_milliseconds(tiled.at("rendering")).c_str(), tiled.at("queries_per_ray"),
                                   first ? "" : zev_format(", %.1f times the %d", tile_times, sizes[0].parts).c_str()),
                        tile_goal(parts, growth), tile_reached(parts, tiled.at("seconds"), tile_times)});
        const std::optional<double> kept = kept_view_seconds(parts.parts);
        // The goal has up to two halves. 5,000 parts have only the kept time, 20,000 only the
        // growth, and 40,000 both: "at most 800 ms, as before; at most 8 times the 5000".
        std::string view_goal = kept ? zev_format("at most %s, as before", format_milliseconds(*kept).c_str()) : "";
        std::optional<bool> view_reached = kept ? std::optional<bool>(viewed.at("seconds") <= *kept) : std::nullopt;
        if (!first) {
            view_goal += zev_format("%sat most %.0f times the %d", kept ? "; " : "", growth, sizes[0].parts);
            // Without a kept time value_or(true) leaves the verdict to the growth; with one, both
            // conditions must hold.
            view_reached = view_reached.value_or(true) && view_times <= growth;
        }
        rows.push_back(
            {zev_format("Realtime renderer, reading, building and one full pass at %d x %d: %s", width, height,
                        what.c_str()),
             zev_format("%s (read and build %s, pass %s)%s", format_milliseconds(viewed.at("seconds")).c_str(),
                        format_milliseconds(viewed.at("build")).c_str(), format_milliseconds(viewed.at("pass")).c_str(),
                        first ? "" : zev_format(", %.1f times the %d", view_times, sizes[0].parts).c_str()),
             view_goal, view_reached});
        // The slowest of the three medians must beat the full pass. The first edit is shown but
        // has no part in the verdict.
        rows.push_back(
            {zev_format("Realtime renderer, from moving, from hiding and from changing the material of one part to the "
                        "next frame: %s",
                        what.c_str()),
             zev_format("%s, %s and %s (the first edit after opening %s)",
                        format_milliseconds(viewed.at("move")).c_str(), format_milliseconds(viewed.at("hide")).c_str(),
                        format_milliseconds(viewed.at("material")).c_str(),
                        format_milliseconds(viewed.at("first_edit")).c_str()),
             "less than the full pass",
             std::max({viewed.at("move"), viewed.at("hide"), viewed.at("material")}) < viewed.at("pass")});
    }
    return rows;
}
