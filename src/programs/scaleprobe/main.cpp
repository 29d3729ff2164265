// Prints how many device pixels of the primary screen make one point.

#include <QGuiApplication>
#include <QScreen>

#include <iostream>

int main(int argc, char** argv)
{
    // Qt gives up with a fatal message when it finds no display.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtFatalMsg) {
            std::cout << 1 << std::flush;
            std::_Exit(0);
        }
    });

    argc = 1;
    const QGuiApplication application(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::cout << (screen ? float(screen->devicePixelRatio()) : 1.0f);
}
