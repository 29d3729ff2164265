#include "desktop/widgets/window_stacking.h"

#include "desktop/widgets/window_place.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegion>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
using TreeReply = std::unique_ptr<xcb_query_tree_reply_t, FreeReply>;

TreeReply queryTree(xcb_connection_t* connection, xcb_window_t window)
{
    return TreeReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
}

/// The child of the root window that holds `window`: the frame that a window manager put round it, or else the
/// window itself. XCB_NONE where the server no longer knows it.
xcb_window_t topOf(xcb_connection_t* connection, xcb_window_t window, xcb_window_t& root)
{
    while (const TreeReply tree = queryTree(connection, window)) {
        root = tree->root;
        if (tree->parent == tree->root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
    return XCB_NONE;
}

xcb_connection_t* serverConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using OwnedReply = std::unique_ptr<Reply, FreeReply>;
using GeometryReply = OwnedReply<xcb_get_geometry_reply_t>;
using TranslateReply = OwnedReply<xcb_translate_coordinates_reply_t>;

/// The server counts in the screen's pixels, the toolkit in its own units.
QRect inToolkitUnits(const QWidget& window, const QRect& pixels)
{
    const qreal ratio = window.devicePixelRatioF();
    return QRect(qRound(pixels.x() / ratio), qRound(pixels.y() / ratio), qRound(pixels.width() / ratio),
                 qRound(pixels.height() / ratio));
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const OwnedReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr));
    return atom ? atom->atom : XCB_NONE;
}

/// The values of a property of `window` that holds numbers of 32 bits; none where it is not set.
QList<uint32_t> numbersOf(xcb_connection_t* connection, xcb_window_t window, const char* name, xcb_atom_t type)
{
    const xcb_atom_t atom = atomNamed(connection, name);
    if (atom == XCB_NONE)
        return {};
    const OwnedReply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, atom, type, 0, 16), nullptr));
    if (!property || property->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    return QList<uint32_t>(values, values + xcb_get_property_value_length(property.get()) / 4);
}

/// Of `others`, those that the window system stacks over `window`; none where the platform does not tell.
std::optional<QList<const QWidget*>> windowsOver(const QWidget& window, const QList<const QWidget*>& others)
{
    xcb_connection_t* connection = serverConnection();
    if (!connection || !window.internalWinId())
        return std::nullopt;
    xcb_window_t root = XCB_NONE;
    const xcb_window_t own = topOf(connection, xcb_window_t(window.internalWinId()), root);
    if (own == XCB_NONE)
        return std::nullopt;
    // The root's children come from the lowest to the highest.
    const TreeReply stack = queryTree(connection, root);
    if (!stack)
        return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(stack.get());
    const int count = xcb_query_tree_children_length(stack.get());
    const auto height = [&](xcb_window_t top) { return int(std::find(children, children + count, top) - children); };
    const int ownHeight = height(own);
    QList<const QWidget*> over;
    for (const QWidget* other : others) {
        xcb_window_t otherRoot = XCB_NONE;
        const xcb_window_t top =
            other->internalWinId() ? topOf(connection, xcb_window_t(other->internalWinId()), otherRoot) : XCB_NONE;
        // A window that is not among the root's children lies at `count`, over none and under none.
        if (top != XCB_NONE && otherRoot == root && ownHeight < height(top) && height(top) < count)
            over += other;
    }
    return over;
}

} // namespace

bool lumWhollyCovered(const QWidget& window, const QList<const QWidget*>& others)
{
    const std::optional<QList<const QWidget*>> over = windowsOver(window, others);
    if (!over)
        return false;
    QRegion seen(lumFrameGeometry(window));
    for (const QWidget* other : *over)
        seen -= lumFrameGeometry(*other);
    return seen.isEmpty();
}

QRect lumInsideOnScreen(const QWidget& window)
{
    const QRect known = window.geometry();
    xcb_connection_t* connection = serverConnection();
    if (!connection || !window.isWindow() || !window.internalWinId())
        return known;
    const auto own = xcb_window_t(window.internalWinId());
    const TreeReply tree = queryTree(connection, own);
    if (!tree)
        return known;
    const TranslateReply corner(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, own, tree->root, 0, 0), nullptr));
    if (!corner)
        return known;
    return QRect(inToolkitUnits(window, QRect(corner->dst_x, corner->dst_y, 0, 0)).topLeft(), known.size());
}

QSize lumSizeOnServer(const QWidget& window)
{
    xcb_connection_t* connection = serverConnection();
    if (!connection || !window.isWindow() || !window.internalWinId())
        return window.size();
    const GeometryReply size(xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, xcb_window_t(window.internalWinId())), nullptr));
    return size ? inToolkitUnits(window, QRect(0, 0, size->width, size->height)).size() : window.size();
}

QRect lumFrameOnScreen(const QWidget& window)
{
    xcb_connection_t* connection = serverConnection();
    if (!connection || !window.isWindow() || !window.internalWinId() || !window.isVisible())
        return {};
    xcb_window_t root = XCB_NONE;
    const xcb_window_t top = topOf(connection, xcb_window_t(window.internalWinId()), root);
    if (top == XCB_NONE)
        return {};
    // A child of the root window counts its place from the root's corner, and its border lies outside its size.
    const GeometryReply frame(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr));
    if (!frame)
        return {};
    const int border = frame->border_width;
    return inToolkitUnits(window, QRect(frame->x, frame->y, frame->width + 2 * border, frame->height + 2 * border));
}

void lumAwaitLetGo(const QWidget& window, int longestMs)
{
    xcb_connection_t* connection = serverConnection();
    if (!connection || !window.internalWinId())
        return;
    const auto own = xcb_window_t(window.internalWinId());
    xcb_flush(connection);
    QElapsedTimer waited;
    waited.start();
    const QWindow* handle = window.windowHandle();
    for (;;) {
        // The toolkit too has heard of the window's unmapping once it no longer takes it for exposed, and of its
        // return to the root window after the events that came before the server's answer.
        const TreeReply tree = queryTree(connection, own);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        const bool letGo = !tree || tree->parent == tree->root || tree->parent == XCB_NONE;
        if ((letGo && !(handle && handle->isExposed())) || waited.elapsed() >= longestMs)
            return;
        QThread::msleep(2);
    }
}

bool lumFramed(const QWidget& window)
{
    xcb_connection_t* connection = serverConnection();
    if (!connection || !window.internalWinId())
        return true;
    const auto own = xcb_window_t(window.internalWinId());
    xcb_window_t root = XCB_NONE;
    const xcb_window_t top = topOf(connection, own, root);
    // A window manager that runs names a window of its own on the root window.
    if (top == XCB_NONE || numbersOf(connection, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).isEmpty())
        return true;
    const QList<uint32_t> borders = numbersOf(connection, own, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (top == own || borders.size() != 4)
        return false;
    const GeometryReply frame(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr));
    const TranslateReply corner(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, own, root, 0, 0), nullptr));
    // The borders are left, right, top and bottom.
    return frame && corner && corner->dst_x == frame->x + frame->border_width + int(borders[0]) &&
           corner->dst_y == frame->y + frame->border_width + int(borders[2]);
}
