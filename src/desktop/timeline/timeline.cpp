/*
 * Implements the rows of the timeline as a tree of folders and animation bars. A bar reads its
 * times from its scene node and writes them to that node and its group, while a folder computes
 * its extent from its children and passes changes down to them. Trimming is composed of setStart
 * and setDuration; as setStart moves a row whole, the old end has to be read first. Changes to the
 * tree are reported to the timeline context.
 */
#include "desktop/timeline/timeline.h"

#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/timeline/timeline_context.h"

#include <cmath>

namespace {

constexpr float sameTime = 1e-5f;

} // namespace

QStringList LumTimeline::splitPath(const QString& path)
{
    // Empty parts are dropped, so "/a//b" gives "a" and "b", and the root's empty path gives no
    // parts.
    return path.split('/', Qt::SkipEmptyParts);
}

QString LumTimeline::joinPath(const QString& parent, const QString& name)
{
    return parent.isEmpty() ? name : parent + '/' + name;
}

QString LumTimeline::pathName(const QString& path)
{
    const QStringList parts = splitPath(path);
    return parts.isEmpty() ? QString() : parts.last();
}

// "a/b/c" gives "a/b"; a single name or the root gives the empty root path.
QString LumTimeline::parentPath(const QString& path)
{
    QStringList parts = splitPath(path);
    if (!parts.isEmpty())
        parts.removeLast();
    QString joined;
    for (const QString& part : parts)
        joined = joinPath(joined, part);
    return joined;
}

