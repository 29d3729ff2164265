/*
 * Draws a clickable header and shows or hides the content below it. A press flips the header's own
 * flag and emits `toggle`, which the section answers by changing the content's visibility and
 * passing the news on through `visible`. The open state therefore lives twice, in the header's
 * flag and in the content's visibility, and the section's `setExpanded` sets both without a
 * signal.
 */
#include "desktop/widgets/expandable_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

LumExpandWidget::LumExpandWidget(const QString& title) : title_(title)
{
    setMinimumSize(100, 20);
}

void LumExpandWidget::setExpanded(bool expanded)
{
    expanded_ = expanded;
    update();
}

void LumExpandWidget::mousePressEvent(QMouseEvent*)
{
    expanded_ = !expanded_;
    update();
    emit toggle(expanded_);
}

void LumExpandWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(foregroundRole()), 1));
    // Corners in widget pixels, kept left of the title, which starts at x = 12.
    const QPointF collapsed[] = {{2, 7}, {7, 11}, {2, 15}};
    const QPointF expanded[] = {{2, 15}, {7, 9}, {7, 15}};
    painter.drawPolygon(expanded_ ? expanded : collapsed, 3);
    painter.drawText(QPointF(12, 16), title_);
}

LumExpandableWidget::LumExpandableWidget(const QString& title)
    : header_(new LumExpandWidget(title)), contentLayout_(new QVBoxLayout), content_(new QWidget)
{
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    content_->setLayout(contentLayout_);
    // Agrees with the header's flag, which starts as false.
    content_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header_, 0);
    layout->addWidget(content_, 0);
    connect(header_, &LumExpandWidget::toggle, this, &LumExpandableWidget::onToggle);
}

void LumExpandableWidget::addWidget(QWidget* widget)
{
    contentLayout_->addWidget(widget);
}

void LumExpandableWidget::addLayout(QLayout* layout)
{
    contentLayout_->addLayout(layout);
}

void LumExpandableWidget::onToggle(bool open)
{
    // Leaves the header's flag alone: on a press the header has already flipped it before the
    // signal arrives here.
    content_->setVisible(open);
    emit visible(open);
}

void LumExpandableWidget::setExpanded(bool open)
{
    if (open) {
        header_->setExpanded(true);
        content_->show();
    } else {
        content_->hide();
        header_->setExpanded(false);
    }
    header_->update();
}

bool LumExpandableWidget::isExpanded() const
{
    return content_->isVisible();
}

void LumLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit click();
}
