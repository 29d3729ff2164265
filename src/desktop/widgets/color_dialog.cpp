/*
 * Implements the colour dialog and its two-part bar of current and initial colour. A colour chosen
 * in a picker page, an input page, the bar or the swatch library reaches setColor(), which stores
 * it, passes it to the other pages and emits colorChanged(). Listeners thus follow the choice
 * live, and rejecting the dialog has to announce the initial colour again. The chosen pages and
 * the window size are kept in QSettings between dialogs.
 */
#include "desktop/widgets/color_dialog.h"

#include "desktop/widgets/color_inputs.h"
#include "desktop/widgets/color_triangle.h"
#include "desktop/widgets/eye_dropper.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/rgb_spectrum.h"
#include "desktop/widgets/swatch_library.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/shell.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Both the minimum size and the size used while no other is stored.
const QSize dialogSize(206, 500);
constexpr const char* sizeKey = "colordialog/size";
constexpr const char* pickerKey = "colordialog/spectrum";
constexpr const char* inputKey = "colordialog/slider";

// For painting only: the colours kept and emitted by the viewer stay without the display gamma.
QColor shown(const LumColor& color)
{
    return LumColor::toDisplay(color.toQColor());
}

QToolButton* smallButton(const QString& icon, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setFixedSize(20, 20);
    button->setIcon(lumIcon(icon));
    button->setToolTip(toolTip);
    return button;
}

// Pickers and inputs are reached through two different base classes, so each is tried in turn. A
// page derived from neither is skipped silently and would not follow the colour.
void setPageColor(QWidget* page, const LumColor& color)
{
    if (auto* view = qobject_cast<LumSpectrumDisplay*>(page))
        view->setColor(color);
    else if (auto* input = qobject_cast<LumColorInput*>(page))
        input->setColor(color);
}

} // namespace

LumColorViewer::LumColorViewer(const LumColor& color, QWidget* parent)
    : QWidget(parent), initialColor_(color), currentColor_(color)
{
    setFixedHeight(20);
    setMinimumWidth(150);
}

void LumColorViewer::setColor(const LumColor& color)
{
    currentColor_ = color;
    update();
}

void LumColorViewer::setInitialColor(const LumColor& color)
{
    initialColor_ = color;
    update();
}

bool LumColorViewer::inInitialArea(QPoint point) const
{
    return point.x() >= int(0.8 * width());
}

void LumColorViewer::paintEvent(QPaintEvent*)
{
    const int w = width(), h = height();
    const int split = int(0.8 * (w - 2));
    // A QRect built from two points includes both corners. At a width of 150 the split is int(0.8
    // * 148) = 118, so the current colour covers x = 1 to 118 and the initial one 119 to 147.
    const QRect current(QPoint(1, 1), QPoint(split, h - 3));
    const QRect initial(QPoint(split + 1, 1), QPoint(split + 1 + int(0.2 * (w - 2)) - 1, h - 3));
    QPainter painter(this);
    painter.fillRect(current, shown(currentColor_));
    painter.fillRect(initial, shown(initialColor_));
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
    painter.setPen(QPen(Qt::lightGray, 0));
    // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so the outline is shrunk to stay on its own fill.
    painter.drawRect(current.adjusted(0, 0, -1, -1));
    painter.drawRect(initial.adjusted(0, 0, -1, -1));
}

void LumColorViewer::mousePressEvent(QMouseEvent* event)
{
    press_.press(event);
}

void LumColorViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (!press_.startsDrag(event)) {
        // An ignored mouse event goes on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
    // The part is chosen by press_.position(), not by where the mouse is now, since the movement
    // may already have crossed the split.
    lumStartColorDrag(this, inInitialArea(press_.position()) ? initialColor_ : currentColor_);
}

void LumColorViewer::mouseReleaseEvent(QMouseEvent* event)
{
    if (!press_.isClick() || !rect().contains(press_.position())) {
        event->ignore();
        return;
    }
    // Clicking the initial colour goes back to it. A click on the current colour is consumed
    // without a signal, as it would change nothing.
    if (inInitialArea(press_.position()))
        emit colorSelected(initialColor_);
    event->accept();
}

void LumColorViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit doubleClick(inInitialArea(event->position().toPoint()) ? initialColor_ : currentColor_);
}

