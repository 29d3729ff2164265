/*
 * Shows named icons in lists that can be zoomed, dragged from and dropped on. The delegate asks
 * its parent list for the view mode whenever it paints or measures, so setListMode() and
 * setIconMode() need not tell it. A drag starts in startDrag(), which takes the payload from the
 * subclass and the picture from dragPixmap(), and leaves `dragFinished_` set for the mouse
 * handlers until the next left press. Zooming, copying and double clicks go out as signals, for
 * the owner to act on.
 */
#include "desktop/widgets/icon_list.h"

#include "desktop/widgets/drag_picture.h"
#include "desktop/widgets/icons.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSlider>
#include <QTextDocument>
#include <QToolTip>

namespace {

constexpr int dragPictureSize = 128;
constexpr int fannedIconSize = 100;
// The last icon of a fan starts here and ends at the picture's right edge: 28 + 100 = 128.
constexpr int fanWidth = 28;
constexpr int fanLimit = 24;

QPixmap iconOf(const QListWidgetItem* item, int size)
{
    return qvariant_cast<QIcon>(item->data(Qt::DecorationRole)).pixmap(size, size, QIcon::Normal, QIcon::Off);
}

} // namespace

// Qt keeps list view properties that were set explicitly when the view mode changes later.
// Wrapping, movement and resize mode therefore hold in list mode too, and the snap movement keeps
// dragging enabled there.
void lumSetUpIconGrid(QListWidget* list)
{
    list->setViewMode(QListView::IconMode);
    list->setUniformItemSizes(true);
    list->setFlow(QListView::LeftToRight);
    list->setMovement(QListView::Snap);
    list->setWrapping(true);
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideRight);
    list->setResizeMode(QListView::Adjust);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDropIndicatorShown(true);
    list->setSortingEnabled(true);
    list->sortItems(Qt::AscendingOrder);
}

// The row has no parent until the caller places it. The slider becomes its child and is deleted
// with it.
QWidget* lumZoomRow(QSlider* slider)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* small = new QLabel;
    small->setPixmap(lumIcon("library/zoom").pixmap(12, 12));
    auto* big = new QLabel;
    big->setPixmap(lumIcon("library/zoom").pixmap(20, 20));
    layout->addWidget(small);
    layout->addWidget(slider);
    layout->addWidget(big);
    return row;
}

LumListWidget::LumListWidget(QWidget* parent) : QListWidget(parent)
{
    setAcceptDrops(true);
}

// Takes a drag of any format. The base class would turn away formats that the list's model does
// not name.
void LumListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
}

void LumListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
}

void LumListWidget::dropEvent(QDropEvent* event)
{
    event->accept();
    emit gotDropData(event->mimeData());
}

LumIconListItemDelegate::LumIconListItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// A parent that is not a list view counts as list mode.
bool LumIconListItemDelegate::iconMode() const
{
    const auto* view = qobject_cast<const QListView*>(parent());
    return view && view->viewMode() == QListView::IconMode;
}

