/*
 * Builds the editing page for one texture layer and keeps its widgets, the layer's fields and the
 * material manager in agreement. A stack shows an empty panel, the mapping editors or a pattern's
 * parameter form, and the type list decides which. Sliders and check boxes are bound to addresses
 * inside the layer, so their slots only announce the kind of change, while the scale, opacity and
 * mapping slots write the layer first and then announce. Changes that the page applies itself send
 * `changeStarting` before they reach the material. When something else alters the layer, such as a
 * placement or a synced layer, the editors have to be told to read it again.
 */
#include "desktop/material_editor/material_map_page.h"

#include "desktop/app/context.h"
#include "desktop/material_editor/material_properties_widget.h"
#include "desktop/material_editor/texture_files.h"
#include "desktop/material_editor/texture_positioning.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/combo_box.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/scale_widget.h"
#include "desktop/widgets/sliders.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

/// The change ids that `valueUpdated` carries.
enum ChangeId {
    // Also the default of `addSlider`. Ids from a pattern's parameter form leave through the same
    // signal, passed on unchanged by `proceduralParameterUpdated`.
    SyncChange = 0,
    // Sent through `changeStarting` when a pattern is installed, not through `valueUpdated`.
    TypeChange = 1,
    ShiftChange = 8,
    ScaleChange = 9,
    // Sent twice for one change: by `changeStarting` before the mapping is written and by
    // `valueUpdated` after the placement has been reset.
    MappingChange = 10,
    OpacityModeChange = 11,
    AngleChange = 12,
    FlipHorizontalChange = 13,
    FlipVerticalChange = 14,
    RepeatChange = 15,
    NormalMapChange = 16,
    BumpHeightChange = 17,
    BrightnessChange = 18,
    ContrastChange = 19
};

// The largest finite float, handed to the slider edits as their upper limit and, negated, as the
// lower limit where values below the slider's own range are allowed.
constexpr float unbounded = std::numeric_limits<float>::max();

// Height over width, so a 512 by 256 image gives 0.5. A width of 0, as for a layer without an
// image, counts as 1 to avoid a division by zero.
float aspectOf(int width, int height)
{
    return float(height) / float(std::max(1, width));
}

// The header's text has one source because the constructor adds the row with it and then finds the
// row again by an exact match.
QString procedurals()
{
    return "--- " + LumMaterialMapPage::tr("Procedurals") + " ---";
}

} // namespace

