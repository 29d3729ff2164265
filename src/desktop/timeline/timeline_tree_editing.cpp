/*
 * Carries out the commands on the selected rows: making, renaming and deleting folders, moving
 * timelines into them, and mirroring or duplicating. Folders are found by their full path, so a
 * rename or a deletion must also change folderByPath. Commands that ask the user do so before they
 * open an undo step or group, and a cancel therefore leaves nothing behind. Deletion runs with the
 * undo marked as applying and reports the change to the scene model by itself.
 */
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/library/library_page.h"
#include "desktop/timeline/timeline.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/timeline/timeline_step.h"
#include "desktop/timeline/timeline_tree.h"
#include "desktop/widgets/layout.h"
#include "libs/utility/shell.h"

#include <QInputDialog>

namespace {

/// Asks for a text; empty when the user cancels.
QString askText(QWidget* parent, const QString& title, const QString& label, const QString& preset)
{
    // The customized hints ask for a title and leave out the other default window buttons.
    QInputDialog dialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog.setWindowTitle(title);
    LumLayout::wideEnoughForTitle(&dialog);
    dialog.setLabelText(label);
    dialog.setTextValue(preset);
    // A cancel and an empty text look the same to the callers, which do nothing in both cases.
    return LumShell::instance().exec(dialog) == QDialog::Accepted ? dialog.textValue() : QString();
}

// Gives a folder's own path, or for a bar the path of the folder that holds it. The root's name
// becomes the empty path, which stands for the top level.
QString folderOf(const LumTimeline* timeline, const QString& rootName)
{
    const QString path = timeline->isFolder() ? timeline->name() : timeline->parent ? timeline->parent->name() : "";
    return path == rootName ? QString() : path;
}

} // namespace

// Returns whether to go on, and changes the name only if the user agrees: "Arm/Leg|1" becomes
// "ArmLeg1". A name without forbidden characters passes without a question.
bool LumTimelineTree::acceptFolderName(QString& name)
{
    // A pipe separates the path from the order in the stored folder keys.
    static const QString forbidden = "/\\|";
    if (std::none_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); }))
        return true;
    // Works on a copy, so a refusal leaves the caller's name as it was.
    QString cleaned = name;
    for (const QChar c : forbidden)
        cleaned.remove(c);
    const QString question =
        tr("The name will change to \"%1\" because vertical pipes, forward and back slashes are not allowed.")
            .arg(cleaned) +
        "\n\n" + tr("Do you accept this name?");
    if (LumShell::question(this, tr("Name change"), question) != QMessageBox::Yes)
        return false;
    name = cleaned;
    return true;
}

void LumTimelineTree::createFolderFromSelection(bool topLevel)
{
    QString name = askText(this, tr("Create or add to folder"), tr("Input folder name:"), tr("Folder"));
    if (name.isEmpty() || !acceptFolderName(name))
        return;
    // The first selected timeline decides the parent: with a bar of the folder "Walk" selected
    // first, a sub folder "Legs" is made inside "Walk". With nothing selected it goes to the top
    // level.
    const QString parentPath =
        context->selection.isEmpty() ? QString() : folderOf(context->selection.first(), context->rootTimeline->name());
    const QString path = topLevel ? name : LumTimeline::joinPath(parentPath, name);
    const LumTimelineStep step(*context, topLevel ? LumUndo::Act::AddToFolder : LumUndo::Act::AddSubFolder);
    // A folder that exists already is returned as it is, so the selection is added to it.
    LumFolderTimeline* folder = ensureFolderPath(path);
    if (folder) {
        // Only a folder without a number gets one; an existing folder keeps its place.
        if (folder->order() == 0)
            folder->setOrder(nextFolderOrder++);
        updateSortKey(folder);
    }
    moveSelectionToFolder(path);
    // Opened after the move, when the moved rows are in it.
    if (folder) {
        if (QTreeWidgetItem* row = itemOfTimeline.value(folder))
            row->setExpanded(true);
    }
}

