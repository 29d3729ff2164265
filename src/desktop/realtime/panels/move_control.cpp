/*
 * Offers the move tool's modes, its axes and the ways to end it as buttons, and passes each click
 * on to `context_.moveTool`. One grid holds the widgets in either of two arrangements, and
 * `textureLayout_` tells which is in place. `showForMode` and `showForTexture` first show the
 * panel, then switch the arrangement if needed, then mark the active mode. `showPanel` and
 * `fitSize` end in `resized`, so that a listener can place the panel anew. The button slots use
 * the move tool without a test, so it must exist before a button can be clicked.
 */
#include "desktop/realtime/panels/move_control.h"

#include "desktop/app/context.h"
#include "desktop/realtime/move_tool/move_tool.h"
#include "desktop/widgets/icons.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

namespace {

QToolButton* toolButton(const QString& text, bool checkable)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setCheckable(checkable);
    return button;
}

QToolButton* iconButton(const QString& icon, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setIcon(lumIcon(icon));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

} // namespace

LumMoveControl::LumMoveControl(LumContext* context)
    : context_(*context), grid_(new QGridLayout), axesRow_(new QHBoxLayout), scale_(toolButton(tr("Scale"), true)),
      translate_(toolButton(tr("Translate"), true)), rotate_(toolButton(tr("Rotate"), true)),
      snap_(toolButton(tr("Snap to ground"), false)), done_(iconButton("view/check", tr("Done"))),
      cancel_(iconButton("view/cancel", tr("Cancel"))), position_(toolButton(tr("Position"), true)),
      local_(new QRadioButton(tr("Local"))), global_(new QRadioButton(tr("Global"))),
      axisLabel_(new QLabel(tr("Axis:"))), hint_(new QLabel(tr("Shift+LMB drag to rotate by 15 degree increments")))
{
    setWindowOpacity(0.7);
    hide();
    hint_->hide();
    position_->setIcon(lumIcon("view/crosshair"));
    position_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Only the texture layout holds it, so the panel owns it until then.
    position_->setParent(this);

    axesRow_->addWidget(axisLabel_);
    axesRow_->addWidget(local_);
    axesRow_->addWidget(global_);
    grid_->setContentsMargins(5, 5, 5, 5);
    grid_->setSpacing(2);
    // `textureLayout_` starts as true, so this first call does not return early but fills the
    // empty grid.
    useMoveLayout();
    setLayout(grid_);
    adjustSize();
    // Without a move tool yet, the axes start as local.
    setAxesGlobal(context_.moveTool && context_.moveTool->isGlobal());

    // `clicked` is sent for the user's clicks but not for `setChecked`, so `check` and
    // `setAxesGlobal` can update the buttons without calling the tool back.
    connect(local_, &QRadioButton::clicked, this, &LumMoveControl::localClicked);
    connect(global_, &QRadioButton::clicked, this, &LumMoveControl::globalClicked);
    connect(rotate_, &QToolButton::clicked, this, &LumMoveControl::rotateClicked);
    connect(translate_, &QToolButton::clicked, this, &LumMoveControl::translateClicked);
    connect(scale_, &QToolButton::clicked, this, &LumMoveControl::scaleClicked);
    connect(position_, &QToolButton::clicked, this, &LumMoveControl::positionClicked);
    connect(snap_, &QToolButton::clicked, this, &LumMoveControl::snapClicked);
    connect(done_, &QToolButton::clicked, this, &LumMoveControl::doneClicked);
    connect(cancel_, &QToolButton::clicked, this, &LumMoveControl::cancelClicked);
}

void LumMoveControl::showPanel()
{
    // An open panel keeps its place: `resized` is sent here only when the panel appears.
    if (isVisible())
        return;
    show();
    emit resized();
}

void LumMoveControl::showForMode(int kind)
{
    showPanel();
    useMoveLayout();
    // The array follows the order of `kind`, so 1 picks `rotate_`, the one mode with a hint. Any
    // other number, such as 3, leaves the checked button and the hint as they were.
    if (kind >= 0 && kind <= 2) {
        check(std::array{translate_, rotate_, scale_}[kind]);
        setHintShown(kind == 1);
    }
}

void LumMoveControl::showForTexture()
{
    showPanel();
    useTextureLayout();
    check(translate_);
}

void LumMoveControl::closePanel()
{
    // Listeners hear of the closing while the panel is still visible.
    emit closed();
    hide();
}

void LumMoveControl::setAxesGlobal(bool global)
{
    // The two radio buttons exclude each other. For `global` false, Qt refuses to uncheck a
    // checked `global_` directly, but checking `local_` next unchecks it. So both lines are
    // needed, and either order works.
    global_->setChecked(global);
    local_->setChecked(!global);
}

