#pragma once

#include <QToolBar>

struct LumSettings;

/// The large buttons for the most used commands, centred along the bar. Its context menu sets their size and labels.
class LumMainToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit LumMainToolBar(LumSettings& settings);

    /// Buttons stand in the order of their ranks, whichever is added first.
    void addButton(QAction* action, int rank);

    Qt::ToolBarArea configuredArea() const;
    void rememberArea(Qt::ToolBarArea area);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* addSpacer();
    void applySettings();
    /// The spacers stretch along the bar only, so that the buttons stay centred and the bar stays narrow.
    void orientationInput(Qt::Orientation orientation);

    LumSettings& settings_;
    QList<QWidget*> spacers_;

    /// By rank, up to the trailing spacer.
    std::map<int, QAction*> buttons_;
};
