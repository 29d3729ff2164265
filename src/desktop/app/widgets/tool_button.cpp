/*
 * Keeps a button's icon, tool tip and command in step with the input bus. The constructor
 * subscribes to both switch actions and the destructor removes both subscriptions, so the context
 * and its input context must outlive the button.
 */
#include "desktop/app/widgets/tool_button.h"

#include "desktop/app/context.h"

namespace {

// The bus is given the slot by name, so renaming `onInputAction` means changing this string too;
// the compiler will not notice a mismatch.
constexpr const char* busSlot = "onInputAction";

} // namespace

LumToolButton::LumToolButton(LumContext* context, Action switchActionA, Action commandA, const QIcon& iconA,
                             const QString& toolTipA, Action switchActionB, Action commandB, const QIcon& iconB,
                             const QString& toolTipB)
    : context_(context), switchActionA_(switchActionA), commandA_(commandA), switchActionB_(switchActionB),
      commandB_(commandB), iconA_(iconA), iconB_(iconB), toolTipA_(toolTipA), toolTipB_(toolTipB)
{
    context_->inputContext->subscribe(switchActionA_, this, busSlot);
    context_->inputContext->subscribe(switchActionB_, this, busSlot);
    // Called directly to put on face A, so that the button has an icon and a command before any
    // action arrives.
    onInputAction(switchActionA_);
    connect(this, &QToolButton::clicked, this, &LumToolButton::onClicked);
}

LumToolButton::~LumToolButton()
{
    context_->inputContext->unsubscribe(switchActionA_, this, busSlot);
    context_->inputContext->unsubscribe(switchActionB_, this, busSlot);
}

// Other actions leave the face as it is. If both switch actions were the same, face B would win,
// since it is applied last.
void LumToolButton::onInputAction(LumInput::Action action)
{
    if (action == switchActionA_) {
        setIcon(iconA_);
        setToolTip(toolTipA_);
        currentCommand_ = commandA_;
    }
    if (action == switchActionB_) {
        setIcon(iconB_);
        setToolTip(toolTipB_);
        currentCommand_ = commandB_;
    }
}

void LumToolButton::onClicked()
{
    context_->inputContext->dispatch(currentCommand_);
}
