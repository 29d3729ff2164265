#pragma once

#include "core/mesh/files/chunk_file.h"
#include "core/mesh/trimesh.h"

/// The contents of a "zevT" file. The reader takes the chunked version 2 and the fixed layout of versions 0 and 1, in
/// either byte order; the writer makes version 2.
struct zevTrimesh_file {
    zevTrimesh mesh;

    /// Looks for the file along the search path. A mesh that is loaded has no defect. Arrays other than the vertices
    /// and triangles are dropped, with a warning, when the file ends within them.
    zevLoad_result load(const char* path);

    /// Writes the whole file, or warns and leaves an earlier one as it was.
    bool save(const char* path) const;
};
