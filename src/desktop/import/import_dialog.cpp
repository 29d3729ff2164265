#include "desktop/import/import_dialog.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/import/import_manager.h"
#include "desktop/import/import_options.h"
#include "desktop/materialtemplates/material_templates.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/window_place.h"
#include "engine_api/api.h"
#include "engine_api/scene_check.h"

#include <QCoreApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace LumLayout;

namespace {

using Kind = LumImportFileKind;
using Settings = LumConfigurationContext;

constexpr int groupByLayer = 1;

constexpr const char* geometryKey = "LumImportDialog.geometry";

/// Where the choices for a format are remembered.
struct FormatKeys {
    bool Kind::*format;
    int Settings::*upAxis = &Settings::upVector;
    float Settings::*quality = &Settings::tessellationQuality;
    bool Settings::*accurate = nullptr;
};

/// The first that fits counts. Solid Edge comes before Pro/ENGINEER because ".asm" stands for both.
const FormatKeys formatKeys[] = {
    {&Kind::step, &Settings::stepUpVector, &Settings::stepTessellationQuality},
    {&Kind::iges, &Settings::igesUpVector, &Settings::igesTessellationQuality},
    {&Kind::solidEdge},
    {&Kind::proE, &Settings::proeUpVector, &Settings::proeTessellationQuality, &Settings::cadAccurateTessellation},
    {&Kind::alias, &Settings::aliasUpVector, &Settings::aliasTessellationQuality, &Settings::aliasAccurateTessellation},
    {&Kind::fbx, &Settings::fbxUpVector},
    {&Kind::dwg, &Settings::dwgUpVector},
    {&Kind::dxf, &Settings::dwgUpVector},
    {&Kind::sketchUp, &Settings::sketchupUpVector},
    {&Kind::rhino, &Settings::rhinoUpVector},
    {&Kind::maya, &Settings::mayaUpVector, &Settings::mayaTessellationQuality},
};

FormatKeys keysOf(const Kind& kind)
{
    const auto keys = std::ranges::find_if(formatKeys, [&](const FormatKeys& each) { return kind.*each.format; });
    return keys == std::end(formatKeys) ? FormatKeys{} : *keys;
}

QCheckBox* checkBox(const QString& text, bool checked)
{
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    return box;
}

QComboBox* comboBox(const QStringList& entries, int current)
{
    auto* box = new QComboBox;
    box->addItems(entries);
    box->setCurrentIndex(current >= 0 && current < entries.size() ? current : 0);
    return box;
}

QRadioButton* choice(QButtonGroup* group, const QString& text, int id)
{
    auto* button = new QRadioButton(text);
    group->addButton(button, id);
    return button;
}

/// A row that only a choice of the dialog hides keeps its room meanwhile, so that no other row moves.
void keepRoomWhileHidden(QWidget& widget, bool keeps)
{
    QSizePolicy policy = widget.sizePolicy();
    if (policy.retainSizeWhenHidden() == keeps)
        return;
    policy.setRetainSizeWhenHidden(keeps);
    widget.setSizePolicy(policy);
}

/// A group of settings whose rows lie closer to its frame above and below than the style has them: with every setting
/// shown, and the room that the choices keep, the dialog still fits a screen 768 pixels high.
QGroupBox* section(const QString& title, QLayout* layout)
{
    constexpr int closer = 6;
    QGroupBox* box = group(title, layout);
    const QMargins style = layout->contentsMargins();
    layout->setContentsMargins(style.left(), std::min(style.top(), closer), style.right(),
                               std::min(style.bottom(), closer));
    return box;
}

QWidget* separator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

LumImportDialog::LumImportDialog(LumContext* context, LumImport_parm* record, bool freshScene, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), context_(*context),
      settings_(*context->configuration), record_(*record), freshScene_(freshScene)
{
    setWindowTitle(tr("Lumetra Import"));
    classifyImportFile(kind_, record_.file);

    const QFileInfo file(QString::fromStdString(record_.file));
    auto* name = new QLabel(tr("File: %1").arg(file.fileName()));
    name->setTextFormat(Qt::PlainText);
    name->setToolTip(QDir::toNativeSeparators(file.absoluteFilePath()));
    name->setMinimumWidth(300);

    setLayout(column({name, upperLine_ = separator(), makeSceneChoice(), modes_ = makeModes(),
                      upAxisNote_ = makeUpAxisNote(), location_ = makeLocation(), size_ = makeSize(),
                      orientation_ = makeUpOrientation(), view_ = makeEnvironmentAndCamera(),
                      materials_ = makeMaterials(), geometry_ = makeGeometry(), separator(), makeButtons()}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Made the default only now that it is inside the dialog, which then gives the default back to it whenever the
    // focus leaves another button: made before, the dialog would take Cancel as its default once it had had the
    // focus, and Return on a check box would cancel the import.
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);

    for (const QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &LumImportDialog::updateVisibility);
    if (groupBy_)
        connect(groupBy_, &QComboBox::currentIndexChanged, this, &LumImportDialog::updateVisibility);
    connect(upAxis_, &QComboBox::currentIndexChanged, this, &LumImportDialog::sayWhichAxisPointsUp);
    sayWhichAxisPointsUp();
    updateVisibility();
    restoredPlace_ = lumRestorePlace(*this, QSettings(), geometryKey);
}

LumImportDialog::~LumImportDialog()
{
    if (shown_)
        lumStorePlace(QSettings(), geometryKey, *this);
}

QGroupBox* LumImportDialog::makeSceneChoice()
{
    if (!kind_.scene || zevRT_check_scene_file(record_.file) != zevRT_OK)
        return nullptr;
    openFile_ =
        new QRadioButton(tr("Open file\nCloses the current scene and opens the zsn in its original saved state."));
    openFile_->setChecked(true);
    auto* importFile = new QRadioButton(
        tr("Import file\nImports the zsn into the current scene. Customize the import with the settings below."));
    return group(tr("Lumetra ZSN Import"), column({openFile_, importFile}));
}

QWidget* LumImportDialog::makeModes()
{
    mode_ = new QButtonGroup(this);
    QLayout* choices =
        column({choice(mode_, tr("Add to Scene"), AddToScene), choice(mode_, tr("New Geometry"), NewGeometry),
                choice(mode_, tr("Update Geometry"), UpdateGeometry)});
    if (!freshScene_ && settings_.importAction != UpdateGeometry)
        settings_.importAction = AddToScene;
    mode_->button(freshScene_ ? NewGeometry : settings_.importAction)->setChecked(true);
    return panel(row({Space{10}, choices}, tight));
}

/// The up axis turns the model, and each kind of file starts with its own, which a CAD file may well not be drawn
/// with: the dialog names it also while its settings are closed. A scene file may bring the axis that it was
/// imported with, which then counts instead.
QLabel* LumImportDialog::makeUpAxisNote()
{
    if (kind_.scene)
        return nullptr;
    auto* note = new QLabel;
    note->setTextFormat(Qt::PlainText);
    note->setContentsMargins(0, 0, 0, 4);
    return note;
}

void LumImportDialog::sayWhichAxisPointsUp()
{
    if (!upAxisNote_)
        return;
    const auto text = [this](int axis) {
        return tr("Up axis: %1 (Show Settings, Up Orientation)").arg(upAxis_->itemText(axis));
    };
    // As wide as the widest axis needs, so that another choice moves nothing beside it.
    int widest = 0;
    for (int axis = 0; axis < upAxis_->count(); ++axis)
        widest = std::max(widest, upAxisNote_->fontMetrics().boundingRect(QRect(), 0, text(axis)).width());
    upAxisNote_->setMinimumWidth(widest);
    upAxisNote_->setText(text(upAxis_->currentIndex()));
}

QGroupBox* LumImportDialog::makeLocation()
{
    center_ = checkBox(tr("Center Geometry"), settings_.centerModel);
    snap_ = checkBox(tr("Snap to Ground"), settings_.snapToGround);
    QCheckBox* keep = checkBox(tr("Keep Original"), !center_->isChecked() && !snap_->isChecked());

    for (const QCheckBox* box : {center_, snap_})
        connect(box, &QCheckBox::clicked, keep,
                [this, keep] { keep->setChecked(!center_->isChecked() && !snap_->isChecked()); });
    connect(keep, &QCheckBox::clicked, this, [this](bool kept) {
        center_->setChecked(!kept);
        snap_->setChecked(false);
    });
    return section(tr("Location"), column({center_, snap_, keep}));
}

QGroupBox* LumImportDialog::makeSize()
{
    using Parm = LumImport_parm;
    sizeMode_ = new QButtonGroup(this);
    // The unit qualifies the original size, and shares its line: shown and hidden with that choice, it moves no row.
    QLayout* choices =
        column({choice(sizeMode_, tr("Same Scale as Last Import"), Parm::SameAsLastImport),
                choice(sizeMode_, tr("Automatic"), Parm::Automatic),
                row({choice(sizeMode_, tr("Keep Original"), Parm::KeepOriginal), unitRow_ = makeUnitRow()}, noMargin)});
    const bool asLast = !freshScene_ && (record_.sizeMode == Parm::SameAsLastImport || record_.useLastTransform);
    const int ownSize = record_.sizeMode == Parm::KeepOriginal ? Parm::KeepOriginal : Parm::Automatic;
    sizeMode_->button(asLast ? Parm::SameAsLastImport : ownSize)->setChecked(true);
    connect(sizeMode_, &QButtonGroup::idClicked, this, [this] { lastScaleSetAside_ = false; });
    return section(tr("Size"), choices);
}

/// For the formats that do not say what their unit is. The scene's own unit is the likeliest.
QWidget* LumImportDialog::makeUnitRow()
{
    if (!kind_.obj && !kind_.stl)
        return nullptr;
    constexpr float meters[] = {0, 1, 0.0254f, 0.01f, 0.001f};
    unit_ = comboBox({tr("none"), tr("meter"), tr("inches"), tr("cm"), tr("mm")}, settings_.geometryUnit);

    zevRT_settings scene;
    context_.renderContext->api->get_settings(scene, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::MeterScale);
    for (int index = 0; index < unit_->count(); ++index) {
        unit_->setItemData(index, meters[index]);
        if (qFuzzyCompare(scene.item.real * meters[index], 1.f))
            unit_->setCurrentIndex(index);
    }
    return panel(row({tr("Geometry Unit:"), grow(unit_)}, noMargin));
}

QGroupBox* LumImportDialog::makeUpOrientation()
{
    upAxis_ = comboBox({"X", "Y", "Z", "-X", "-Y", "-Z"}, settings_.*keysOf(kind_).upAxis);
    upAxis_->setMinimumWidth(100);
    return section(tr("Up Orientation"), row({upAxis_, stretch}));
}

QGroupBox* LumImportDialog::makeEnvironmentAndCamera()
{
    adjustCamera_ = checkBox(tr("Adjust Camera to Look at Geometry"), settings_.adjustCamera);
    adjustEnvironment_ = checkBox(tr("Adjust Environment to Fit Geometry"), record_.adjustEnvironment);
    if (kind_.hasCameras)
        importCameras_ = checkBox(tr("Import Cameras"), record_.importCameras);
    return section(tr("Environment and Camera"), column({adjustCamera_, adjustEnvironment_, importCameras_}));
}

QGroupBox* LumImportDialog::makeMaterials()
{
    if (!freshScene_)
        retainMaterials_ = checkBox(tr("Retain Materials"), settings_.retainMaterials);
    if (kind_.hasKeepParts)
        keepParts_ = checkBox(tr("Keep Individual Parts"), settings_.keepSeparateParts);
    if (kind_.obj) {
        groupBy_ = comboBox({tr("Materials"), tr("Objects")}, settings_.objGroupBy);
    } else if (kind_.alias) {
        groupBy_ = comboBox({tr("Shader"), tr("Layer"), tr("Object")}, settings_.aliasGroupBy);
        byLayer_ = checkBox(tr("Separate materials by layer"), settings_.aliasSeparateMaterials);
    }
    LumMaterialTemplateManager* manager = context_.materialTemplateManager;
    if (manager && !manager->templateNames().isEmpty()) {
        useTemplate_ = checkBox(tr("Use Material Template"), false);
        templates_ = comboBox(manager->templateNames(), 0);
        if (manager->currentTemplate)
            templates_->setCurrentIndex(templates_->findText(manager->currentTemplate->name(), Qt::MatchExactly));
        connect(templates_, &QComboBox::textActivated, manager, [manager](const QString& name) {
            if (LumMaterialTemplate* chosen = manager->findTemplate(name)) {
                manager->currentTemplate = chosen;
                emit manager->updated();
            }
        });
        // Retaining the file's materials and dressing the model with a template exclude each other.
        if (retainMaterials_) {
            const auto exclude = [this] {
                useTemplate_->setEnabled(!retainMaterials_->isChecked());
                templates_->setEnabled(!retainMaterials_->isChecked());
                retainMaterials_->setEnabled(!useTemplate_->isChecked());
            };
            connect(retainMaterials_, &QCheckBox::clicked, this, exclude);
            connect(useTemplate_, &QCheckBox::clicked, this, exclude);
            exclude();
        }
    }
    if (!retainMaterials_ && !keepParts_ && !useTemplate_)
        return nullptr;

    QBoxLayout* rows = column({retainMaterials_, keepParts_});
    if (groupBy_)
        rows->addLayout(row({tr("Group by"), groupBy_, byLayer_, stretch}));
    if (useTemplate_)
        rows->addLayout(row({useTemplate_, templates_, stretch}));
    return section(tr("Materials"), rows);
}

QGroupBox* LumImportDialog::makeGeometry()
{
    if (kind_.obj) {
        calculateNormals_ = checkBox(tr("Calculate Normals"), settings_.objComputeNormals);
        return section(tr("Geometry"), column({calculateNormals_}));
    }
    if (!kind_.hasTessellation)
        return nullptr;

    const FormatKeys keys = keysOf(kind_);
    quality_ = settings_.*keys.quality;
    constexpr float coarsest = 0.001f, finest = 1;
    qualityEdit_ =
        new LumDoubleSliderEdit(tr("Tessellation Quality"), &quality_, nullptr, coarsest, finest, coarsest, finest);
    qualityEdit_->setDecimals(3);
    if (kind_.alias || kind_.proE)
        accurate_ = checkBox(tr("Accurate Tessellation"),
                             keys.accurate ? settings_.*keys.accurate : record_.accurateTessellation);
    return section(tr("Geometry"), column({qualityEdit_, accurate_}));
}

QLayout* LumImportDialog::makeButtons()
{
    settingsButton_ = new QPushButton;
    settingsButton_->setCheckable(true);
    settingsButton_->setChecked(settings_.showImportSettings);
    settingsButton_->setAutoDefault(false);
    settingsButton_->setFocusPolicy(Qt::NoFocus);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons_, &QDialogButtonBox::accepted, this, &LumImportDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &LumImportDialog::reject);
    return row({settingsButton_, stretch, buttons_});
}

bool LumImportDialog::opensScene() const
{
    return openFile_ && openFile_->isChecked();
}

void LumImportDialog::updateVisibility()
{
    const bool imports = !opensScene();
    if (!imports)
        settingsButton_->setChecked(false);
    const bool details = settings_.showImportSettings = settingsButton_->isChecked();
    settingsButton_->setText(details ? tr("&Hide Settings") : tr("&Show Settings"));
    buttons_->button(QDialogButtonBox::Ok)->setText(imports ? tr("&Import") : tr("&Open"));

    const int mode = mode_->checkedId();
    keepSizeInReach(mode);
    const bool places = details && mode != UpdateGeometry;
    // Only the settings button opens and closes rows for good (and "Open file", which closes the settings): what the
    // other choices hide keeps its room, so that the dialog keeps its size and every row its place.
    struct Shown {
        QWidget* widget;
        bool visible;
        bool keepsRoom = false;
    };
    const Shown visibility[] = {
        {settingsButton_, imports, true},
        {upperLine_, !freshScene_ || kind_.scene || details},
        {modes_, imports && !freshScene_, !freshScene_},
        {upAxisNote_, imports && mode != UpdateGeometry, true},
        {location_, places, details},
        {size_, places, details},
        {sizeMode_->button(LumImport_parm::SameAsLastImport), mode == AddToScene, !freshScene_},
        {unitRow_, mode == NewGeometry && sizeMode_->checkedId() != LumImport_parm::Automatic, true},
        {orientation_, places, details},
        {view_, details},
        {adjustEnvironment_, mode == NewGeometry, !freshScene_},
        {materials_, places, details},
        {byLayer_, byLayer_ && groupBy_->currentIndex() == groupByLayer, true},
        {geometry_, details},
    };
    for (const auto& [widget, visible, keepsRoom] : visibility)
        if (widget) {
            keepRoomWhileHidden(*widget, keepsRoom);
            widget->setVisible(visible);
        }
    if (isVisible())
        keepOnScreen();
}

/// A new scene has no last import to take the scale of: while "Same Scale as Last Import" is out of sight, the model
/// is sized automatically, and the choice comes back when the model is to be added again.
void LumImportDialog::keepSizeInReach(int mode)
{
    using Parm = LumImport_parm;
    QAbstractButton* asLast = sizeMode_->button(Parm::SameAsLastImport);
    if (mode == NewGeometry && asLast->isChecked()) {
        sizeMode_->button(Parm::Automatic)->setChecked(true);
        lastScaleSetAside_ = true;
    } else if (mode == AddToScene && lastScaleSetAside_) {
        asLast->setChecked(true);
        lastScaleSetAside_ = false;
    }
}

void LumImportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    sayWhichAxisPointsUp();
    placedSize_ = size();
    shown_ = true;
    // The place was left with the settings shown or hidden, as they may not be now: the dialog is pulled onto its
    // screen as it is shown this time, once the window manager has framed it.
    if (std::exchange(restoredPlace_, false))
        QMetaObject::invokeMethod(
            this,
            [this] {
                placedSize_ = {};
                keepOnScreen();
                keepOnScreenOnceFramed();
            },
            Qt::QueuedConnection);
}

