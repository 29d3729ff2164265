#include "desktop/app/main_window/dock_places.h"

#include "desktop/widgets/dock_widget.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

LumDockPlaces::LumDockPlaces(QMainWindow& window, bool dockingEnabled)
    : window_(window), dockingEnabled_(dockingEnabled)
{
    window_.setDockOptions(QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks |
                           QMainWindow::ForceTabbedDocks);
}

void LumDockPlaces::add(QDockWidget* dock, const QString& name, Qt::DockWidgetArea home)
{
    Entry entry{dock, name, home};
    dock->setAllowedAreas(allowedAreas(entry));
    restore(entry);
    entries_ += entry;

    // The two signals come in no fixed order, so each stores the state as it is.
    const auto store = [this, dock, name] { QSettings().setValue(name + "DockState", int(areaOf(dock))); };
    QObject::connect(dock, &QDockWidget::dockLocationChanged, dock, store);
    QObject::connect(dock, &QDockWidget::topLevelChanged, dock, store);

    // The window manager puts a window that is shown or clicked over the others: so their order at a quit is the
    // order in which they last showed, were brought forward or took the keyboard.
    QObject::connect(dock, &QDockWidget::visibilityChanged, dock, [this, dock](bool visible) {
        if (visible && dock->isFloating())
            putOnTop(dock);
    });
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &guard_, [this, dock](const QWindow* focused) {
        if (focused && focused == dock->windowHandle() && dock->isFloating())
            putOnTop(dock);
    });
    // A window that its command brings forward is raised without the keyboard.
    if (auto* own = qobject_cast<LumDockWidget*>(dock))
        QObject::connect(own, &LumDockWidget::opened, dock, [this, dock] {
            if (dock->isFloating())
                putOnTop(dock);
        });

    // Queued: the main window lays itself out anew with the dock first. The docks that the start puts back where the
    // last run left them, and that show with the window, change nothing: a window that the user narrowed with them
    // docked comes back as narrow.
    const auto keepRoom = [this] {
        if (windowShown_)
            QMetaObject::invokeMethod(
                &window_, [this] { keepViewRoom(); }, Qt::QueuedConnection);
    };
    QObject::connect(dock, &QDockWidget::dockLocationChanged, dock, keepRoom);
    QObject::connect(dock, &QDockWidget::visibilityChanged, dock, [dock, keepRoom](bool visible) {
        if (visible && !dock->isFloating())
            keepRoom();
    });
}

void LumDockPlaces::viewResized()
{
    // Not within the layout's own resize.
    if (std::exchange(roomToCheck_, false))
        QMetaObject::invokeMethod(
            &window_, [this] { keepViewRoom(); }, Qt::QueuedConnection);
}

