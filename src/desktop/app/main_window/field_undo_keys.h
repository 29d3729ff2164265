#pragma once

#include <QObject>
#include <QPointer>

class LumUndo;
class QKeyEvent;
class QLineEdit;
class QWidget;

/// Sends the undo and redo keys pressed in a text field whose value, once applied, was an undo step to the scene's
/// history rather than to the field's own. While the field holds typing not yet applied, the keys undo that typing,
/// never further back than the value last applied, so a field's own undo never applies a value of its own as a new
/// step. Watches the whole application; the owner installs it and keeps it for as long as the undo history lives.
/// For the GUI thread only.
class LumFieldUndoKeys : public QObject {
    Q_OBJECT

public:
    explicit LumFieldUndoKeys(LumUndo& undo, QObject* parent = nullptr);

    /// The text field that the widget is or holds: a line edit, or the one of a spin box or an editable combo box.
    static QLineEdit* fieldOf(QObject* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepRecorded();
    void markApplied(QLineEdit* field);
    bool goesToTheScene(QObject* watched, const QKeyEvent& key) const;

    /// The field whose focus is leaving: it applies its value as the focus moves on.
    QPointer<QLineEdit> leaving_;
};
