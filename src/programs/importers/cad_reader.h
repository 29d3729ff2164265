#pragma once

#include "programs/importers/program.h"

namespace importer {

/// Reads a STEP or IGES file with Open CASCADE and tessellates each of its parts once. The first option is the quality,
/// from 0.001 to 1: the mesh keeps within a ten-thousandth of the model's size divided by it.
Model read_cad_file(const Request& request);

} // namespace importer
