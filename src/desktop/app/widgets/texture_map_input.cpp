/*
 * Lets the user edit a value that is either a colour or a texture, with the main swatch showing
 * whichever applies. Button clicks are passed on as signals and change nothing here; the owner
 * answers through `setTexture`, which fills in the name and thumbnail and unfolds the details, and
 * `setTextureMode`, which switches the swatch and enables the texture's controls. Edits to a
 * swatch or the blend box set `changedControl_` first and then emit `valueUpdated()`, so a
 * listener can tell them apart. A null there means the texture state changed instead.
 */
#include "desktop/app/widgets/texture_map_input.h"

#include "desktop/app/context.h"
#include "desktop/library/color_library.h"
#include "desktop/widgets/color_widget.h"
#include "desktop/widgets/flip_label.h"
#include "desktop/widgets/icons.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize swatchSize(64, 24);

QPushButton* flatButton(const QString& icon, QSize iconSize, const QString& toolTip)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setIcon(lumIcon(icon));
    button->setIconSize(iconSize);
    button->setToolTip(toolTip);
    return button;
}

// The marker may stand anywhere in the name, not just at its start: "procedural:noise" and
// "maps/procedural:noise" both count.
bool isProcedural(const QString& file)
{
    return file.contains(QStringLiteral("procedural:"));
}

} // namespace

LumTextureMapInputWidget::LumTextureMapInputWidget(LumContext* context, const QString& title)
    : context_(context), titleLabel_(new LumFlipLabel(title, false)), header_(new QWidget), detailPanel_(new QWidget),
      fileNameEdit_(new QLineEdit),
      loadButton_(flatButton(QStringLiteral("project/load"), QSize(16, 16), tr("Load new texture"))),
      deleteButton_(flatButton(QStringLiteral("project/delete"), QSize(20, 20), tr("Delete texture"))),
      showButton_(flatButton(QStringLiteral("project/load_texture"), QSize(16, 16), QString())),
      reloadButton_(flatButton(QStringLiteral("project/refresh"), QSize(20, 20), tr("Reload texture"))),
      colorSwatch_(new LumColorWidget(swatchSize, Qt::white)), blendSwatch_(new LumColorWidget(swatchSize, Qt::white)),
      blendCheck_(new QCheckBox(tr("Blend with Color:")))
{
    fileNameEdit_->setReadOnly(true);
    showButton_->setFixedWidth(16);
    showButton_->setToolTip(tr("Show texture"));
    // A colour saved from a swatch goes to the colour library, which asks where to keep it; without one (a
    // process that made no libraries) the save button is not offered.
    LumColorLibrary* colorLibrary = LumContext::instance()->colorLibrary;
    for (LumColorWidget* swatch : {colorSwatch_, blendSwatch_}) {
        swatch->saveButton = colorLibrary != nullptr;
        if (colorLibrary)
            connect(swatch, &LumColorWidget::saveColorToLibrary, colorLibrary, &LumColorLibrary::saveColorToLibrary);
    }

    auto* headerLayout = new QHBoxLayout(header_);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->addWidget(titleLabel_, 0, Qt::AlignVCenter);
    headerLayout->addStretch();
    auto* swatchGrid = new QGridLayout;
    swatchGrid->setSpacing(5);
    swatchGrid->addWidget(showButton_, 0, 0, Qt::AlignVCenter);
    swatchGrid->addWidget(colorSwatch_, 0, 1, Qt::AlignVCenter);
    headerLayout->addLayout(swatchGrid);
    // The swatch sets the height of the header row, and the narrow button is stretched to match
    // it.
    showButton_->setFixedHeight(colorSwatch_->height());

    auto* fileGrid = new QGridLayout;
    fileGrid->setSpacing(13);
    fileGrid->addWidget(new QLabel(tr("Texture:")), 0, 0, Qt::AlignVCenter);
    fileGrid->addWidget(fileNameEdit_, 0, 1, Qt::AlignVCenter);
    fileGrid->setColumnStretch(1, 1);
    int column = 2;
    for (QPushButton* button : {reloadButton_, loadButton_, deleteButton_}) {
        // The height follows the file name field, so the buttons line up with it whatever the font
        // or style.
        button->setFixedSize(20, fileNameEdit_->sizeHint().height());
        fileGrid->addWidget(button, 0, column++, Qt::AlignVCenter);
    }
    auto* blendRow = new QHBoxLayout;
    blendRow->setContentsMargins(0, 0, 0, 0);
    blendRow->addWidget(blendCheck_, 1);
    blendRow->addWidget(blendSwatch_, 2);
    auto* detailLayout = new QVBoxLayout(detailPanel_);
    detailLayout->setContentsMargins(2, 2, 2, 2);
    detailLayout->addLayout(fileGrid);
    detailLayout->addLayout(blendRow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header_);
    layout->addWidget(detailPanel_);
    // Folded from the start, in step with the title label, which was created unflipped.
    detailPanel_->hide();

    connect(titleLabel_, &LumFlipLabel::clicked, this, &LumTextureMapInputWidget::widgetFlip);
    // These four connect a click straight to a signal of this widget, so nothing changes on screen
    // until the owner responds.
    connect(loadButton_, &QPushButton::clicked, this, &LumTextureMapInputWidget::loadTextureMap);
    connect(deleteButton_, &QPushButton::clicked, this, &LumTextureMapInputWidget::deleteTextureMap);
    connect(reloadButton_, &QPushButton::clicked, this, &LumTextureMapInputWidget::refreshTextureMap);
    connect(showButton_, &QPushButton::clicked, this, &LumTextureMapInputWidget::showTextureMap);
    using Swatch = LumColorWidget;
    // `colorUpdated` is overloaded in the swatch; the version that also carries the colour's name
    // is needed for `updateColorName`. Both swatches share one slot, which tells them apart by
    // `sender()`.
    for (Swatch* swatch : {colorSwatch_, blendSwatch_})
        connect(swatch, qOverload<const QColor&, const QString&>(&Swatch::colorUpdated), this,
                &LumTextureMapInputWidget::colorUpdated);
    // `clicked` fires for the user's clicks only, unlike `toggled`. That is what keeps
    // `setBlendEnabled` silent when the owner loads a value.
    connect(blendCheck_, &QCheckBox::clicked, this, [this] {
        changedControl_ = blendCheck_;
        emit valueUpdated();
    });
}

