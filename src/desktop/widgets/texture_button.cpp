/*
 * Shows one texture slot as an icon button with a check box, and moves texture paths between such
 * buttons by drag and drop. `texturePath_` decides whether there is anything to drag: `setTexture`
 * stores it and `clearTexture` empties it. A drop is only announced through `gotDropData`, and the
 * receiver of that signal has to call `setTexture`. The source button learns from the result of
 * its drag whether the texture was moved, and then emits `clear` without changing its own picture.
 */
#include "desktop/widgets/texture_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace {

const QSize cardSize(60, 64);

// Data without the internal format reads as an empty path and so counts as not procedural.
bool isProceduralDrag(const QMimeData* data)
{
    QDataStream stream(data->data(LumTextureButton::internalMimeType));
    stream.setVersion(QDataStream::Qt_4_8);
    QString path;
    stream >> path;
    return path.contains(QStringLiteral("procedural:"));
}

} // namespace

LumTextureButton::LumTextureButton(const QString& title, bool dragEnabled, bool acceptsProcedural)
    : enableCheck_(new QCheckBox(this)), placeholderText_(tr("No\nTexture\nLoaded")), dragEnabled_(dragEnabled),
      acceptsProcedural_(acceptsProcedural)
{
    setAcceptDrops(true);
    setText(title);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    enableCheck_->move(2, 2);
    // Draws the first card, which needs `placeholderText_` to be set already.
    clearTexture();
    // `clicked` comes from the user's clicks and not from a change of state in code.
    connect(enableCheck_, &QCheckBox::clicked, this, &LumTextureButton::checkClicked);
}

void LumTextureButton::setTexture(const QPixmap& icon, const QString& path)
{
    texturePath_ = path;
    // A picture that could not be read (a missing file) shows the card, so that the slot keeps its size and its box
    // stays clear of the title.
    setIcon(QIcon(icon.isNull() ? placeholderCard() : icon));
    setIconSize(cardSize);
}

void LumTextureButton::clearTexture()
{
    setTexture(placeholderCard(), QString());
}

QPixmap LumTextureButton::placeholderCard() const
{
    QPixmap card(cardSize);
    card.fill(QColor(240, 240, 240));
    const QRect area(QPoint(0, 0), cardSize);
    constexpr int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // A placeholder that is longer in some language gets a smaller font, so that it shows whole on the card, broken
    // only where its text breaks it.
    constexpr int largest = 8, smallest = 5;
    const QRect inside = area.adjusted(1, 1, -1, -1);
    // Measures the lines as the text breaks them, unwrapped. The card leaves 58 x 62 pixels
    // inside, so three lines fit with a line spacing of 20 (60 in all) but not with 21 (63).
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        const QStringList lines = placeholderText_.split('\n');
        return std::ranges::all_of(
                   lines, [&](const QString& line) { return metrics.horizontalAdvance(line) <= inside.width(); }) &&
               int(lines.size()) * metrics.lineSpacing() <= inside.height();
    };
    QFont small = font();
    small.setPointSize(largest);
    // Stops at the smallest size even if the text still does not fit; word wrapping then breaks
    // lines that are too wide.
    while (small.pointSize() > smallest && !fits(small))
        small.setPointSize(small.pointSize() - 1);
    QPainter painter(&card);
    painter.setFont(small);
    painter.setPen(Qt::darkGray);
    painter.drawText(area, flags, placeholderText_);
    return card;
}

void LumTextureButton::setPlaceholderText(const QString& text)
{
    placeholderText_ = text;
}

bool LumTextureButton::isChecked() const
{
    return enableCheck_->isChecked();
}

void LumTextureButton::setChecked(bool checked)
{
    const QSignalBlocker blocker(enableCheck_);
    enableCheck_->setChecked(checked);
}

void LumTextureButton::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // A button refuses its own drag: dropped on itself, the texture would count as moved away and
    // `clear` would follow.
    const bool acceptable = event->source() != this &&
                            (data->hasFormat(textureMimeType) || data->hasFormat(internalMimeType) || data->hasUrls());
    if (!acceptable || (!acceptsProcedural_ && data->hasFormat(internalMimeType) && isProceduralDrag(data)))
        event->ignore();
    else
        event->acceptProposedAction();
}

void LumTextureButton::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
}

void LumTextureButton::dropEvent(QDropEvent* event)
{
    // The accepted action is what `exec` returns in the button that the drag came from, so
    // accepting a move makes that button emit `clear`.
    event->acceptProposedAction();
    emit gotDropData(event->mimeData());
}

void LumTextureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton)
        pressPos_ = event->position().toPoint();
    QToolButton::mousePressEvent(event);
}

void LumTextureButton::mouseMoveEvent(QMouseEvent* event)
{
    // An empty path means that the slot shows only the card, and there is nothing to carry.
    if (!dragEnabled_ || texturePath_.isEmpty() || event->buttons() != Qt::LeftButton)
        return;
    if ((event->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance())
        return;
    // The drag swallows the mouse release, so the button would otherwise stay pressed.
    setDown(false);

    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << texturePath_;
    }
    auto* data = new QMimeData;
    data->setData(internalMimeType, payload);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(icon().pixmap(iconSize()));
    // Only one action is offered, fixed by the Alt key as the drag starts. A drag that nobody
    // accepts returns neither copy nor move, and the texture stays.
    const Qt::DropAction action = event->modifiers() & Qt::AltModifier ? Qt::CopyAction : Qt::MoveAction;
    if (drag->exec(action) == Qt::MoveAction)
        emit clear();
}

// The base class is not called, as it would treat the double click as another press.
void LumTextureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit doubleClicked();
}
