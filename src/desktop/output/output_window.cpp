#include "desktop/output/output_window.h"

#include "core/scene/scene.h"
#include "core/scene/status.h"
#include "desktop/app/languages.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

constexpr std::string_view rendering_mode = "Rendering";
constexpr int label_width = 350;
constexpr QSize largest_progress_bar(200, 12);
// How often, and how many times, a newly shown window looks whether the window manager has framed it.
constexpr int frame_check_ms = 25;
constexpr int framed_checks = 120;

class Picture_view final : public QWidget {
public:
    explicit Picture_view(const QImage& picture) : picture_(picture)
    {
        setFixedSize(picture.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).drawImage(event->rect(), picture_, event->rect()); }

private:
    const QImage& picture_;
};

QString time_text(float seconds)
{
    if (seconds < 100)
        return QString::asprintf("%.1f secs", seconds);
    const int whole = int(seconds);
    if (whole < 3600)
        return QString::asprintf("%2d:%02d", whole / 60, whole % 60);
    return QString::asprintf("%2d:%02d:%02d", whole / 3600, whole / 60 % 60, whole % 60);
}

QString memory_text(uint64_t bytes)
{
    constexpr uint64_t least_in_megabytes = 10 << 20;
    return bytes >= least_in_megabytes ? QString("%1 MB").arg(bytes >> 20) : QString("%1 KB").arg(bytes >> 10);
}

/// 0 for the keys that adjust nothing.
float factor_of(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return 1 / 1.1f;
    case Qt::Key_Right:
        return 1.1f;
    case Qt::Key_Up:
        return 2;
    case Qt::Key_Down:
        return 0.5f;
    default:
        return 0;
    }
}

} // namespace

zevQt_win::zevQt_win(zevScene& scene, const QString& title, zevQt_image image)
    : scene_(scene), image_(std::move(image)), view_(new Picture_view(image_.picture())),
      picture_area_(new QScrollArea), label_(new QLabel(tr("Rendering"))), progress_(new QProgressBar),
      button_(new QPushButton(tr("Stop"))), frame_timer_(new QTimer(this))
{
    setWindowTitle(title);
    setAttribute(Qt::WA_QuitOnClose, false);
    label_->setFixedWidth(label_width);
    progress_->setMaximumSize(largest_progress_bar);

    // A button with the focus would keep the arrow keys to itself.
    button_->setFocusPolicy(Qt::NoFocus);
    picture_area_->setFocusPolicy(Qt::NoFocus);
    picture_area_->setFrameShape(QFrame::NoFrame);
    picture_area_->setAlignment(Qt::AlignCenter);
    picture_area_->setWidget(view_);
    setFocusPolicy(Qt::StrongFocus);
    connect(button_, &QPushButton::clicked, this, &zevQt_win::request_stop);
    frame_timer_->setInterval(frame_check_ms);
    connect(frame_timer_, &QTimer::timeout, this, &zevQt_win::check_frame);

    using namespace LumLayout;
    QHBoxLayout* status = row({Space{4}, label_, stretch, progress_, stretch, button_, Space{4}});
    status->setContentsMargins(4, 1, 4, 1);
    setLayout(column({status, grow(picture_area_)}, tight));
}

void zevQt_win::draw_rect(const QRect& rect)
{
    view_->update(rect);
}

void zevQt_win::restart(const QString& title)
{
    image_.clear();
    setWindowTitle(title);
    done_ = false;
    button_->setText(tr("Stop"));
}

void zevQt_win::place()
{
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMainWindow* main = lumMainWindowOf(active);
    room_ = lumRoomForRenders(*screen, main);
    // Before the window manager has framed the window, its frame is taken to be as the main window's, or a title bar
    // of the usual height where there is none. The frame of a maximized main window may lack the borders that this
    // window gets; the guess is checked once the frame is drawn.
    constexpr int usualTitleBar = 32;
    QMargins frame(0, usualTitleBar, 0, 0);
    if (main && main->isVisible() && main->screen() == screen) {
        const QRect inside = main->geometry(), outside = main->frameGeometry();
        if (outside != inside)
            frame = QMargins(inside.left() - outside.left(), inside.top() - outside.top(),
                             outside.right() - inside.right(), outside.bottom() - inside.bottom());
    }
    fit(frame);
    frame_checks_ = 0;
}