// Draws the panel through the style, then text and icon itself, without the base class's paint().
// Positions here must agree with sizeHint(), and the eliding with helpEvent().
void LumIconListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& given,
                                    const QModelIndex& index) const
{
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    const QString text = index.data(Qt::DisplayRole).toString();
    QStyleOptionViewItem option = given;
    initStyleOption(&option, index);
    painter->save();

    const bool selected = option.state & QStyle::State_Selected;
    if (selected || (option.state & QStyle::State_MouseOver)) {
        // Asks the style to highlight the icon along with the text.
        option.showDecorationSelected = true;
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
    }
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));

    const QRect& rect = option.rect;
    const QSize decoration = option.decorationSize;
    const QPixmap pixmap = icon.pixmap(decoration, QIcon::Normal, QIcon::Off);
    if (iconMode()) {
        const QFontMetrics metrics = painter->fontMetrics();
        painter->drawText(rect, Qt::AlignBottom | Qt::AlignHCenter,
                          metrics.elidedText(text, Qt::ElideRight, rect.width()));
        // Centres the icon in the space above the text. In an item of 100 x 120 with an icon of 64
        // x 64 and a font height of 16, it lies 18 from the left and (120 - 16 - 64) / 2 = 20 from
        // the top.
        painter->drawPixmap(rect.left() + (rect.width() - decoration.width()) / 2,
                            rect.top() + (rect.height() - metrics.height() - decoration.height()) / 2, pixmap);
    } else {
        painter->drawText(rect.adjusted(decoration.width() + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->drawPixmap(rect.left() + 2, rect.top() + (rect.height() - decoration.height()) / 2, pixmap);
    }
    painter->restore();
}

bool LumIconListItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid() && !index.data(Qt::ToolTipRole).isValid() && iconMode()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        // The same cut as in paint(), so the tip appears just where the painted name was
        // shortened. Other cases fall through to the base class, which shows an item's own tip.
        if (option.fontMetrics.elidedText(text, Qt::ElideRight, option.rect.width()) != text) {
            // As plain text: a name may hold what the tip would take for markup.
            QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap), view,
                               option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

// In list mode the 8 extra pixels are 2 before the icon, 2 between icon and text and 4 after the
// text. An icon 48 wide and a text 60 wide give 116, with the text from 52 to 112.
QSize LumIconListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (iconMode())
        return QStyledItemDelegate::sizeHint(option, index);
    const QRect text = option.fontMetrics.boundingRect(index.data(Qt::DisplayRole).toString());
    return {text.width() + option.decorationSize.width() + 8, qMax(option.decorationSize.height(), text.height()) + 2};
}

LumIconListWidget::LumIconListWidget(QWidget* parent, const QString& dragMimeType, const QString& multiDragMimeType)
    : QListWidget(parent), dragMimeType_(dragMimeType), multiDragMimeType_(multiDragMimeType)
{
    setItemDelegate(new LumIconListItemDelegate(this));
    lumSetUpIconGrid(this);
    setSelectionRectVisible(false);
    // At most one item can be selected in this mode; a drag of several needs a wider mode set
    // afterwards.
    setSelectionMode(SingleSelection);
}

// With wrapping still on, the items run down and continue in further columns, so a long list
// overflows sideways; see wheelEvent(). Uniform sizes go off because whole names differ in width.
// setIconMode() must undo each setting made here.
void LumIconListWidget::setListMode()
{
    if (viewMode() == ListMode)
        return;
    setViewMode(ListMode);
    setFlow(TopToBottom);
    setTextElideMode(Qt::ElideNone);
    setUniformItemSizes(false);
}

void LumIconListWidget::setIconMode()
{
    if (viewMode() == IconMode)
        return;
    setViewMode(IconMode);
    setFlow(LeftToRight);
    setTextElideMode(Qt::ElideRight);
    setUniformItemSizes(true);
}

// Needs at least one item. The early return for a single item also keeps `d` from being zero in
// the division below.
QPixmap LumIconListWidget::dragPixmap(const QList<QListWidgetItem*>& items)
{
    if (items.size() == 1)
        return iconOf(items.first(), dragPictureSize);
    QPixmap fan(dragPictureSize, dragPictureSize);
    fan.fill(Qt::transparent);
    QPainter painter(&fan);
    const int y = (dragPictureSize - fannedIconSize) / 2;
    painter.drawPixmap(0, y, iconOf(items.first(), fannedIconSize));
    // Five items give d = 4 and step = 7: icons at 0, 7, 14 and 21, and the last at 28. Forty
    // items give d = 24 and step = 1: the first 24 at 0 to 23, then the last at 28, with the ones
    // between left out.
    const int d = std::min(int(items.size()) - 1, fanLimit);
    const int step = fanWidth / d;
    for (int i = 1; i < d; ++i)
        painter.drawPixmap(i * step, y, iconOf(items.at(i), fannedIconSize));
    painter.drawPixmap(fanWidth, y, iconOf(items.last(), fannedIconSize));
    return fan;
}

