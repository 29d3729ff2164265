#include "desktop/library/color_list_widget.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/library/color_library.h"
#include "desktop/widgets/drag_formats.h"
#include "desktop/widgets/drag_picture.h"
#include "desktop/widgets/icon_list.h"
#include "desktop/widgets/icons.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QWidgetAction>

namespace {

const QString colorType = LumDragFormat::namedColor.one;
const QString colorsType = LumDragFormat::namedColor.several;
constexpr int smallest = 32;
constexpr int largest = 128;

LumConfigurationContext& settings()
{
    return *LumContext::instance()->configuration;
}

} // namespace

void LumColorItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const LumColorLibraryItem* item = static_cast<LumColorLibraryItem*>(index.data(Qt::UserRole).value<void*>());
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QStyleOptionViewItem full = option;
    initStyleOption(&full, index);
    if (full.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
        full.showDecorationSelected = true;
        QApplication::style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &full, painter, full.widget);
    }
    painter->setPen(
        full.palette.color(full.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QColor color = item ? item->color().toQColor() : QColor(Qt::black);
    const auto* list = qobject_cast<const QListView*>(option.widget);
    const QRect cell = option.rect;
    if (list && list->viewMode() == QListView::ListMode) {
        painter->drawText(cell.adjusted(19, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->fillRect(QRect(QPoint(cell.left() + 2, cell.top() + 2), QPoint(cell.left() + 18, cell.bottom() - 2)),
                          color);
    } else {
        const QFontMetrics metrics(painter->font());
        painter->drawText(cell, Qt::AlignHCenter | Qt::AlignBottom,
                          metrics.elidedText(text, Qt::ElideRight, cell.width()));
        painter->setBrush(color);
        painter->setPen(Qt::black);
        painter->drawRect(cell.adjusted(5, 4, -5, -(metrics.height() + 2)));
    }
    painter->restore();
}

QSize LumColorItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QListView*>(option.widget);
    if (list && list->viewMode() == QListView::ListMode)
        return option.fontMetrics.boundingRect(index.data(Qt::DisplayRole).toString()).size() + QSize(24, 2);
    return list ? list->iconSize() : QSize(64, 64);
}

LumColorListWidget::LumColorListWidget()
{
    lumSetUpIconGrid(this);
    setSelectionMode(ExtendedSelection);
    setItemDelegate(new LumColorItemDelegate(this));
    setEditTriggers(NoEditTriggers);
    const int size = std::clamp(settings().colorIconSize, smallest, largest);
    setIconSize({size, size});
    setListMode(size == smallest);
}

LumColorLibraryItem* LumColorListWidget::itemOf(const QListWidgetItem* entry)
{
    return entry ? static_cast<LumColorLibraryItem*>(entry->data(Qt::UserRole).value<void*>()) : nullptr;
}

void LumColorListWidget::setListMode(bool list)
{
    if (list == isListMode())
        return;
    setViewMode(list ? ListMode : IconMode);
    setFlow(list ? TopToBottom : LeftToRight);
    setWrapping(true);
    setWordWrap(!list);
    setTextElideMode(list ? Qt::ElideNone : Qt::ElideRight);
    setUniformItemSizes(!list);
    // Changing the view mode switches dragging off.
    setDragDropMode(DragDrop);
    setDragEnabled(true);
}

void LumColorListWidget::sliderValue(int size)
{
    size = std::clamp(size, smallest, largest);
    settings().colorIconSize = size;
    setIconSize({size, size});
    setListMode(size == smallest);
}

void LumColorListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QList<QListWidgetItem*> rows = selectedItems();
    if (rows.isEmpty())
        if (QListWidgetItem* under = itemAt(event->pos()))
            rows = {under};
    const LumColorLibraryItem* first = rows.isEmpty() ? nullptr : itemOf(rows.first());
    const bool readOnly = first && first->group() && first->group()->readOnly;

    QMenu menu;
    auto* zoom = new QWidget;
    auto* zoomLayout = new QHBoxLayout(zoom);
    auto* small = new QLabel;
    small->setPixmap(lumIcon("library/zoom").pixmap(12, 12));
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(smallest, largest);
    slider->setValue(iconSize().height());
    auto* big = new QLabel;
    big->setPixmap(lumIcon("library/zoom").pixmap(20, 20));
    zoomLayout->addWidget(small);
    zoomLayout->addWidget(slider);
    zoomLayout->addWidget(big);
    connect(slider, &QSlider::valueChanged, this, &LumColorListWidget::sliderValue);
    auto* zoomAction = new QWidgetAction(&menu);
    zoomAction->setDefaultWidget(zoom);
    menu.addAction(zoomAction);

    QAction *rename = nullptr, *edit = nullptr, *remove = nullptr, *add = nullptr;
    if (!readOnly) {
        if (rows.size() == 1) {
            rename = menu.addAction(tr("Rename"));
            edit = menu.addAction(tr("Edit Color"));
        }
        if (!rows.isEmpty())
            remove = menu.addAction(tr("Remove"));
        add = menu.addAction(tr("Add Color"));
    }
    QAction* chosen = menu.exec(event->globalPos());
    if (!chosen)
        return;
    if (chosen == rename)
        emit renameItem(rows.first());
    else if (chosen == edit)
        emit editItem(rows.first());
    else if (chosen == remove)
        emit removeItems(selectedItems());
    else if (chosen == add)
        emit addColor();
}

QMimeData* LumColorListWidget::mimeData(const QList<QListWidgetItem*>& items) const
{
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    if (items.size() == 1) {
        const LumColorLibraryItem* item = itemOf(items.first());
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        const LumColor color =
            settings().colorLibraryGammaCorrection ? LumColor::fromDisplay(item->color()) : item->color();
        stream << color << items.first()->text();
        data->setData(colorType, bytes);
    }
    QByteArray ids;
    QDataStream stream(&ids, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    for (const QListWidgetItem* entry : items)
        if (const LumColorLibraryItem* item = itemOf(entry); item && item->group() && !item->group()->fileReadOnly)
            stream << qint64(quintptr(item));
    if (!ids.isEmpty())
        data->setData(colorsType, ids);
    return data;
}

QPixmap LumColorListWidget::dragPicture(const QList<LumColorLibraryItem*>& items)
{
    if (items.size() == 1)
        return items.first()->swatch({100, 100});
    QPixmap picture(100, 100);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const auto paintAt = [&painter](const LumColorLibraryItem* item, int x) {
        painter.drawPixmap(x, 0, item->swatch({80, 100}));
    };
    paintAt(items.first(), 0);
    const int n = std::min<int>(int(items.size()) - 1, 24);
    const int step = n > 0 ? 20 / n : 0;
    for (int i = 1; i < n; ++i)
        paintAt(items[i], i * step);
    paintAt(items.last(), 19);
    return picture;
}

void LumColorListWidget::startDrag(Qt::DropActions)
{
    const QList<QListWidgetItem*> rows = selectedItems();
    QMimeData* data = rows.isEmpty() ? nullptr : mimeData(rows);
    if (!data)
        return;
    QList<LumColorLibraryItem*> items;
    for (const QListWidgetItem* row : rows)
        if (LumColorLibraryItem* item = itemOf(row))
            items.append(item);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (!items.isEmpty())
        lumSetDragPicture(*drag, dragPicture(items));
    setState(DraggingState);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    afterDrag_ = true;
}

void LumColorListWidget::mousePressEvent(QMouseEvent* event)
{
    if (afterDrag_ && event->button() == Qt::LeftButton) {
        clearSelection();
        if (QListWidgetItem* under = itemAt(event->position().toPoint()))
            under->setSelected(true);
        afterDrag_ = false;
        setState(NoState);
    }
    QListWidget::mousePressEvent(event);
}

void LumColorListWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!afterDrag_)
        QListWidget::mouseMoveEvent(event);
}

