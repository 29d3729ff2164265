#include "desktop/material_editor/material_label_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/pictures/image_cache.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/material_editor/texture_files.h"
#include "desktop/material_editor/texture_positioning.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/move_tool/texture_placement.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/color_widget.h"
#include "desktop/widgets/icon_list.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/scale_widget.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/texture_button.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>

using namespace LumTextureFiles;

namespace {

constexpr QSize labelThumbnailSize(128, 128);

/// The picture of a label in rich text, with its path and full size; the path is text, never markup.
QString pictureToolTip(LumContext* context, const zevMaterial_texture& label)
{
    QString tip = "<center><br>" + context->imageCache->imageTag(label.file) + "<br><b>" +
                  QDir::toNativeSeparators(label.file).toHtmlEscaped() + "</b>";
    if (label.imageWidth > 1 || label.imageHeight > 1)
        tip += QStringLiteral("<br>%1 x %2").arg(label.imageWidth).arg(label.imageHeight);
    return tip + "<br></center>";
}

/// The projections that a label offers, with the mapping numbers of its texture.
const std::pair<const char*, int> labelProjections[] = {
    {QT_TRANSLATE_NOOP("LumMaterialLabelPage", "Planar X"), zevMaterial_texture::PlanarX},
    {QT_TRANSLATE_NOOP("LumMaterialLabelPage", "Planar Y"), zevMaterial_texture::PlanarY},
    {QT_TRANSLATE_NOOP("LumMaterialLabelPage", "Planar Z"), zevMaterial_texture::PlanarZ},
    {QT_TRANSLATE_NOOP("LumMaterialLabelPage", "UV coordinates"), zevMaterial_texture::UvCoordinates},
    {QT_TRANSLATE_NOOP("LumMaterialLabelPage", "Box map"), zevMaterial_texture::Box},
    {QT_TRANSLATE_NOOP("LumMaterialLabelPage", "Spherical"), zevMaterial_texture::Spherical},
    {QT_TRANSLATE_NOOP("LumMaterialLabelPage", "Cylindrical"), zevMaterial_texture::Cylindrical},
    {QT_TRANSLATE_NOOP("LumMaterialLabelPage", "Normal projection"), zevMaterial_texture::PlacedOnModel},
};

/// Paints the rows of the label list as the list does, and at the end of the row of a label that has no place on the
/// model yet a mark, the picture of the Position button, which names what is missing where the pointer rests on it
/// and, clicked, starts the placing as that button does.
class PlacementMarkDelegate : public QStyledItemDelegate {
public:
    /// A row's data under this role is true while its label is not placed.
    static constexpr int unplacedRole = Qt::UserRole;

