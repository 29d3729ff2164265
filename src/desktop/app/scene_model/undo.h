#pragma once

#include "engine_api/records/camera_record.h"
#include "engine_api/records/parameter_sets.h"
#include "engine_api/records/settings.h"

#include <QObject>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class LumContext;
class LumNode;
struct LumUndo_elem;

/// An animation as the Animation window shows it: when it runs, the folder that it is filed in with its place there,
/// and whether it is switched off or deleted.
struct LumAnimationPlace {
    LumNode* node = nullptr;
    float start = 0;
    float duration = 1;
    QString label; ///< the folder key
    int order = -1;
    bool hidden = false;
    bool deleted = false;

    bool operator==(const LumAnimationPlace&) const = default;
};

/// A node's transformation as the user sees it. The smallest component of `scale` is 1 or -1.
struct LumTransform {
    zevVector scale{1, 1, 1};
    zevVector rotation{0, 0, 0}; ///< degrees
    zevVector translation{0, 0, 0};
    float factor = 1;
};

/// The application's one undo history. An edit records the old value and then makes its change. There is no redo.
/// For the GUI thread only.
class LumUndo : public QObject {
    Q_OBJECT

public:
    /// Each with the members of `LumUndo_elem` that it uses.
    enum Type {
        None = 0,
        ResolutionChange = 1,      ///< size
        SettingsChange = 2,        ///< settings, mask
        NewEnvironment = 3,        ///< text
        NewBackplate = 4,          ///< text
        CameraChange = 5,          ///< camera
        NodeDelete = 6,            ///< node
        NodeUndelete = 7,          ///< node
        NodeHide = 8,              ///< node
        NodeShow = 9,              ///< node
        MaterialChange = 10,       ///< material
        MaterialEdit = 11,         ///< has a name, but is never recorded
        ObjectMaterialAssign = 12, ///< objectId, materialId
        MaterialLink = 13,         ///< has a name, but is never recorded
        NodeMaterialAssign = 14,   ///< node, materialId
        MoveNode = 15,             ///< node, worldMatrix, localMatrix
        Reset = 16,                ///< node, worldMatrix, localMatrix
        Rename = 17,               ///< node, text
        MoveModel = 18,            ///< objectId, worldMatrix, localMatrix
        PlaceModel = 19,           ///< objectId, worldMatrix
        RenderLayerChange = 20,    ///< objectId, layer; or objectId -1 and names: the list of layers
        EnvironmentRotation = 21,  ///< value: degrees
        AddAnimation = 22,         ///< node
        PasteAnimation = 23,       ///< node
        AnimationParameters = 24,  ///< parameters
        AnimationDuration = 25,    ///< animation, value: seconds
        AnimationStart = 26,       ///< animation, value: seconds
        Rotate = 27,               ///< node, transform
        Translate = 28,            ///< node, transform
        Scale = 29,                ///< node, transform
        DepthOfField = 30,         ///< camera
        NewGroup = 31,             ///< node
        Reorganize = 32,           ///< node, parent, sibling: the previous one, null when it was first
        TimelineChange = 33,       ///< places, names: the Animation window's folders as "path|order"
    };

    /// The act that the user chose, by which a step is named where its type stands for several.
    enum class Act {
        OfType,
        MovePart,
        MoveModel,
        MoveSelection,
        Rotate,
        Scale,
        SnapToGround,
        Center,
        MoveAnimation,
        StretchAnimation,
        RenameFolder,
        AddToFolder,
        AddSubFolder,
        ArrangeAnimations,
        DuplicateAnimations,
        MirrorAnimations,
    };

    /// Keeps a group open for as long as it lives.
    class Group {
    public:
        explicit Group(LumUndo& undo) : undo_(undo) { undo_.beginGroup(); }
        ~Group() { undo_.endGroup(); }
        Q_DISABLE_COPY_MOVE(Group)

    private:
        LumUndo& undo_;
    };

    /// Beyond this many elements the oldest steps are dropped, each as a whole.
    static constexpr size_t limit = 10001;

    explicit LumUndo(LumContext* owner);
    ~LumUndo() override;

    /// The element to fill in at once, with `mask` or `node` already set. It is a throwaway during an undo, and when
    /// the edit continues the newest one, which holds the older value.
    LumUndo_elem* push(Type type, LumNode* node = nullptr);
    LumUndo_elem* push(Type type, zevRT_settings_mask mask);

    /// The same for an edit that begins a step of its own, which never continues the newest element.
    LumUndo_elem* pushStep(Type type, zevRT_settings_mask mask);

    /// An edit that goes on within the newest step, which already holds the state before it: nothing is kept, and it
    /// counts as recorded all the same.
    void continueNewest();

    /// A project material that the edit being recorded made: its step owns it, and an undo of the step takes it out
    /// of the scene again when no part has it, which frees its name for the next copy.
    void noteMadeMaterial(int materialId);

    /// Restores the newest element and the rest of its group.
    void undo();
    bool redo() { return false; }

    /// Restores one element, which need not be in the history.
    void apply(LumUndo_elem& element);

    /// Shows the node that was hidden last, and forgets that element.
    void unhideLastHidden();
    /// Whether `unhideLastHidden` would bring a part back: the node hidden last is hidden still.
    bool canUnhide() const;

    /// Forgets every step that names the node or its animation: for what a dialog made on the way and takes away
    /// again, which leaves the history as it was before.
    void forget(const LumNode& node);

