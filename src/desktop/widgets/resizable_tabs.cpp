/*
 * Fits all tabs into the width of the tab widget by giving them a smaller font and a margin that
 * grows with the room. Each resize measures the texts, picks the margin and passes both to the
 * bar, whose size hint and painting use the same font.
 */
#include "desktop/widgets/resizable_tabs.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace {

constexpr int smallerPoints = 4;
constexpr int tabHeight = 26;
constexpr int widestMargin = 24;

} // namespace

LumResizableTabBar::LumResizableTabBar()
{
    setExpanding(true);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
}

QSize LumResizableTabBar::tabSizeHint(int index) const
{
    return {QFontMetrics(font()).boundingRect(tabText(index)).width() + tabMargin_, tabHeight};
}

void LumResizableTabBar::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    painter.fillRect(event->rect(), painter.background());
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.setFont(font());
        painter.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // The text is drawn here rather than by the style, unclipped, so that a tight tab still
        // shows it whole.
        painter.drawText(tabRect(i), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, tabText(i));
    }
}

LumResizableTabWidget::LumResizableTabWidget() : bar_(new LumResizableTabBar)
{
    setTabBar(bar_);
    // Read once, so that repeated resizes do not shrink the font further.
    basePointSize_ = bar_->font().pointSize();
}

void LumResizableTabWidget::resizeEvent(QResizeEvent* event)
{
    QTabWidget::resizeEvent(event);
    QFont font = bar_->font();
    font.setPointSize(qMax(1, basePointSize_ - smallerPoints));
    const QFontMetrics metrics(font);
    int total = 0;
    for (int i = 0; i < count(); ++i)
        total += metrics.boundingRect(tabText(i)).width() + 8;
    int margin = 8;
    // Three texts 50 wide start at 3 * 58 = 174; in a width of 200 the margin grows to 16 with a
    // total of 198, as another step would reach 204.
    while (margin < widestMargin) {
        if (total >= width() || total + 2 * count() >= width())
            break;
        total += 2 * count();
        margin += 2;
    }
    bar_->setTabMargin(margin);
    bar_->setFont(font);
    bar_->resize(total, bar_->height());
}
