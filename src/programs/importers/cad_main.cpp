/*
 * Runs the CAD importer as a program, with `read_cad_file` as its reader.
 */
#include "programs/importers/cad_reader.h"

int main(int argc, char** argv)
{
    return importer::run(argc, argv, importer::read_cad_file);
}
