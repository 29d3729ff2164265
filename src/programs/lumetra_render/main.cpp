#include "desktop/render/command_line_render.h"
#include "libs/utility/installation.h"

#include <QCoreApplication>

#include <clocale>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Qt takes the user's locale for everything; the renderer writes and reads numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    setLibraryPathToApplicationDir();
    return runCommandLineRender(QCoreApplication::arguments());
}