Qt::DropActions LumColorListWidget::supportedDropActions() const
{
    return Qt::CopyAction;
}

void LumColorListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasFormat(colorsType) && (data->hasFormat(colorType) || data->hasColor()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LumColorListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void LumColorListWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(colorsType)) {
        event->ignore();
        return;
    }
    if (data->hasFormat(colorType)) {
        QDataStream stream(data->data(colorType));
        stream.setVersion(QDataStream::Qt_4_8);
        LumColor color;
        stream >> color;
        emit dropColor(color);
        event->acceptProposedAction();
    } else if (data->hasColor()) {
        emit dropColor(LumColor(qvariant_cast<QColor>(data->colorData())));
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void LumColorListWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        sliderValue(iconSize().height() + delta / 16);
        event->accept();
    } else if (isListMode() && rect().contains(event->position().toPoint())) {
        if (QScrollBar* bar = horizontalScrollBar())
            bar->setValue(bar->value() + (delta > 0 ? -bar->singleStep() : bar->singleStep()));
        event->accept();
    } else {
        QListWidget::wheelEvent(event);
    }
}

void LumColorListWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus))
        sliderValue(iconSize().height() + (event->key() == Qt::Key_Plus ? 8 : -8));
    else
        QListWidget::keyPressEvent(event);
}
