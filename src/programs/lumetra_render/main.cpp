#include "desktop/app/log/log_context.h"
#include "desktop/render/command_line_render.h"
#include "libs/utility/installation.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Qt takes the user's locale for everything; the renderer writes and reads numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    setLibraryPathToApplicationDir();
    // What it renders with is said only when asked for with -V, as by the application.
    lumFilterDebugMessages(QCoreApplication::arguments().contains("-V"));
    // Its lines go out whole as they are made, also into a pipe or a file, each in the order of its making.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    return runCommandLineRender(QCoreApplication::arguments());
}