LumColorDialog::LumColorDialog(const LumColor& color, QWidget* parent, bool withButtons, bool startOnKelvin,
                               bool withSaveButton)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), currentColor_(color),
      initialColor_(color), viewer_(new LumColorViewer(color, this)), inputCombo_(new QComboBox(this)),
      pickerCombo_(new QComboBox(this)), pickerStack_(new QStackedWidget(this)), inputStack_(new QStackedWidget(this)),
      eyeDropperButton_(smallButton(QStringLiteral("widgets/eye_dropper"), tr("Pick a color"))),
      swatches_(new LumColorSwatchLibrary)
{
    setWindowTitle(tr("Select Color"));
    if (withSaveButton)
        saveButton_ = smallButton(QStringLiteral("widgets/save_color"), tr("Save color to library"));
    connect(viewer_, &LumColorViewer::colorSelected, this, &LumColorDialog::setColor);
    connect(viewer_, &LumColorViewer::doubleClick, this, &LumColorDialog::doubleClick);

    pickerCombo_->setMaximumWidth(60);
    // The pages are created without a parent; the stack takes ownership when addPage() adds them.
    addPage(pickerCombo_, pickerStack_, new LumRGBSpectrumDisplay(color, nullptr), QString(), "widgets/hsv");
    addPage(pickerCombo_, pickerStack_, new LumColorTriangle(color, nullptr), QString(), "widgets/triangle");

    inputStack_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The order of these calls fixes the indexes. KelvinInput and the number stored under inputKey
    // both rely on it, so a page inserted in the middle would make an old setting open a different
    // input.
    addPage(inputCombo_, inputStack_, new LumRGBColorInput(color, nullptr), tr("RGB"), {});
    addPage(inputCombo_, inputStack_, new LumCMYKColorInput(color, nullptr), tr("CMYK"), {});
    addPage(inputCombo_, inputStack_, new LumHSVColorInput(color, nullptr), tr("HSV"), {});
    addPage(inputCombo_, inputStack_, new LumGrayColorInput(color, nullptr), tr("Grayscale"), {});
    addPage(inputCombo_, inputStack_, new LumCIELABColorInput(color, nullptr), tr("CIE-L*ab"), {});
    addPage(inputCombo_, inputStack_, new LumTemperatureColorInput(color, nullptr), tr("Kelvin"), {});

    connect(swatches_, &LumColorSwatchLibrary::colorChanged, this, &LumColorDialog::setColor);
    connect(swatches_, &LumColorSwatchLibrary::doubleClick, this, &LumColorDialog::doubleClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(eyeDropperButton_);
    if (saveButton_) {
        top->addWidget(saveButton_);
        connect(saveButton_, &QToolButton::clicked, this, &LumColorDialog::saveCurrentColorToLibrary);
    }
    top->addWidget(viewer_);
    layout->addLayout(top);
    layout->addWidget(pickerStack_, 1);
    auto* combos = new QHBoxLayout;
    combos->addWidget(pickerCombo_);
    combos->addWidget(inputCombo_);
    layout->addLayout(combos);
    layout->addWidget(inputStack_, 0);
    layout->addWidget(swatches_, 1);
    QDialogButtonBox* buttons = nullptr;
    if (withButtons) {
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
        layout->addWidget(buttons);
    }

    setMinimumSize(dialogSize);
    const QSettings settings;
    resize(settings.value(sizeKey, dialogSize).toSize());

    // `activated` fires only for a choice by the user, not for setCurrentIndex(). Therefore the
    // start pages below must be set on the combos and on the stacks, and setting them does not
    // overwrite the stored choice.
    connect(inputCombo_, &QComboBox::activated, inputStack_, &QStackedWidget::setCurrentIndex);
    connect(inputCombo_, &QComboBox::activated, this, &LumColorDialog::saveSettings);
    connect(pickerCombo_, &QComboBox::activated, pickerStack_, &QStackedWidget::setCurrentIndex);
    connect(pickerCombo_, &QComboBox::activated, this, &LumColorDialog::saveSettings);
    connect(eyeDropperButton_, &QToolButton::clicked, this, &LumColorDialog::pickMode);

    // The stored index may come from a longer list or be no number at all; clamping it keeps a
    // valid page selected.
    pickerCombo_->setCurrentIndex(std::clamp(settings.value(pickerKey, 0).toInt(), 0, pickerCombo_->count() - 1));
    pickerStack_->setCurrentIndex(pickerCombo_->currentIndex());
    // Opening on Kelvin bypasses the stored input without replacing it, so the next ordinary
    // dialog starts where the user left off.
    const int input = startOnKelvin ? KelvinInput : settings.value(inputKey, 0).toInt();
    inputCombo_->setCurrentIndex(std::clamp(input, 0, inputCombo_->count() - 1));
    inputStack_->setCurrentIndex(inputCombo_->currentIndex());

    if (buttons) {
        connect(buttons, &QDialogButtonBox::accepted, this, &LumColorDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &LumColorDialog::reject);
    }
}

LumColorDialog::~LumColorDialog()
{
    QSettings().setValue(sizeKey, size());
}

// A template because the connection needs the signal of the concrete page class. Combo and stack
// each grow by one entry per call, which keeps their indexes equal; adding to just one of them
// would break the direct connection between the two.
template <class Page>
void LumColorDialog::addPage(QComboBox* combo, QStackedWidget* stack, Page* page, const QString& text,
                             const QString& icon)
{
    if (icon.isEmpty())
        combo->addItem(text);
    else
        combo->addItem(lumIcon(icon), text);
    connect(page, &Page::colorChanged, this, &LumColorDialog::setColor);
    stack->addWidget(page);
}

QWidget* LumColorDialog::picker(int index) const
{
    return pickerStack_->widget(index);
}

QWidget* LumColorDialog::input(int index) const
{
    return inputStack_->widget(index);
}

void LumColorDialog::setInitialColor(const LumColor& color)
{
    // Sets the colour that reject() goes back to; the current colour and the pages stay as they
    // are.
    initialColor_ = color;
    viewer_->setInitialColor(color);
}

void LumColorDialog::moveCenteredOn(QWidget* widget)
{
    // Only a dialog without a parent is placed here.
    if (parentWidget() || !widget)
        return;
    const QPoint centre = widget->mapToGlobal(QPoint((widget->width() - 1) / 2, (widget->height() - 1) / 2));
    QRect place(centre - QPoint(width() / 2, height() / 2), size());
    // A swatch near the edge of the screen would put part of the dialog off it: keep the whole dialog, with the
    // title bar and borders that the window manager adds (as those of the swatch's window), on the swatch's screen.
    if (const QScreen* screen = widget->screen()) {
        const QWidget* window = widget->window();
        const QRect inside = window->geometry(), outside = window->frameGeometry();
        // The borders are the difference between the window's outer and inner rectangles: a title
        // bar of 30 pixels gives a top margin of 30.
        const QMargins frame(std::max(0, inside.left() - outside.left()), std::max(0, inside.top() - outside.top()),
                             std::max(0, outside.right() - inside.right()),
                             std::max(0, outside.bottom() - inside.bottom()));
        const QRect area = screen->availableGeometry() - frame;
        // With an area from 0 to 1919 and a width of 206, the left edge may be at most 1714. The
        // inner std::max() covers a dialog wider than the area: std::clamp() requires that the
        // upper bound is not below the lower one, and the left edge then wins.
        place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - place.width())));
        place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - place.height())));
        // `place` describes the inside of the window, but move() positions a top-level window by
        // its outer frame.
        place.translate(-frame.left(), -frame.top());
    }
    move(place.topLeft());
    // A swatch near the top of a maximized main window would put the dialog over its title bar and menus.
    if (const QMainWindow* main = lumMainWindowOf(widget))
        lumKeepMenusInReach(*this, *main);
}