void LumImportDialog::keepOnScreen()
{
    // A row hidden in a group gives up its room only once the group's layout hears of it, which may come after a row
    // shown elsewhere has grown the dialog: the size is read once every layout has settled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    // A dialog that keeps its size keeps its place, where the user last saw it.
    if (size() == placedSize_)
        return;
    placedSize_ = size();
    // The settings make the dialog grow downwards: pull it back onto its screen, so that its buttons stay in reach.
    const QRect frame = frameGeometry();
    const QRect onto = lumOntoArea(frame, screen()->availableGeometry(), frame.size());
    if (onto.topLeft() != frame.topLeft())
        move(onto.topLeft());
}

void LumImportDialog::keepOnScreenOnceFramed(int waitedMs)
{
    // A window manager may frame the dialog a while after it shows, and until then its frame is taken to be its
    // inside: the border below it, or the whole frame, could still reach past the screen's edge. Framed, it is pulled
    // onto the screen once more. Without a window manager the frame stays the inside, and nothing more happens.
    constexpr int stepMs = 20, longestWaitMs = 1000;
    if (frameGeometry() == geometry()) {
        if (waitedMs < longestWaitMs)
            QTimer::singleShot(stepMs, this, [this, waitedMs] { keepOnScreenOnceFramed(waitedMs + stepMs); });
        return;
    }
    placedSize_ = {};
    keepOnScreen();
}