    PlacementMarkDelegate(QObject* parent, std::function<void(int row)> place)
        : QStyledItemDelegate(parent), place_(std::move(place))
    {
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (event->type() == QEvent::MouseButtonRelease && index.data(unplacedRole).toBool()) {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && markRect(option.rect).contains(mouse->position().toPoint())) {
                place_(index.row());
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!index.data(unplacedRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The row's highlight reaches under the mark; its picture and name keep clear of it.
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QStyle* style = row.widget ? row.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, row.widget);
        const QRect mark = markRect(option.rect);
        QStyleOptionViewItem rest = option;
        rest.rect.setRight(mark.left() - markMargin);
        QStyledItemDelegate::paint(painter, rest, index);
        mark_.paint(painter, mark, Qt::AlignCenter,
                    option.state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const QRect mark = markRect(option.rect);
        if (event->type() != QEvent::ToolTip || !index.data(unplacedRole).toBool() || !mark.contains(event->pos()))
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // As rich text the tip breaks into lines instead of running across the window.
        QToolTip::showText(event->globalPos(), "<p>" + markToolTip().toHtmlEscaped() + "</p>", view->viewport(), mark);
        return true;
    }

    static QString markToolTip()
    {
        return LumMaterialLabelPage::tr(
            "Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press "
            "Position, then click the part in the view.");
    }

    /// Where the mark of a row lies, in the coordinates of the row's rectangle.
    static QRect markRect(const QRect& row)
    {
        const QSize size(markSize, markSize);
        return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter, size,
                                   row.adjusted(0, 0, -markMargin, 0));
    }

private:
    static constexpr int markSize = 16;
    static constexpr int markMargin = 4;
    QIcon mark_ = lumIcon("project/position_tool");
    std::function<void(int row)> place_;
};

QToolButton* iconButton(const char* icon, const QString& tip)
{
    auto* button = new QToolButton;
    button->setIcon(lumIcon(QString("project/") + icon));
    button->setIconSize({16, 16});
    button->setAutoRaise(true);
    button->setToolTip(tip);
    return button;
}

} // namespace

zevMaterial_texture* LumMaterialLabelPage::currentLabel() const
{
    return manager_ && currentLabel_ >= 0 && currentLabel_ < int(manager_->labels.size())
               ? &manager_->labels[currentLabel_]
               : nullptr;
}

LumMaterialLabelPage::LumMaterialLabelPage(LumContext* context, zevMaterial_manager* manager, int objectId,
                                           LumTexturePositioning* positioning)
    : context_(context), manager_(manager), objectId_(objectId), positioning_(positioning)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The label's picture and switch, the list, and the buttons that change the list.
    auto* top = new QGridLayout;
    top->setVerticalSpacing(2);
    labelButton_ = new LumTextureButton(tr("Label"), false, false);
    labelButton_->setPlaceholderText(tr("No\nLabel\nLoaded"));
    labelButton_->setMinimumWidth(64);
    auto* list = new LumListWidget;
    list_ = list;
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setStyleSheet("QListWidget { border: 2px solid lightgray; border-radius: 4px; }");
    list_->setIconSize({32, 32});
    list_->setItemDelegate(new PlacementMarkDelegate(list_, [this](int row) {
        list_->setCurrentRow(row);
        positionButton_->setChecked(true);
    }));
    addButton_ = iconButton("duplicate_label", tr("Add label"));
    auto* remove = iconButton("delete", tr("Delete label"));
    auto* up = iconButton("label_up", tr("Move label up in hierarchy"));
    auto* down = iconButton("label_down", tr("Move label down in hierarchy"));
    moveButtons_[0] = remove;
    moveButtons_[1] = up;
    moveButtons_[2] = down;
    top->addWidget(labelButton_, 0, 0, 4, 1, Qt::AlignTop);
    top->addWidget(list_, 0, 1, 5, 1);
    top->addWidget(addButton_, 0, 2);
    top->addWidget(remove, 1, 2);
    top->addWidget(up, 2, 2);
    top->addWidget(down, 3, 2);
    top->setColumnStretch(1, 1);
    layout->addLayout(top);

    positionButton_ = new QToolButton;
    positionButton_->setCheckable(true);
    positionButton_->setIconSize({32, 32});
    positionButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(positionButton_, 0, Qt::AlignHCenter);

    panel_ = new QWidget;
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel_);
    layout->addStretch();

    // "Add label" offers a copy of the selected label too.
    addMenu_ = new QMenu(this);
    addMenu_->addAction(tr("Add Label"), this, [this] { addLabel(); });
    addMenu_->addAction(tr("Duplicate Label"), this, &LumMaterialLabelPage::duplicateLabel);
    connect(addButton_, &QToolButton::clicked, this, [this] { addLabel(); });
    connect(remove, &QToolButton::clicked, this, &LumMaterialLabelPage::deleteLabel);
    connect(up, &QToolButton::clicked, this, &LumMaterialLabelPage::moveUp);
    connect(down, &QToolButton::clicked, this, &LumMaterialLabelPage::moveDown);
    connect(list_, &QListWidget::itemSelectionChanged, this, &LumMaterialLabelPage::labelSelectionChanged);
    connect(positionButton_, &QToolButton::toggled, this, [this](bool on) {
        if (!on)
            positioning_->stop();
        else
            positioning_->start(positionButton_, LumTexturePlacement::labelLayer + currentLabel_, objectId_);
    });
    connect(labelButton_, &LumTextureButton::checkClicked, this, [this] {
        zevMaterial_texture* label = currentLabel();
        if (!label) {
            addLabel();
            // Without a picture chosen there is still no label to show.
            if (!currentLabel())
                labelButton_->setChecked(false);
            return;
        }
        if (label->file.isEmpty()) {
            loadLabel({});
            return;
        }
        label->enabled = labelButton_->isChecked();
        plainEdit();
    });
    connect(labelButton_, &LumTextureButton::doubleClicked, this, [this] { loadLabel({}); });
    connect(labelButton_, &LumTextureButton::gotDropData, this, [this](const QMimeData* data) {
        if (const QString path = droppedPath(data); !path.isEmpty())
            loadLabel(path);
    });
    labelButton_->setAcceptDrops(true);

    // A picture dropped on the list is a new label; dropped on the button, it replaces the label's picture.
    connect(list, &LumListWidget::gotDropData, this, [this](const QMimeData* data) {
        if (const QString path = droppedPath(data); !path.isEmpty())
            addLabel(path);
    });
    addButton_->setPopupMode(QToolButton::InstantPopup);
    connect(context_->realtimeContext, &LumRealtimeContext::imageClicked, this, &LumMaterialLabelPage::positionLabel);
    connect(manager_, &zevMaterial_manager::texturePositionChanged, this, [this](zevMaterial_texture* layer) {
        if (layer == currentLabel())
            rereadEditors();
    });
    // A placement, an undo of it or another projection can give a label its place or take it.
    connect(this, &LumMaterialLabelPage::changed, this, &LumMaterialLabelPage::markUnplacedLabels);
    refreshLabelList();
}

