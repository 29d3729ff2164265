#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>

class LumNode;
class LumNode_animation;
struct LogEntry;
struct LumUndo_elem;
struct zevRT_shader_params;

namespace LumInput {
Q_NAMESPACE

/// What travels on the bus, with the type of its argument where it has one.
enum Action {
    NoAction = 0,
    TimelineSelectionChanged = 1,
    CurrentTimeChanged = 2,
    AnimationPropertiesChanged = 3,
    ResolutionChanged = 4,
    TimelineScaleChanged = 5,
    TimelineScrolled = 6,
    TimelineWidthChanged = 7, ///< int: pixels
    FpsChanged = 8,
    PlaybackPlay = 9,
    PlaybackPause = 10,
    PlaybackStarted = 11,
    PlaybackStopped = 12,
    AnimationDeleted = 13, ///< LumNode_animation*
    AnimationAdded = 14,   ///< LumNode_animation*
    TimelineSelected = 15, ///< LumNode_animation*
    WorkAreaChanged = 16,
    ShowTimeline = 17, ///< LumNode_animation*
    AnimationDurationChanged = 18,
    SelectObjectInTree = 19, ///< int: the object's identifier
    ShowSelectionInTree = 20,
    RefreshMaterial = 21,        ///< zevRT_shader_params*
    ProjectMaterialChanged = 22, ///< int: the material's identifier
    ProjectMaterialsChanged = 23,
    MaterialDeleted = 24, ///< int: the material's identifier
    CloseWelcomeScreen = 25,
    AnimationRemoved = 26,
    LogEntryAdded = 27, ///< LogEntry
    LogThresholdChanged = 28,
    LogHistoryTrimmed = 29, ///< the log keeps more entries than before: the window shows its history again
    LogEntriesCleared = 30, ///< the log is about to keep fewer: the window empties its list
    ShowLogWindow = 31,
    HideLogWindow = 32,
    UndoApplied = 33,      ///< LumUndo_elem*
    ChangeResolution = 35, ///< QSize
    ChangeAspectRatio = 36,
    TransformationChanged = 37, ///< LumNode*
    SetLanguage = 38,           ///< QString: the language's key
    ShowDoneControl = 39,       ///< QString: the hint
    HideDoneControl = 40,
    DoneControlClosed = 41,
};
Q_ENUM_NS(Action)

} // namespace LumInput

/// The bus for events that cross windows and pages, whose senders need not know who listens. For the GUI thread only.
///
/// A subscriber is a slot `name(LumInput::Action)` or `name(LumInput::Action, T)`, with T as the action lists it.
/// Slots run inside `dispatch`, the newest subscription first. A receiver that has been destroyed is passed over.
class LumInputContext {
public:
    using Action = LumInput::Action;

    void subscribe(Action action, QObject* receiver, const char* slot);
    void unsubscribe(Action action, QObject* receiver, const char* slot);

    void dispatch(Action action) { invoke(action, QGenericArgument()); }
    void dispatch(Action action, int value) { invoke(action, QGenericArgument("int", &value)); }
    void dispatch(Action action, const QString& text) { invoke(action, QGenericArgument("QString", &text)); }
    void dispatch(Action action, QSize size) { invoke(action, QGenericArgument("QSize", &size)); }
    void dispatch(Action action, LumNode* node) { invoke(action, QGenericArgument("LumNode*", &node)); }
    void dispatch(Action action, LumNode_animation* node)
    {
        invoke(action, QGenericArgument("LumNode_animation*", &node));
    }
    void dispatch(Action action, LumUndo_elem* element) { invoke(action, QGenericArgument("LumUndo_elem*", &element)); }
    void dispatch(Action action, zevRT_shader_params* edit)
    {
        invoke(action, QGenericArgument("zevRT_shader_params*", &edit));
    }
    void dispatch(Action action, const LogEntry& entry) { invoke(action, QGenericArgument("LogEntry", &entry)); }

private:
    struct Subscriber {
        QPointer<QObject> receiver;
        QByteArray slot;
    };

    void invoke(Action action, QGenericArgument argument);

    QHash<Action, QList<Subscriber>> subscribers_;
};
