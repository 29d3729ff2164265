/*
 * Holds the state that the timeline's views share, such as the current time, work area, scale,
 * selection and bars, and dispatches actions by which others learn of changes. A new time goes
 * through setCurrentTime, which hands it to the scene if the frame counter has moved since the
 * last one and otherwise holds it for a later display update. Playback is a timer that feeds the
 * measured time into the same path. Bars are kept in a map by animation node, and the places of
 * animations and folders can be recorded and put back.
 */
#include "desktop/timeline/timeline_context.h"

#include "core/scene/hierarchy/animation.h"
#include "desktop/animation/time_values.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/timeline/timeline.h"
#include "engine_api/api.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr float sameTime = 1e-5f;
constexpr int pollInterval = 5; // milliseconds

/// Frame-snapped times are 32-bit floats, so a time on a frame may lie a hair past it.
constexpr double frameTolerance = 1e-3;

// The float 0.1 is slightly more than 0.1, so at 30 fps it gives about 3.00000004 and a bare ceil
// would say 4; less the tolerance it is 3.
int ceilFrames(float seconds, double fps)
{
    return int(std::ceil(double(seconds) * fps - frameTolerance));
}

} // namespace

LumTimelineContext::LumTimelineContext(LumContext* owner)
    : rootTimeline(new LumFolderTimeline(tr("Root timeline"), this, nullptr)), playbackTimer(new QTimer), owner_(*owner)
{
    // For the signals of the time edit and the ease chooser
    qRegisterMetaType<LumTime>("LumTime");
    qRegisterMetaType<LumEase::Kind>("LumEase::Kind");

    LumInputContext& bus = *owner_.inputContext;
    // Handlers are named as text, so renaming one means changing it here too.
    bus.subscribe(LumInput::PlaybackPlay, this, "onPlaybackAction");
    bus.subscribe(LumInput::PlaybackPause, this, "onPlaybackAction");
    bus.subscribe(LumInput::AnimationDeleted, this, "onAnimationDeleted");
    bus.subscribe(LumInput::AnimationRemoved, this, "onAnimationDeleted");
    connect(playbackTimer, &QTimer::timeout, this, &LumTimelineContext::onPlaybackTimerTimeout);
    connect(&owner_, &LumContext::sceneUpdated, this, &LumTimelineContext::sceneUpdated);
    connect(&owner_, &LumContext::newScene, this, &LumTimelineContext::newScene);
    connect(owner_.renderContext, &LumRenderContext::update_display, this, &LumTimelineContext::applyHeldTime);
    clock_.start();
}

LumTimelineContext::~LumTimelineContext()
{
    // The timer has no parent and must be deleted here. It goes before the root timeline, which
    // its timeout handler reads.
    delete playbackTimer;
    delete rootTimeline;
}

void LumTimelineContext::dispatch(LumInput::Action action)
{
    owner_.inputContext->dispatch(action);
}

void LumTimelineContext::setTimerInterval()
{
    // At 24 fps this is 41 ms. The lost fraction does not change the playing speed, as each tick
    // adds measured time. An fps of 0 or less leaves the interval as it was.
    if (fps > 0)
        playbackTimer->setInterval(int(1000 / fps));
}

void LumTimelineContext::sceneUpdated()
{
    LumRenderContext& render = *owner_.renderContext;
    zevRT_settings settings;
    if (render.api && render.api->get_settings(settings, ZEVRT_SETTINGS_ANIMATION_FPS) && settings.fps > 0)
        fps = settings.fps;
    setTimerInterval();
    dispatch(LumInput::FpsChanged);
    owner_.frameCounter = 1;
    setCurrentTime(owner_.sceneAnimationTime);
}

void LumTimelineContext::newScene()
{
    workAreaStart = 0;
    // -1 means no fixed end: the work area then reaches to the end of the root timeline, even as
    // that changes.
    workAreaEnd = -1;
    dispatch(LumInput::WorkAreaChanged);
    setScrollTime(0);
}

void LumTimelineContext::clear()
{
    // Listeners hear of this before the bars go. The map and the selection hold plain pointers to
    // bars, so both are emptied too.
    emit clearTimeline();
    animationTimelines.clear();
    rootTimeline->deleteChildren();
    selection.clear();
}

void LumTimelineContext::setFps(double framesPerSecond)
{
    fps = framesPerSecond;
    setTimerInterval();
    dispatch(LumInput::FpsChanged);
}

