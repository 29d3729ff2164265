#pragma once

#include <QWidget>

class LumContext;

/// The greeting over the view after the start, which says how to begin. A click on it closes it.
class LumWelcomeWidget : public QWidget {
    Q_OBJECT

public:
    explicit LumWelcomeWidget(LumContext* context);

protected:
    void mousePressEvent(QMouseEvent*) override;

private:
    LumContext& context_;
};
