#pragma once

#include "desktop/app/input_context.h"

#include <QIcon>
#include <QToolButton>

class LumContext;

/// A tool button with two faces tied to the input bus: a click dispatches the current face's command, and the two
/// switch actions arriving on the bus change the face. A click never changes the face itself.
class LumToolButton : public QToolButton {
    Q_OBJECT
public:
    using Action = LumInput::Action;

    LumToolButton(LumContext* context, Action switchActionA, Action commandA, const QIcon& iconA,
                  const QString& toolTipA, Action switchActionB, Action commandB, const QIcon& iconB,
                  const QString& toolTipB);
    ~LumToolButton() override;

    Action currentCommand() const { return currentCommand_; }

public slots:
    void onClicked();
    void onInputAction(LumInput::Action action);

private:
    LumContext* context_;
    Action switchActionA_;
    Action commandA_;
    Action switchActionB_;
    Action commandB_;
    Action currentCommand_ = LumInput::NoAction;
    QIcon iconA_, iconB_;
    QString toolTipA_, toolTipB_;
};
