#include "desktop/output/output_driver.h"

#include "core/scene/module_class.h"
#include "core/scene/output.h"
#include "core/scene/platform/messages.h"
#include "core/scene/platform/repository.h"
#include "core/scene/status.h"
#include "desktop/output/output_window.h"

#include <QApplication>
#include <QScreen>
#include <QThread>

namespace {

/// What the drivers of one scene share. Each frame of an animation may have a new driver, which finds the window of
/// the frame before it here.
struct Displays {
    static constexpr const char* slot = "output_qt_windows";

    const LumColorManagement* colors = nullptr;

    /// By the first element and the element count of their outputs.
    std::map<std::pair<int, int>, std::unique_ptr<zevQt_win>> between_frames;
};

class zevOutput_qt final : public zevOutput_driver {
public:
    ZEV_PARAMETERS(zevOutput_qt, (zevBoolean, full_screen, "full_screen", false, "use full screen window"),
                   (zevBoolean, full_size, "full_size", false, "use full window resolution"),
                   (zevBoolean, down_sample, "down_sample", true, "downsample high resolution images"),
                   (zevBoolean, progress_bar, "progress_bar", true, "show progress bar"),
                   (zevBoolean, animation_mode, "animation_mode", false, "animation mode"),
                   (zevBoolean, animation_end, "animation_end", false, "end animation mode"),
                   (int, max_height, "max_height", 0, "maximum height"),
                   (int, max_width, "max_width", 0, "maximum width"))

    bool init(zevScene& scene, int width, int height, const char* name, int first_element, float gamma,
              int elements) override;
    void end(zevScene& scene) override;
    bool check_input(zevOutput_event& event) override;

    void output_block(const zevImage_block* block) override
    {
        window_->draw_rect(window_->image().put_block(*block, layout_));
    }
    void show_block(const zevImage_block* block) override { output_block(block); }
    bool shows_blocks() const override { return true; }
    void accumulate_block(const zevImage_block* block) override
    {
        window_->draw_rect(window_->image().put_preview(*block, layout_));
    }

private:
    QSize allowed_size(QSize image) const;
    std::unique_ptr<zevQt_win>& kept_window() { return displays_->between_frames[{layout_.first, layout_.count}]; }

    Displays* displays_ = nullptr;
    zevQt_pixel_layout layout_;
    std::unique_ptr<zevQt_win> window_;
    bool stop_reported_ = false;
};

QString title_for(const char* name, QSize size, const zevQt_image& image)
{
    QString title = name && *name ? '"' + QString::fromUtf8(name) + '"' : QString("Graphics output: ");
    title += QString::asprintf(" [%d x %d]", size.width(), size.height());
    if (image.reduction() > 1)
        title += QString::asprintf(" shown at [%d x %d]", image.picture().width(), image.picture().height());
    return title;
}

QSize zevOutput_qt::allowed_size(QSize image) const
{
    if (full_size)
        return image;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    zev_vnote("Limiting output window resolution to %d x %d\n", screen.width(), screen.height());
    if (full_screen)
        return screen;
    return {max_width > 0 ? max_width : screen.width(), max_height > 0 ? max_height : screen.height()};
}

bool zevOutput_qt::init(zevScene& scene, int width, int height, const char* name, int first_element, float gamma,
                        int elements)
{
    zev_vnote("Opening GUI output window\n");
    displays_ = zevRepository_access(scene, Displays::slot).get<Displays>();
    layout_ = {scene.options.element_count, first_element, elements};
    stop_reported_ = false;

    const QSize size(width, height);
    window_ = std::move(kept_window());
    if (window_) {
        window_->restart(title_for(name, size, window_->image()));
        return true;
    }
    const int reduction = down_sample ? zevQt_image::reduction_for(size, allowed_size(size)) : 1;
    zevQt_image image(size, reduction, scene.options.gain, gamma, displays_->colors);
    const QString title = title_for(name, size, image);
    window_ = std::make_unique<zevQt_win>(scene, title, std::move(image));
    // The render is started from a window that stays modal over the main window while it runs. A click on the main
    // window raises it, and with it the modal window, but would bury a window that belongs to neither.
    QWidget* owner = QApplication::activeModalWidget();
    window_->stay_in_front_of(owner ? owner : QApplication::activeWindow());
    // Left to the window manager, a large window may open with its foot below the screen.
    window_->place();
    window_->show();
    window_->raise();
    // The render dialog, shown again as the render starts, asks for the front once the window manager has mapped
    // it; this window's own request comes after that one, so that the render is in sight from its first second.
    window_->activateWindow();
    window_->setFocus(Qt::OtherFocusReason);
    return true;
}

void zevOutput_qt::end(zevScene& scene)
{
    // A job declares its outputs once for all frames, and has the core number them.
    const bool is_animation = animation_mode || scene.options.output_numbering;
    const bool is_over = animation_end || zev_rendering_done(scene) || zev_stop_requested(scene);
    if (window_ && is_animation && !is_over)
        kept_window() = std::move(window_);
    window_.reset();
}

bool zevOutput_qt::check_input(zevOutput_event& event)
{
    if (!window_ || QThread::currentThread() != window_->thread())
        return false;
    if (!stop_reported_)
        window_->poll();
    if (!window_->stop_requested())
        return false;
    const bool is_first_report = !std::exchange(stop_reported_, true);
    event.kind = is_first_report && window_->save_requested() ? zevOutput_event::SaveAndStop : zevOutput_event::Closed;
    return true;
}

} // namespace

void outqt_register(zevScene& scene, const LumColorManagement* colors)
{
    Displays* displays = scene.make_owned<Displays>();
    displays->colors = colors;
    zevRepository_access(scene, Displays::slot).set(displays);
    zev_install_output<zevOutput_qt>(scene, "qtgui");
}

/// Lets a program without windows of its own load this library as a renderer module.
ZEV_MODULE_ENTRY(scene)
{
    if (!QCoreApplication::instance()) {
        static char name[] = "zevoutput_qt.so";
        static char* arguments[] = {name, nullptr};
        static int count = 1;
        new QApplication(count, arguments);
    }
    outqt_register(*scene, nullptr);
    zev_install_output<zevOutput_qt>(*scene, "glgui");
}
