#include "desktop/import/file_kind.h"

namespace {

using Kind = LumImportFileKind;

struct Format {
    QByteArrayList extensions;
    const char* program;
    std::vector<bool Kind::*> fields;
};

constexpr const char* cadProgram = "orvane_geometry";
constexpr auto tessellation = &Kind::hasTessellation, keepParts = &Kind::hasKeepParts, cameras = &Kind::hasCameras;

const Format formats[] = {
    {{".iges", ".igs"}, cadProgram, {&Kind::iges, tessellation, keepParts}},
    {{".wire"}, "orvane_geometry_alias", {&Kind::alias, tessellation, keepParts}},
    {{".3dm"}, "orvane_geometry_rhino", {&Kind::rhino}},
    {{".zsn", ".vor"}, nullptr, {&Kind::scene, cameras}},
    {{".stp", ".step"}, cadProgram, {&Kind::step, tessellation}},
    {{".sld"}, cadProgram, {&Kind::solidWorks, tessellation}},
    {{".fbx"}, "orvane_geometry_fbx", {&Kind::fbx, cameras}},
    {{".skp"}, "orvane_geometry_sketchup", {&Kind::sketchUp, keepParts}},
    {{".ipt", ".iam"}, cadProgram, {&Kind::inventor, tessellation}},
    {{".dae"}, "orvane_geometry_collada", {&Kind::collada}},
    {{".asm"}, cadProgram, {&Kind::proE, &Kind::solidEdge, tessellation}},
    {{".psm", ".par"}, cadProgram, {&Kind::solidEdge}},
    {{".model", ".dlv", ".session", ".cgr", ".catpart", ".catproduct", ".catdrawing"},
     cadProgram,
     {&Kind::catia, tessellation}},
    {{".prt"}, cadProgram, {&Kind::proE, &Kind::nx, tessellation}},
    {{".3ds"}, "orvane_geometry_3ds", {&Kind::threeDS}},
    {{".pdf"}, nullptr, {&Kind::pdf}},
    {{".dwg"}, "orvane_geometry_dwg", {&Kind::dwg, keepParts}},
    {{".dxf"}, "orvane_geometry_dwg", {&Kind::dxf, keepParts}},
    {{".3dxml"}, cadProgram, {&Kind::threeDXML}},
    {{".obj"}, "orvane_geometry_obj", {&Kind::obj, keepParts}},
    {{".x_t"}, cadProgram, {&Kind::parasolid, tessellation}},
    {{".jt"}, cadProgram, {&Kind::jt}},
    {{".ma", ".mb"}, "orvane_geometry_maya_", {&Kind::maya, tessellation}},
    {{".stl"}, "orvane_geometry_stl", {&Kind::stl}},
    {{".abc"}, "orvane_geometry_alembic", {&Kind::alembic}},
    {{".sat"}, cadProgram, {&Kind::acis}},
};

/// Names with a version at their end, such as "part.prt.3".
const Format versioned{{".prt", ".asm"}, cadProgram, {&Kind::proE, tessellation}};

bool match(Kind& kind, const Format& format, const QByteArray& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    const auto fits = [&](const QByteArray& extension) { return name.sliced(dot).startsWith(extension); };
    if (dot < 0 || std::ranges::none_of(format.extensions, fits))
        return false;
    kind.program = format.program;
    for (bool Kind::*field : format.fields)
        kind.*field = true;
    return true;
}

} // namespace

bool classifyImportFile(LumImportFileKind& kind, std::string_view path)
{
    kind = {};
    const QByteArray name = QByteArray(path.data(), path.size()).toLower();
    if (std::ranges::any_of(formats, [&](const Format& format) { return match(kind, format, name); }))
        return true;
    const qsizetype dot = name.lastIndexOf('.');
    const bool hasVersion = dot >= 0 && dot + 1 < name.size() && std::isdigit(uchar(name[dot + 1]));
    return hasVersion && match(kind, versioned, name.left(dot));
}