void LumIconListWidget::startDrag(Qt::DropActions)
{
    QList<QListWidgetItem*> items = selectedItems();
    // A drag can start with nothing selected; the current item then stands in.
    if (items.isEmpty() && currentItem())
        items.append(currentItem());
    if (items.isEmpty())
        return;
    auto* data = new QMimeData;
    const bool several = !multiDragMimeType_.isEmpty() && items.size() >= 2;
    data->setData(several ? multiDragMimeType_ : dragMimeType_, dragData(items));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    lumSetDragPicture(*drag, dragPixmap(items));
    // Returns once the drag is over, dropped or cancelled, so the flag is set in both cases. The
    // items stay in the list, as copying is the only action offered.
    drag->exec(Qt::CopyAction);
    dragFinished_ = true;
}

void LumIconListWidget::mousePressEvent(QMouseEvent* event)
{
    QListWidgetItem* item = itemAt(event->position().toPoint());
    // The drag took the release that belonged to the earlier press, so selection and view state
    // may be left over from it. Both are set afresh here, and the press then goes on to the base
    // class as usual.
    if (dragFinished_ && event->button() == Qt::LeftButton) {
        selectionModel()->clear();
        if (item)
            item->setSelected(true);
        dragFinished_ = false;
        setState(NoState);
    } else if (item && item->isSelected() && event->modifiers() == Qt::ShiftModifier &&
               event->button() == Qt::LeftButton) {
        // The item is used again after the signal, so a receiver must not delete it. Returning
        // keeps the base class from treating the press as a range selection or the start of a
        // drag.
        emit copyItem(item);
        clearSelection();
        item->setSelected(true);
        return;
    }
    QListWidget::mousePressEvent(event);
}

void LumIconListWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Until the next press, moves could make the view go on with the drag that has ended.
    if (dragFinished_)
        return;
    QListWidget::mouseMoveEvent(event);
}

void LumIconListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (QListWidgetItem* item = itemAt(event->position().toPoint())) {
        emit doubleClickItem(item);
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
}

void LumIconListWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        emit resizeRequested(delta);
        event->accept();
        return;
    }
    // Here the columns lie side by side, so the vertical wheel drives the horizontal bar. Each
    // event moves it by one value however large its delta, and the bar keeps itself in range.
    if (rect().contains(event->position().toPoint()) && viewMode() == ListMode) {
        if (QScrollBar* bar = horizontalScrollBar())
            bar->setValue(delta > 0 ? bar->value() - 1 : bar->value() + 1);
        event->accept();
        return;
    }
    QListWidget::wheelEvent(event);
}

void LumIconListWidget::keyPressEvent(QKeyEvent* event)
{
    // One key press counts as one wheel notch. Other modifiers may be held too, so a plus that
    // needs Shift still works.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Plus) {
            emit resizeRequested(120);
            return;
        }
        if (event->key() == Qt::Key_Minus) {
            emit resizeRequested(-120);
            return;
        }
    }
    QListWidget::keyPressEvent(event);
}

LumPixmapLabel::LumPixmapLabel(const QPixmap& pixmap)
{
    setPixmap(pixmap);
    // The picture's 96 pixels and one pixel of frame on each side.
    setFixedSize(98, 98);
}

void LumPixmapLabel::setPixmap(const QPixmap& pixmap)
{
    // Scaled once here rather than at each paint. The proportions are not kept: 200 x 100 becomes
    // a square.
    pixmap_ = pixmap.scaled(96, 96, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    update();
}

void LumPixmapLabel::paintEvent(QPaintEvent*)
{
    const qreal w = width(), h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 2, 2);
    painter.strokePath(inner, QPen(Qt::white, 0));
    painter.setPen(QPen(QColor(70, 70, 70), 0));
    // The half-pixel offset centres the line on the outermost pixels, so antialiasing does not
    // spread it over two rows.
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    painter.setPen(QPen(Qt::black, 0));
    painter.setOpacity(0.09);
    // The straight sides of this outline and the next lie outside the widget; just their rounded
    // corners reach in and shade those of the frame.
    painter.drawRoundedRect(QRectF(-0.5, -0.5, w + 1, h + 1), 4, 4);
    painter.setOpacity(0.03);
    painter.drawRoundedRect(QRectF(-1.5, -1.5, w + 3, h + 3), 5, 5);
    painter.setOpacity(1);
    painter.drawPixmap(1, 1, pixmap_);
}