// Stores the clamped time at once, but normally waits for a new frame before giving it to the
// scene. If 1.0 is applied at counter 7, and 1.1 and 1.2 come while it is still 7, both are held
// and applyHeldTime later applies 1.2 alone. The first call has no earlier counter to compare and
// applies directly.
void LumTimelineContext::setCurrentTime(float seconds)
{
    currentTime = std::max(0.0f, std::min(rootTimeline->end(), seconds));
    if (zevRT_output_settings* output = owner_.renderContext->outputSettings.get())
        output->animation_set_time = currentTime;
    dispatch(LumInput::CurrentTimeChanged);

    if (!counterTaken_) {
        lastAppliedCounter_ = owner_.frameCounter;
        counterTaken_ = true;
        return applyTime();
    }
    if (owner_.frameCounter != lastAppliedCounter_)
        return applyTime();
    timeHeld_ = true;
}

void LumTimelineContext::rewind()
{
    setCurrentTime(0);
    // Passes the time on without waiting for a new frame.
    if (timeHeld_)
        applyTime();
}

void LumTimelineContext::applyTime()
{
    timeHeld_ = false;
    owner_.sceneModel->setAnimationTime(currentTime);
    owner_.restartFramePolling(pollInterval, false);
    // Read last, so that whatever the polling restart does to the counter is part of the value
    // compared later.
    lastAppliedCounter_ = owner_.frameCounter;
}

void LumTimelineContext::applyHeldTime()
{
    // A time that came while the scene was still on its way to the last one is not dropped: the end of a scrub,
    // and the pose at which playback stops, reach the picture once it has shown the frame before.
    if (timeHeld_ && owner_.frameCounter != lastAppliedCounter_)
        applyTime();
}

float LumTimelineContext::duration() const
{
    return rootTimeline->end();
}

// Rounds to the nearest frame, halves upwards, also below 0, where a cast cuts towards 0. For a =
// -1.2, b is -2 and int(0.8 + 0.5) is 1, which gives -1; int(a + 0.5) would give 0.
int LumTimelineContext::frameAt(float seconds) const
{
    const double a = double(seconds) * fps;
    if (a >= 0)
        return int(a + 0.5);
    const int b = int(a - 1);
    return b + int(a - b + 0.5);
}

int LumTimelineContext::workAreaStartFrame() const
{
    return ceilFrames(workAreaStart, fps);
}

int LumTimelineContext::workAreaEndFrame() const
{
    return ceilFrames(effectiveWorkAreaEnd(), fps);
}

float LumTimelineContext::effectiveWorkAreaEnd() const
{
    return int(workAreaEnd) != -1 ? workAreaEnd : rootTimeline->end();
}

void LumTimelineContext::setWorkAreaStart(float seconds)
{
    // The negated test sends NaN to 0 as well.
    if (!(seconds >= 0))
        workAreaStart = 0;
    else
        workAreaStart = std::min(seconds, effectiveWorkAreaEnd());
    if (!playing && workAreaStart > currentTime)
        setCurrentTime(workAreaStart);
    dispatch(LumInput::WorkAreaChanged);
}

void LumTimelineContext::setWorkAreaEnd(float seconds)
{
    // An end past the root timeline becomes -1 and follows it from then on. One before the start
    // changes nothing, though the action still goes out.
    if (seconds > rootTimeline->end())
        workAreaEnd = -1;
    else if (seconds >= workAreaStart)
        workAreaEnd = seconds;
    if (!playing && currentTime > effectiveWorkAreaEnd())
        setCurrentTime(effectiveWorkAreaEnd());
    dispatch(LumInput::WorkAreaChanged);
}

void LumTimelineContext::setScrollTime(float seconds)
{
    scrollTime = seconds;
    dispatch(LumInput::TimelineScrolled);
}

void LumTimelineContext::setSecondsPerPixel(float seconds)
{
    secondsPerPixel = seconds;
    dispatch(LumInput::TimelineScaleChanged);
}

void LumTimelineContext::setSelection(const QList<LumTimeline*>& list, bool notify)
{
    selection = list;
    if (notify)
        dispatch(LumInput::TimelineSelectionChanged);
    // This goes out even when notify is false, which holds back only the selection change.
    if (!selection.isEmpty())
        owner_.inputContext->dispatch(LumInput::TimelineSelected,
                                      static_cast<LumNode_animation*>(selection[0]->node()));
}

