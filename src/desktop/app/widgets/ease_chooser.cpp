/*
 * Fills a combo box with four easings and animates previews of them in its popup. A timer advances
 * the delegate's phase and requests a repaint, in which paint turns the phase into a horizontal
 * offset through the row's easing. The highlighted row and the current choice share that one
 * phase.
 */
#include "desktop/app/widgets/ease_chooser.h"

#include <QAbstractItemView>
#include <QPainter>

namespace {

constexpr int tick = 25;            // milliseconds
constexpr double phaseStep = 0.012; // of the animation a tick
constexpr double restBefore = -0.2;
constexpr double restAfter = 1.2;

} // namespace

LumEaseChooserItemDelegate::LumEaseChooserItemDelegate(QObject* parent)
    : QItemDelegate(parent), picture_(QStringLiteral(":/ui/widgets/translate_ease.svg"))
{
}

QSize LumEaseChooserItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {200, 32};
}

void LumEaseChooserItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const int kind = index.data(Qt::UserRole).toInt();
    const QRect& rect = option.rect;
    const int travel = rect.width() - picture_.width();
    const bool highlighted = option.state & QStyle::State_Selected;
    if (highlighted || kind == currentKind) {
        painter->save();
        // With a 200-pixel row and a 40-pixel picture, travel is 160, so an easing value of 0.5
        // shifts the picture by 80.
        painter->translate(travel * LumEase{LumEase::Kind(kind)}.value(phase), 0);
        painter->drawPixmap(rect.topLeft(), picture_);
        painter->restore();
    }
    if (highlighted) {
        painter->setOpacity(0.2);
        const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        painter->fillRect(rect, option.palette.brush(group, QPalette::Highlight));
        painter->setOpacity(1);
    }
    // The name stays readable over the picture and the faint highlight, in the colour of an ordinary row.
    QStyleOptionViewItem plain = setOptions(index, option);
    // Left selected, drawDisplay would fill the row with the solid highlight and cover the
    // picture.
    plain.state &= ~QStyle::State_Selected;
    drawDisplay(painter, plain, rect, index.data(Qt::DisplayRole).toString());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}

LumEaseChooser::LumEaseChooser() : delegate_(new LumEaseChooserItemDelegate(this))
{
    const std::pair<const char*, LumEase::Kind> eases[] = {
        {QT_TR_NOOP("Linear"), LumEase::Linear},
        {QT_TR_NOOP("Ease In"), LumEase::EaseIn},
        {QT_TR_NOOP("Ease Out"), LumEase::EaseOut},
        {QT_TR_NOOP("Ease In/Out"), LumEase::EaseInOut},
    };
    for (const auto& [text, kind] : eases)
        addItem(tr(text), int(kind));
    setItemDelegate(delegate_);
    connect(&timer_, &QTimer::timeout, this, &LumEaseChooser::onTimeout);
    timer_.start(tick);
    connect(this, &QComboBox::highlighted, this, &LumEaseChooser::onChanged);
    // Connected after the rows are added, because the first one becomes current by itself and
    // would emit easeChanged during construction.
    connect(this, &QComboBox::currentIndexChanged, this, &LumEaseChooser::onSelected);
}

void LumEaseChooser::setEase(int kind)
{
    setCurrentIndex(kind);
    delegate_->currentKind = kind;
}

void LumEaseChooser::onTimeout()
{
    delegate_->phase += phaseStep;
    // From -0.2 in steps of 0.012, the 117th tick reaches 1.204 and wraps, so a cycle lasts about
    // 2.9 seconds. The negated test also resets a NaN.
    if (!(delegate_->phase <= restAfter))
        delegate_->phase = restBefore;
    view()->viewport()->update();
}

void LumEaseChooser::onChanged()
{
    // Restarts the preview for the newly highlighted row; onTimeout then requests the repaint
    // without waiting for the next tick.
    delegate_->phase = restBefore;
    onTimeout();
}

void LumEaseChooser::onSelected(int index)
{
    delegate_->currentKind = itemData(index).toInt();
    emit easeChanged(LumEase::Kind(delegate_->currentKind));
}
