#include "desktop/widgets/window_stacking.h"

#include "desktop/widgets/window_place.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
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

/// Of `others`, those that the window system stacks over `window`; none where the platform does not tell.
std::optional<QList<const QWidget*>> windowsOver(const QWidget& window, const QList<const QWidget*>& others)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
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