void LumImportDialog::accept()
{
    fillRecord();
    remember();
    QDialog::accept();
}

void LumImportDialog::fillRecord()
{
    const int mode = mode_->checkedId();
    record_.newScene = mode == NewGeometry;
    record_.addToScene = mode != NewGeometry;
    record_.updateGeometry = mode == UpdateGeometry;
    record_.openAsScene = opensScene();
    record_.sizeMode = sizeMode_->checkedId();
    record_.upAxis = upAxis_->currentIndex();
    record_.retainMaterials = false;

    const std::pair<const QCheckBox*, bool&> switches[] = {
        {center_, record_.centerGeometry},         {snap_, record_.snapToGround},
        {adjustCamera_, record_.adjustCamera},     {adjustEnvironment_, record_.adjustEnvironment},
        {importCameras_, record_.importCameras},   {retainMaterials_, record_.retainMaterials},
        {keepParts_, record_.keepIndividualParts}, {byLayer_, record_.separateMaterialsByLayer},
        {accurate_, record_.accurateTessellation}, {calculateNormals_, record_.calculateNormals},
    };
    for (const auto& [box, field] : switches)
        if (box)
            field = box->isChecked();

    if (unit_)
        record_.unitScale = unit_->currentData().toFloat();
    if (qualityEdit_)
        record_.tessellation = quality_;
    context_.importManager->setUseMaterialTemplate(useTemplate_ && useTemplate_->isChecked());
    if (kind_.obj)
        record_.groupObjects = groupBy_->currentIndex() != 0;
    else if (kind_.alias)
        record_.groupBy = groupBy_->currentIndex();
}

