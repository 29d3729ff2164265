/*
 * Tells the user's edits under one root widget apart from values that the program writes, and
 * reports both moments to the render context. A filter on the whole application has the settings
 * noted before a press, key or wheel turn reaches a control. The signals of the controls,
 * connected once at construction, then report the edit itself. Both paths look up the render
 * context at the moment of use and do nothing while there is none.
 */
#include "desktop/render/scene_settings_edits.h"

#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

/// Whether a control's "changed" signal, which the program's own setters also emit, comes from the user's hand.
bool inUse(const QWidget* control)
{
    // A drag can carry the pointer off the slider, and a click need not give it focus, so a held
    // handle counts by itself.
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control); slider && slider->isSliderDown())
        return true;
    // The pointer alone is enough because the wheel can turn a control that has no focus.
    return control->hasFocus() || control->underMouse();
}

} // namespace

LumSceneSettingsEdits::LumSceneSettingsEdits(QWidget* root) : QObject(root), root_(root)
{
    bindControls();
    // A filter on the application runs before the widget gets its event, so the noted state does
    // not yet hold the edit. Qt drops the filter when this object is destroyed.
    qApp->installEventFilter(this);
}

void LumSceneSettingsEdits::bindControls()
{
    // Connected after the pages' own handlers, so these run once the edit is in the records.
    for (QWidget* control : root_->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            connect(edit, &QLineEdit::editingFinished, this, &LumSceneSettingsEdits::edited);
            // setText() does not emit textEdited, so no inUse() test is needed. editingFinished is
            // reported too, for handlers that write only then.
            connect(edit, &QLineEdit::textEdited, this, &LumSceneSettingsEdits::edited);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // Setting the checked state from code does not emit clicked, as it would toggled.
            connect(button, &QAbstractButton::clicked, this, &LumSceneSettingsEdits::edited);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            connect(group, &QGroupBox::clicked, this, &LumSceneSettingsEdits::edited);
        } else if (auto* choice = qobject_cast<QComboBox*>(control)) {
            // activated follows a choice by the user, not setCurrentIndex().
            connect(choice, &QComboBox::activated, this, &LumSceneSettingsEdits::edited);
        } else if (auto* box = qobject_cast<QSpinBox*>(control)) {
            // valueChanged is also emitted for setValue(), hence the inUse() test here and for the
            // two kinds below.
            connect(box, &QSpinBox::valueChanged, this, [this, box] {
                if (inUse(box))
                    edited();
            });
        } else if (auto* box = qobject_cast<QDoubleSpinBox*>(control)) {
            connect(box, &QDoubleSpinBox::valueChanged, this, [this, box] {
                if (inUse(box))
                    edited();
            });
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
            connect(slider, &QAbstractSlider::valueChanged, this, [this, slider] {
                if (inUse(slider))
                    edited();
            });
        }
    }
    // A group reports its buttons' clicks after the buttons themselves, and its handlers write them.
    for (QButtonGroup* group : root_->findChildren<QButtonGroup*>())
        connect(group, &QButtonGroup::idClicked, this, &LumSceneSettingsEdits::edited);
}

void LumSceneSettingsEdits::edited()
{
    if (LumRenderContext* render = LumContext::instance()->renderContext)
        render->noteUserEdit();
}

bool LumSceneSettingsEdits::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the events of all windows. isAncestorOf() stops at a window's border, so the
    // popup list of a combo box does not count as part of the root.
    if (widget && (widget == root_ || root_->isAncestorOf(widget)))
        if (LumRenderContext* render = LumContext::instance()->renderContext)
            render->noteSettingsAsTheyAre();
    // Nothing is swallowed; the control still gets its event.
    return false;
}
