#include "desktop/app/main_window/file_filter.h"

#include "desktop/app/main_window/main_window.h"

#include <QDir>

namespace {

struct Format {
    QString name;
    QString patterns;
};

const Format formats[] = {
    {"ALIAS", "*.wire"},
    {"AutoCAD", "*.dwg *.dxf"},
    {"Catia", "*.cgr *.catpart *.catproduct *.catdrawing"},
    {"Inventor Part", "*.ipt"},
    {"Inventor Assembly", "*.iam"},
    {"Lumetra", "*.zsn"},
    {"Lumetra Package", "*.vsq"},
    {"Maya", "*.ma *.mb"},
    {"Creo Part", "*.prt *.prt.*"},
    {"Creo Assembly", "*.asm *.asm.*"},
    {"Pro/E Part", "*.prt *.prt.*"},
    {"Pro/E Assembly", "*.asm *.asm.*"},
    {"Rhino", "*.3dm"},
    {"SketchUp", "*.skp"},
    {"SolidEdge Part", "*.par"},
    {"SolidEdge Assembly", "*.asm"},
    {"SolidEdge Sheet Metal", "*.psm"},
    {"SolidWorks Part", "*.prt *.sldprt"},
    {"SolidWorks Assembly", "*.asm *.sldasm"},
    {"Parasolid", "*.x_t"},
    {"Unigraphics NX", "*.prt"},
    {"JT", "*.jt"},
    {"3DS", "*.3ds"},
    {"FBX", "*.fbx"},
    {"IGES", "*.igs *.iges"},
    {"OBJ", "*.obj"},
    {"STEP AP203/214", "*.stp *.step"},
    {"STL", "*.stl"},
    {"Collada", "*.dae"},
    {"3dxml", "*.3dxml"},
    {"Alembic", "*.abc"},
    {"Acis", "*.sat"},
};

QStringList allPatterns()
{
    QStringList patterns = {"*.model", "*.dlv", "*.session"};
    for (const Format& format : formats)
        patterns += format.patterns.split(' ');
    patterns.removeDuplicates();
    return patterns;
}

} // namespace

QStringList sceneFileFilters()
{
    // The dialog hides the last pair of parentheses, so the patterns come twice.
    QStringList filters = {LumMainWindow::tr("All Formats") + " (" + allPatterns().join(' ') + ")"};
    for (const auto& [name, patterns] : formats)
        filters += QString("%1 (%2)(%3)").arg(name, patterns.split(' ').join(", "), patterns);
    return filters << "All Files (*.*)(*.*)";
}

bool isSceneOrModelFile(const QString& path)
{
    return QDir::match(allPatterns(), QFileInfo(path).fileName());
}