void LumMaterialLabelPage::markUnplacedLabels()
{
    for (int row = 0; row < list_->count() && row < int(manager_->labels.size()); ++row)
        list_->item(row)->setData(PlacementMarkDelegate::unplacedRole, manager_->labels[row].unplaced());
}

void LumMaterialLabelPage::refreshLabelList()
{
    if (!list_ || !manager_)
        return;
    {
        const QSignalBlocker quiet(list_);
        list_->clear();
        bool switchedOff = false;
        for (zevMaterial_texture& label : manager_->labels) {
            const QPixmap thumbnail = thumbnailOf(context_, label.file, labelThumbnailSize);
            auto* item = new QListWidgetItem(QIcon(thumbnail), QFileInfo(label.file).fileName());
            item->setToolTip(thumbnail.isNull() ? QDir::toNativeSeparators(label.file)
                                                : pictureToolTip(context_, label));
            item->setData(PlacementMarkDelegate::unplacedRole, label.unplaced());
            list_->addItem(item);

            // A label whose picture cannot be read is switched off rather than shown as a blank.
            if (thumbnail.isNull() && label.enabled && lumImageFileSize(label.file, context_).isEmpty()) {
                label.enabled = false;
                switchedOff = true;
            }
        }
        if (switchedOff)
            manager_->updateMaterial();
        currentLabel_ = std::min(currentLabel_, list_->count() - 1);
        if (currentLabel_ < 0 && list_->count() > 0)
            currentLabel_ = 0;
        list_->setCurrentRow(currentLabel_);
    }
    labelSelectionChanged();
}

void LumMaterialLabelPage::labelSelectionChanged()
{
    if (!list_)
        return;
    currentLabel_ = list_->currentRow();
    zevMaterial_texture* label = currentLabel();
    learnImageSize(context_, label);
    // The editors show another label now: their next change is a step of its own.
    if (manager_)
        manager_->endUndoRun();
    for (QWidget* button : moveButtons_)
        button->setEnabled(label);

    // With a label selected, adding asks whether to add a new one or copy that one.
    addButton_->setMenu(label ? addMenu_ : nullptr);
    positionButton_->setEnabled(label);
    if (label) {
        LumTexturePositioning::showKind(positionButton_, *label);
        labelButton_->setChecked(label->enabled);
        labelButton_->setTexture(thumbnailOf(context_, label->file, {60, 64}), label->file);
    } else {
        positionButton_->setIcon(lumIcon("project/position_tool"));
        positionButton_->setText(tr("Position"));
        labelButton_->setChecked(false);
        labelButton_->clearTexture();
    }
    buildLabelPanel();
}

