#pragma once

#include "desktop/app/input_context.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <vector>

struct LumAnimationPlace;
class LumAnimationTimeline;
class LumContext;
class LumFolderTimeline;
class LumNode;
class LumTimeline;
class QTimer;

/// The state of the animation timeline for the whole application: one bar per animation of the scene, the current
/// time, the work area, the frame rate, the zoom and scroll of the timeline window, the selected bars and playback.
/// Model changes go out as signals, everything else on the input bus. For the GUI thread only.
class LumTimelineContext : public QObject {
    Q_OBJECT

public:
    enum TimeUnit { Seconds = 0, Frames = 1 };

    explicit LumTimelineContext(LumContext* owner);
    ~LumTimelineContext() override;

    LumContext& owner() const { return owner_; }

    /// Removes every bar; the root folder stays.
    void clear();

    void setFps(double framesPerSecond);
    void setCurrentTime(float seconds);
    /// Puts the clock, the playhead and the scene at the start at once, as after a render of frames, which leaves the
    /// scene at its last frame.
    void rewind();

    /// The end of the latest bar.
    float duration() const;
    float endTime() const { return duration(); }
    float startTime() const { return 0; }

    /// The nearest frame, halves going up.
    int frameAt(float seconds) const;
    float timeOfFrame(int frame) const { return float(frame / fps); }
    int currentFrame() const { return frameAt(currentTime); }
    void setCurrentFrame(int frame) { setCurrentTime(timeOfFrame(frame)); }

    /// The work area's frames, the last one excluded from what is played.
    int workAreaStartFrame() const;
    int workAreaEndFrame() const;

    /// `workAreaEnd`, or the duration while that is -1.
    float effectiveWorkAreaEnd() const;
    void setWorkAreaStart(float seconds);
    void setWorkAreaEnd(float seconds);

    void setScrollTime(float seconds);
    void setSecondsPerPixel(float seconds);

    void setSelection(const QList<LumTimeline*>& list, bool notify);
    void selectTimeline(LumTimeline* timeline);
    void clearSelection() { selection.clear(); }

    /// Creates the bar of an animation node, unless it is deleted, has one, belongs to an inactive camera or to a
    /// group that has one.
    void addAnimation(LumNode* node);
    void removeAnimation(LumNode* node, bool notify);
    void animationChanged(LumNode* node);

    /// Where the animations of the bars stand, with the other members of their groups, deleted ones among them.
    std::vector<LumAnimationPlace> places() const;
    /// Every folder, the empty ones among them, as "path|order".
    QStringList folderKeys() const;
    /// Puts the animations back where `places` has them, and the bars and folders with them.
    void restorePlaces(const std::vector<LumAnimationPlace>& places, const QStringList& folders);

    /// The bars whose animations are not hidden.
    int animationCount() const;
    LumAnimationTimeline* timelineOf(LumNode* node) const { return animationTimelines.value(node); }

    // Called by the model
    void onNewTimeline(LumTimeline* timeline, LumFolderTimeline* folder) { emit newTimeline(timeline, folder); }
    void onMoveTimeline(LumTimeline* timeline, LumFolderTimeline* folder) { emit moveTimeline(timeline, folder); }
    void onTimelineChanged(LumTimeline* timeline) { emit timelineChanged(timeline); }
    void onRemoveTimeline(LumTimeline* timeline, LumFolderTimeline* folder);

    float currentTime = 0;
    float scrollTime = 0;
    float workAreaStart = 0;
    float workAreaEnd = -1; ///< -1: the end of the timeline
    double fps = 30;
    QMap<LumNode*, LumAnimationTimeline*> animationTimelines;
    QList<LumTimeline*> selection;
    float secondsPerPixel = 0.005f;
    LumFolderTimeline* const rootTimeline;
    QTimer* const playbackTimer;
    bool playing = false;
    bool loop = false;
    int timeUnit = Seconds;
    bool announceDeletions = true;

public slots:
    void sceneUpdated();
    /// A scene that has just been opened brings a timeline of its own: the work area is its whole timeline and the
    /// timeline is seen from its start, whatever they were for the scene before.
    void newScene();
    void beginPlayback();
    void stopPlayback();
    void setLoop(bool on) { loop = on; }
    void nextFrame();
    void previousFrame();
    void firstFrame();
    void lastFrame();

    // For the input bus
    void onPlaybackAction(LumInput::Action action);
    void onAnimationDeleted(LumInput::Action action, LumNode_animation* node);
    void onAnimationDeleted(LumInput::Action action);

signals:
    void newTimeline(LumTimeline* timeline, LumFolderTimeline* folder);
    void moveTimeline(LumTimeline* timeline, LumFolderTimeline* folder);
    void removeTimeline(LumTimeline* timeline, LumFolderTimeline* folder);
    void timelineChanged(LumTimeline* timeline);
    void timelineUpdated(LumTimeline* timeline);
    void clearTimeline();
    /// The bars were made again from their animations: the folders that no animation names are to come back too.
    void foldersRestored(const QStringList& folders);

private:
    void onPlaybackTimerTimeout();
    void applyHeldTime();
    void applyTime();
    void setTimerInterval();
    void dispatch(LumInput::Action action);

    LumContext& owner_;

    /// The clock that paces playback, and its reading at the last step in milliseconds.
    QElapsedTimer clock_;
    qint64 lastTick_ = 0;

    /// The shown-frame counter at which a time was last handed to the scene; and whether the current time waits for
    /// the next frame.
    int lastAppliedCounter_ = 0;
    bool counterTaken_ = false;
    bool timeHeld_ = false;
};
