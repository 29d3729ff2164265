/*
 * Builds Qt layouts from nested lists of items and keeps windows wide enough for what they show.
 * Each item becomes a widget, a label, a nested layout or a gap. Layouts are returned without a
 * parent; their widgets get one when the layout is set on a widget, as group() and panel() do. The
 * width helpers measure the state at the time of the call, so they belong after the texts, fonts
 * and validators are set.
 */
#include "desktop/widgets/layout.h"

#include "libs/utility/shell.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace LumLayout {
namespace {

/// Scrolls only up and down, so it asks for the least width of its content beside its scroll bar: no control of the
/// content lies under the bar, in a language of long words too.
class DownwardScroll final : public QScrollArea {
public:
    QSize minimumSizeHint() const override
    {
        QSize least = QScrollArea::minimumSizeHint();
        // A content 300 wide without a frame, beside a bar of 16, asks for 316. The height stays
        // that of the base class.
        if (const QWidget* content = widget())
            least.setWidth(content->minimumSizeHint().width() + 2 * frameWidth() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
        return least;
    }

protected:
    // QScrollArea::setWidget() installs the area as an event filter on its content, which is how
    // the content's layout requests arrive here. updateGeometry() then makes the outer layout ask
    // for minimumSizeHint() again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Content that is laid out anew may need another width.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

template <class Layout>
Layout* makeLayout(Metrics metrics)
{
    auto* layout = new Layout;
    // Zero is a real value here, as in `tight`; negative ones leave the style's.
    if (metrics.spacing >= 0)
        layout->setSpacing(metrics.spacing);
    if (metrics.margin >= 0)
        layout->setContentsMargins(QMargins() + metrics.margin);
    return layout;
}

// Makes a new label at each call for a text, so call it once per item. Null means a layout, a
// space or a null widget, which the callers tell apart by the variant.
QWidget* widgetOf(const Item& item)
{
    if (const auto* text = std::get_if<QString>(&item.content))
        return new QLabel(*text);
    const auto* widget = std::get_if<QWidget*>(&item.content);
    return widget ? *widget : nullptr;
}

template <class Box>
Box* makeBox(std::initializer_list<Item> items, Metrics metrics)
{
    Box* box = makeLayout<Box>(metrics);
    // A null widget matches no branch and is left out. A space with a stretch drops its pixels,
    // and a nested layout ignores the item's alignment.
    for (const Item& item : items) {
        if (QWidget* widget = widgetOf(item))
            box->addWidget(widget, item.stretch, item.alignment);
        else if (const auto* layout = std::get_if<QLayout*>(&item.content))
            box->addLayout(*layout, item.stretch);
        else if (const auto* space = std::get_if<Space>(&item.content))
            item.stretch > 0 ? box->addStretch(item.stretch) : box->addSpacing(space->pixels);
    }
    return box;
}

} // namespace

Item grow(Item item, int stretch)
{
    item.stretch = stretch;
    return item;
}

Item aligned(Item item, Qt::Alignment alignment)
{
    item.alignment = alignment;
    return item;
}

QHBoxLayout* row(std::initializer_list<Item> items, Metrics metrics)
{
    return makeBox<QHBoxLayout>(items, metrics);
}

QVBoxLayout* column(std::initializer_list<Item> items, Metrics metrics)
{
    return makeBox<QVBoxLayout>(items, metrics);
}

// "%1 X %2 %3 at %4" gives the first widget, the label "X", the second and third widgets, the
// label "at" and the fourth. The blank between %2 and %3 is trimmed to nothing and makes no label.
QHBoxLayout* sentence(const QString& text, std::initializer_list<QWidget*> widgets, Metrics metrics)
{
    auto* layout = makeLayout<QHBoxLayout>(metrics);
    const QList<QWidget*> places(widgets);
    qsizetype from = 0;
    const auto words = [&](qsizetype to) {
        if (const QString piece = text.mid(from, to - from).trimmed(); !piece.isEmpty())
            layout->addWidget(new QLabel(piece));
    };
    static const QRegularExpression placeholder("%([1-9])");
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        words(match.capturedStart());
        // value() gives null for a number beyond the list, so such a placeholder just disappears.
        // A widget that the text does not mention is not added and stays with the caller.
        if (QWidget* widget = places.value(match.captured(1).toInt() - 1))
            layout->addWidget(widget);
        from = match.capturedEnd();
    }
    words(text.size());
    return layout;
}

QFormLayout* form(std::initializer_list<std::pair<QString, Item>> rows, Metrics metrics)
{
    auto* form = makeLayout<QFormLayout>(metrics);
    // A space or a null widget drops the whole row, its label included. Stretch and alignment have
    // no effect in a form.
    for (const auto& [label, field] : rows) {
        if (QWidget* widget = widgetOf(field))
            form->addRow(label, widget);
        else if (const auto* layout = std::get_if<QLayout*>(&field.content))
            form->addRow(label, *layout);
    }
    return form;
}

QGroupBox* group(const QString& title, QLayout* layout)
{
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

QWidget* panel(QLayout* layout)
{
    auto* widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

QScrollArea* downward(QWidget* content)
{
    auto* scroll = new DownwardScroll;
    scroll->setFrameStyle(0);
    scroll->setWidgetResizable(true);
    // Without this bar nothing could bring a cut right edge into view, hence the least width that
    // DownwardScroll asks for.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

void scrolling(QWidget* page, QWidget* content)
{
    // The page must not have a layout yet, since Qt does not replace an existing one this way.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(downward(content));
}

void fitPageList(QListWidget* list, int narrowest)
{
    // Room between an entry and the list's edges beside the entry's own margins.
    constexpr int padding = 12;
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An entry 120 wide, spacing 2 and a frame of 1 give 120 + 6 + 12 = 138; with `narrowest` at
    // 150 the list gets 150.
    const int widest = list->sizeHintForColumn(0) + 2 * (list->spacing() + list->frameWidth()) + padding;
    list->setFixedWidth(std::max(widest, narrowest));
}

void wideEnoughForTitle(QWidget* window)
{
    const int least = LumShell::titleBarWidth(*window);
    // A box that asks for a name lays itself out only when it is first measured, and its layout then holds the
    // window to the layout's own least width, which a strut across the column raises; its other texts still count.
    window->minimumSizeHint();
    auto* column = qobject_cast<QBoxLayout*>(window->layout());
    // A strut acts across the direction of its box, so it sets a width just in a vertical one. In
    // other windows the minimum is raised directly and a larger one is kept.
    if (column && column->sizeConstraint() == QLayout::SetMinAndMaxSize &&
        (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop))
        column->addStrut(least);
    else
        window->setMinimumWidth(std::max(window->minimumWidth(), least));
}

void wideEnoughForNumbers(QWidget* window)
{
    static constexpr int mostDigits = 7;
    const auto digits = [](double top) {
        // At least 1, as the logarithm of 0 has no finite value: 0.5 counts as one digit, 999 as
        // three and 1000 as four.
        const double whole = std::max(1.0, std::floor(std::abs(top)));
        return std::min(mostDigits, int(std::floor(std::log10(whole))) + 1);
    };
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        QString widest;
        // Either bound may be the longer: -1000 to 10 needs four digits. The conversion to double
        // comes before abs() because the lowest int has no positive counterpart. For decimals, a
        // top of 250 with two places gives "000.00".
        if (const auto* integer = qobject_cast<const QIntValidator*>(edit->validator()))
            widest =
                QString(digits(std::max(std::abs(double(integer->top())), std::abs(double(integer->bottom())))), '0');
        else if (const auto* real = qobject_cast<const QDoubleValidator*>(edit->validator()))
            widest = QString(digits(std::max(std::abs(real->top()), std::abs(real->bottom()))), '0') +
                     (real->decimals() > 0 ? "." + QString(std::min(3, real->decimals()), '0') : QString());
        else
            continue;
        // The line edit keeps two pixels beside the text on each side, within its frame and text margins.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QMargins margins = edit->textMargins();
        // A text 56 wide in a frame of 2 without text margins needs 56 + 4 + 4 + 2 = 66.
        const int needs = edit->fontMetrics().horizontalAdvance(widest) + 4 + 2 * option.lineWidth + margins.left() +
                          margins.right() + 2;
        edit->setMinimumWidth(std::max(edit->minimumWidth(), needs));
    }
}

} // namespace LumLayout