void LumMaterialLabelPage::buildLabelPanel()
{
    if (!panel_)
        return;
    QLayout* layout = panel_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    zevMaterial_texture* current = currentLabel();
    if (!current)
        return;

    // The editors point into the label list, so they are made anew whenever it changes.
    zevMaterial_texture& label = *current;
    const auto edit = [this](int key) { return [this, key] { parametersChanged(key); }; };

    auto* fileRow = new QHBoxLayout;
    auto* file = new QLineEdit(QFileInfo(label.file).fileName());
    file->setReadOnly(true);
    file->setMinimumWidth(150);
    file->setToolTip(QDir::toNativeSeparators(label.file));
    auto* load = iconButton("load", tr("Load label"));
    auto* refresh = iconButton("refresh", tr("Refresh label"));
    fileRow->addWidget(file, 1);
    fileRow->addWidget(load);
    fileRow->addWidget(refresh);
    connect(load, &QToolButton::clicked, this, [this] { loadLabel({}); });
    connect(refresh, &QToolButton::clicked, this, [this, &label] {
        zevRT_api* api = context_->renderContext->api;
        if (!api || !api->release_texture(label.file.toStdString())) {
            LumShell::warning(this, tr("Label"), tr("Failed to reload image %1").arg(label.file));
            return;
        }
        label.setFile(label.file, context_, false);
        manager_->updateMaterial();
        refreshLabelList();
        emit changed();
    });

    auto* mapping = new QGroupBox(tr("Mapping"));
    auto* mappingLayout = new QVBoxLayout(mapping);
    mappingLayout->addLayout(fileRow);
    auto* projection = new QComboBox;
    for (const auto& [text, value] : labelProjections)
        projection->addItem(tr(text), value);
    projection->setCurrentIndex(projection->findData(label.mapping));
    auto* projectionRow = new QHBoxLayout;
    projectionRow->addWidget(new QLabel(tr("Type")));
    projectionRow->addWidget(projection, 1);
    mappingLayout->addLayout(projectionRow);
    auto* scale = new LumScaleWidget(label.imageWidth, label.imageHeight);
    scale->setScale(label.scaleU, label.scaleV, float(label.imageHeight) / float(std::max(1, label.imageWidth)));
    mappingLayout->addWidget(scale);
    connect(scale, qOverload<float, float>(&LumScaleWidget::scaleUpdated), this,
            [this, &label, scale](float u, float v) {
                label.scaleU = u;
                label.scaleV = v;
                label.keepAspect = scale->isOpen();
                parametersChanged(ScaleKey);
            });
    const auto slider = [&](QVBoxLayout* into, const QString& text, float* value, double low, double high,
                            float editLow, float editHigh, int key) {
        auto* editor = new LumDoubleSliderEdit(text, value, nullptr, low, high, editLow, editHigh);
        connect(editor, &LumDoubleSliderEdit::valueUpdated, this, edit(key));
        into->addWidget(editor);
        return editor;
    };
    constexpr float unbounded = 1e6f;
    slider(mappingLayout, tr("Shift X"), &label.shiftU, -10, 10, -unbounded, unbounded, ShiftXKey);
    slider(mappingLayout, tr("Shift Y"), &label.shiftV, -10, 10, -unbounded, unbounded, ShiftYKey);
    slider(mappingLayout, tr("Angle"), &label.angle, -180, 180, -180, 180, AngleKey);
    auto* checks = new QGridLayout;
    checks->setHorizontalSpacing(20);
    const auto check = [&](const QString& text, bool* value, int row, int column) {
        auto* box = new LumCheckBox(text, value);
        connect(box, &LumCheckBox::valueUpdated, this, &LumMaterialLabelPage::plainEdit);
        checks->addWidget(box, row, column);
    };
    check(tr("Flip horizontal"), &label.flipU, 0, 0);
    check(tr("Flip vertical"), &label.flipV, 1, 0);
    check(tr("Repeat"), &label.wrap, 0, 1);
    mappingLayout->addLayout(checks);

    auto* properties = new QGroupBox(tr("Label Properties"));
    auto* propertiesLayout = new QVBoxLayout(properties);
    slider(propertiesLayout, tr("Intensity"), &label.colorScale, 0, 5, -unbounded, unbounded, IntensityKey);
    slider(propertiesLayout, tr("Contrast"), &label.contrast, 0, 2, -unbounded, unbounded, ContrastKey);
    LumDoubleSliderEdit* depth =
        slider(propertiesLayout, tr("Depth"), &label.textureDepth, 0, 5, -unbounded, unbounded, DepthKey);
    depth->setEnabled(label.mapping == zevMaterial_texture::PlacedOnModel);
    slider(propertiesLayout, tr("Refraction Index"), &label.labelIor, 1, 3, 1, 10, IorKey);
    auto* specularRow = new QHBoxLayout;
    const zevColor& specular = label.labelSpecular;
    auto* swatch = new LumColorWidget(QSize(64, 24), QColor::fromRgbF(std::clamp(specular.r, 0.f, 1.f),
                                                                      std::clamp(specular.g, 0.f, 1.f),
                                                                      std::clamp(specular.b, 0.f, 1.f)));
    specularRow->addWidget(new QLabel(tr("Specular")));
    specularRow->addStretch();
    specularRow->addWidget(swatch);
    propertiesLayout->addLayout(specularRow);
    connect(swatch, qOverload<const QColor&>(&LumColorWidget::colorUpdated), this, [this, &label](const QColor& color) {
        label.labelSpecular = zevColor(float(color.redF()), float(color.greenF()), float(color.blueF()));
        parametersChanged(SpecularKey);
    });
    auto* twoSided = new LumCheckBox(tr("Two sided"), &label.twoSided);
    connect(twoSided, &LumCheckBox::valueUpdated, this, &LumMaterialLabelPage::plainEdit);
    propertiesLayout->addWidget(twoSided);

    connect(projection, &QComboBox::activated, this, [this, &label, projection] {
        // The undo step holds the label as it was before its new projection was placed.
        positioning_->stop();
        manager_->recordUndo();
        label.mapping = projection->currentData().toInt();
        manager_->resetTexturePlacement(&label);
        manager_->updateMaterial();
        emit changed();
        QMetaObject::invokeMethod(this, &LumMaterialLabelPage::labelSelectionChanged, Qt::QueuedConnection);
    });

    layout->addWidget(mapping);
    layout->addWidget(properties);
}

