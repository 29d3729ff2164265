#pragma once

#include <QMenu>

class LumContext;
class LumNode;

/// The menu for a right click in the realtime view, made for what lies under the click and what is selected.
class LumRealtimeContextMenu : public QMenu {
    Q_OBJECT

public:
    LumRealtimeContextMenu(LumContext* context, QPoint clickPos);

private:
    struct Part {
        int objectId = -1;
        int materialId = -1;
    };

    /// Picks anew each time, because the scene may change while the menu is open.
    std::optional<Part> clickedPart() const;
    bool selectionActive() const;

    /// A sub-menu where the user wants those, or else this menu behind a separator.
    QMenu& addGroup(const QString& title);
    void addPartAction(QMenu& menu, const QString& text, std::function<void(Part)> action);
    void addMaterialActions(QMenu& menu);
    void addMoveActions(bool hit);
    void addVisibilityActions(QMenu& menu);
    void addShowActions(QMenu& menu);
    void addCameraActions();
    void addImportLinked();
    void showOnly();

    LumContext& context_;
    const QPoint clickPos_;
};