LumMoveControl::~LumMoveControl()
{
    // The texture layout has no row of axes, which the panel keeps until it is shown again.
    if (textureLayout_)
        delete axesRow_;
}

void LumMoveControl::clearGrid()
{
    // The widgets stay with the panel; only their places go.
    while (QLayoutItem* item = grid_->takeAt(0)) {
        // The row is a layout item itself and is used again, so it is only released from its
        // parent, which lets `addLayout` take it later. The other items are mere holders that
        // `addWidget` creates anew, so deleting them leaves their widgets alive.
        if (item == axesRow_)
            axesRow_->setParent(nullptr);
        else
            delete item;
    }
}

void LumMoveControl::useMoveLayout()
{
    if (!textureLayout_)
        return;
    // `hint_` is left out, since it depends on the mode and `setHintShown` decides on it.
    for (QWidget* shown : std::initializer_list<QWidget*>{snap_, axisLabel_, local_, global_})
        shown->show();
    // A widget taken from the grid stays a child of the panel and would still be drawn at its old
    // place, so it is hidden.
    position_->hide();
    clearGrid();
    grid_->addWidget(hint_, 0, 0, 1, 5, Qt::AlignHCenter);
    grid_->addWidget(translate_, 1, 0);
    grid_->addWidget(rotate_, 1, 1);
    grid_->addWidget(scale_, 1, 2);
    grid_->addWidget(snap_, 1, 3, 1, 2);
    grid_->addLayout(axesRow_, 2, 0, 1, 3, Qt::AlignHCenter);
    grid_->addWidget(cancel_, 2, 3);
    grid_->addWidget(done_, 2, 4);
    textureLayout_ = false;
    fitSize();
}

void LumMoveControl::useTextureLayout()
{
    if (textureLayout_)
        return;
    for (QWidget* hidden : std::initializer_list<QWidget*>{hint_, snap_, axisLabel_, local_, global_})
        hidden->hide();
    position_->show();
    clearGrid();
    // The hint has a row here as well, because `rotateClicked` shows it in either layout.
    grid_->addWidget(hint_, 0, 0, 1, 6, Qt::AlignHCenter);
    grid_->addWidget(translate_, 1, 0);
    grid_->addWidget(rotate_, 1, 1);
    grid_->addWidget(scale_, 1, 2);
    grid_->addWidget(position_, 1, 3);
    grid_->addWidget(cancel_, 1, 4);
    grid_->addWidget(done_, 1, 5);
    textureLayout_ = true;
    fitSize();
}

void LumMoveControl::fitSize()
{
    // Hiding or moving widgets leaves the layout to be worked out later by an event. Doing it now
    // gives `adjustSize` the new size, and listeners to `resized` then read the final one.
    grid_->invalidate();
    grid_->activate();
    adjustSize();
    emit resized();
}

void LumMoveControl::check(QToolButton* on)
{
    // A click on a checkable button toggles it, so clicking the active mode would switch it off.
    // Setting all four puts it back on and clears the others.
    for (QToolButton* button : {translate_, rotate_, scale_, position_})
        button->setChecked(button == on);
}

void LumMoveControl::setHintShown(bool shown)
{
    // `isVisibleTo` ignores whether the panel itself is hidden, so the test also holds before the
    // panel is shown.
    if (hint_->isVisibleTo(this) == shown)
        return;
    hint_->setVisible(shown);
    fitSize();
}

void LumMoveControl::translateClicked()
{
    check(translate_);
    setHintShown(false);
    context_.moveTool->setMode(LumMoveGizmo::Translate);
}

void LumMoveControl::rotateClicked()
{
    check(rotate_);
    setHintShown(true);
    context_.moveTool->setMode(LumMoveGizmo::Rotate);
}

void LumMoveControl::scaleClicked()
{
    check(scale_);
    setHintShown(false);
    context_.moveTool->setMode(LumMoveGizmo::Scale);
}

void LumMoveControl::positionClicked()
{
    check(position_);
    setHintShown(false);
    context_.moveTool->setMode(LumMoveGizmo::Position);
}

void LumMoveControl::snapClicked()
{
    context_.moveTool->snapToGround();
}

void LumMoveControl::doneClicked()
{
    context_.moveTool->stop();
}

void LumMoveControl::cancelClicked()
{
    context_.moveTool->cancel();
}

void LumMoveControl::localClicked()
{
    context_.moveTool->setGlobal(!local_->isChecked());
}

void LumMoveControl::globalClicked()
{
    context_.moveTool->setGlobal(global_->isChecked());
}

void LumMoveControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::lightGray);
    // The outline reaches one pixel further than the size given: at a width of 200 it runs from x
    // = 1 to x = 199, the last column.
    painter.drawRect(1, 1, width() - 2, height() - 2);
}