QString LumMaterialLabelPage::askForLabel()
{
    const QScopedValueRollback dialogOpen(context_->textureDialogOpen, true);
    return LumShell::openFile(this, tr("Load Label"), context_->configuration->labelStartFolder(),
                              imageDialogFilter(context_->imageFilter));
}

void LumMaterialLabelPage::addLabel(QString file)
{
    if (!manager_)
        return;
    // Only a picture chosen in the dialog moves the dialog's folder; a dropped one leaves it where it was.
    const bool asked = file.isEmpty();
    if (asked)
        file = askForLabel();
    if (file.isEmpty())
        return;
    if (lumImageFileSize(file, context_).isEmpty()) {
        LumShell::warning(this, tr("Load Label"), tr("Failed to load %1").arg(file));
        return;
    }
    if (asked)
        context_->configuration->lastTextureFolder = QFileInfo(file).absolutePath();

    // A new label lies on top, unrepeated, laid onto the middle of the part; the next click moves it.
    positioning_->stop();
    zevMaterial_texture label;
    label.setFile(file, context_, true);
    label.enabled = true;
    label.wrap = false;
    label.mapping = zevMaterial_texture::PlacedOnModel;
    putOnTop(std::move(label), true);
}

void LumMaterialLabelPage::duplicateLabel()
{
    const zevMaterial_texture* label = currentLabel();
    if (!label)
        return;
    positioning_->stop();
    // The copy gets a texture shader of its own at the rebuild.
    zevMaterial_texture copy = *label;
    copy.edit.reset();
    putOnTop(std::move(copy), false);
}

void LumMaterialLabelPage::putOnTop(zevMaterial_texture label, bool placeOnPart)
{
    manager_->recordUndo();
    manager_->labels.insert(manager_->labels.begin(), std::move(label));
    // The insertion can move every label, and the panel's fields point into the one shown: they show the new one
    // before anything can tell them to read their values again.
    currentLabel_ = 0;
    refreshLabelList();
    manager_->updateMaterial();
    if (placeOnPart) {
        // The placement needs the label's own texture, which the renderer has once it has applied the material.
        if (zevRT_api* api = context_->renderContext->api)
            api->wait_for_commands();
        zevMaterial_texture& placed = manager_->labels.front();
        const float scaleU = placed.scaleU, scaleV = placed.scaleV;
        const double fits = manager_->resetTexturePlacement(&placed);
        placed.scaleU = float(scaleU * fits);
        placed.scaleV = float(scaleV * fits);
        manager_->updateMaterial();
        rereadEditors();
        // A label larger than every face of its part that the view shows comes in smaller; the view says why.
        if (fits < 1) {
            context_->popupMessage = tr("The label was made smaller to fit on the face it lies on");
            context_->renderContext->notifyUpdateDisplay();
        }
    }
    emit changed();
    if (positionButton_)
        positionButton_->setChecked(true);
}

