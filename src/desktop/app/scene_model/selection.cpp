/*
 * Keeps the selection twice, as an ordered list and as a hash set for quick lookups, and each
 * change here has to touch both.
 */
#include "desktop/app/scene_model/selection.h"

#include <algorithm>
#include <utility>

void LumSelection::add(LumNode* node, bool notify)
{
    if (!node || members_.contains(node))
        return;
    node->selected = true;
    nodes_.push_back(node);
    members_.insert(node);
    if (notify)
        emit nodeSelected(node, true);
}

void LumSelection::toggle(LumNode* node, bool notify)
{
    if (!members_.remove(node))
        return add(node, notify);
    node->selected = false;
    *std::ranges::find(nodes_, node) = nodes_.back();
    nodes_.pop_back();
    if (notify)
        emit nodeSelected(node, false);
}

void LumSelection::clear(bool notify)
{
    members_.clear();
    // The list is emptied before the first signal goes out, so a slot that asks for the selection
    // already finds it empty.
    for (LumNode* node : std::exchange(nodes_, {})) {
        node->selected = false;
        if (notify)
            emit nodeSelected(node, false);
    }
    if (notify)
        emit nodesClear();
}

void LumSelection::set(LumNodeList nodes)
{
    clear(false);
    nodes_ = std::move(nodes);
    members_ = {nodes_.begin(), nodes_.end()};
}