// "a/b|3" returns "a/b" and sets the order to 3. "a/b" comes back whole, and "a/b|x" returns
// "a/b"; both leave the order untouched.
QString LumTimeline::splitFolderKey(const QString& key, int* order)
{
    const QStringList parts = key.split('|', Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return key;
    bool readable = false;
    const int number = parts[1].toInt(&readable, 10);
    if (readable && order)
        *order = number;
    return parts[0];
}

void LumTimeline::setFolderKeyOrder(QString& key, int order)
{
    // The old order is cut off first, so "a|3" set to 5 becomes "a|5" and not "a|3|5".
    key = QString("%1|%2").arg(splitFolderKey(key, nullptr)).arg(order);
}

float LumTimeline::snapped(float seconds) const
{
    return context->timeOfFrame(context->frameAt(seconds));
}

// Folders

LumFolderTimeline::~LumFolderTimeline()
{
    qDeleteAll(children_);
}

void LumFolderTimeline::addTimeline(LumTimeline* timeline)
{
    // Parent and list are both set before the context is told, so it finds the tree already
    // complete.
    timeline->parent = this;
    children_.append(timeline);
    context->onNewTimeline(timeline, this);
}

void LumFolderTimeline::removeTimeline(LumTimeline* timeline)
{
    children_.removeOne(timeline);
    context->onRemoveTimeline(timeline, this);
}

void LumFolderTimeline::deleteChildren()
{
    // The list is emptied before the rows are deleted, so the folder never holds a pointer to a
    // deleted child.
    const QList<LumTimeline*> doomed = std::exchange(children_, {});
    qDeleteAll(doomed);
}

void LumFolderTimeline::setName(const QString& text)
{
    name_ = text;
    context->onTimelineChanged(this);
}

void LumFolderTimeline::collectAnimations(QList<LumTimeline*>& list)
{
    for (LumTimeline* child : children_)
        child->collectAnimations(list);
}

float LumFolderTimeline::end() const
{
    // An empty folder ends at 0. start() begins its search from this value, so it starts at 0 as
    // well.
    float latest = 0;
    for (const LumTimeline* child : children_)
        latest = std::max(latest, child->end());
    return latest;
}

float LumFolderTimeline::start() const
{
    float earliest = end();
    for (const LumTimeline* child : children_)
        earliest = std::min(earliest, child->start());
    return earliest;
}

void LumFolderTimeline::setStart(float seconds)
{
    // Taken once before the loop, because start() changes as the children move. Children at 2 and
    // 5 with a new start of 3 give a shift of -1 and land on 3 and 6.
    const float shift = start() - seconds;
    for (LumTimeline* child : children_)
        child->setStart(child->start() - shift);
}

void LumFolderTimeline::setEnd(float seconds)
{
    // Bars keep their length in setEnd, so this moves the folder instead of stretching it.
    const float shift = seconds - end();
    for (LumTimeline* child : children_)
        child->setEnd(child->end() + shift);
}

void LumFolderTimeline::setDuration(float seconds)
{
    const float begin = start();
    const float length = end() - begin;
    if (!(length > 0)) {
        // Nothing to stretch: every child starts where the folder does and lasts the whole length.
        for (LumTimeline* child : children_) {
            child->setStart(begin);
            child->setDuration(seconds);
        }
        return;
    }
    // Equals seconds / length. For children at 2-4 and 6-10 set to 4 seconds, the factor is 0.5
    // and they become 2-3 and 4-6.
    const float factor = (seconds - length) / length + 1;
    for (LumTimeline* child : children_) {
        // Both edges are read before setStart, which would move the end along.
        const float childStart = child->start();
        const float childEnd = child->end();
        const float newStart = (childStart - begin) * factor + begin;
        child->setStart(newStart);
        child->setDuration((childEnd - begin) * factor + begin - newStart);
    }
}

void LumFolderTimeline::trimStart(float seconds)
{
    const float t = snapped(seconds);
    if (std::abs(start() - t) < sameTime)
        return;
    // For a folder at 2-10 trimmed to 4, setStart moves it to 4-12 and the duration of 6 then
    // brings the end back to 10.
    const float oldEnd = end();
    setStart(t);
    setDuration(oldEnd - t);
}

void LumFolderTimeline::trimEnd(float seconds)
{
    const float t = snapped(seconds);
    if (std::abs(end() - t) < sameTime)
        return;
    setDuration(t - start());
}

bool LumFolderTimeline::canAdopt(LumTimeline* timeline) const
{
    if (!timeline->isFolder())
        return true;
    // Walks from this folder up to the root; taking in itself or a folder above it would close the
    // tree into a loop.
    for (const LumFolderTimeline* folder = this; folder; folder = folder->parent) {
        if (folder == timeline)
            return false;
    }
    return true;
}

// Does not ask canAdopt itself, so the caller has to. The row leaves its old folder without
// removeTimeline, and the context hears of one move instead of a removal and an addition.
void LumFolderTimeline::adopt(LumTimeline* timeline)
{
    if (timeline->parent == this)
        return;
    if (timeline->parent)
        timeline->parent->children_.removeOne(timeline);
    timeline->parent = this;
    children_.append(timeline);
    context->onMoveTimeline(timeline, this);
}

// Animation bars

QString LumAnimationTimeline::name() const
{
    return animationNode->name;
}

void LumAnimationTimeline::setName(const QString& text)
{
    animationNode->setName(text);
}

float LumAnimationTimeline::start() const
{
    return animationNode->animationStart();
}

float LumAnimationTimeline::end() const
{
    return animationNode->animationStart() + animationNode->animationDuration();
}

template <class Apply>
void LumAnimationTimeline::applyToGroup(const Apply& apply)
{
    apply(*animationNode);
    LumSceneModel& model = *context->owner().sceneModel;
    // A group of -1 means the animation belongs to none.
    if (const int group = animationNode->animationId(); group != -1) {
        for (LumNode* member : model.animationsInGroup(group, true)) {
            if (member != animationNode)
                apply(*member);
        }
    }
    // The current time is applied again so that the scene shows the changed bars at once.
    model.setAnimationTime(context->currentTime);
}

void LumAnimationTimeline::setStart(float seconds)
{
    applyToGroup([seconds](LumNode& node) { node.setAnimationStart(seconds); });
}

void LumAnimationTimeline::setEnd(float seconds)
{
    // Moves the bar and keeps its length.
    setStart(seconds - animationNode->animationDuration());
}

void LumAnimationTimeline::setDuration(float seconds)
{
    // At 25 fps the shortest bar is 0.04 seconds; zero and negative lengths are raised to it.
    const float shortest = float(1 / context->fps);
    const float length = std::max(seconds, shortest);
    applyToGroup([length](LumNode& node) { node.setAnimationDuration(length); });
}

void LumAnimationTimeline::trimStart(float seconds)
{
    const float t = snapped(seconds);
    // Read before setStart moves it. Trimming a bar at 1-3 to 4 asks for a length of -1, which
    // setDuration turns into one frame.
    const float oldEnd = end();
    setStart(t);
    setDuration(oldEnd - t);
    context->onTimelineChanged(this);
}

void LumAnimationTimeline::trimEnd(float seconds)
{
    setDuration(snapped(seconds) - start());
    context->onTimelineChanged(this);
}

void LumAnimationTimeline::adopt(LumTimeline* timeline)
{
    // Folders, rows already in the same folder and a bar without a parent are left alone.
    if (!timeline->isFolder() && timeline->parent != parent && parent)
        parent->adopt(timeline);
}

QColor LumAnimationTimeline::color() const
{
    // Hidden wins over the colour of the motion kind.
    if (animationNode->hidden)
        return {200, 200, 200};
    switch (animationNode->iconKind()) {
    case LumNode::FirstMotionIcon:
        return {59, 186, 59};
    case LumNode::FirstMotionIcon + 1:
        return {59, 176, 186};
    case LumNode::OtherMotionIcon:
        return {50, 50, 50};
    default:
        return {59, 117, 186};
    }
}
