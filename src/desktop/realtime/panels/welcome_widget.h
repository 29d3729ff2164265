#pragma once

#include <QWidget>

class LumContext;
class QCheckBox;
class QLabel;

/// The greeting over the view after the start, which says how to begin. A click on it closes it.
class LumWelcomeWidget : public QWidget {
    Q_OBJECT

public:
    explicit LumWelcomeWidget(LumContext* context);

    /// Lays the greeting out for a view `room` pixels wide: at its full width where that fits, else narrower with its
    /// lines wrapped, but never narrower than its longest word or its check box need. No paragraph ends in a line
    /// of one word.
    void fitWidth(int room);

protected:
    void mousePressEvent(QMouseEvent*) override;

private:
    /// The narrowest text box that shows every word and the check box whole.
    int leastTextWidth() const;

    LumContext& context_;
    QLabel* text_;
    QCheckBox* neverAgain_;
};
