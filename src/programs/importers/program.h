#pragma once

#include "programs/importers/model.h"

#include <filesystem>
#include <functional>

namespace importer {

struct Request {
    std::filesystem::path file;
    std::vector<std::string> options; ///< the tessellation quality, then whatever the format adds
};

/// Throws an exception with the reason when the file cannot be read.
using Reader = std::function<Model(const Request&)>;

/// The whole of an importer program: `PROGRAM MARKER INPUT OUTPUT [OPTION...]`, where an output of "-" is the standard
/// output. Returns the exit status, 0 or 1. Whatever a library prints goes to the standard error.
int run(int argc, char** argv, const Reader& read);

} // namespace importer
