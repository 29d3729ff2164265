#pragma once

#include "programs/importers/model.h"

class TopoDS_Face;

namespace importer {

/// Adds the triangles of a tessellated face, with the exact normals of its surface and with texture coordinates that
/// run from 0 to 1 across it. Positions are multiplied by `scale`.
void append_face(const TopoDS_Face& face, double scale, Mesh& mesh);

} // namespace importer
