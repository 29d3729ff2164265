#pragma once

#include "desktop/app/input_context.h"

#include <QObject>

class LumContext;
class LumNode;
struct LumRealtimeImageClickData;
enum class RealtimeImageClickMode;

/// Lets a window choose a scene node by clicking it in the realtime view, for example the pivot of an animation.
/// While it runs the view is in the click mode for helper objects, shows its hint in the done control, and marks the
/// selected nodes with their outline and a red dot at each part's pivot point. For the GUI thread only.
class LumPivotPick : public QObject {
    Q_OBJECT

public:
    explicit LumPivotPick(LumContext* context, QObject* parent = nullptr);

    /// Stops.
    ~LumPivotPick() override;

    void start();

    /// Leaves the view as it was before `start`, except for the selection. Does nothing when not running.
    void stop();
    bool isRunning() const { return running_; }

    /// Makes `node` (null: nothing) the selection, without telling the selection's listeners, and redraws the marks.
    void mark(LumNode* node);

signals:
    /// A click in the view hit `node`: a part, or the instance that holds the part hit. The node is marked already.
    void picked(LumNode* node);

    /// The user pressed Done on the view. The pick has stopped.
    void finished();

    /// The scene is being replaced, and its nodes go with it. The pick has stopped.
    void sceneLeft();

private slots:
    void doneControlClosed(LumInput::Action action);

private:
    void clicked(RealtimeImageClickMode mode, const LumRealtimeImageClickData& data);
    void leaveScene();
    void redraw();

    LumContext& context_;
    bool running_ = false;
};