void LumImportDialog::remember()
{
    if (record_.addToScene)
        settings_.importAction = mode_->checkedId();
    settings_.geometryScale = record_.sizeMode;
    if (unit_)
        settings_.geometryUnit = unit_->currentIndex();
    if (groupBy_)
        (kind_.obj ? settings_.objGroupBy : settings_.aliasGroupBy) = groupBy_->currentIndex();

    const std::pair<const QCheckBox*, bool&> switches[] = {
        {center_, settings_.centerModel},
        {snap_, settings_.snapToGround},
        {adjustCamera_, settings_.adjustCamera},
        {retainMaterials_, settings_.retainMaterials},
        {keepParts_, settings_.keepSeparateParts},
        {byLayer_, settings_.aliasSeparateMaterials},
        {calculateNormals_, settings_.objComputeNormals},
    };
    for (const auto& [box, setting] : switches)
        if (box)
            setting = box->isChecked();

    const FormatKeys keys = keysOf(kind_);
    if (keys.accurate)
        settings_.*keys.accurate = record_.accurateTessellation;
    if (qualityEdit_)
        settings_.*keys.quality = settings_.tessellationQuality = record_.tessellation;

    // The up axis of a CAD system says nothing about the next mesh file.
    const bool isCad = kind_.rhino || kind_.sketchUp || kind_.alias || kind_.proE || kind_.iges || kind_.step;
    if (!isCad)
        settings_.upVector = record_.upAxis;
    if (!kind_.solidEdge)
        settings_.*keys.upAxis = record_.upAxis;
}