void LumTimelineContext::selectTimeline(LumTimeline* timeline)
{
    selection.clear();
    if (timeline)
        selection.append(timeline);
    dispatch(LumInput::TimelineSelectionChanged);
    if (timeline)
        owner_.inputContext->dispatch(LumInput::TimelineSelected, static_cast<LumNode_animation*>(timeline->node()));
}

// Playback

void LumTimelineContext::beginPlayback()
{
    if (ceilFrames(effectiveWorkAreaEnd(), fps) < 2 || owner_.renderContext->paused)
        return;
    owner_.sceneModel->storeActiveCamera();
    playing = true;
    lastTick_ = clock_.elapsed();
    setTimerInterval();
    const float end = effectiveWorkAreaEnd();
    // From the end, playback starts over; otherwise the first tick would find the end already
    // reached.
    if (currentTime > end || std::abs(currentTime - end) < sameTime)
        setCurrentTime(workAreaStart);
    playbackTimer->start();
    dispatch(LumInput::PlaybackStarted);
}

// Advances by the time measured and not by the timer's interval, so late ticks skip ahead instead
// of slowing playback: one that comes 120 ms after the last adds 0.12 seconds. A loop drops any
// overshoot and restarts exactly at the work area's start.
void LumTimelineContext::onPlaybackTimerTimeout()
{
    const qint64 now = clock_.elapsed();
    const qint64 elapsed = now - lastTick_;
    setCurrentTime(currentTime + float(elapsed) / 1000.0f);
    lastTick_ += elapsed;

    const float end = effectiveWorkAreaEnd();
    if (currentTime < end && std::abs(currentTime - end) >= sameTime)
        return;
    if (loop)
        setCurrentTime(workAreaStart);
    else
        stopPlayback();
}

void LumTimelineContext::stopPlayback()
{
    if (!playing)
        return;
    playbackTimer->stop();
    dispatch(LumInput::PlaybackStopped);
    owner_.selection->clear(false);
    // Cleared last, so listeners to PlaybackStopped still find playing true.
    playing = false;
}

void LumTimelineContext::nextFrame()
{
    setCurrentTime(timeOfFrame(currentFrame() + 1));
    stopPlayback();
}

void LumTimelineContext::previousFrame()
{
    setCurrentTime(timeOfFrame(currentFrame() - 1));
    stopPlayback();
}

void LumTimelineContext::firstFrame()
{
    stopPlayback();
    setCurrentTime(workAreaStart);
}

void LumTimelineContext::lastFrame()
{
    stopPlayback();
    setCurrentTime(effectiveWorkAreaEnd());
}

void LumTimelineContext::onPlaybackAction(LumInput::Action action)
{
    if (action == LumInput::PlaybackPlay)
        beginPlayback();
    else if (action == LumInput::PlaybackPause)
        stopPlayback();
}

void LumTimelineContext::onAnimationDeleted(LumInput::Action, LumNode_animation* node)
{
    removeAnimation(node, true);
}

void LumTimelineContext::onAnimationDeleted(LumInput::Action)
{
    // addAnimation stores no null node, so the lookup finds no bar and this only clears the
    // selection.
    removeAnimation(nullptr, true);
}

// Bars

void LumTimelineContext::addAnimation(LumNode* node)
{
    if (!node || node->deleted || animationTimelines.contains(node))
        return;
    if (node->parent && node->parent->kind == LumNode::Camera && node->parent != owner_.sceneModel->activeCamera())
        return;
    // An id of -1 means no group. A group shares one bar, held by the member added first.
    if (const int group = node->animationId(); group != -1) {
        for (const LumAnimationTimeline* bar : std::as_const(animationTimelines)) {
            if (bar->animationNode->animationId() == group)
                return;
        }
    }
    auto* bar = new LumAnimationTimeline(this, node);
    rootTimeline->addTimeline(bar);
    animationTimelines.insert(node, bar);
    owner_.inputContext->dispatch(LumInput::AnimationAdded, static_cast<LumNode_animation*>(node));
}

void LumTimelineContext::removeAnimation(LumNode* node, bool notify)
{
    // The selection may hold the bar about to be deleted, so it is emptied first.
    selectTimeline(nullptr);
    LumAnimationTimeline* bar = animationTimelines.value(node);
    if (!bar)
        return;
    if (bar->parent)
        bar->parent->removeTimeline(bar);
    // The node leaves the map before the dispatch below. This class subscribes to AnimationDeleted
    // itself, and a notice that comes back finds no bar and stops there.
    animationTimelines.remove(node);
    delete bar;
    if (notify && announceDeletions)
        owner_.inputContext->dispatch(LumInput::AnimationDeleted, static_cast<LumNode_animation*>(node));
    // The timeline may now be shorter. The current time then moves back to its new end, and so
    // does the work area's end unless the area starts later.
    if (const float end = rootTimeline->end(); end < currentTime) {
        setCurrentTime(end);
        setWorkAreaEnd(end);
    }
}

