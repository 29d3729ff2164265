/*
 * Recognises an import file by the end of its name alone, without opening it. `classifyImportFile`
 * lower-cases the path and tries the rows of `formats` in order; the first that `match` accepts
 * fills in the program, the display name and the flags. Only when none fits is a trailing version
 * number cut off and the rest tried against `versioned`.
 */
#include "desktop/import/file_kind.h"

namespace {

using Kind = LumImportFileKind;

// One row of the table. Extensions are written in lower case with their dot, because they are
// compared with a lower-cased name.
struct Format {
    QByteArrayList extensions;
    // Null for formats that name no program, so check before use.
    const char* program;
    // Pointers to the flags this format switches on, which lets a row list them as data. An
    // extension shared by two programs sets both kinds, as ".prt" and ".asm" do.
    std::vector<bool Kind::*> fields;
    const char* name;
    bool readable = false; ///< an importer of this installation reads it
};

// Spells out the last value of a row; rows that leave it out are not readable.
constexpr bool readHere = true;

constexpr const char* cadProgram = "orvane_geometry";
constexpr auto tessellation = &Kind::hasTessellation, keepParts = &Kind::hasKeepParts, cameras = &Kind::hasCameras;

const Format formats[] = {
    {{".iges", ".igs"}, cadProgram, {&Kind::iges, tessellation, keepParts}, "IGES", readHere},
    {{".wire"}, "orvane_geometry_alias", {&Kind::alias, tessellation, keepParts}, "Alias"},
    {{".3dm"}, "orvane_geometry_rhino", {&Kind::rhino}, "Rhino"},
    {{".zsn", ".vor"}, nullptr, {&Kind::scene, cameras}, "Lumetra", readHere},
    {{".stp", ".step"}, cadProgram, {&Kind::step, tessellation}, "STEP", readHere},
    {{".sld"}, cadProgram, {&Kind::solidWorks, tessellation}, "SolidWorks"},
    {{".fbx"}, "orvane_geometry_fbx", {&Kind::fbx, cameras}, "FBX", readHere},
    {{".skp"}, "orvane_geometry_sketchup", {&Kind::sketchUp, keepParts}, "SketchUp"},
    {{".ipt", ".iam"}, cadProgram, {&Kind::inventor, tessellation}, "Inventor"},
    {{".dae"}, "orvane_geometry_collada", {&Kind::collada}, "COLLADA", readHere},
    {{".asm"}, cadProgram, {&Kind::proE, &Kind::solidEdge, tessellation}, "Creo or Solid Edge assembly"},
    {{".psm", ".par"}, cadProgram, {&Kind::solidEdge}, "Solid Edge"},
    {{".model", ".dlv", ".session", ".cgr", ".catpart", ".catproduct", ".catdrawing"},
     cadProgram,
     {&Kind::catia, tessellation},
     "CATIA"},
    {{".prt"}, cadProgram, {&Kind::proE, &Kind::nx, tessellation}, "Creo or NX part"},
    {{".3ds"}, "orvane_geometry_3ds", {&Kind::threeDS}, "3DS", readHere},
    {{".pdf"}, nullptr, {&Kind::pdf}, "PDF"},
    {{".dwg"}, "orvane_geometry_dwg", {&Kind::dwg, keepParts}, "AutoCAD DWG"},
    {{".dxf"}, "orvane_geometry_dwg", {&Kind::dxf, keepParts}, "DXF", readHere},
    {{".3dxml"}, cadProgram, {&Kind::threeDXML}, "3D XML"},
    {{".obj"}, "orvane_geometry_obj", {&Kind::obj, keepParts}, "OBJ", readHere},
    {{".x_t"}, cadProgram, {&Kind::parasolid, tessellation}, "Parasolid"},
    {{".jt"}, cadProgram, {&Kind::jt}, "JT"},
    {{".ma", ".mb"}, "orvane_geometry_maya_", {&Kind::maya, tessellation}, "Maya"},
    {{".stl"}, "orvane_geometry_stl", {&Kind::stl}, "STL", readHere},
    {{".abc"}, "orvane_geometry_alembic", {&Kind::alembic}, "Alembic"},
    {{".sat"}, cadProgram, {&Kind::acis}, "ACIS"},
};

/// Names with a version at their end, such as "part.prt.3".
const Format versioned{{".prt", ".asm"}, cadProgram, {&Kind::proE, tessellation}, "Creo"};

// Writes to `kind` only on success, so a row that does not fit leaves no traces for the next.
bool match(Kind& kind, const Format& format, const QByteArray& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    // The extension need only begin the last suffix, so ".sld" also covers ".sldprt" and
    // ".sldasm". Without a dot `sliced` would get a negative position, which is why `dot < 0` is
    // tested before this is called.
    const auto fits = [&](const QByteArray& extension) { return name.sliced(dot).startsWith(extension); };
    if (dot < 0 || std::ranges::none_of(format.extensions, fits))
        return false;
    kind.program = format.program;
    kind.formatName = format.name;
    kind.readable = format.readable;
    for (bool Kind::*field : format.fields)
        kind.*field = true;
    return true;
}

} // namespace

bool classifyImportFile(LumImportFileKind& kind, std::string_view path)
{
    // Flags are only ever switched on by `match`, so those of an earlier file must go first. An
    // unrecognised path leaves `kind` in this default state.
    kind = {};
    const QByteArray name = QByteArray(path.data(), path.size()).toLower();
    // The table goes before the version check because some extensions start with a digit:
    // "part.prt.3dm" is a ".3dm" file, not version 3 of a ".prt".
    if (std::ranges::any_of(formats, [&](const Format& format) { return match(kind, format, name); }))
        return true;
    const qsizetype dot = name.lastIndexOf('.');
    // For "part.prt.3" the last dot is followed by a digit, so "part.prt" is matched next. A name
    // ending in a dot has nothing after it and fails the size test. The cast keeps `isdigit`
    // defined for bytes above 127.
    const bool hasVersion = dot >= 0 && dot + 1 < name.size() && std::isdigit(uchar(name[dot + 1]));
    return hasVersion && match(kind, versioned, name.left(dot));
}
