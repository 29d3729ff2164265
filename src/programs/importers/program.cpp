#include "programs/importers/program.h"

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
    if (!writer->good())
        throw std::runtime_error("Cannot write the output");
}

} // namespace

int run(int argc, char** argv, const Reader& read)
{
    if (argc < FirstOption) {
        std::fprintf(stderr, "Usage: %s MARKER INPUT OUTPUT|- [QUALITY [OPTION...]]\n", argv[Program]);
        return EXIT_FAILURE;
    }
    const int standard_output = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);

    try {
        const Request request{argv[Input], {argv + FirstOption, argv + argc}};
        Model model = read(request);
        // The application names an import after its path, and an update finds it by that name.
        model.root.name = request.file;
        const bool piped = argv[Output] == std::string_view("-");
        write_to(piped ? fdopen(standard_output, "wb") : std::fopen(argv[Output], "wb"), model);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot import \"%s\": %s\n", argv[Input], error.what());
        return EXIT_FAILURE;
    }
}

} // namespace importer