void LumDockPlaces::keepViewRoom()
{
    roomToCheck_ = false;
    const QWidget* view = window_.centralWidget();
    if (!view || !window_.isVisible() || (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QList<QDockWidget*> beside;
    for (const Entry& entry : entries_)
        if (entry.dock->isVisible() && (areaOf(entry.dock) & (Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea)))
            beside += entry.dock;
    // A view left no room at all keeps its last size, moved off the window.
    int lacking = leastViewWidth - view->geometry().intersected(window_.rect()).width();
    if (beside.isEmpty() || lacking <= 0)
        return;

    if (const QScreen* screen = window_.screen()) {
        const QRect area = screen->availableGeometry();
        const QRect frame = window_.frameGeometry();
        const int wider = std::clamp(area.width() - frame.width(), 0, lacking);
        if (wider > 0) {
            // The docks may take back some of the new width: the view's next resize measures again.
            roomToCheck_ = true;
            window_.resize(window_.width() + wider, window_.height());
            const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width() - wider);
            if (left != frame.left())
                window_.move(left, frame.top());
            lacking -= wider;
        }
    }
    if (lacking <= 0)
        return;
    QList<int> widths;
    for (const QDockWidget* dock : std::as_const(beside)) {
        const int least = std::max(dock->minimumWidth(), dock->minimumSizeHint().width());
        const int given = std::clamp(dock->width() - least, 0, lacking);
        widths += dock->width() - given;
        lacking -= given;
    }
    window_.resizeDocks(beside, widths, Qt::Horizontal);
}

void LumDockPlaces::restore(Entry& entry) const
{
    const QSettings settings;
    const auto area = Qt::DockWidgetArea(settings.value(entry.name + "DockState").toInt());
    const bool docked = std::has_single_bit(unsigned(area)) && allowedAreas(entry).testFlag(area);
    const QString hiddenKey = entry.name + "DockHidden";
    window_.addDockWidget(docked ? area : entry.home, entry.dock);
    entry.dock->setHidden(!docked || settings.value(hiddenKey).toBool());
    entry.dock->setFloating(!docked);
    // A floating dock is a window of its own, which would show before the main window does: one left in view comes back
    // with the main window. On a first start nothing was left in view.
    entry.shownFloating = !docked && settings.contains(hiddenKey) && !settings.value(hiddenKey).toBool();
    for (const Entry& other : entries_)
        if (docked && areaOf(other.dock) == area)
            window_.tabifyDockWidget(other.dock, entry.dock);
}

void LumDockPlaces::putOnTop(QDockWidget* dock)
{
    stacking_.removeAll(dock);
    stacking_.append(dock);
}

namespace {

/// Until the user's first click or key after the start, puts the floating docks back in their order whenever another
/// window hides, such as the box that a library shows while it loads: the window manager raised the dock that the box
/// belongs to, and may give it the keyboard when the box goes, neither of which the user asked for.
class LumStackKeeper : public QObject {
public:
    LumStackKeeper(QObject* parent, std::function<void()> restack) : QObject(parent), restack_(std::move(restack))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::KeyPress:
            deleteLater();
            break;
        case QEvent::Hide:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
                !qobject_cast<QDockWidget*>(watched))
                QMetaObject::invokeMethod(this, restack_, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> restack_;
};

} // namespace

void LumDockPlaces::showFloating()
{
    windowShown_ = true;
    // Shown from the lowest to the highest of the last quit: each comes over those shown before it.
    const QStringList stacked = QSettings().value(stackingKey).toStringList();
    QList<Entry*> order;
    for (Entry& entry : entries_)
        order += &entry;
    std::stable_sort(order.begin(), order.end(), [&stacked](const Entry* a, const Entry* b) {
        return stacked.indexOf(a->name) < stacked.indexOf(b->name);
    });
    // Stored places may lie one over another: one that comes over another wholly steps aside, while one that lies
    // below others stays, as each is raised before those above it show.
    QList<QDockWidget*> shown;
    for (Entry* entry : std::as_const(order))
        if (std::exchange(entry->shownFloating, false) && entry->dock->isFloating()) {
            entry->dock->show();
            if (auto* own = qobject_cast<LumDockWidget*>(entry->dock))
                own->raiseInSight();
            shown += entry->dock;
        }
    if (shown.isEmpty())
        return;
    new LumStackKeeper(&guard_, [this, shown] {
        stacking_ = shown;
        for (QDockWidget* dock : shown)
            if (dock->isFloating() && dock->isVisible())
                dock->raise();
    });
}

void LumDockPlaces::toggle(QDockWidget* dock) const
{
    // Behind another tab a dock counts as visible, but none of it is.
    const bool inView = !dock->visibleRegion().isEmpty();
    dock->setVisible(!inView);
    if (!inView)
        dock->raise();
}

void LumDockPlaces::dock(QDockWidget* dock) const
{
    for (const Entry& entry : entries_)
        if (entry.dock == dock) {
            window_.addDockWidget(entry.home, dock);
            dock->setFloating(false);
        }
}

void LumDockPlaces::forceDocking() const
{
    for (const Entry& entry : entries_)
        if (entry.dock->isFloating())
            dock(entry.dock);
}

void LumDockPlaces::enableDocking(bool enabled)
{
    dockingEnabled_ = enabled;
    for (const Entry& entry : std::as_const(entries_)) {
        if (!enabled)
            entry.dock->setFloating(true);
        entry.dock->setAllowedAreas(allowedAreas(entry));
    }
}

void LumDockPlaces::storeWidths() const
{
    // A dock hidden or floating keeps the width that it had when it was last docked in view.
    for (const Entry& entry : entries_)
        if (entry.dock->isVisible() && (areaOf(entry.dock) & (Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea)))
            QSettings().setValue(entry.name + "DockWidth", entry.dock->width());
}

bool LumDockPlaces::restoreWidths() const
{
    const QSettings settings;
    QList<QDockWidget*> docks;
    QList<int> widths;
    for (const Entry& entry : entries_) {
        const int width = settings.value(entry.name + "DockWidth").toInt();
        if (!entry.dock->isHidden() && (areaOf(entry.dock) & (Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea)) &&
            width > 0) {
            docks += entry.dock;
            widths += width;
        }
    }
    if (!docks.isEmpty())
        window_.resizeDocks(docks, widths, Qt::Horizontal);
    return !docks.isEmpty();
}

void LumDockPlaces::storeHiddenStates() const
{
    // A dock still waiting for the window to show was not hidden by the user.
    for (const Entry& entry : entries_)
        QSettings().setValue(entry.name + "DockHidden", entry.dock->isHidden() && !entry.shownFloating);
    // Before the window showed, the order is still the last run's.
    if (!windowShown_)
        return;
    QStringList stacked;
    for (const QDockWidget* dock : stacking_)
        for (const Entry& entry : entries_)
            if (entry.dock == dock)
                stacked += entry.name;
    QSettings().setValue(stackingKey, stacked);
}

Qt::DockWidgetAreas LumDockPlaces::allowedAreas(const Entry& entry) const
{
    constexpr Qt::DockWidgetAreas sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
    if (!dockingEnabled_)
        return Qt::NoDockWidgetArea;
    return sides.testFlag(entry.home) ? sides : Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea;
}

Qt::DockWidgetArea LumDockPlaces::areaOf(QDockWidget* dock) const
{
    return dock->isFloating() ? Qt::NoDockWidgetArea : window_.dockWidgetArea(dock);
}
