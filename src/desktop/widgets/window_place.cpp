#include "desktop/widgets/window_place.h"

#include "desktop/widgets/window_stacking.h"

#include <QApplication>
#include <QDataStream>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <optional>

namespace {

/// The room for renders, as "left,top,width,height" on the screen, that a process hands down to those it starts.
constexpr const char* handedDownRoom = "LUMETRA_RENDER_ROOM";
/// The frame of a window that the render process's window keeps clear of, in the same form.
constexpr const char* handedDownKeepClear = "LUMETRA_RENDER_KEEP_CLEAR";
/// Pixels between a render's window and the window it keeps clear of.
constexpr int keepClearGap = 8;

QString rectText(const QRect& rect)
{
    return QString::asprintf("%d,%d,%d,%d", rect.left(), rect.top(), rect.width(), rect.height());
}

std::optional<QRect> handedDown(const char* name)
{
    const QList<QByteArray> numbers = qgetenv(name).split(',');
    if (numbers.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = numbers[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

} // namespace

int lumBelowMenus(const QWidget& window)
{
    // The top of the view also counts the tool bars above it. Where the docks leave the view no room, the main window
    // moves it out of sight, above the screen: then the menu bar's bottom counts.
    int below = window.geometry().top();
    const auto* main = qobject_cast<const QMainWindow*>(&window);
    if (const QWidget* menus = main ? main->menuWidget() : nullptr)
        below = std::max(below, menus->mapToGlobal(QPoint(0, menus->height())).y());
    if (const QWidget* view = main ? main->centralWidget() : nullptr)
        below = std::max(below, view->mapToGlobal(QPoint(0, 0)).y());
    return below;
}

namespace {

/// Marks a window whose place `lumRestorePlace` gave back.
const char* const restoredPlace = "lumRestoredPlace";

} // namespace

void lumKeepMenusInReach(QWidget& window, const QMainWindow& main)
{
    const QScreen* screen = window.screen();
    if (!screen || !window.isWindow() || !main.isVisible())
        return;
    // Just after it is shown, the window manager may not have framed the window yet: it gets a title bar and borders
    // as tall as the main window's.
    const QRect inside = window.geometry();
    const QRect mainInside = main.geometry(), mainFrame = lumFrameGeometry(main);
    QMargins frame(inside.left() - window.frameGeometry().left(), inside.top() - window.frameGeometry().top(),
                   window.frameGeometry().right() - inside.right(), window.frameGeometry().bottom() - inside.bottom());
    if (frame.isNull())
        frame = QMargins(mainInside.left() - mainFrame.left(), mainInside.top() - mainFrame.top(),
                         mainFrame.right() - mainInside.right(), mainFrame.bottom() - mainInside.bottom());
    const QRect place = inside.marginsAdded(frame);
    const int below = lumBelowMenus(main);
    const QRect menus(mainFrame.topLeft(), QPoint(mainFrame.right(), below - 1));
    if (!place.intersects(menus))
        return;
    const QRect area = screen->availableGeometry();
    const int top = std::max(area.top(), std::min(below, area.bottom() + 1 - place.height()));
    // The inside is placed, not the frame, which the window manager may not have drawn yet.
    if (top > place.top())
        window.setGeometry(QRect(QPoint(inside.left(), top + frame.top()), inside.size()));
}

namespace {

/// Watches the dialogs of one main window as they are shown.
class LumDialogPlacer : public QObject {
public:
    explicit LumDialogPlacer(QMainWindow& main) : QObject(&main), main_(&main) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The toolkit centres a dialog without a place of its own over its parent as it is shown, and keeps only its
        // inside on the screen: a dialog taller than the main window lies over its title bar and menus. Its own code
        // may place it while it is shown too; the place is looked at once both are done. A place stored at an earlier
        // close fitted the main window as it lay then, not as it may lie now, maximized or full screen.
        auto* dialog =
            event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(watched) : nullptr;
        if (dialog && main_ && dialog->isWindow() &&
            (!dialog->testAttribute(Qt::WA_Moved) || dialog->property(restoredPlace).toBool()) && isOver(*dialog))
            QMetaObject::invokeMethod(
                this,
                [this, placed = QPointer<QDialog>(dialog)] {
                    if (placed && main_ && placed->isVisible())
                        lumKeepMenusInReach(*placed, *main_);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    bool isOver(const QWidget& dialog) const
    {
        for (const QWidget* parent = dialog.parentWidget(); parent; parent = parent->parentWidget())
            if (parent == main_)
                return true;
        return false;
    }

    QPointer<QMainWindow> main_;
};

} // namespace

void lumKeepMenusInReachOfDialogs(QMainWindow& main)
{
    qApp->installEventFilter(new LumDialogPlacer(main));
}

namespace {

/// Beside the place under a key, the available area of the screen that the window lay on.
QString screenKey(const QString& key)
{
    return key + QStringLiteral(".screen");
}

/// What `QWidget::saveGeometry` stores of a window's place.
struct StoredPlace {
    QRect frame;
    /// The frame's borders around the window's inside.
    QMargins borders;
    int screen = 0;
    bool fillsScreen = false;
    /// The width of the screen that the window lay on; 0 where not stored.
    int screenWidth = 0;
};

std::optional<StoredPlace> readStoredPlace(const QByteArray& stored)
{
    QDataStream stream(stored);
    stream.setVersion(QDataStream::Qt_4_0);
    constexpr quint32 geometryMarker = 0x1D9D0CB;
    quint32 marker = 0;
    quint16 major = 0, minor = 0;
    QRect frame, normal, inside;
    qint32 screen = 0, screenWidth = 0;
    quint8 maximized = 0, fullScreen = 0;
    stream >> marker >> major >> minor >> frame >> normal >> screen >> maximized >> fullScreen;
    // The screen's width came in the second form, the window's inside in the third.
    if (major > 1 || minor > 0)
        stream >> screenWidth;
    inside = normal;
    if (major > 2)
        stream >> inside;
    if (stream.status() != QDataStream::Ok || marker != geometryMarker || !frame.isValid() || !inside.isValid())
        return std::nullopt;
    const QMargins borders(std::max(0, inside.left() - frame.left()), std::max(0, inside.top() - frame.top()),
                           std::max(0, frame.right() - inside.right()), std::max(0, frame.bottom() - inside.bottom()));
    return StoredPlace{frame, borders, screen, maximized || fullScreen, screenWidth};
}

} // namespace

QRect lumOntoArea(const QRect& frame, const QRect& area, const QSize& least)
{
    QRect onto(frame.topLeft(), frame.size().boundedTo(area.size()).expandedTo(least));
    onto.moveLeft(std::clamp(onto.left(), area.left(), std::max(area.left(), area.right() + 1 - onto.width())));
    onto.moveTop(std::clamp(onto.top(), area.top(), std::max(area.top(), area.bottom() + 1 - onto.height())));
    return onto;
}

void lumStorePlace(QSettings& settings, const QString& key, const QWidget& window)
{
    settings.setValue(key, window.saveGeometry());
    const QScreen* screen = QGuiApplication::screenAt(lumFrameGeometry(window).center());
    if (!screen)
        screen = window.screen();
    if (screen)
        settings.setValue(screenKey(key), screen->availableGeometry());
}

void lumStorePlace(QSettings&& settings, const QString& key, const QWidget& window)
{
    lumStorePlace(settings, key, window);
}

bool lumRestorePlace(QWidget& window, const QSettings& settings, const QString& key)
{
    return lumRestorePlace(window, settings.value(key).toByteArray(), settings.value(screenKey(key)).toRect());
}

bool lumRestorePlace(QWidget& window, const QByteArray& stored, const QRect& leftOn)
{
    if (!window.restoreGeometry(stored))
        return false;
    window.setProperty(restoredPlace, true);
    const std::optional<StoredPlace> place = readStoredPlace(stored);
    if (!place || place->fillsScreen)
        return true;
    // The toolkit moves a window only where it would miss the screen it opens on entirely: one left wholly on a
    // larger screen would come back reaching past the edge of a smaller one.
    const QRect& frame = place->frame;
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::screens().value(place->screen, QGuiApplication::primaryScreen());
    if (!screen)
        return true;
    const QRect area = screen->availableGeometry();
    bool sameScreen = leftOn == area, whollyOn = leftOn.contains(frame);
    if (!leftOn.isValid()) {
        // `saveGeometry` notes only the width of the screen: one as wide as this one is taken for it, and one of
        // another width for a screen as high as the window needed.
        const QRect whole = screen->geometry();
        sameScreen = place->screenWidth <= 0 || place->screenWidth == whole.width();
        const int left = sameScreen ? area.left() : whole.left();
        const int right = sameScreen ? area.right() : whole.left() + place->screenWidth - 1;
        whollyOn = frame.left() >= left && frame.right() <= right && frame.top() >= area.top() &&
                   (!sameScreen || frame.bottom() <= area.bottom());
    }
    const QSize least =
        window.minimumSize().expandedTo(window.minimumSizeHint()).grownBy(place->borders).boundedTo(frame.size());
    // The toolkit lowers a window restored near the screen's top by a title bar; one without a frame has none, and
    // goes back where it lay, where that is on its screen.
    const bool frameless = window.windowFlags() & Qt::FramelessWindowHint;
    QRect target = frame;
    if (whollyOn) {
        target = lumOntoArea(frame, area, least);
    } else if (sameScreen) {
        target.moveTop(std::max(frame.top(), area.top()));
    } else if (const QRect shown = frame & leftOn; shown.isValid()) {
        // Left partly off another screen, the window moves as far as it must for the part of it that was on that
        // screen to lie on this one, and lies as far past its edge as it did.
        target.translate(lumOntoArea(shown, area, shown.size()).topLeft() - shown.topLeft());
    } else if (!frameless || !area.contains(frame.topLeft())) {
        return true;
    }
    if (target != frame || frameless)
        window.setGeometry(target.marginsRemoved(place->borders));
    return true;
}

QRect lumFrameGeometry(const QWidget& window)
{
    const QRect frame = window.frameGeometry(), inside = window.geometry();
    // The toolkit's borders of a window framed anew may have stayed nothing while a frame lies round it on screen.
    if (frame == inside) {
        const QRect served = lumFrameOnScreen(window);
        const QRect servedInside(lumInsideOnScreen(window).topLeft(), lumSizeOnServer(window));
        if (served != servedInside && served.contains(servedInside))
            return served;
    }
    return frame.contains(inside) ? frame : inside;
}

const QMainWindow* lumMainWindowOf(const QWidget* window)
{
    for (; window; window = window->parentWidget())
        if (auto* main = qobject_cast<const QMainWindow*>(window->window()))
            return main;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<const QMainWindow*>(widget); main && main->isVisible())
            return main;
    return nullptr;
}

QRect lumRoomForRenders(const QScreen& screen, const QMainWindow* main)
{
    QRect room = screen.availableGeometry();
    if (main && main->isVisible()) {
        // A main window at the top of the screen, maximized as on a small screen, keeps its title bar and menus in
        // reach; a window too tall for the room left below them scrolls its picture.
        const QRect inside = main->geometry(), outside = lumFrameGeometry(*main);
        if (main->screen() == &screen && outside.top() <= room.top() && inside.top() > room.top())
            room.setTop(std::min(std::max(lumBelowMenus(*main), inside.top()), room.bottom()));
        return room;
    }
    const std::optional<QRect> given = handedDown(handedDownRoom);
    if (!given)
        return room;
    // A room on another screen, or one that leaves too little of this one, is not this screen's.
    const QRect handed = given->intersected(room);
    return handed.height() >= room.height() / 2 && handed.width() >= room.width() / 2 ? handed : room;
}

void lumHandDownRoomForRenders(const QMainWindow& main)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return;
    const QRect room = lumRoomForRenders(*screen, &main);
    qputenv(handedDownRoom, rectText(room).toLatin1());
}

void lumHandDownKeepClear(QProcess& run, const QWidget& window)
{
    QProcessEnvironment environment =
        run.processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment() : run.processEnvironment();
    environment.insert(handedDownKeepClear, rectText(lumFrameGeometry(window)));
    run.setProcessEnvironment(environment);
}

QRect lumRoomClearOfHandedDown(const QRect& room, const QRect& place)
{
    const std::optional<QRect> taken = handedDown(handedDownKeepClear);
    return taken ? lumRoomBeside(room, *taken, place) : room;
}

QRect lumRoomBeside(const QRect& room, const QRect& taken, const QRect& place)
{
    const QRect apart = taken.adjusted(-keepClearGap, -keepClearGap, keepClearGap, keepClearGap);
    if (!place.intersects(apart) || !room.intersects(apart))
        return room;
    const QRect sides[] = {QRect(room.topLeft(), QPoint(room.right(), apart.top() - 1)),
                           QRect(QPoint(room.left(), apart.bottom() + 1), room.bottomRight()),
                           QRect(room.topLeft(), QPoint(apart.left() - 1, room.bottom())),
                           QRect(QPoint(apart.right() + 1, room.top()), room.bottomRight())};
    // How far `place` moves to lie whole in a side; none where it does not fit there.
    const auto move = [&](const QRect& side) -> std::optional<int> {
        if (side.width() < place.width() || side.height() < place.height())
            return std::nullopt;
        const int left = std::clamp(place.left(), side.left(), side.right() + 1 - place.width());
        const int top = std::clamp(place.top(), side.top(), side.bottom() + 1 - place.height());
        return std::abs(left - place.left()) + std::abs(top - place.top());
    };
    const QRect* best = nullptr;
    std::optional<int> least;
    for (const QRect& side : sides)
        if (const std::optional<int> moved = move(side); moved && (!least || *moved < *least)) {
            best = &side;
            least = moved;
        }
    if (best)
        return *best;
    const auto area = [](const QRect& side) { return side.isValid() ? qint64(side.width()) * side.height() : 0; };
    const QRect& largest = *std::ranges::max_element(sides, {}, area);
    return area(largest) > 0 ? largest : room;
}
