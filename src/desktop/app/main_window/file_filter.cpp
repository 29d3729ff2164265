#include "desktop/app/main_window/file_filter.h"

#include "desktop/app/main_window/main_window.h"

#include <QDir>

namespace {

struct Format {
    const char* name; ///< shown through the main window's catalogue, which holds the names that are words
    QString patterns;
};

/// Only the formats that an importer of this installation reads: a file of any other kind is refused by name.
const Format formats[] = {
    {"AutoCAD DXF", "*.dxf"},
    {"Lumetra", "*.zsn"},
    {QT_TRANSLATE_NOOP("LumMainWindow", "Lumetra Package"), "*.vsq"},
    {"3DS", "*.3ds"},
    {"FBX", "*.fbx"},
    {"IGES", "*.igs *.iges"},
    {"OBJ", "*.obj"},
    {"STEP AP203/214", "*.stp *.step"},
    {"STL", "*.stl"},
    {"Collada", "*.dae"},
};

QStringList allPatterns()
{
    QStringList patterns;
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
        filters += QString("%1 (%2)(%3)").arg(LumMainWindow::tr(name), patterns.split(' ').join(", "), patterns);
    return filters << LumMainWindow::tr("All Files") + " (*.*)(*.*)";
}

bool isSceneOrModelFile(const QString& path)
{
    return QDir::match(allPatterns(), QFileInfo(path).fileName());
}