    /// Counts the steps recorded so far. `forgetSince` forgets those of a type recorded after the count was taken: for
    /// what a dialog changed on the way and puts back as it was.
    std::uint64_t mark() const { return recorded_; }
    void forgetSince(std::uint64_t mark, Type type);
    /// Whether the history holds a step recorded after the count was taken.
    bool recordedSince(std::uint64_t mark) const;
    /// The steps of a type in the history that were recorded after the count was taken, oldest first.
    std::vector<LumUndo_elem*> stepsSince(std::uint64_t mark, Type type) const;
    /// The count at which the newest step of the history was recorded; 0 when the history is empty.
    std::uint64_t newestMark() const;
    /// Whether an edit may still join the newest step: not once the scene has been saved or opened as it stands,
    /// so that an undo can always come back to the scene as saved.
    bool newestStepMayGrow() const { return !history_.empty() && unchangedAt_ != newestMark(); }

    /// The scene is as it was opened or last saved. An undo that comes back to this point leaves nothing to save,
    /// unless something that the history does not hold has changed the scene meanwhile.
    void markUnchanged();

    /// Makes an edit that reaches the view before the user keeps it, which then becomes a step, or takes it back:
    /// it is the history's own, not a change outside it.
    void makeLiveEdit(const std::function<void()>& edit);
    /// A change that no step holds was made: no undo leaves the scene with nothing to save any more.
    void noteChangeOutsideTheHistory() { unchangedAt_.reset(); }

    /// What is recorded between the outermost pair is one step.
    void beginGroup();
    void endGroup();

    /// Empties the history; a scene opened, imported or rebuilt starts a new one. An import, or a ground plane added,
    /// is not a step of its own: `emptiedBy` then tells the window which to name while nothing has been recorded since.
    enum class Emptied { Plainly, ByImport, ByGroundPlane };
    void clear(Emptied reason = Emptied::Plainly);
    Emptied emptiedBy() const { return history_.empty() ? emptiedBy_ : Emptied::Plainly; }

    bool applying() const { return applying_; }

    /// While set, nothing is recorded: for edits that must leave no step behind.
    void setApplying(bool on) { applying_ = on; }
    size_t size() const;
    Type topType() const;
    QString topName() const;
    static QString typeName(int type);
    static QString actName(Act act);

    /// While set, `beginGroup` and `endGroup` leave the current group as it is.
    bool groupLock = false;

signals:
    /// An edit was recorded, as a step of its own or as part of the newest one.
    void recorded();

    /// The renderer has been given the record; the interactive camera takes it over.
    void cameraRestored(const LumCameraRecord& record);

    /// The renderer has been given the parameters; whoever edits that material takes them over.
    void materialRestored(const zevRT_shader_params_ptr& parameters);

private:
    LumUndo_elem* record(Type type, zevRT_settings_mask mask, LumNode* node, bool mayContinue = true);
    void makeRoom();

    /// Edits that the scene's renderer counts, which are not the history's own, and the edits that make up a step,
    /// which end when the event that recorded it has been handled.
    void noteEditsOutsideTheHistory();
    void settleLater();
    void settle();
    /// True when it put nodes back where they were, which the move tool's handles follow once the step is back.
    bool restore(LumUndo_elem& element);
    void announceMaterials();

    /// Whether the steps of the group at the end of the history only hide or show nodes that `LumHeldCommands`
    /// may hold the renderer for.
    bool onlyHidesOrShowsParts(int group) const;

    LumContext& owner_;
    std::deque<std::unique_ptr<LumUndo_elem>> history_;
    Emptied emptiedBy_ = Emptied::Plainly;
    std::unique_ptr<LumUndo_elem> scratch_;
    bool applying_ = false;
    int currentGroup_ = -1;
    int nextGroup_ = 1;
    int groupDepth_ = 0;
    std::uint64_t recorded_ = 0;
    std::vector<int> madeMaterials_; ///< made by the edit being recorded, for the next element

    /// The newest step's count while the scene is as opened or saved there; none when no undo can come back to it.
    std::optional<std::uint64_t> unchangedAt_;
    std::uint64_t editsAccountedFor_ = 0;
    bool settling_ = false;
};

/// The state before one edit. `LumUndo::Type` says which members count.
struct LumUndo_elem {
    LumUndo::Type type = LumUndo::None;
    LumUndo::Act act = LumUndo::Act::OfType; ///< what the menu names the step by
    int groupId = -1;
    std::uint64_t serial = 0; ///< `LumUndo::mark` just after it was recorded

    LumNode* node = nullptr;
    LumNode* parent = nullptr;
    LumNode* sibling = nullptr;
    zevAnimation* animation = nullptr;
    int objectId = -1;
    int materialId = -1;
    int layer = -1;
    float value = 0;
    QSize size;
    QString text;
    QStringList names;

    zevRT_settings settings;
    zevRT_settings_mask mask = ZEVRT_SETTINGS_NONE;
    LumCameraRecord camera;
    zevMatrix worldMatrix;
    zevMatrix localMatrix;
    LumTransform transform;
    zevRT_shader_params_ptr material;
    std::unique_ptr<zevRT_object_params> parameters;
    std::vector<int> madeMaterials; ///< project materials that the step made, which its undo takes away
    std::vector<LumAnimationPlace> places;
};
