#pragma once

#include <string_view>

/// The formats that a file's name stands for, and the import settings that apply to them.
struct LumImportFileKind {
    bool proE = false, step = false, iges = false, inventor = false, solidWorks = false, rhino = false;
    bool sketchUp = false, collada = false, alias = false, fbx = false, jt = false, pdf = false, threeDS = false;
    bool dwg = false, dxf = false, obj = false, threeDXML = false, solidEdge = false, catia = false, scene = false;
    bool parasolid = false, nx = false, maya = false, stl = false, alembic = false, acis = false;

    bool hasTessellation = false, hasKeepParts = false, hasCameras = false;

    /// The importer program; null for scene files, which need none, and for PDF files, which have none. Maya's has the
    /// version of Maya appended.
    const char* program = nullptr;

    /// What users call the format, as in "Rhino".
    const char* formatName = nullptr;
    /// Whether an importer of this installation reads the format. The CAD importer reads STEP and IGES alone, and
    /// the programs of the other vendors' formats are not made.
    bool readable = false;
};

/// Extensions match by their start, whatever their case. False when the name is of no known format.
bool classifyImportFile(LumImportFileKind& kind, std::string_view path);