void LumColorDialog::spread(const LumColor& color, QObject* except)
{
    // `except` is the page that the colour came from. It is left alone so that its fields are not
    // rewritten while the user works in them. The viewer or the swatch library as sender matches
    // no page, so all pages are updated.
    for (QStackedWidget* stack : {pickerStack_, inputStack_})
        for (int i = 0; i < stack->count(); ++i)
            if (stack->widget(i) != except)
                setPageColor(stack->widget(i), color);
}

void LumColorDialog::setColor(const LumColor& color)
{
    // Also ends echoes: currentColor_ is stored before the pages are told, so a page that answers
    // with the same colour, within the tolerance, gets no further than this.
    if (color == currentColor_)
        return;
    currentColor_ = color;
    viewer_->setColor(color);
    // sender() is null when this is called directly and not through a signal; then no page is left
    // out.
    spread(color, sender());
    emit colorChanged(color, false);
}

void LumColorDialog::setColorNoSignal(const LumColor& color)
{
    if (color == currentColor_)
        return;
    currentColor_ = color;
    viewer_->setColor(color);
    // The pages get the colour clamped to sRGB, while currentColor_ keeps the full value. No page
    // is excepted, since the change comes from outside them.
    spread(LumColor(color.toQColor()), nullptr);
}

void LumColorDialog::accept()
{
    QDialog::accept();
}

void LumColorDialog::reject()
{
    // Listeners have followed each change live, so cancelling must send them back. The flag is
    // true only here, which lets them tell a cancel from a choice. QDialog also calls reject() for
    // the Escape key.
    emit colorChanged(initialColor_, true);
    QDialog::reject();
}

void LumColorDialog::saveCurrentColorToLibrary()
{
    emit saveColorToLibrary(currentColor_);
}

void LumColorDialog::pickMode()
{
    const LumColor kept = currentColor_;
    LumEyeDropper dropper(this);
    // While the dropper runs, its colours are shown in the dialog without telling the listeners;
    // they get a single colorChanged() once it is accepted. Otherwise the colour from before is
    // put back, also without a signal.
    connect(&dropper, &LumEyeDropper::colorSelected, this, &LumColorDialog::setColorNoSignal);
    if (LumShell::instance().exec(dropper) == QDialog::Accepted)
        emit colorChanged(currentColor_, false);
    else
        setColorNoSignal(LumColor(kept.toQColor()));
}

void LumColorDialog::saveSettings(int)
{
    QSettings settings;
    // Both combos are connected to this slot, so the sender decides which key is written.
    if (sender() == pickerCombo_)
        settings.setValue(pickerKey, pickerCombo_->currentIndex());
    else if (sender() == inputCombo_)
        settings.setValue(inputKey, inputCombo_->currentIndex());
}

void LumColorDialog::doubleClick(const LumColor& color)
{
    // Emitted directly because setColor() stays silent when the colour is already the current one,
    // as it is after a double click on that part of the bar.
    emit colorChanged(color, false);
    QDialog::accept();
}
