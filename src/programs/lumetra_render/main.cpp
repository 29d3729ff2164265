#include "desktop/render/command_line_render.h"
#include "libs/utility/installation.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    setLibraryPathToApplicationDir();
    return runCommandLineRender(QCoreApplication::arguments());
}
