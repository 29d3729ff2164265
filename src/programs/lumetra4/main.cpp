#include "desktop/app/context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/startup_options.h"
#include "desktop/render/batch_render.h"
#include "desktop/render/ending_signals.h"
#include "libs/utility/files.h"
#include "libs/utility/installation.h"
#include "libs/utility/product.h"
#include "network/queue/queue_job.h"

#include <QApplication>
#include <QFile>
#include <QFileOpenEvent>
#include <QIcon>
#include <QSaveFile>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int noWindowStatus = 255;

/// Notes the file that the desktop asks for before there is a window to open it in.
class LumApplication : public QApplication {
public:
    using QApplication::QApplication;

    QString fileOpenName;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::FileOpen)
            return QApplication::event(event);
        fileOpenName = static_cast<QFileOpenEvent*>(event)->file();
        return true;
    }
};

/// The user may replace the scene that lies beside the program. When it cannot be written, loading it reports that.
void provideStartupScene()
{
    QFile builtIn(":/res/startup.zsn");
    QSaveFile copy(QCoreApplication::applicationDirPath() + "/startup.zsn");
    if (!QFile::exists(copy.fileName()) && builtIn.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly)) {
        // Only a whole copy takes the place: a short write cancels it.
        const QByteArray contents = builtIn.readAll();
        if (copy.write(contents) == contents.size())
            static_cast<void>(commitWhole(copy));
    }
}

int runWindow(const LumStartupOptions& options)
{
    LumMainWindow window(QCoreApplication::applicationFilePath(), options);
    return QApplication::exec();
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
extern "C" void __lsan_do_leak_check();
#endif

namespace {

/// Ends a batch render once its job has written and closed its files and the renderer has ended its session. What
/// is left, the toolkit and the libraries, holds nothing that must reach a file; the system takes it back at once,
/// where tearing it down would hold up the end of the process (the toolkit's font database, never used without a
/// window, would read the whole font configuration only to free it).
[[noreturn]] void endBatchProcess(int status)
{
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace

int main(int argc, char** argv)
{
    LumStartupOptions options = LumStartupOptions::parse(QStringList(argv, argv + argc));
    // A batch run ends on a signal as its Stop does from the first moment on, also while the toolkit starts.
    if (options.render)
        LumEndingSignals::catchFromTheStart();
    lumFilterDebugMessages(options.optionV);
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (options.render && !hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lines go out whole as they are made, also into a pipe or a file: a window's output kept in a log follows the
    // session, and whatever else writes to standard error stands between two of a batch run's lines, never inside one.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // Qt would abort the process where it finds no display for the window.
    if (!options.render && !hasDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("Cannot open the window: there is no display (DISPLAY is not set). "
                   "-render and -server render a scene without one.\n",
                   stderr);
        return noWindowStatus;
    }

    LumApplication application(argc, argv);
    // Qt takes the user's locale for everything; the renderer writes and reads numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    setLibraryPathToApplicationDir();
    registerQueueJobTypes();
    // The windows of a batch run, such as its render window, carry the product's icon as the main window does.
    QApplication::setWindowIcon(QIcon(":/res/lum4_128.svg"));
    if (options.render)
        endBatchProcess(runBatchRender(options));

    QApplication::setOrganizationName(LumProduct::organization);
    QApplication::setApplicationName(QString("Lumetra %1").arg(LumProduct::majorVersion));
    QApplication::processEvents();
    if (!application.fileOpenName.isEmpty()) {
        options.fileName = application.fileOpenName;
        options.startupScene = false;
    }
    provideStartupScene();

    const int status = runWindow(options);
    LumContext::instance()->shutDown();
#ifdef __SANITIZE_ADDRESS__
    // A build with the address sanitizer looks for leaks while the graphics driver and the modules are still loaded,
    // so that what they allocated can be named.
    __lsan_do_leak_check();
#endif
    return status;
}