void LumTimelineTree::moveSelectionToFolder(const QString& path)
{
    // Runs over a copy, since moving a timeline may change the selection.
    for (LumTimeline* timeline : QList(context->selection))
        moveToFolder(path, timeline);
    // The rows and the context each keep a selection, so both are cleared.
    clearSelection();
    context->clearSelection();
}

void LumTimelineTree::renameFolder()
{
    if (context->selection.size() != 1 || !context->selection.first()->isFolder())
        return;
    auto* folder = static_cast<LumFolderTimeline*>(context->selection.first());
    const QString oldPath = folder->name();
    QString name = askText(this, tr("Rename folder"), tr("Input new folder name:"), LumTimeline::pathName(oldPath));
    if (name.isEmpty() || name == LumTimeline::pathName(oldPath) || !acceptFolderName(name))
        return;
    // Only the last part of the path changes; the folder stays in its parent.
    const QString newPath = LumTimeline::joinPath(LumTimeline::parentPath(oldPath), name);
    // Two folders cannot share a path, since the map would lose the first one.
    if (folderByPath.contains(newPath)) {
        LumShell::warning(this, tr("Rename folder"), tr("A folder of that name exists already."));
        return;
    }
    const LumTimelineStep step(*context, LumUndo::Act::RenameFolder);
    // The map does not follow the folder's name: the old path has to go and the new one has to be
    // entered.
    folderByPath.remove(oldPath);
    folder->setName(newPath);
    folderByPath.insert(newPath, folder);
    if (folder->parent)
        refreshPlacement(folder, folder->parent->name());
}

void LumTimelineTree::deleteAnimations()
{
    const QList<LumTimeline*> doomed = context->selection;
    if (doomed.isEmpty())
        return;
    QStringList names;
    for (const LumTimeline* timeline : doomed)
        names << (timeline->isFolder() ? timeline->name() : timeline->node()->name);
    LumDeleteItemsDialog question(this, names, tr("Are you sure you want to delete?"));
    if (LumShell::instance().exec(question) != QDialog::Accepted)
        return;

    // Deleting timelines is no undo step (the question above says so), but a change that the file keeps.
    LumUndo& undo = *context->owner().undo;
    undo.beginGroup();
    // The former state is kept and put back at the end, so a caller that was already applying
    // stays so.
    const bool wasApplying = undo.applying();
    undo.setApplying(true);
    // Removing an animation deletes its timeline, so what each one is is known before the first goes.
    QList<LumNode*> animations;
    QList<LumFolderTimeline*> folders;
    for (LumTimeline* timeline : doomed)
        if (timeline->isFolder())
            folders << static_cast<LumFolderTimeline*>(timeline);
        else if (LumNode* node = timeline->node())
            animations << node;

    LumSceneModel& model = *context->owner().sceneModel;
    for (LumNode* node : animations) {
        // Collected before the removal. An animation with an id other than -1 belongs to a group,
        // and the whole group is switched off with it.
        LumNodeList members = {node};
        if (node->animationId() != -1)
            members = model.animationsInGroup(node->animationId(), true);
        context->removeAnimation(node, true);
        // Hidden and deleted: the animation stays in the scene, switched off, as a deleted part does.
        for (LumNode* member : members) {
            member->setHidden(true);
            member->setDeleted(true);
        }
    }
    for (LumFolderTimeline* folder : folders) {
        // When a folder and its sub folder are both selected, deleting the outer one may already
        // have retired the inner one.
        if (retired_.contains(folder))
            continue;
        // Read while the folder still has its parent.
        const QString parentName = folder->parent ? folder->parent->name() : QString();
        // Switched off first, because the folder is looked up by its path, which deleteFolder
        // takes out of the map.
        setFolderChecked(folder->name(), false);
        deleteFolder(folder);
        refreshFolderCheckState(parentName);
    }
    undo.setApplying(wasApplying);
    undo.endGroup();
    // No undo step records the deletion, so the model is told of the change here.
    context->owner().sceneModel->markChangedWithoutStep();
    // The removed bars may have been the last ones in time, so the work area is set to end with
    // what remains.
    context->setWorkAreaEnd(context->rootTimeline->end());
}

