#pragma once

#include "programs/importers/program.h"

namespace importer {

enum class Mesh_format { Obj, Stl, Fbx, ThreeDs, Collada, Dxf };

/// Reads a polygon file with Assimp. The options of an OBJ file are: "1" for an object for each of its objects or "0"
/// for one for each material; "1" to replace its normals.
Model read_mesh_file(Mesh_format format, const Request& request);

} // namespace importer