// The order matters: the position button must exist before the mapping panel is built, because
// `buildMappingPanel` ends by updating it. The signals of the type list and the button are
// connected last, after the initial state has been set. The layer must outlive the page, since the
// editors keep pointers into it.
LumMaterialMapPage::LumMaterialMapPage(zevMaterial_texture* layer, zevMaterial_manager* manager, int objectId,
                                       bool bumpPage, bool withoutTypeList, LumTexturePositioning* positioning)
    : context_(LumContext::instance()), layer_(layer), manager_(manager), objectId_(objectId), bumpPage_(bumpPage),
      withoutTypeList_(withoutTypeList), positioning_(positioning)
{
    positionButton_ = new QToolButton;
    positionButton_->setCheckable(true);
    positionButton_->setIconSize({32, 32});
    positionButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    panels_ = new QStackedWidget;
    panels_->setContentsMargins(0, 0, 0, 0);

    // 1. The texture types: nothing, an image, or one of the patterns (which cannot cut holes).
    if (!withoutTypeList_) {
        typeList_ = new LumComboBox;
        typeList_->addItem(tr("None"), QString());
        typeList_->addItem(tr("Texture Map"), QString());
        typeList_->addItem(procedurals());
        const std::pair<const char*, const char*> patterns[] = {{QT_TR_NOOP("Granite"), "zev_granite"},
                                                                {QT_TR_NOOP("Leather"), "zev_leather_tex"},
                                                                {QT_TR_NOOP("Marble"), "zev_marble"},
                                                                {QT_TR_NOOP("Noise (Texture)"), "zev_noise"},
                                                                {QT_TR_NOOP("Noise (Fractal)"), "zev_fractal_noise"},
                                                                {QT_TR_NOOP("Wood"), "zev_wood"}};
        for (const auto& [label, shader] : patterns)
            typeList_->addItem(LumTextureFiles::proceduralIcon(shader), tr(label), QString::fromLatin1(shader));
        // The header is a caption and must not be chosen. Single rows can be disabled only through
        // the item model, hence the cast; if it fails the row merely stays selectable.
        const int header = typeList_->findText(procedurals(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (auto* rows = qobject_cast<QStandardItemModel*>(typeList_->model()); rows && header >= 0)
            rows->item(header)->setEnabled(false);
        positionButton_->setIcon(lumIcon("project/mapping_tool"));
        positionButton_->setText(tr("Mapping Tool"));

        // 2. The empty panel.
        emptyPanel_ = new QWidget;
        panels_->addWidget(emptyPanel_);
    }

    // 3. The mapping panel.
    mappingPanel_ = buildMappingPanel();
    panels_->addWidget(mappingPanel_);

    // 4. The procedural panel.
    if (!withoutTypeList_) {
        proceduralPanel_ = new QWidget;
        proceduralLayout_ = new QVBoxLayout(proceduralPanel_);
        proceduralLayout_->setContentsMargins(0, 0, 0, 0);
        // A pattern's form needs the shader's edit data, so a layer that has none yet starts with
        // an empty panel, which `setTexture` can fill later.
        if (layer_->procedural && layer_->edit) {
            buildProceduralWidget();
            positionButton_->setEnabled(objectId_ >= 0);
        }
        // The form is inserted at index 0, so it stays above this stretch even when it is rebuilt
        // later.
        proceduralLayout_->addStretch();
        panels_->addWidget(proceduralPanel_);
    }

    // 5. The page.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addSpacing(5);
    if (typeList_) {
        auto* typeRow = new QHBoxLayout;
        typeRow->addWidget(new QLabel(tr("Texture Type:")), 0, Qt::AlignLeft);
        typeRow->addWidget(typeList_, 1);
        layout->addLayout(typeRow);
        layout->addSpacing(5);
    }
    layout->addWidget(positionButton_, 0, Qt::AlignHCenter);
    layout->addWidget(panels_, 1);

    // 6. The state the layer is in.
    if (!typeList_) {
        positionButton_->setVisible(true);
    } else if (layer_->procedural && layer_->edit) {
        // Whether the layer is on stays the user's choice.
        selectTypeRowOf(layer_->file);
        panels_->setCurrentWidget(proceduralPanel_);
        positionButton_->setVisible(true);
    } else if (!layer_->file.isEmpty()) {
        typeList_->setCurrentIndex(TextureMapRow);
        panels_->setCurrentWidget(mappingPanel_);
        positionButton_->setVisible(true);
    } else {
        typeList_->setCurrentIndex(NoneRow);
        panels_->setCurrentWidget(emptyPanel_);
        positionButton_->setVisible(false);
    }
    updatePositionButton();

    // `activated` fires only when the user picks a row. The many `setCurrentIndex` calls on this
    // list therefore never run `textureTypeActivated`, which would install or delete textures.
    if (typeList_)
        connect(typeList_, &QComboBox::activated, this, &LumMaterialMapPage::textureTypeActivated);
    // `clicked` arrives after the button has toggled and is not sent by `setChecked`, so the page
    // can release the button in code without starting or stopping a placement.
    connect(positionButton_, &QToolButton::clicked, this, &LumMaterialMapPage::onPositionTexture);
    LumRealtimeContext* realtime = context_->realtimeContext;
    connect(realtime, &LumRealtimeContext::imageClicked, this, &LumMaterialMapPage::positionTexture);
    if (positioning_)
        connect(positioning_, &LumTexturePositioning::ended, this, &LumMaterialMapPage::closeMoveControl);
    // The slot is given by name, which the compiler does not check: renaming it means changing
    // this string and the one in the destructor.
    context_->inputContext->subscribe(LumInput::DoneControlClosed, this, "closedDoneControl");
}

LumMaterialMapPage::~LumMaterialMapPage()
{
    // Takes the same three arguments as the subscription in the constructor, so that the input
    // context keeps no entry for a destroyed page.
    context_->inputContext->unsubscribe(LumInput::DoneControlClosed, this, "closedDoneControl");
}

// Creates the editors for the layer's image and mapping. Some exist only on certain pages: the
// opacity list without a type list, bump height and normal map on the bump page, brightness and
// contrast on the rest. The fields of the others stay null, and shared code has to test for that.
QWidget* LumMaterialMapPage::buildMappingPanel()
{
    auto* panel = new QWidget;
    auto* form = new QVBoxLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);

    // The file, and what can be done with it.
    auto* fileRow = new QHBoxLayout;
    // For a pattern `file` holds the shader's name and not a path, so the file field and its tool
    // tip stay blank.
    fileName_ = new QLineEdit(layer_->procedural ? QString() : QFileInfo(layer_->file).fileName());
    fileName_->setReadOnly(true);
    fileName_->setToolTip(layer_->procedural ? QString() : QDir::toNativeSeparators(layer_->file));
    const auto fileButton = [](const char* icon, const QString& tip) {
        auto* button = new QToolButton;
        button->setIcon(lumIcon(QString("project/") + icon));
        button->setIconSize({20, 20});
        button->setFixedSize(20, 20);
        button->setAutoRaise(true);
        button->setToolTip(tip);
        return button;
    };
    refreshButton_ = fileButton("refresh", tr("Reload texture"));
    loadButton_ = fileButton("load", tr("Load new texture"));
    deleteButton_ = fileButton("delete", tr("Delete texture"));
    fileRow->addWidget(fileName_, 1);
    fileRow->addWidget(refreshButton_);
    fileRow->addWidget(loadButton_);
    fileRow->addWidget(deleteButton_);
    form->addLayout(fileRow);
    // The three buttons are wired to the page's own signals, so a click is only passed on and the
    // page itself never touches a file.
    connect(refreshButton_, &QToolButton::clicked, this, &LumMaterialMapPage::refreshTexture);
    connect(loadButton_, &QToolButton::clicked, this, &LumMaterialMapPage::loadTexture);
    connect(deleteButton_, &QToolButton::clicked, this, &LumMaterialMapPage::deleteTexture);

    if (withoutTypeList_) {
        opacityList_ = new LumComboBox;
        opacityList_->setFixedWidth(100);
        opacityList_->addItem(tr("Alpha"), 1);
        opacityList_->addItem(tr("Color"), 2);
        opacityList_->addItem(tr("Inverse Color"), 3);
        // Only the two lowest bits select the row: a mode of 6 gives 2, which is "Color". When
        // both bits are 0, `findData` returns -1 and the first row, "Alpha", is used.
        opacityList_->setCurrentIndex(std::max(0, opacityList_->findData(layer_->opacityMode & 3)));
        auto* opacityRow = new QHBoxLayout;
        opacityRow->addWidget(new QLabel(tr("Opacity Mode")));
        opacityRow->addWidget(opacityList_, 0, Qt::AlignRight);
        form->addLayout(opacityRow);
        connect(opacityList_, &QComboBox::currentIndexChanged, this, &LumMaterialMapPage::opacityModeChanged);
    }

    // Camera, placed-on-model and MatCap mappings are offered only to a layer that has them already.
    mappingList_ = new LumComboBox;
    const QStringList names = {tr("Planar X"), tr("Planar Y"),  tr("Planar Z"),      tr("UV Coordinates"),
                               tr("Box Map"),  tr("Spherical"), tr("Cylindrical"),   tr("Camera"),
                               tr("Planar"),   tr("MatCap"),    tr("MatCap + VCol"), tr("MatCap * Tex")};
    // The position in `names` is the mapping's value and is stored as item data. Rows and values
    // can differ: a layer with MatCap, value 9, gets it as row 7, right after Cylindrical.
    for (int value = 0; value < names.size(); ++value) {
        if (value <= zevMaterial_texture::Cylindrical || value == layer_->mapping)
            mappingList_->addItem(names[value], value);
    }
    // Selected before the signal is connected; otherwise opening the page would run
    // `projectionTypeChanged` and reset the texture's placement.
    mappingList_->setCurrentIndex(mappingList_->findData(layer_->mapping));
    auto* mappingRow = new QHBoxLayout;
    mappingRow->addWidget(new QLabel(tr("Type:")), 0, Qt::AlignLeft);
    mappingRow->addWidget(mappingList_, 1);
    form->addLayout(mappingRow);
    connect(mappingList_, &QComboBox::currentIndexChanged, this, &LumMaterialMapPage::projectionTypeChanged);

    scaleEditor_ = new LumScaleWidget(layer_->imageWidth, layer_->imageHeight);
    scaleEditor_->setScale(layer_->scaleU, layer_->scaleV, aspectOf(layer_->imageWidth, layer_->imageHeight));
    form->addWidget(scaleEditor_);
    connect(scaleEditor_, qOverload<float, float>(&LumScaleWidget::scaleUpdated), this,
            &LumMaterialMapPage::scaleUpdated);

    // Adds one slider edit bound to a field of the layer. With a slot, that slot reports the
    // change; with a null slot, the edit sends `change` itself. The inner lambda copies `change`
    // because it lives on after this function has returned.
    const auto addSlider = [&](const QString& label, float* value, double low, double high, float lowest,
                               void (LumMaterialMapPage::*slot)(), int change = SyncChange) {
        auto* edit = new LumDoubleSliderEdit(label, value, nullptr, low, high, lowest, unbounded);
        if (slot)
            connect(edit, &LumDoubleSliderEdit::valueUpdated, this, slot);
        else
            connect(edit, &LumDoubleSliderEdit::valueUpdated, this, [this, change] { emit valueUpdated(change); });
        form->addWidget(edit);
        return edit;
    };
    shiftXEditor_ = addSlider(tr("Shift X"), &layer_->shiftU, -5, 5, -unbounded, &LumMaterialMapPage::shiftUpdated);
    shiftYEditor_ = addSlider(tr("Shift Y"), &layer_->shiftV, -5, 5, -unbounded, &LumMaterialMapPage::shiftUpdated);
    angleEditor_ = addSlider(tr("Angle"), &layer_->angle, -180, 180, -unbounded, &LumMaterialMapPage::angleUpdated);
    if (bumpPage_) {
        bumpHeightEditor_ =
            addSlider(tr("Bump Height"), &layer_->bumpScale, -5, 5, -unbounded, &LumMaterialMapPage::bumpHeightUpdated);
    }
    // True for the layers that are neither bump nor opacity; only these get brightness and
    // contrast.
    const bool colourOrSpecular = !bumpPage_ && !withoutTypeList_;
    if (colourOrSpecular) {
        brightnessEditor_ = addSlider(tr("Brightness"), &layer_->colorScale, 0.01, 5, 0.01f, nullptr, BrightnessChange);
        contrastEditor_ = addSlider(tr("Contrast"), &layer_->contrast, 0, 2, -unbounded, nullptr, ContrastChange);
    }

    auto* checks = new QGridLayout;
    syncBox_ = new QCheckBox(tr("Sync"));
    syncBox_->setChecked(manager_->isSynced(nullptr));
    repeatBox_ = new LumCheckBox(tr("Repeat"), &layer_->wrap);
    flipHorizontalBox_ = new LumCheckBox(tr("Flip Horizontal"), &layer_->flipU);
    flipVerticalBox_ = new LumCheckBox(tr("Flip Vertical"), &layer_->flipV);
    checks->addWidget(syncBox_, 0, 0);
    checks->addWidget(repeatBox_, 1, 0);
    if (bumpPage_) {
        normalMapBox_ = new LumCheckBox(tr("Normal Map"), &layer_->normalMap);
        checks->addWidget(normalMapBox_, 2, 0);
        connect(normalMapBox_, &LumCheckBox::valueUpdated, this, &LumMaterialMapPage::normalMapUpdated);
    }
    checks->addWidget(flipHorizontalBox_, 0, 1);
    checks->addWidget(flipVerticalBox_, 1, 1);
    form->addLayout(checks);
    form->addStretch();
    // Listens to `clicked`, so the `setChecked` in `syncWithLayer` does not write the sync state
    // back to the manager or report a change.
    connect(syncBox_, &QCheckBox::clicked, this, &LumMaterialMapPage::syncTexturesClicked);
    connect(repeatBox_, &LumCheckBox::valueUpdated, this, &LumMaterialMapPage::repeatUpdated);
    connect(flipHorizontalBox_, &LumCheckBox::valueUpdated, this, &LumMaterialMapPage::horizontalUpdated);
    connect(flipVerticalBox_, &LumCheckBox::valueUpdated, this, &LumMaterialMapPage::verticalUpdated);

    // The panel exists from here on.
    mappingPanel_ = panel;
    // `setControlsEnabled` does nothing while `mappingPanel_` is null, which is why the field is
    // set here already. The button's update has to follow, because enabling the controls also
    // enables the position button, even when there is no object to place on.
    setControlsEnabled(layer_->enabled);
    updatePositionButton();
    return panel;
}

// Creates the form over the entries of the layer's current shader. An earlier form must have gone
// through `discardProceduralWidget` first, because the pointer is simply overwritten here.
void LumMaterialMapPage::buildProceduralWidget()
{
    if (!proceduralLayout_ || !layer_->edit)
        return;
    proceduralWidget_ = new LumMaterialPropertiesWidget(
        manager_, &layer_->edit->entries,
        bumpPage_ ? LumMaterialPropertiesWidget::BumpTextureForm : LumMaterialPropertiesWidget::MaterialForm, false);
    proceduralWidget_->setMinimumHeight(240);
    proceduralLayout_->insertWidget(0, proceduralWidget_, 1);
    connect(proceduralWidget_, &LumMaterialPropertiesWidget::parameterUpdated, this,
            &LumMaterialMapPage::proceduralParameterUpdated);
    updateProceduralSyncBox();
}

void LumMaterialMapPage::discardProceduralWidget()
{
    // Its editors point into the shader that was just replaced.
    if (!proceduralWidget_)
        return;
    // `deleteLater` keeps the old form alive until control returns to the event loop. Until then
    // it must not reach the page with signals, be seen, or take up room beside its successor.
    disconnect(proceduralWidget_, nullptr, this, nullptr);
    proceduralWidget_->hide();
    if (proceduralLayout_)
        proceduralLayout_->removeWidget(proceduralWidget_);
    proceduralWidget_->deleteLater();
    proceduralWidget_ = nullptr;
}

// A use count of 1 leaves the form's "Sync" box disabled, and 2 or more enables it. The count
// depends on the other layers, so it is taken again each time the page is shown.
void LumMaterialMapPage::updateProceduralSyncBox()
{
    // Keeping patterns in step means something only when another layer shows the same one.
    if (proceduralWidget_ && layer_->procedural && layer_->edit)
        proceduralWidget_->setCheckBoxEnabled("Sync", manager_->proceduralTextureUseCount(layer_->file) > 1);
}

// Identifies the layer by its address, so `layer_` has to be a member of this very manager; a copy
// would be taken for slot 3.
int LumMaterialMapPage::slotNumber() const
{
    return layer_ == &manager_->colorLayer      ? 0
           : layer_ == &manager_->specularLayer ? 1
           : layer_ == &manager_->bumpLayer     ? 2
                                                : 3;
}

// Looks only at the rows after the header, which carry shader names. If none matches, the
// selection stays as it was.
void LumMaterialMapPage::selectTypeRowOf(const QString& file)
{
    if (!typeList_)
        return;
    for (int row = ProceduralsHeaderRow + 1; row < typeList_->count(); ++row) {
        if (typeList_->itemData(row).toString() == file) {
            typeList_->setCurrentIndex(row);
            return;
        }
    }
}

// Editors that this page does not have are null and skipped. The position button is switched
// without regard to `objectId_`, so the callers here disable it again when the id is negative.
void LumMaterialMapPage::setControlsEnabled(bool enabled)
{
    if (!mappingPanel_)
        return;
    for (QWidget* control : std::initializer_list<QWidget*>{
             fileName_, mappingList_, opacityList_, positionButton_, refreshButton_, scaleEditor_, shiftXEditor_,
             shiftYEditor_, angleEditor_, contrastEditor_, brightnessEditor_, bumpHeightEditor_, flipHorizontalBox_,
             flipVerticalBox_, normalMapBox_, repeatBox_, syncBox_}) {
        if (control)
            control->setEnabled(enabled);
    }
    if (proceduralWidget_ && layer_->procedural)
        proceduralWidget_->setEnabled(enabled);
}

// Whether the move tool is used depends on the layer, so this runs after each change of mapping or
// pattern. It can disable the button but never enables it; that is left to the callers.
void LumMaterialMapPage::updatePositionButton()
{
    const bool tool = LumTexturePositioning::byMoveTool(*layer_);
    positionButton_->setIcon(lumIcon(tool ? "project/mapping_tool" : "project/position_tool"));
    positionButton_->setText(tool ? tr("Mapping Tool") : tr("Position"));
    positionButton_->setIconSize({32, 32});
    if (objectId_ < 0)
        positionButton_->setEnabled(false);
}

// Placing a texture and resetting its placement change the layer behind the editors' backs, so the
// two shift editors must fetch their values again.
void LumMaterialMapPage::rereadShift()
{
    if (shiftXEditor_)
        shiftXEditor_->updateValue();
    if (shiftYEditor_)
        shiftYEditor_->updateValue();
}

// The placement object is shared between pages, and the button it was started with tells whose
// placement is running.
bool LumMaterialMapPage::placing() const
{
    return positioning_ && positioning_->button() == positionButton_;
}

// Brings the page in line with `path`. The image branch changes only widgets, while the pattern
// branch may also install the shader and apply the material.
void LumMaterialMapPage::setTexture(const QString& path, int imageWidth, int imageHeight, bool reapplyProcedural)
{
    if (!path.contains("procedural:")) {
        if (typeList_) {
            const bool empty = path.isEmpty();
            positionButton_->setVisible(!empty);
            panels_->setCurrentWidget(empty ? emptyPanel_ : mappingPanel_);
            typeList_->setCurrentIndex(empty ? NoneRow : TextureMapRow);
        }
        fileName_->setText(QFileInfo(path).fileName());
        fileName_->setToolTip(QDir::toNativeSeparators(path));
        setControlsEnabled(true);
        // Undoes the enabling just above for a page without an object.
        if (objectId_ < 0)
            positionButton_->setEnabled(false);
        scaleEditor_->setScale(layer_->scaleU, layer_->scaleV, aspectOf(imageWidth, imageHeight));
        return;
    }
    // For example, "procedural:zev_wood" becomes "zev_wood", which is found at row 8: three fixed
    // rows, then Wood as the sixth pattern.
    const QString name = QString(path).remove("procedural:");
    const int row = typeList_ ? typeList_->findData(name) : -1;
    // Covers both a name that is not in the list and a page without a list, which give -1. Nothing
    // has been altered at this point, so the page stays as it was.
    if (row <= ProceduralsHeaderRow) {
        qDebug().noquote() << "Could not find procedural texture: " << '"' + name + '"';
        return;
    }
    typeList_->setCurrentIndex(row);
    positionButton_->setVisible(true);
    positionButton_->setEnabled(objectId_ >= 0);
    panels_->setCurrentWidget(proceduralPanel_);
    discardProceduralWidget();

    // Only a pattern that is installed anew is a change; showing the one that the layer has is not.
    if (!layer_->edit || reapplyProcedural) {
        if (!manager_->setProceduralTexture(name.toLatin1().constData(), slotNumber()))
            return;
        emit changeStarting(TypeChange);
        // Sent before the material is updated and the form is built, so parameters that a directly
        // connected receiver changes in the layer are both applied and shown.
        emit syncWithMatchingProceduralMap(layer_);
        manager_->updateMaterial();
        emit proceduralTexture(true, layer_);
    }
    buildProceduralWidget();
    updatePositionButton();
}

// Does nothing for a null layer, for its own layer, when syncing is off, or when the other layer
// is disabled. Patterns exchange parameters only if both layers use the same shader. It emits no
// change itself, so the caller has to apply the material.
void LumMaterialMapPage::syncWithLayer(zevMaterial_texture* other)
{
    if (!other || other == layer_ || !manager_->isSynced(nullptr) || !other->enabled)
        return;
    if (other->procedural) {
        if (!layer_->procedural || !layer_->edit || !other->edit || layer_->file != other->file)
            return;
        const auto& source = other->edit->entries;
        auto& target = layer_->edit->entries;
        // Entries are paired by index, which fits because both layers use the same shader. The
        // double bound keeps the loop inside the shorter list should the lengths differ.
        for (size_t i = 0; i < source.size() && i < target.size(); ++i) {
            const zevShader_edit_parm& value = source[i];
            zevShader_edit_parm& entry = target[i];
            if (value.is<zevColor>() || value.is<float>() || value.is<int>() || value.is<bool>() ||
                value.is<std::string>())
                entry.value = value.value;
            else
                qDebug("Unsupported procedural shader edit type.");
        }
        // The values were written directly into the entries, so the form has to be told to show
        // them.
        if (proceduralWidget_)
            proceduralWidget_->refreshValues();
        return;
    }
    // Only mapping values and contrast are taken over. The image, brightness, bump height, normal
    // map flag and opacity mode remain each layer's own.
    layer_->angle = other->angle;
    layer_->contrast = other->contrast;
    layer_->flipU = other->flipU;
    layer_->flipV = other->flipV;
    layer_->keepAspect = other->keepAspect;
    layer_->mapping = other->mapping;
    layer_->wrap = other->wrap;
    layer_->scaleU = other->scaleU;
    layer_->scaleV = other->scaleV;
    layer_->shiftU = other->shiftU;
    layer_->shiftV = other->shiftV;
    layer_->projection = other->projection;
    if (!mappingPanel_)
        return;
    // Contrast and brightness editors are missing on the bump and opacity pages, hence the null
    // test.
    for (LumDoubleSliderEdit* edit : {angleEditor_, contrastEditor_, brightnessEditor_}) {
        if (edit)
            edit->updateValue();
    }
    flipHorizontalBox_->updateValue();
    flipVerticalBox_->updateValue();
    {
        // This list reports changes made in code too. Unblocked, it would run
        // `projectionTypeChanged`, which resets the placement just copied and reports a change of
        // its own.
        const QSignalBlocker quiet(mappingList_);
        mappingList_->setCurrentIndex(mappingList_->findData(layer_->mapping));
    }
    repeatBox_->updateValue();
    scaleEditor_->setScale(layer_->scaleU, layer_->scaleV, aspectOf(layer_->imageWidth, layer_->imageHeight));
    rereadShift();
    updatePositionButton();
    syncBox_->setChecked(manager_->isSynced(nullptr));
}

// Handles a row picked by the user. Any running placement ends first, because it was started for
// the texture that is about to be replaced.
void LumMaterialMapPage::textureTypeActivated(int row)
{
    if (positioning_)
        positioning_->stop();
    positionButton_->setChecked(false);
    const QString shader = typeList_ ? typeList_->itemData(row).toString() : QString();
    if (row == NoneRow) {
        positionButton_->setVisible(false);
        panels_->setCurrentWidget(emptyPanel_);
        // The page only switches its panel; removing the texture is up to the receiver of this
        // signal.
        emit deleteTexture();
    } else if (row == TextureMapRow) {
        // An image replaces the pattern only once one is chosen; until then the layer keeps what it had.
        if (panels_->currentWidget() != mappingPanel_ || layer_->file.isEmpty()) {
            // Directly connected receivers have finished when this returns, so the layer can be
            // examined right away. If it still has a pattern or no file, no image was chosen and
            // the list goes back: with "zev_marble" still in place, to the Marble row.
            emit proceduralTexture(false, layer_);
            if (layer_->procedural || layer_->file.isEmpty()) {
                if (layer_->procedural)
                    selectTypeRowOf(layer_->file);
                else
                    typeList_->setCurrentIndex(NoneRow);
            }
        }
    } else if (!(panels_->currentWidget() == proceduralPanel_ && layer_->procedural && shader == layer_->file)) {
        // Reached only for a pattern that is not already on show, so picking the current one again
        // keeps its parameters. What the layer held is noted before the manager is asked to
        // replace it, so that the list can be put back if that fails.
        const QString previous = layer_->procedural ? layer_->file : QString();
        const bool hadImage = !layer_->procedural && !layer_->file.isEmpty();
        if (manager_->setProceduralTexture(shader.toLatin1().constData(), slotNumber())) {
            // Undo holds the state last applied, from before the pattern.
            emit changeStarting(TypeChange);
            positionButton_->setVisible(true);
            positionButton_->setEnabled(objectId_ >= 0);
            panels_->setCurrentWidget(proceduralPanel_);
            // The old form must go before the new one is built, as its editors refer to the
            // replaced shader.
            discardProceduralWidget();
            emit syncWithMatchingProceduralMap(layer_);
            manager_->updateMaterial();
            // Choosing a pattern by hand turns syncing on for the manager, and with it for every
            // page that asks `isSynced`.
            manager_->setSynced(true);
            buildProceduralWidget();
            emit proceduralTexture(true, layer_);
        } else if (!previous.isEmpty()) {
            selectTypeRowOf(previous);
        } else {
            typeList_->setCurrentIndex(hadImage ? TextureMapRow : NoneRow);
        }
    }
    updatePositionButton();
}

void LumMaterialMapPage::projectionTypeChanged(int row)
{
    // Undo first: the new placement is applied at once.
    emit changeStarting(MappingChange);
    // The value comes from the item data, since the row number is not the mapping's value for
    // entries after Cylindrical.
    layer_->mapping = mappingList_->itemData(row).toInt();
    // The kind of placement depends on the mapping, so one begun under the old mapping cannot go
    // on. Another page's placement is left running.
    if (positioning_ && placing())
        positioning_->stop();
    manager_->resetTexturePlacement(layer_);
    updatePositionButton();
    rereadShift();
    scaleEditor_->setScale(layer_->scaleU, layer_->scaleV, aspectOf(layer_->imageWidth, layer_->imageHeight));
    emit valueUpdated(MappingChange);
}

// Unlike the sliders, the scale widget was given no pointers into the layer, so its values are
// stored here before the change is announced.
void LumMaterialMapPage::scaleUpdated(float u, float v)
{
    layer_->scaleU = u;
    layer_->scaleV = v;
    layer_->keepAspect = scaleEditor_->isOpen();
    emit valueUpdated(ScaleChange);
}

void LumMaterialMapPage::opacityModeChanged(int row)
{
    // Stores the item's data, 1 to 3, and not the row, which starts at 0.
    layer_->opacityMode = opacityList_->itemData(row).toInt();
    emit valueUpdated(OpacityModeChange);
}

// Serves both shift editors. As with the slots below that only emit, the editor is bound to the
// layer's field, so all that remains is to name the kind of change.
void LumMaterialMapPage::shiftUpdated()
{
    emit valueUpdated(ShiftChange);
}

void LumMaterialMapPage::angleUpdated()
{
    emit valueUpdated(AngleChange);
}

void LumMaterialMapPage::horizontalUpdated()
{
    emit valueUpdated(FlipHorizontalChange);
}

void LumMaterialMapPage::verticalUpdated()
{
    emit valueUpdated(FlipVerticalChange);
}

void LumMaterialMapPage::repeatUpdated()
{
    emit valueUpdated(RepeatChange);
}

void LumMaterialMapPage::normalMapUpdated()
{
    emit valueUpdated(NormalMapChange);
}

void LumMaterialMapPage::bumpHeightUpdated()
{
    emit valueUpdated(BumpHeightChange);
}

void LumMaterialMapPage::syncTexturesClicked()
{
    // The manager is set before the signal goes out, so receivers that ask `isSynced` get the new
    // state.
    manager_->setSynced(syncBox_->isChecked());
    emit valueUpdated(SyncChange);
}

void LumMaterialMapPage::proceduralParameterUpdated(int id)
{
    // A pattern carries its own "sync" parameter, which is copied to the manager before the change
    // is reported. A shader without that parameter yields null and leaves the manager's state
    // alone.
    if (const bool* sync = layer_->edit ? layer_->edit->value_of<bool>("sync") : nullptr)
        manager_->setSynced(*sync);
    emit valueUpdated(id);
}

void LumMaterialMapPage::onPositionTexture()
{
    if (!positioning_)
        return;
    // The button has already toggled, so unchecked means that the user has just released it and
    // wants the placement to end.
    if (!positionButton_->isChecked()) {
        positioning_->stop();
        return;
    }

    // A click mode for flat mappings, the move tool's handles for round ones and patterns; without a part the
    // button is released at once.
    positioning_->start(positionButton_, slotNumber(), objectId_);
}

void LumMaterialMapPage::positionTexture(RealtimeImageClickMode mode, LumRealtimeImageClickData& data)
{
    // Only the page whose placement runs: another slot's texture stays where it is unless the layers are in step.
    if (mode != RealtimeImageClickMode::Texture || !placing() || !positionButton_->isChecked())
        return;
    // When the manager reports that it did not move the texture, there is nothing to show and no
    // change to report.
    if (!manager_->moveTextureToImagePoint(layer_, data.position.x(), data.position.y()))
        return;
    rereadShift();
    emit valueUpdated(ShiftChange);
}

// Runs when the placement ends by itself or the done control closes. The button is released
// without signals, and the shift is read again because the placement may have moved the texture.
void LumMaterialMapPage::closeMoveControl()
{
    const QSignalBlocker quiet(positionButton_);
    positionButton_->setChecked(false);
    rereadShift();
}

void LumMaterialMapPage::closedDoneControl(LumInput::Action)
{
    closeMoveControl();
}

void LumMaterialMapPage::showEvent(QShowEvent* event)
{
    // Other layers may have gained or lost the same pattern while this page was hidden.
    updateProceduralSyncBox();
    QWidget::showEvent(event);
}

void LumMaterialMapPage::hideEvent(QHideEvent* event)
{
    // Stops only a placement started from this page; `placing` also guarantees that `positioning_`
    // is not null. Hiding one page must not end the placement of another.
    if (placing())
        positioning_->stop();
    const QSignalBlocker quiet(positionButton_);
    positionButton_->setChecked(false);
    QWidget::hideEvent(event);
}
