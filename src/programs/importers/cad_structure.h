#pragma once

#include <filesystem>
#include <string>

namespace importer {

/// Why a file cannot be a STEP exchange file, as far as its layout shows: empty, not text, no header, a section that
/// is never closed, a statement that is not an entity or is cut off. Names the line where the fault lies where there is
/// one. Returns an empty text when the layout holds together; the reader's own checks decide the rest.
std::string step_structure_problem(const std::filesystem::path& file);

/// The same for an IGES file: its records are 80 columns wide, with the section letter in column 73, and it ends with
/// the terminate record.
std::string iges_structure_problem(const std::filesystem::path& file);

} // namespace importer
