#include "desktop/app/startup_options.h"
#include "desktop/render/batch_render.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const LumStartupOptions options = LumStartupOptions::parse(QStringList(argv, argv + argc));
    if (!options.render) {
        std::fputs("Usage: lumetra4 -server [-threads N] [-remove] JOB.zsn\n", stderr);
        return batchFailure;
    }

    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return runBatchRender(options);
}
