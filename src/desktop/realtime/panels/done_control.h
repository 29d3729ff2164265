#pragma once

#include "desktop/app/input_context.h"

#include <QWidget>

class LumContext;
class QLabel;

/// The bar over the view that says what a tool is waiting for, and ends it. It is shown and hidden through the bus.
class LumDoneControl : public QWidget {
    Q_OBJECT

public:
    explicit LumDoneControl(LumContext* context);

public slots:
    void showDone(LumInput::Action, const QString& title);
    void hideDone(LumInput::Action) { hide(); }

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void doneClicked();

    LumContext& context_;
    QLabel* title_;
};
