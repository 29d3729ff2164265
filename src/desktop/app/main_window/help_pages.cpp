// The Help menu's pages: the manual and the help pages are installed beside the program, and open in the desktop's
// own viewer and browser.

#include "desktop/app/main_window/main_window.h"
#include "libs/utility/shell.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

void openBesideProgram(const QString& file)
{
    LumShell::instance().openUrl(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/" + file));
}

} // namespace

void LumMainWindow::manual()
{
    openBesideProgram(QString("Lumetra %1 - Manual.pdf").arg(4));
}

void LumMainWindow::online_manual()
{
    openBesideProgram("help/manual.html");
}

void LumMainWindow::quickstart()
{
    openBesideProgram("help/quickstart.html");
}

void LumMainWindow::tutorials()
{
    openBesideProgram("help/tutorials.html");
}

void LumMainWindow::webinars()
{
    openBesideProgram("help/webinars.html");
}

void LumMainWindow::quicktips()
{
    openBesideProgram("help/quicktips.html");
}