// Goes through the contents first, sub folders by recursion, then takes the folder out of the map
// and out of its parent. The object itself is not destroyed here.
void LumTimelineTree::deleteFolder(LumFolderTimeline* folder)
{
    for (LumTimeline* child : folder->children()) {
        if (child->isFolder())
            deleteFolder(static_cast<LumFolderTimeline*>(child));
        else if (context->announceDeletions)
            context->owner().inputContext->dispatch(LumInput::AnimationDeleted,
                                                    static_cast<LumNode_animation*>(child->node()));
    }
    // The path may belong to another folder by now, whose entry must stay.
    if (folderByPath.value(folder->name()) == folder)
        folderByPath.remove(folder->name());
    if (folder->parent && folder->parent->indexOf(folder) >= 0)
        folder->parent->removeTimeline(folder);
}

// Copies

QList<LumNode*> LumTimelineTree::copyAnimations(const QList<LumNode*>& nodes, bool mirror)
{
    LumSceneModel& model = *context->owner().sceneModel;
    const LumNodeList sources(nodes.begin(), nodes.end());
    const LumNodeList copies = mirror ? model.mirrorAnimations(sources) : model.duplicateAnimations(sources);
    return {copies.begin(), copies.end()};
}

void LumTimelineTree::copySelection(bool mirror)
{
    // The copies of each folder are steps of their own, which this one step holds together.
    const LumUndo::Group whole(*context->owner().undo);
    const LumTimelineStep step(*context, mirror ? LumUndo::Act::MirrorAnimations : LumUndo::Act::DuplicateAnimations);
    // Animations outside the selected folders are gathered and copied in one call; each folder
    // makes its own copy.
    QList<LumNode*> nodes;
    for (LumTimeline* timeline : QList(context->selection)) {
        if (timeline->isFolder())
            copyFolder(static_cast<LumFolderTimeline*>(timeline), mirror, nullptr);
        else if (timeline->node())
            nodes.append(timeline->node());
    }
    copyAnimations(nodes, mirror);
    // Runs once, after the last copy has its place.
    refreshAllPlacements();
}

// Copies a folder with its sub folders. A null target puts the copy beside the original; the
// recursion passes the new folder, so the nesting is kept.
void LumTimelineTree::copyFolder(LumFolderTimeline* folder, bool mirror, LumFolderTimeline* target)
{
    const QString suffix = ' ' + (mirror ? tr("mirror") : tr("duplicate"));
    const QString path = uniqueFolderPath(folder->name() + suffix);
    LumFolderTimeline* copy = createFolder(path, target ? target : folder->parent, folder->order());
    QList<LumNode*> nodes;
    for (LumTimeline* child : folder->children()) {
        if (child->isFolder())
            copyFolder(static_cast<LumFolderTimeline*>(child), mirror, copy);
        else if (child->node())
            nodes.append(child->node());
    }
    // The model makes the copies without regard to the new folder, so their bars are moved there
    // afterwards. A copy without a bar is passed over.
    for (LumNode* node : copyAnimations(nodes, mirror)) {
        if (LumTimeline* bar = context->timelineOf(node))
            moveToFolder(path, bar);
    }
}

// Returns the path itself if it is free. Otherwise counting starts at 2: with "Walk mirror" taken
// the result is "Walk mirror 2", and with that taken too, "Walk mirror 3".
QString LumTimelineTree::uniqueFolderPath(const QString& path) const
{
    if (!folderByPath.contains(path))
        return path;
    for (int number = 2;; ++number) {
        const QString candidate = QString("%1 %2").arg(path).arg(number);
        if (!folderByPath.contains(candidate))
            return candidate;
    }
}