void LumMaterialLabelPage::loadLabel(QString file)
{
    zevMaterial_texture* label = currentLabel();
    if (!label) {
        addLabel(file);
        return;
    }
    const bool asked = file.isEmpty();
    if (asked)
        file = askForLabel();
    if (file.isEmpty() || lumImageFileSize(file, context_).isEmpty()) {
        labelButton_->setChecked(label->enabled);
        return;
    }
    if (asked)
        context_->configuration->lastTextureFolder = QFileInfo(file).absolutePath();
    manager_->recordUndo();
    label->setFile(file, context_, false);
    label->enabled = true;
    manager_->updateMaterial();
    refreshLabelList();
    emit changed();
}

void LumMaterialLabelPage::deleteLabel()
{
    if (!currentLabel())
        return;
    positioning_->stop();
    manager_->recordUndo();
    manager_->labels.erase(manager_->labels.begin() + currentLabel_);
    manager_->updateMaterial();
    currentLabel_ = 0;
    refreshLabelList();
    emit changed();
}

void LumMaterialLabelPage::moveLabel(int step)
{
    const int target = currentLabel_ + step;
    if (!currentLabel() || target < 0 || target >= int(manager_->labels.size()))
        return;
    positioning_->stop();
    manager_->recordUndo();
    std::swap(manager_->labels[currentLabel_], manager_->labels[target]);
    currentLabel_ = target;
    manager_->updateMaterial();
    refreshLabelList();
    emit changed();
}

void LumMaterialLabelPage::moveUp()
{
    moveLabel(-1);
}

void LumMaterialLabelPage::moveDown()
{
    moveLabel(1);
}

int LumMaterialLabelPage::currentLabelRow() const
{
    return list_->currentRow();
}

void LumMaterialLabelPage::setCurrentLabelRow(int row)
{
    if (row >= 0 && row < list_->count())
        list_->setCurrentRow(row);
}

void LumMaterialLabelPage::parametersChanged(int key)
{
    // A run of changes from one editor of the label shown is one undo step; so are the clicks of one placement.
    manager_->recordUndo(this, key);
    manager_->updateMaterial();
    emit changed();
}

void LumMaterialLabelPage::plainEdit()
{
    manager_->recordUndo();
    manager_->updateMaterial();
    emit changed();
}

void LumMaterialLabelPage::positionLabel(RealtimeImageClickMode mode, LumRealtimeImageClickData& data)
{
    // Only the page whose placement runs takes the click.
    zevMaterial_texture* label = currentLabel();
    if (mode != RealtimeImageClickMode::Label || !label || positioning_->button() != positionButton_)
        return;
    const int x = data.position.x(), y = data.position.y();
    const bool placed = label->mapping == zevMaterial_texture::PlacedOnModel
                            ? manager_->placeTextureAtImagePoint(label, x, y, false)
                            : manager_->moveTextureToImagePoint(label, x, y);

    const QString missed = tr("Click a part of the material being edited");
    // Placing changes only the label's fields, so the state last applied is still the one from before the click.
    if (placed) {
        parametersChanged(PlacementKey);
        // The hint of an earlier miss goes with the click that placed the label; any other message stays its time.
        if (context_->popupMessage == missed) {
            context_->popupMessage.clear();
            context_->renderContext->notifyUpdateDisplay();
        }
        return;
    }
    // A click beside the material, or on a part in front of it, places nothing; the view says so.
    context_->popupMessage = missed;
    context_->renderContext->notifyUpdateDisplay();
}

void LumMaterialLabelPage::rereadEditors()
{
    for (LumDoubleSliderEdit* edit : panel_->findChildren<LumDoubleSliderEdit*>())
        edit->updateValue();
}

void LumMaterialLabelPage::hideEvent(QHideEvent* event)
{
    if (positioning_->button() == positionButton_)
        positioning_->stop();
    QWidget::hideEvent(event);
}
