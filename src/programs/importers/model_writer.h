#pragma once

#include "programs/importers/model.h"

class zevScene_api;

namespace importer {

/// Describes the model as one top-level group. A mesh that several parts use is written once. Triangles with a corner
/// that is not finite are left out; a placement that is not finite throws `std::runtime_error`.
void write_model(const Model& model, zevScene_api& scene);

} // namespace importer