// Shows the name and thumbnail but does not enable the controls or emit anything;
// `setTextureMode(true, ...)` does the former and, on request, the latter.
void LumTextureMapInputWidget::setTexture(const QString& file, const QPixmap& icon)
{
    if (file.isEmpty())
        return;
    const bool procedural = isProcedural(file);
    // The delete button is left out of this list so that a procedural texture can still be
    // removed. The controls are shown again as soon as an ordinary file is set.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{fileNameEdit_, reloadButton_, loadButton_, blendSwatch_, blendCheck_})
        widget->setVisible(!procedural);
    if (!procedural) {
        // The field has room for the bare name only, so the full path goes into the tool tip:
        // "/maps/wood.png" is shown as "wood.png".
        const QFileInfo info(file);
        fileNameEdit_->setText(info.fileName());
        fileNameEdit_->setToolTip(info.absoluteFilePath());
    }
    // Kept apart from the swatch, so that `setTextureMode` can bring the thumbnail back after the
    // swatch has shown a plain colour.
    texturePixmap_ = icon;
    colorSwatch_->setPixmap(icon);
    setDetailShown(true);
}

// Switches between texture and colour without touching the file name or the folding. Call
// `setTexture` first when a texture arrives, since the thumbnail shown here is the one it stored.
void LumTextureMapInputWidget::setTextureMode(bool hasTexture, bool notify)
{
    if (hasTexture)
        colorSwatch_->setPixmap(texturePixmap_);
    else
        colorSwatch_->setColor(colorSwatch_->color().toQColor());
    // Blending needs a texture to blend with, so its controls go grey together with the name and
    // reload. The load button stays enabled, as it is the way to get a texture in the first place.
    for (QWidget* widget : std::initializer_list<QWidget*>{fileNameEdit_, reloadButton_, blendSwatch_, blendCheck_})
        widget->setEnabled(hasTexture);
    if (notify) {
        // Cleared before the signal, or a listener would take this for another change of the
        // control that was edited last.
        changedControl_ = nullptr;
        emit valueUpdated();
    }
}

void LumTextureMapInputWidget::clearTexture()
{
    // Listeners hear of the change during this call, while the file name is still in the field and
    // the details are still unfolded.
    setTextureMode(false, true);
    fileNameEdit_->clear();
    if (detailPanel_->isVisible())
        setDetailShown(false);
    update();
}

void LumTextureMapInputWidget::setColors(const QColor& color)
{
    colorSwatch_->setColor(color);
    blendSwatch_->setColor(color);
}

void LumTextureMapInputWidget::setColorToolTip(const QString& text)
{
    colorSwatch_->setToolTip(text);
}

void LumTextureMapInputWidget::setBlendEnabled(bool enabled)
{
    blendCheck_->setChecked(enabled);
}

QColor LumTextureMapInputWidget::color() const
{
    return colorSwatch_->color().toQColor();
}

QColor LumTextureMapInputWidget::blendColor() const
{
    return blendSwatch_->color().toQColor();
}

bool LumTextureMapInputWidget::isBlendEnabled() const
{
    return blendCheck_->isChecked();
}

bool LumTextureMapInputWidget::isDetailShown() const
{
    // Tells whether the panel is unfolded, and stays true while the widget around it is not on
    // screen.
    return !detailPanel_->isHidden();
}

// The one place that folds or unfolds after construction, so that the panel and the title's arrow
// cannot disagree.
void LumTextureMapInputWidget::setDetailShown(bool shown)
{
    detailPanel_->setVisible(shown);
    titleLabel_->setFlipped(shown);
}

void LumTextureMapInputWidget::colorUpdated(const QColor& color, const QString& name)
{
    // `sender()` is valid only while a signal is being delivered, so this slot must not be called
    // directly: the control would be recorded as null.
    changedControl_ = sender();
    // Only the main swatch passes on a name; a new blend colour is reported by `valueUpdated()`
    // alone.
    if (sender() == colorSwatch_)
        emit updateColorName(color, name);
    emit valueUpdated();
}

void LumTextureMapInputWidget::widgetFlip()
{
    // Without a file name a click on the title does nothing, so a plain colour does not unfold
    // empty texture details.
    if (fileNameEdit_->text().isEmpty())
        return;
    setDetailShown(detailPanel_->isHidden());
}
