// The "Labels" tab of the material edit page: pictures laid over the material like decals, the first on top.

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/material_editor/material_edit_page.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_editor/texture_files.h"
#include "desktop/material_manager/material_manager.h"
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

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

using namespace LumTextureFiles;

namespace {

// Larger than the 32 by 32 icons that the list draws, since QIcon scales a pixmap down but not up.
// The big picture button asks for its own size, 60 by 64, in labelSelectionChanged.
constexpr QSize labelThumbnailSize(128, 128);

/// The projections that a label offers, with the mapping numbers of its texture.
const std::pair<const char*, int> labelProjections[] = {
    {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Planar X"), zevMaterial_texture::PlanarX},
    {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Planar Y"), zevMaterial_texture::PlanarY},
    {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Planar Z"), zevMaterial_texture::PlanarZ},
    {QT_TRANSLATE_NOOP("LumMaterialEditPage", "UV coordinates"), zevMaterial_texture::UvCoordinates},
    {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Box map"), zevMaterial_texture::Box},
    {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Spherical"), zevMaterial_texture::Spherical},
    {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Cylindrical"), zevMaterial_texture::Cylindrical},
    {QT_TRANSLATE_NOOP("LumMaterialEditPage", "Normal projection"), zevMaterial_texture::PlacedOnModel},
};

// The button is made without a parent, so the caller has to put it into a layout, whose widget
// then owns it.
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

// The pointer leads into the manager's label list, so it goes stale once a label is inserted or
// erased there; fetch it again after such a change. It is null without a manager, with nothing
// selected, and for a row past the end: with two labels, row 2 gives null.
zevMaterial_texture* LumMaterialEditPage::currentLabel() const
{
    return manager_ && currentLabel_ >= 0 && currentLabel_ < int(manager_->labels.size())
               ? &manager_->labels[currentLabel_]
               : nullptr;
}

// Makes the widgets that stay for the life of the tab and connects them; the editors of a single
// label are made later by buildLabelPanel. The call to refreshLabelList has to come last, because
// through labelSelectionChanged it uses the add button, the position button, the picture button
// and the panel without checking them all for null.
QWidget* LumMaterialEditPage::buildLabelsTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    // The label's picture and switch, the list, and the buttons that change the list.
    auto* top = new QGridLayout;
    top->setVerticalSpacing(2);
    labelButton_ = new LumTextureButton(tr("Label"), false, false);
    labelButton_->setPlaceholderText(tr("No\nLabel\nLoaded"));
    labelButton_->setFixedWidth(64);
    // The local variable keeps the LumListWidget type, which the connection to gotDropData further
    // down needs.
    auto* list = new LumListWidget;
    labelList_ = list;
    labelList_->setSelectionMode(QAbstractItemView::SingleSelection);
    labelList_->setStyleSheet("QListWidget { border: 2px solid lightgray; border-radius: 4px; }");
    labelList_->setIconSize({32, 32});
    addLabelButton_ = iconButton("duplicate_label", tr("Add label"));
    auto* remove = iconButton("delete", tr("Delete label"));
    auto* up = iconButton("label_up", tr("Move label up in hierarchy"));
    auto* down = iconButton("label_down", tr("Move label down in hierarchy"));
    // These three make sense only with a label selected, so labelSelectionChanged enables and
    // disables them together. The add button is left out, as it must work on an empty list.
    labelMoveButtons_[0] = remove;
    labelMoveButtons_[1] = up;
    labelMoveButtons_[2] = down;
    top->addWidget(labelButton_, 0, 0, 4, 1, Qt::AlignTop);
    top->addWidget(labelList_, 0, 1, 5, 1);
    top->addWidget(addLabelButton_, 0, 2);
    top->addWidget(remove, 1, 2);
    top->addWidget(up, 2, 2);
    top->addWidget(down, 3, 2);
    top->setColumnStretch(1, 1);
    layout->addLayout(top);

    labelPosition_ = new QToolButton;
    // The checked state stands for placement being under way. Code that wants to start placing,
    // such as addLabel, checks this button and lets the toggled handler do the work.
    labelPosition_->setCheckable(true);
    labelPosition_->setIconSize({32, 32});
    labelPosition_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(labelPosition_, 0, Qt::AlignHCenter);

    // The container stays while buildLabelPanel throws away and remakes what is in its layout.
    labelPanel_ = new QWidget;
    auto* panelLayout = new QVBoxLayout(labelPanel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labelPanel_);
    layout->addStretch();

    // "Add label" offers a copy of the selected label too.
    addLabelMenu_ = new QMenu(page);
    addLabelMenu_->addAction(tr("Add Label"), this, [this] { addLabel({}); });
    addLabelMenu_->addAction(tr("Duplicate Label"), this, &LumMaterialEditPage::duplicateLabel);
    connect(addLabelButton_, &QToolButton::clicked, this, [this] { addLabel({}); });
    connect(remove, &QToolButton::clicked, this, &LumMaterialEditPage::removeLabel);
    connect(up, &QToolButton::clicked, this, [this] { moveLabel(-1); });
    connect(down, &QToolButton::clicked, this, [this] { moveLabel(1); });
    connect(labelList_, &QListWidget::itemSelectionChanged, this, &LumMaterialEditPage::labelSelectionChanged);
    // Placement is told its target as a layer number made from the row: with row 2 selected it is
    // labelLayer + 2. That number does not follow a label that moves, which is why adding,
    // copying, removing and moving labels call stopPlacing before they touch the list.
    connect(labelPosition_, &QToolButton::toggled, this, [this](bool on) {
        if (!on)
            stopPlacing();
        else
            startPlacing(labelPosition_, LumTexturePlacement::labelLayer + currentLabel_);
    });
    // A click on the picture has three outcomes. Without a label it adds one, with a label that
    // has no file it asks for a picture, and otherwise it switches the label on or off, taking the
    // state from the button.
    connect(labelButton_, &LumTextureButton::checkClicked, this, [this] {
        zevMaterial_texture* label = currentLabel();
        if (!label) {
            addLabel({});
            return;
        }
        if (label->file.isEmpty()) {
            replaceLabelImage({});
            return;
        }
        label->enabled = labelButton_->isChecked();
        parameterUpdated(LabelKey);
    });
    connect(labelButton_, &LumTextureButton::doubleClicked, this, [this] { replaceLabelImage({}); });
    connect(labelButton_, &LumTextureButton::gotDropData, this, [this](const QMimeData* data) {
        if (const QString path = droppedPath(data); !path.isEmpty())
            replaceLabelImage(path);
    });
    labelButton_->setAcceptDrops(true);

    // A picture dropped on the list is a new label; dropped on the button, it replaces the label's picture.
    connect(list, &LumListWidget::gotDropData, this, [this](const QMimeData* data) {
        if (const QString path = droppedPath(data); !path.isEmpty())
            addLabel(path);
    });
    // With a menu set, a press opens the menu and the button's clicked signal stays out of play.
    // Without one, the click goes straight to addLabel, so labelSelectionChanged picks the
    // behaviour just by setting or clearing the menu.
    addLabelButton_->setPopupMode(QToolButton::InstantPopup);
    refreshLabelList();
    return page;
}

// Rebuilds the list from the manager's labels, restores the selection from currentLabel_, and ends
// by remaking the panel. Callers that change the labels set currentLabel_ first and then call
// this, so that the right row is selected and no editor keeps pointing at an old place in the
// list.
void LumMaterialEditPage::refreshLabelList()
{
    if (!labelList_ || !manager_)
        return;
    {
        // Clearing and refilling the list changes its selection. Unblocked, those signals would
        // run labelSelectionChanged halfway through and overwrite currentLabel_, which is still
        // needed below to restore the row.
        const QSignalBlocker quiet(labelList_);
        labelList_->clear();
        bool switchedOff = false;
        for (zevMaterial_texture& label : manager_->labels) {
            const QPixmap thumbnail = thumbnailOf(context_, label.file, labelThumbnailSize);
            auto* item = new QListWidgetItem(QIcon(thumbnail), QFileInfo(label.file).fileName());
            item->setToolTip(QDir::toNativeSeparators(label.file));
            labelList_->addItem(item);

            // A label whose picture cannot be read is switched off rather than shown as a blank.
            if (thumbnail.isNull() && label.enabled && lumImageFileSize(label.file, context_).isEmpty()) {
                label.enabled = false;
                // Remembered so that the material is applied once after the loop, however many
                // labels were switched off. No undo step is recorded for this.
                switchedOff = true;
            }
        }
        if (switchedOff)
            manager_->updateMaterial();
        // Keeps the row inside the list. With row 2 selected and two labels left, it becomes 1;
        // with an empty list it becomes -1. The next step turns -1 into 0 when there are labels,
        // so a filled list has a selected row.
        currentLabel_ = std::min(currentLabel_, labelList_->count() - 1);
        if (currentLabel_ < 0 && labelList_->count() > 0)
            currentLabel_ = 0;
        labelList_->setCurrentRow(currentLabel_);
    }
    // Called by hand because the signals were blocked while the row was set.
    labelSelectionChanged();
}

// Takes the selected row as the current label and brings the buttons, the picture and the panel
// into line with it. It runs when the user selects a row, at the end of refreshLabelList, and
// after a change of projection.
void LumMaterialEditPage::labelSelectionChanged()
{
    if (!labelList_)
        return;
    // The row is -1 when nothing is current; currentLabel() then gives null and the widgets fall
    // back to their empty state.
    currentLabel_ = labelList_->currentRow();
    const zevMaterial_texture* label = currentLabel();
    for (QWidget* button : labelMoveButtons_)
        button->setEnabled(label);

    // With a label selected, adding asks whether to add a new one or copy that one.
    addLabelButton_->setMenu(label ? addLabelMenu_ : nullptr);
    // Placing needs a part to click on, and an objectId_ of -1 means there is none.
    labelPosition_->setEnabled(label && objectId_ != -1);
    if (label) {
        showPlacementKind(labelPosition_, *label);
        labelButton_->setChecked(label->enabled);
        labelButton_->setTexture(thumbnailOf(context_, label->file, {60, 64}), label->file);
    } else {
        // Puts back the plain icon and text, which otherwise would still show the placement kind
        // of the label selected before.
        labelPosition_->setIcon(lumIcon("project/position_tool"));
        labelPosition_->setText(tr("Position"));
        labelButton_->setChecked(false);
        labelButton_->clearTexture();
    }
    buildLabelPanel();
}

// Remakes the editors for the current label, or leaves the panel empty when there is none. The
// editors write straight into the label through pointers and references, so a panel is good only
// as long as its label stays at the same place in the list.
void LumMaterialEditPage::buildLabelPanel()
{
    if (!labelPanel_)
        return;
    QLayout* layout = labelPanel_->layout();
    // Deleting a layout item does not delete its widget, so both are deleted. The group boxes take
    // their child editors along, and with them the connections that refer to the old label.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    zevMaterial_texture* current = currentLabel();
    if (!current)
        return;

    // The editors point into the label list, so they are made anew whenever it changes.
    zevMaterial_texture& label = *current;
    // Makes a handler for one editor. It holds the key by value because it runs long after this
    // function has returned.
    const auto edit = [this](int key) { return [this, key] { parameterUpdated(key); }; };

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
    connect(load, &QToolButton::clicked, this, [this] { replaceLabelImage({}); });
    // The engine has to let go of its texture for this file before the label reads it again.
    // Without an engine, or when the release fails, a warning appears and the label stays as it
    // was. No undo step is recorded.
    connect(refresh, &QToolButton::clicked, this, [this, &label] {
        zevRT_api* api = context_->renderContext->api;
        if (!api || !api->release_texture(label.file.toStdString())) {
            LumShell::warning(this, tr("Label"), tr("Failed to reload image %1").arg(label.file));
            return;
        }
        label.setFile(label.file, context_, false);
        manager_->updateMaterial();
        refreshLabelList();
        model_->requestSphere(materialId_);
    });

    auto* mapping = new QGroupBox(tr("Mapping"));
    auto* mappingLayout = new QVBoxLayout(mapping);
    mappingLayout->addLayout(fileRow);
    auto* projection = new QComboBox;
    // The mapping number travels with each entry as its data, so the entries can be reordered in
    // the table without changing what a choice means.
    for (const auto& [text, value] : labelProjections)
        projection->addItem(tr(text), value);
    // A mapping that is not among the entries gives index -1, which leaves the box without a
    // selection.
    projection->setCurrentIndex(projection->findData(label.mapping));
    auto* projectionRow = new QHBoxLayout;
    projectionRow->addWidget(new QLabel(tr("Type")));
    projectionRow->addWidget(projection, 1);
    mappingLayout->addLayout(projectionRow);
    auto* scale = new LumScaleWidget(label.imageWidth, label.imageHeight);
    // The last argument is the picture's height over its width: 200 by 100 pixels gives 0.5. A
    // width of 0 is raised to 1 to avoid a division by zero.
    scale->setScale(label.scaleU, label.scaleV, float(label.imageHeight) / float(std::max(1, label.imageWidth)));
    mappingLayout->addWidget(scale);
    connect(scale, qOverload<float, float>(&LumScaleWidget::scaleUpdated), this,
            [this, &label, scale](float u, float v) {
                label.scaleU = u;
                label.scaleV = v;
                label.keepAspect = scale->isOpen();
                parameterUpdated(LabelEditorKeys + 1);
            });
    // The editor gets a pointer to the label's own field and stores the value there itself; the
    // connected handler passes on nothing but the key. Each editor has its own key, so that a run
    // of changes from one can be told from changes made by another.
    const auto slider = [&](QVBoxLayout* into, const QString& text, float* value, double low, double high,
                            float editLow, float editHigh, int key) {
        auto* editor = new LumDoubleSliderEdit(text, value, nullptr, low, high, editLow, editHigh);
        connect(editor, &LumDoubleSliderEdit::valueUpdated, this, edit(key));
        into->addWidget(editor);
        return editor;
    };
    // Far beyond any useful value, so in effect no limit. It is used for the second range of the
    // sliders, where Shift X has -10 to 10 as its first.
    constexpr float unbounded = 1e6f;
    slider(mappingLayout, tr("Shift X"), &label.shiftU, -10, 10, -unbounded, unbounded, LabelEditorKeys + 2);
    slider(mappingLayout, tr("Shift Y"), &label.shiftV, -10, 10, -unbounded, unbounded, LabelEditorKeys + 3);
    slider(mappingLayout, tr("Angle"), &label.angle, -180, 180, -180, 180, LabelEditorKeys + 4);
    auto* checks = new QGridLayout;
    checks->setHorizontalSpacing(20);
    const auto check = [&](const QString& text, bool* value, int row, int column) {
        auto* box = new LumCheckBox(text, value);
        connect(box, &LumCheckBox::valueUpdated, this, [this] {
            // The check boxes share one key. Clearing the remembered key keeps a click from being
            // taken for the continuation of an earlier change under that same key.
            undoKey_ = 0;
            parameterUpdated(LabelKey);
        });
        checks->addWidget(box, row, column);
    };
    check(tr("Flip horizontal"), &label.flipU, 0, 0);
    check(tr("Flip vertical"), &label.flipV, 1, 0);
    check(tr("Repeat"), &label.wrap, 0, 1);
    mappingLayout->addLayout(checks);

    auto* properties = new QGroupBox(tr("Label Properties"));
    auto* propertiesLayout = new QVBoxLayout(properties);
    slider(propertiesLayout, tr("Intensity"), &label.colorScale, 0, 5, -unbounded, unbounded, LabelEditorKeys + 5);
    slider(propertiesLayout, tr("Contrast"), &label.contrast, 0, 2, -unbounded, unbounded, LabelEditorKeys + 6);
    LumDoubleSliderEdit* depth =
        slider(propertiesLayout, tr("Depth"), &label.textureDepth, 0, 5, -unbounded, unbounded, LabelEditorKeys + 7);
    // Depth applies to the normal projection alone. The state is set here once, so a change of
    // projection has to remake the panel to bring it up to date.
    depth->setEnabled(label.mapping == zevMaterial_texture::PlacedOnModel);
    slider(propertiesLayout, tr("Refraction Index"), &label.labelIor, 1, 3, 1, 10, LabelEditorKeys + 8);
    auto* specularRow = new QHBoxLayout;
    const zevColor& specular = label.labelSpecular;
    // The clamp affects the swatch, not the label: a stored component of 1.5 is shown as 1 and
    // stays 1.5 until the user picks a colour.
    auto* swatch = new LumColorWidget(QSize(64, 24), QColor::fromRgbF(std::clamp(specular.r, 0.f, 1.f),
                                                                      std::clamp(specular.g, 0.f, 1.f),
                                                                      std::clamp(specular.b, 0.f, 1.f)));
    specularRow->addWidget(new QLabel(tr("Specular")));
    specularRow->addStretch();
    specularRow->addWidget(swatch);
    propertiesLayout->addLayout(specularRow);
    connect(swatch, qOverload<const QColor&>(&LumColorWidget::colorUpdated), this, [this, &label](const QColor& color) {
        label.labelSpecular = zevColor(float(color.redF()), float(color.greenF()), float(color.blueF()));
        parameterUpdated(LabelEditorKeys + 9);
    });
    auto* twoSided = new LumCheckBox(tr("Two sided"), &label.twoSided);
    connect(twoSided, &LumCheckBox::valueUpdated, this, [this] {
        undoKey_ = 0;
        parameterUpdated(LabelKey);
    });
    propertiesLayout->addWidget(twoSided);

    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // the box does not reset the placement. Choosing the entry that is already selected does reset
    // it.
    connect(projection, &QComboBox::activated, this, [this, &label, projection] {
        // The undo step holds the label as it was before its new projection was placed.
        stopPlacing();
        manager_->recordUndo();
        undoKey_ = LabelKey;
        label.mapping = projection->currentData().toInt();
        manager_->resetTexturePlacement(&label);
        manager_->updateMaterial();
        model_->requestSphere(materialId_);
        // Queued because the panel is remade there, which deletes this combo box while its signal
        // is still being delivered.
        QMetaObject::invokeMethod(this, &LumMaterialEditPage::labelSelectionChanged, Qt::QueuedConnection);
    });

    layout->addWidget(mapping);
    layout->addWidget(properties);
}

// Returns an empty string when the user cancels, which callers take as a reason to stop. The
// dialog starts in the folder of the last picture that was loaded.
QString LumMaterialEditPage::askForLabel()
{
    // Marks the dialog as open while it is up and then restores the former value, rather than
    // plain false, on every way out.
    const QScopedValueRollback dialogOpen(context_->textureDialogOpen, true);
    return LumShell::openFile(this, tr("Load Label"), context_->configuration->lastTextureFolder,
                              imageDialogFilter(context_->imageFilter));
}

void LumMaterialEditPage::addLabel(QString file)
{
    if (!manager_)
        return;
    if (file.isEmpty())
        file = askForLabel();
    if (file.isEmpty())
        return;
    // Checked before anything is changed, so a picture that cannot be read leaves no undo step, no
    // empty label and no new start folder behind.
    if (lumImageFileSize(file, context_).isEmpty()) {
        LumShell::warning(this, tr("Load Label"), tr("Failed to load %1").arg(file));
        return;
    }
    context_->configuration->lastTextureFolder = QFileInfo(file).absolutePath();

    // A new label lies on top, unrepeated, laid onto the part where the user clicks next.
    stopPlacing();
    manager_->recordUndo();
    // Notes under which key the undo step was just recorded, since this path calls recordUndo
    // itself instead of going through parameterUpdated.
    undoKey_ = LabelKey;
    zevMaterial_texture label;
    label.setFile(file, context_, true);
    label.enabled = true;
    label.wrap = false;
    label.mapping = zevMaterial_texture::PlacedOnModel;
    // Shifts the other labels down by one, so the editors in the panel refer to the wrong places
    // until refreshLabelList remakes them.
    manager_->labels.insert(manager_->labels.begin(), label);
    manager_->updateMaterial();
    currentLabel_ = 0;
    refreshLabelList();
    model_->requestSphere(materialId_);
    // Starts placement through the button's toggled handler, which reads currentLabel_. It
    // therefore has to come after the new label has become row 0.
    if (objectId_ != -1 && labelPosition_)
        labelPosition_->setChecked(true);
}

// The copy goes to the top, not next to its original: copying row 1 of three puts the copy at row
// 0 and moves the original to row 2.
void LumMaterialEditPage::duplicateLabel()
{
    const zevMaterial_texture* label = currentLabel();
    if (!label)
        return;
    stopPlacing();
    manager_->recordUndo();
    undoKey_ = LabelKey;

    // The copy gets a texture shader of its own at the rebuild.
    zevMaterial_texture copy = *label;
    copy.edit.reset();
    manager_->labels.insert(manager_->labels.begin(), copy);
    manager_->updateMaterial();
    currentLabel_ = 0;
    refreshLabelList();
    model_->requestSphere(materialId_);
    if (objectId_ != -1 && labelPosition_)
        labelPosition_->setChecked(true);
}

// Puts another picture into the current label, or adds a new label when there is none. The row
// stays the same.
void LumMaterialEditPage::replaceLabelImage(QString file)
{
    zevMaterial_texture* label = currentLabel();
    if (!label) {
        addLabel(file);
        return;
    }
    if (file.isEmpty())
        file = askForLabel();
    if (file.isEmpty() || lumImageFileSize(file, context_).isEmpty()) {
        // The click that led here may already have flipped the button, so a cancelled dialog or an
        // unreadable file sets it back to the label's real state.
        labelButton_->setChecked(label->enabled);
        return;
    }
    context_->configuration->lastTextureFolder = QFileInfo(file).absolutePath();
    manager_->recordUndo();
    undoKey_ = LabelKey;
    label->setFile(file, context_, false);
    // The old picture may have been unreadable, in which case refreshLabelList had switched the
    // label off.
    label->enabled = true;
    manager_->updateMaterial();
    refreshLabelList();
    model_->requestSphere(materialId_);
}

void LumMaterialEditPage::removeLabel()
{
    if (!currentLabel())
        return;
    stopPlacing();
    manager_->recordUndo();
    undoKey_ = LabelKey;
    manager_->labels.erase(manager_->labels.begin() + currentLabel_);
    manager_->updateMaterial();
    // The top label becomes current. If the last one was removed, refreshLabelList lowers this to
    // -1.
    currentLabel_ = 0;
    refreshLabelList();
    model_->requestSphere(materialId_);
}

// A step of -1 moves the label towards the top and 1 towards the bottom. Past either end nothing
// happens and no undo step is recorded: with three labels, row 0 moved up gives -1 and row 2 moved
// down gives 3, both refused.
void LumMaterialEditPage::moveLabel(int step)
{
    const int target = currentLabel_ + step;
    if (!currentLabel() || target < 0 || target >= int(manager_->labels.size()))
        return;
    stopPlacing();
    manager_->recordUndo();
    undoKey_ = LabelKey;
    // Swapping amounts to moving because the step is a single row; a longer step would also
    // displace the label at the target.
    std::swap(manager_->labels[currentLabel_], manager_->labels[target]);
    // The selection follows the moved label. The refresh below is needed even though the count is
    // unchanged, since the old editors still point at the former row, which now holds the other
    // label.
    currentLabel_ = target;
    manager_->updateMaterial();
    refreshLabelList();
    model_->requestSphere(materialId_);
}
