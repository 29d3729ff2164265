#pragma once

#include <QTabBar>
#include <QTabWidget>

/// Tabs that are never elided and show no icons.
class LumResizableTabBar : public QTabBar {
    Q_OBJECT
public:
    LumResizableTabBar();

    int tabMargin() const { return tabMargin_; }
    void setTabMargin(int margin) { tabMargin_ = margin; }

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int tabMargin_ = 8;
};

/// A tab widget whose labels are 4 points smaller than the bar's font and whose tabs widen in steps of 2 pixels, up to
/// a margin of 24, while they still fit.
class LumResizableTabWidget : public QTabWidget {
    Q_OBJECT
public:
    LumResizableTabWidget();

    LumResizableTabBar* resizableBar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int basePointSize_;
    LumResizableTabBar* bar_;
};
