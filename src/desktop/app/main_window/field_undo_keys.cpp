#include "desktop/app/main_window/field_undo_keys.h"

#include "desktop/app/scene_model/undo.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

/// Set on a field once one of its values was applied as an undo step.
constexpr const char* appliesStepsProperty = "lumAppliesUndoSteps";

bool isUndoOrRedo(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           QKeySequence(key.keyCombination()) == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

/// Empties the field's own undo history, so that its undo stops at the text that it holds now.
void forgetTyping(QLineEdit& field)
{
    const int start = field.selectionStart();
    const qsizetype length = field.selectedText().size();
    const int cursor = field.cursorPosition();
    const QSignalBlocker quiet(field);
    field.setText(field.text());
    if (start >= 0 && length > 0) {
        if (cursor == start)
            field.setSelection(start + int(length), -int(length));
        else
            field.setSelection(start, int(length));
    } else
        field.setCursorPosition(cursor);
}

} // namespace

LumFieldUndoKeys::LumFieldUndoKeys(LumUndo& undo, QObject* parent) : QObject(parent)
{
    connect(&undo, &LumUndo::recorded, this, &LumFieldUndoKeys::stepRecorded);
}

QLineEdit* LumFieldUndoKeys::fieldOf(QObject* widget)
{
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field;
    if (qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget))
        return widget->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

void LumFieldUndoKeys::stepRecorded()
{
    // A field applies its value as it loses the focus, when the focus already lies elsewhere, or while it has it.
    if (leaving_ && !leaving_->hasFocus())
        markApplied(leaving_);
    if (QLineEdit* field = fieldOf(QApplication::focusWidget()))
        markApplied(field);
}

void LumFieldUndoKeys::markApplied(QLineEdit* field)
{
    field->setProperty(appliesStepsProperty, true);
    field->setModified(false);
    // The step is recorded while the field is still at work on its change: its history is emptied once that is over.
    QTimer::singleShot(0, field, [field, text = field->text()] {
        if (field->text() == text && !field->isModified())
            forgetTyping(*field);
    });
}

bool LumFieldUndoKeys::goesToTheScene(QObject* watched, const QKeyEvent& key) const
{
    if (watched != QApplication::focusWidget() || !isUndoOrRedo(key))
        return false;
    const QLineEdit* field = fieldOf(watched);
    return field && !field->isReadOnly() && field->property(appliesStepsProperty).toBool() && !field->isModified();
}

bool LumFieldUndoKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (QLineEdit* field = fieldOf(watched))
            leaving_ = field;
        break;
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
        leaving_ = nullptr;
        break;
    case QEvent::ShortcutOverride:
        // Left unclaimed, the key reaches the application's Undo, as Edit > Undo does.
        if (goesToTheScene(watched, *static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        leaving_ = nullptr;
        // No shortcut took it (there is no redo, or nothing to undo): the field must not undo its applied value.
        if (goesToTheScene(watched, *static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
