#include "programs/importers/mesh_reader.h"

// Compiled once for each polygon format, which MESH_FORMAT names.
int main(int argc, char** argv)
{
    using namespace importer;
    return run(argc, argv, std::bind_front(read_mesh_file, Mesh_format::MESH_FORMAT));
}