void LumTimelineContext::animationChanged(LumNode* node)
{
    if (LumAnimationTimeline* bar = animationTimelines.value(node))
        emit timelineChanged(bar);
}

std::vector<LumAnimationPlace> LumTimelineContext::places() const
{
    std::vector<LumAnimationPlace> places;
    const auto note = [&](LumNode* node) {
        if (std::ranges::any_of(places, [&](const LumAnimationPlace& place) { return place.node == node; }))
            return;
        const zevAnimation* animation = node->animation();
        places.push_back({node, node->animationStart(), node->animationDuration(), node->animationName(),
                          animation ? animation->order : -1, node->hidden, node->deleted});
    };
    // The nodes of the bars first, so that the same members of their groups have the bars again.
    const QList<LumNode*> nodes = animationTimelines.keys();
    for (LumNode* node : nodes)
        note(node);
    // One bar stands for a whole group, so the other members have to be looked up.
    for (LumNode* node : nodes) {
        if (const int group = node->animationId(); group != -1) {
            for (LumNode* member : owner_.sceneModel->animationsInGroup(group, true))
                note(member);
        }
    }
    return places;
}

QStringList LumTimelineContext::folderKeys() const
{
    QStringList keys;
    // Runs depth first, each folder ahead of its subfolders. The order matters, because
    // restorePlaces compares two such lists entry by entry.
    const std::function<void(LumTimeline&)> collect = [&](LumTimeline& folder) {
        for (LumTimeline* child : folder.children()) {
            if (!child->isFolder())
                continue;
            QString key = child->name();
            LumTimeline::setFolderKeyOrder(key, static_cast<const LumFolderTimeline*>(child)->order());
            keys << key;
            collect(*child);
        }
    };
    collect(*rootTimeline);
    return keys;
}

// Writes the recorded values back and then updates the bars in one of two ways. If at most starts
// and durations differ, the bars stay and are only told to refresh. A change of folders, label,
// order, hidden or deleted state makes them all again. Each node must be compared before its
// setters run, or no difference would be left to find.
void LumTimelineContext::restorePlaces(const std::vector<LumAnimationPlace>& places, const QStringList& folders)
{
    bool rearranged = folders != folderKeys();
    for (const LumAnimationPlace& place : places) {
        LumNode& node = *place.node;
        zevAnimation* animation = node.animation();
        rearranged |= node.animationName() != place.label || (animation && animation->order != place.order) ||
                      node.hidden != place.hidden || node.deleted != place.deleted;
        node.setAnimationStart(place.start);
        node.setAnimationDuration(place.duration);
        node.setAnimationName(place.label);
        if (animation)
            animation->order = place.order;
        node.setHidden(place.hidden);
        node.setDeleted(place.deleted);
    }
    if (rearranged) {
        // The folders live in the labels of the animations: the bars made again take their folders and places.
        const QList<LumNode*> shown = animationTimelines.keys();
        clear();
        // Recorded nodes go first, so that they get their group's bar. Nodes shown before but not
        // recorded follow, and addAnimation skips doubles and deleted nodes.
        for (const LumAnimationPlace& place : places)
            addAnimation(place.node);
        for (LumNode* node : shown)
            addAnimation(node);
        emit foldersRestored(folders);
    } else {
        for (LumAnimationTimeline* bar : std::as_const(animationTimelines))
            emit timelineChanged(bar);
    }
    // Goes straight to the scene model: the current time is the same, but the pose at that time
    // may not be.
    owner_.sceneModel->setAnimationTime(currentTime);
    dispatch(LumInput::AnimationPropertiesChanged);
}

int LumTimelineContext::animationCount() const
{
    int count = 0;
    for (const LumAnimationTimeline* bar : animationTimelines)
        count += bar->animationNode->hidden ? 0 : 1;
    return count;
}

void LumTimelineContext::onRemoveTimeline(LumTimeline* timeline, LumFolderTimeline* folder)
{
    emit removeTimeline(timeline, folder);
    // A folder left empty is taken out of its parent too. The root has no parent, so it stays even
    // when empty.
    if (folder->children().isEmpty() && folder->parent)
        folder->parent->removeTimeline(folder);
}