void zevQt_win::fit(const QMargins& frame)
{
    // The status row above the picture at its whole size.
    const QSize row = layout()->itemAt(0)->sizeHint();
    const QSize whole(std::max(row.width(), view_->width()), row.height() + view_->height());
    const int bar = picture_area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, picture_area_);
    // The frame's place in `room`, as near `centre` as it lies whole.
    const auto placeIn = [&](const QRect& room, QPoint centre) {
        const QSize most = room.size().shrunkBy(frame);
        // A small picture's window is as large as its layout's least size, which the scrolled area sets.
        QSize size = whole.expandedTo(minimumSizeHint()).boundedTo(most);
        // A scroll bar across one side takes room from the other.
        if (size.height() < whole.height())
            size.setWidth(std::min(most.width(), whole.width() + bar));
        if (size.width() < whole.width())
            size.setHeight(std::min(most.height(), whole.height() + bar));
        QRect place(QPoint(), size.grownBy(frame));
        place.moveCenter(centre);
        place.moveLeft(std::clamp(place.left(), room.left(), std::max(room.left(), room.right() + 1 - place.width())));
        place.moveTop(std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() + 1 - place.height())));
        return place;
    };
    QRect place = placeIn(room_, room_.center());
    // The window of a job of the render queue keeps clear of the queue's box, whose button stops the queue.
    if (const QRect beside = lumRoomClearOfHandedDown(room_, place); beside != room_)
        place = placeIn(beside, place.center());
    // The inside is placed, not the frame, which the window manager draws around it.
    setGeometry(place.marginsRemoved(frame));
}

void zevQt_win::check_frame()
{
    const QWindow* handle = windowHandle();
    if (!handle || !isVisible() || ++frame_checks_ > framed_checks) {
        frame_timer_->stop();
        return;
    }
    const QMargins frame = handle->frameMargins();
    if (frame.isNull())
        return;
    frame_timer_->stop();
    // The window manager keeps a window on the screen as it can, which may push it over the main window's title bar
    // when the frame is larger than was taken: the window fits again, into the room it was placed in.
    if (!room_.contains(handle->frameGeometry()))
        fit(frame);
}

void zevQt_win::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!room_.isNull() && frame_checks_ == 0)
        frame_timer_->start();
}

void zevQt_win::stay_in_front_of(QWidget* owner)
{
    if (!owner)
        return;
    // The window manager keeps a window in front of the one it is transient for, and Qt declares that relation only
    // for windows of the dialog kind. The buttons are those of a window of its own.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // A modal owner would be kept in front of all that is transient for it; modal in turn, this window stays in
    // front of it. It blocks only its owner and theirs, which the render keeps from the user anyway.
    setWindowModality(Qt::WindowModal);
    winId();
    windowHandle()->setTransientParent(owner->window()->windowHandle());
}

void zevQt_win::poll()
{
    update_status();
    QCoreApplication::processEvents();
}

QString zevQt_win::status_text(const zev_status_info& status, int percent)
{
    const QString activity =
        status.mode == rendering_mode ? QString("Rendering %1%").arg(percent) : QString::fromStdString(status.mode);
    return QString("%1 (%2, %3, %4)")
        .arg(activity, memory_text(status.memory), lumPlural(tr("%n core(s)", nullptr, status.threads), status.threads),
             time_text(status.render_time > 0 ? status.render_time : status.elapsed_time));
}

void zevQt_win::update_status()
{
    if (done_)
        return;
    zev_status_info status;
    zev_get_status(scene_, status);
    done_ = zev_rendering_done(scene_);
    if (done_) {
        button_->setText(tr("Close"));
        raise();
        QApplication::beep();
    }

    const int percent = done_ ? 100 : int(status.progress * 100 + 0.01f);
    const bool advanced = std::exchange(percent_, percent) != percent;
    const bool mode_changed = std::exchange(mode_, status.mode) != status.mode;
    progress_->setValue(percent);
    if (mode_changed || (advanced && mode_ == rendering_mode))
        label_->setText(status_text(status, percent));
}

bool zevQt_win::confirm_stop()
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), tr("Stop rendering now?"),
                    QMessageBox::Save | QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Save)->setText(tr("Save and stop"));
    box.button(QMessageBox::Yes)->setText(tr("Stop"));
    box.button(QMessageBox::No)->setText(tr("Continue"));
    box.setDefaultButton(QMessageBox::No);
    // The render waits for the answer, so that a stop stops the picture that the user saw.
    zev_hold_request(scene_, true);
    const int answer = LumShell::instance().exec(box);
    zev_hold_request(scene_, false);
    save_requested_ = answer == QMessageBox::Save;
    return save_requested_ || answer == QMessageBox::Yes;
}

bool zevQt_win::request_stop()
{
    if (!stop_requested_ && !zev_rendering_done(scene_) && !confirm_stop())
        return false;
    stop_requested_ = true;
    if (save_requested_)
        zev_save_request(scene_);
    zev_stop_request(scene_);
    return true;
}

void zevQt_win::closeEvent(QCloseEvent* event)
{
    event->setAccepted(request_stop());
}

void zevQt_win::keyPressEvent(QKeyEvent* event)
{
    const float factor = factor_of(event->key());
    if (factor == 0)
        return QWidget::keyPressEvent(event);
    if (event->modifiers() & Qt::ShiftModifier)
        image_.set_gain_gamma(image_.gain(), image_.gamma() * factor);
    else
        image_.set_gain_gamma(image_.gain() * factor, image_.gamma());
    view_->update();
}
