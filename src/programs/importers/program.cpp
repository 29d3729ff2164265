/*
 * Runs an importer from its arguments to its exit status. The caller's reader turns the input into
 * a model, whose root is then named after the input file, and the model goes out as scene text to
 * a file or to the original standard output. Standard exceptions on the way end as a message and a
 * failure status.
 */
#include "programs/importers/program.h"

#include "core/scene/platform/files.h"
#include "core/scenelang/scene_language.h"
#include "programs/importers/model_writer.h"

#include <unistd.h>

namespace importer {
namespace {

enum Argument { Program, Marker, Input, Output, FirstOption };

void write_to(FILE* stream, const Model& model)
{
    if (!stream)
        throw std::runtime_error("Cannot open the output");
    const auto writer = zev_make_scene_writer(stream, true);
    write_model(model, *writer);
    writer->finish();
    // Asked after `finish`, so that a failure in the last output counts too.
    if (!writer->good())
        throw std::runtime_error("Cannot write the output");
}

/// The scene text appears under its name only once it is whole.
void write_file(const char* path, const Model& model)
{
    zevSafe_file file(path);
    if (!file)
        throw std::runtime_error("Cannot open the output: " + file.error());
    const auto writer = zev_make_scene_writer(file, true);
    write_model(model, *writer);
    writer->finish();
    if (!writer->good() || !file.commit())
        throw std::runtime_error("Cannot write the output: " + file.error());
}

} // namespace

int run(int argc, char** argv, const Reader& read)
{
    if (argc < FirstOption) {
        std::fprintf(stderr, "Usage: %s MARKER INPUT OUTPUT|- [QUALITY [OPTION...]]\n", argv[Program]);
        return EXIT_FAILURE;
    }
    // Keeps the real standard output under another descriptor before descriptor 1 is pointed at
    // the standard error. In the reverse order it would be lost, and without the switch library
    // messages could mix with the scene text.
    const int standard_output = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);

    try {
        const Request request{argv[Input], {argv + FirstOption, argv + argc}};
        Model model = read(request);
        // The application names an import after its path, and an update finds it by that name.
        model.root.name = request.file;
        const bool piped = argv[Output] == std::string_view("-");
        if (piped)
            write_to(fdopen(standard_output, "wb"), model);
        else
            write_file(argv[Output], model);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot import \"%s\": %s\n", argv[Input], error.what());
        return EXIT_FAILURE;
    }
}

} // namespace importer
