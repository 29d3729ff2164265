/*
 * Keeps the main window's buttons in order of rank between two stretching spacers. `buttons_` maps
 * ranks to actions and ends with the second spacer, which marks where the last button goes. Icon
 * size, text and placement live in the shared settings: the context menu writes there, and
 * applySettings carries size and text over to the bar.
 */
#include "desktop/app/main_window/tool_bar.h"

#include "desktop/app/config/settings.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

/// By `LumSettings::toolbarPlacement`.
const QList<Qt::ToolBarArea> areas = {Qt::LeftToolBarArea, Qt::RightToolBarArea, Qt::TopToolBarArea,
                                      Qt::BottomToolBarArea};

} // namespace

LumMainToolBar::LumMainToolBar(LumSettings& settings) : settings_(settings)
{
    addSpacer();
    // Under the largest int, the end spacer gives upper_bound an entry to find for any smaller
    // rank, so addButton can use the result unchecked.
    buttons_[std::numeric_limits<int>::max()] = addSpacer();
    // The signal reports later changes only, so the starting orientation is applied by hand, once
    // both spacers exist.
    orientationInput(orientation());
    connect(this, &QToolBar::orientationChanged, this, &LumMainToolBar::orientationInput);
    applySettings();
}

QAction* LumMainToolBar::addSpacer()
{
    auto* spacer = new QWidget;
    spacers_.append(spacer);
    return addWidget(spacer);
}

void LumMainToolBar::orientationInput(Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    for (QWidget* spacer : std::as_const(spacers_))
        spacer->setSizePolicy(horizontal ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                              horizontal ? QSizePolicy::Preferred : QSizePolicy::Expanding);
}

void LumMainToolBar::addButton(QAction* action, int rank)
{
    // With ranks 10 and 30 present, a button of rank 20 goes in before 30, and one of rank 40
    // before the end spacer.
    insertAction(buttons_.upper_bound(rank)->second, action);
    buttons_[rank] = action;
}

Qt::ToolBarArea LumMainToolBar::configuredArea() const
{
    return areas.value(settings_.toolbarPlacement, Qt::BottomToolBarArea);
}

void LumMainToolBar::rememberArea(Qt::ToolBarArea area)
{
    // An area outside the list, such as Qt::NoToolBarArea, leaves the stored placement as it was.
    if (areas.contains(area))
        settings_.toolbarPlacement = int(areas.indexOf(area));
}

void LumMainToolBar::applySettings()
{
    setIconSize({settings_.toolbarSize, settings_.toolbarSize});
    setToolButtonStyle(settings_.toolbarShowText ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

void LumMainToolBar::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    // The action outlives this call, so it captures the value by copy and the setting by reference
    // to the member of `settings_`.
    const auto addChoice = [&]<class T>(const QString& text, bool checked, T& setting, T value) {
        QAction* choice = menu.addAction(text, [&setting, value] { setting = value; });
        choice->setCheckable(true);
        choice->setChecked(checked);
    };
    for (const auto& [text, size] : {std::pair(tr("Small"), 16), {tr("Medium"), 32}, {tr("Large"), 48}})
        addChoice(text, settings_.toolbarSize == size, settings_.toolbarSize, size);
    const bool labelled = settings_.toolbarShowText;
    // With text shown, the entry reads "Hide text", is checked and stores false.
    addChoice(labelled ? tr("Hide text") : tr("Show text"), labelled, settings_.toolbarShowText, !labelled);

    menu.exec(event->globalPos());
    // exec returns once the menu has closed, so a chosen value is already stored; after a
    // dismissed menu the old values are simply applied again.
    applySettings();
    event->accept();
}
