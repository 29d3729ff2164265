/*
 * Builds the pages of the render dialog that choose what is written: the still image with its size
 * and format, the extra passes, and the main page that switches between still, animation and VR.
 * The pages keep little of their own; edits go straight into the one output settings record of the
 * render context, and showing a page brings record and controls in line. Sizes pass through a few
 * shared functions that remember which side was typed and derive the other from the view's aspect.
 * Size changes are then passed on through refreshRegion, which the main page relays.
 */
#include "desktop/render/render_pages.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/network/render_network_tab.h"
#include "desktop/render/frame_names.h"
#include "desktop/render/render_animation_page.h"
#include "desktop/render/vr_page.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/path_edits.h"
#include "engine_api/records/output_settings.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr float centimetresPerInch = 2.54f;

// Dereferences the instance without a check, so the context must exist before a page is built and
// until the last one is destroyed.
LumContext& context()
{
    return *LumContext::instance();
}

// The stretch at the end takes up the spare width, so the widgets stay together on the left
// instead of spreading over the row.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return layout;
}

} // namespace

// Takes a size typed for one side. Typing ends a held size and marks that side, after which
// lumFollowView derives the other side unless it was typed too. With an aspect of 2, typing a
// width of 1000 gives a height of 500; typing a height of 800 after that leaves the width at 1000,
// since both sides are now the user's.
void lumTypeSize(LumRenderContext::TypedSize& typed, int& width, int& height, Qt::Orientation side, int value,
                 double aspect)
{
    typed.held = false;
    typed.aspect = aspect;
    (side == Qt::Horizontal ? typed.width : typed.height) = true;
    (side == Qt::Horizontal ? width : height) = value;
    lumFollowView(typed, width, height, aspect);
}

QString lumPrintSizeText(double size)
{
    // As many decimals as the field takes when typed, with no trailing zeros.
    QString text = QLocale::c().toString(size, 'f', 3);
    if (text.contains('.')) {
        // The loop stops at the decimal point, so zeros of the whole part survive: 6.4 goes from
        // "6.400" to "6.4", and 10 from "10.000" by way of "10." to "10".
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text;
}

// Tells whether the user edited the field since its text was last set, and takes that mark away. A
// line edit reports editingFinished also when the focus merely leaves it, and again after Return;
// without this test a rounded value on show would be read back as if it had been typed.
bool lumSizeFieldTyped(QLineEdit* field)
{
    if (!field->isModified())
        return false;
    field->setModified(false);
    return true;
}

// Leaves the size and the typed marks alone and returns false when the field was only passed
// through. The caller can then skip its own updates as well.
bool lumTakeTypedSize(QLineEdit* field, Qt::Orientation side, LumRenderContext::TypedSize& typed, int& width,
                      int& height, double aspect)
{
    if (!lumSizeFieldTyped(field))
        return false;
    lumTypeSize(typed, width, height, side, field->text().toInt(), aspect);
    return true;
}

// Applies a typed side to the output settings that the still and the animation share. An `edited`
// object other than the height field counts as the width field.
bool lumTakeTypedOutputSize(const QObject* edited, QLineEdit* width, QLineEdit* height, double aspect)
{
    LumRenderContext& render = *context().renderContext;
    zevRT_output_settings& record = *render.outputSettings;
    const bool vertical = edited == height;
    return lumTakeTypedSize(vertical ? height : width, vertical ? Qt::Vertical : Qt::Horizontal, render.typedOutputSize,
                            record.render_width, record.render_height, aspect);
}

// setText clears the modified mark of a line edit, so numbers shown from here do not count as
// typed in lumSizeFieldTyped.
void lumShowSize(QLineEdit* widthField, QLineEdit* heightField, int width, int height)
{
    widthField->setText(QString::number(width));
    heightField->setText(QString::number(height));
}

// JPEG has no alpha channel, so the box shows unchecked and disabled for it. The record keeps its
// own alpha choice, which shows again as soon as another format is picked.
void lumShowAlphaOfFormat(QCheckBox* alpha, const zevRT_output_settings& record)
{
    if (record.render_output_type == zevRT_OUTPUT_JPEG) {
        // Keeps listeners of the box from taking this display state for a choice of the user's.
        const QSignalBlocker quiet(alpha);
        alpha->setChecked(false);
    } else {
        alpha->setChecked(record.render_output_alpha);
    }
    alpha->setEnabled(record.render_output_type != zevRT_OUTPUT_JPEG);
}

// Fits the size to the view's aspect and returns whether it changed. A lone typed height gives the
// width; a typed width, or no typed side, gives the height; two typed sides both stay. So 1920 x
// 1080 with nothing typed becomes 1920 x 1440 when the view turns to 4:3. The aspect must not be
// zero, because the height is found by dividing by it.
bool lumFollowView(LumRenderContext::TypedSize& typed, int& width, int& height, double aspect)
{
    // A held size without an aspect adopts the first one it meets, and so passes the next test
    // unchanged. It is let go only when a later call brings a different aspect, compared exactly.
    if (typed.held && typed.aspect == 0)
        typed.aspect = aspect;
    if (typed.held && typed.aspect == aspect)
        return false;
    typed.held = false;
    const std::pair before(width, height);
    if (typed.height && !typed.width)
        width = qRound(height * aspect);
    else if (!typed.height)
        height = qRound(width / aspect);
    return std::pair(width, height) != before;
}

QPushButton* lumFolderButton()
{
    auto* button = new QPushButton;
    button->setIcon(lumIcon("widgets/folder"));
    button->setIconSize({20, 20});
    button->setFlat(true);
    // In a dialog, push buttons are auto-default by default, and Return in a text field could then
    // press this one.
    button->setAutoDefault(false);
    return button;
}

// Fills two lists in step: entry i of `widths_` holds the menu action and its width, entry i of
// `heights_` the height. The other methods rely on the shared index, so both must grow together.
LumResolutionPresets::LumResolutionPresets(QWidget* owner) : menu_(new QMenu(owner))
{
    for (const auto& [width, height] :
         {std::pair(1920, 1080), {1600, 1200}, {1280, 1024}, {1024, 768}, {800, 600}, {640, 480}}) {
        QAction* action = menu_->addAction(QString::asprintf("%d x %d", width, height));
        widths_.append({action, width});
        heights_.append(height);
    }
}

QString LumResolutionPresets::sharedSizeNote()
{
    return tr("The still image and the animation share this size; a VR set has its own.");
}

// Returns a layout without a parent, which the caller has to insert into its own; that also gives
// the note its parent widget.
QLayout* LumResolutionPresets::sharedSizeRow(QLayout* sizeRow)
{
    auto* note = new QLabel(sharedSizeNote());
    note->setWordWrap(true);
    auto* column = new QVBoxLayout;
    column->addLayout(sizeRow);
    column->addWidget(note);
    return column;
}

// Keeps the preset widths and recomputes the heights along with the labels, so that the menu
// offers sizes of the view's shape: at 16:9 the entry 1600 x 1200 becomes 1600 x 900. The aspect
// must not be zero.
void LumResolutionPresets::setAspectRatio(double aspect)
{
    for (qsizetype i = 0; i < widths_.size(); ++i) {
        heights_[i] = qRound(widths_[i].second / aspect);
        widths_[i].first->setText(QString("%1 x %2").arg(widths_[i].second).arg(heights_[i]));
    }
}

// Finds the size by the action itself and not by its label, since setAspectRatio rewrites the
// labels. An action that is not one of the presets gives no size.
std::optional<QSize> LumResolutionPresets::sizeOf(const QAction* action) const
{
    for (qsizetype i = 0; i < widths_.size(); ++i) {
        if (widths_[i].first == action)
            return QSize(widths_[i].second, heights_[i]);
    }
    return std::nullopt;
}

// The still page

LumRenderImageWidget::LumRenderImageWidget()
    : dpi_(context().configuration->renderDpi),
      name_(new LumFileEdit(QString::fromStdString(output().render_filename))),
      folder_(new LumDirEdit(context().configuration->renderingsFolder)), format_(new QComboBox),
      alpha_(new QCheckBox(tr("Include alpha (transparency)"))), width_(new QLineEdit), height_(new QLineEdit),
      printWidthEdit_(new QLineEdit), printHeightEdit_(new QLineEdit), unit_(new QComboBox), dpiBox_(new QSpinBox),
      presets_(this)
{
    const zevRT_output_settings& record = output();
    // A record without a height gives a square aspect instead of a division by zero. The view's
    // own aspect replaces this one in update_resolution.
    aspectRatio_ = record.render_height > 0 ? double(record.render_width) / record.render_height : 1;

    name_->setMinimumWidth(180);
    QPushButton* chooseFolder = lumFolderButton();

    for (const auto& [text, type] : {std::pair("JPEG", 0), {"TIFF", 1}, {"EXR", 2}, {"TIFF 32 BIT", 3}, {"PNG", 5}})
        format_->addItem(tr(text), type);
    // findData gives -1 for a type that is not in the list, and the list then shows its first
    // entry. The type is looked up as item data because the numbers have a gap and are not row
    // numbers.
    format_->setCurrentIndex(std::max(0, format_->findData(record.render_output_type)));
    lumShowAlphaOfFormat(alpha_, record);

    // With a validator set, editingFinished comes only for acceptable text, so resolutionUpdated
    // can convert the text without a check for empty or zero.
    for (QLineEdit* edit : {width_, height_})
        edit->setValidator(new QIntValidator(1, lumLargestOutputSide, edit));
    for (QLineEdit* edit : {printWidthEdit_, printHeightEdit_}) {
        auto* validator = new QDoubleValidator(0.01, lumLargestOutputSide, 3, edit);
        // The fields are filled by lumPrintSizeText and read back with the C locale, so the
        // validator has to expect a decimal point too, whatever the system's locale is.
        validator->setLocale(QLocale::c());
        validator->setNotation(QDoubleValidator::StandardNotation);
        edit->setValidator(validator);
    }
    auto* presetsButton = new QPushButton(tr("Presets"));
    presetsButton->setMenu(presets_.menu());
    presetsButton->setAutoDefault(false);
    unit_->addItems({tr("inch"), tr("cm")});
    unit_->setCurrentIndex(context().printSizeUnit);
    dpiBox_->setRange(1, 200000);
    dpiBox_->setSingleStep(50);
    // Without this, typing 300 would report 3, 30 and 300 in turn, and each would recompute the
    // print size and be stored as the resolution.
    dpiBox_->setKeyboardTracking(false);
    dpiBox_->setSuffix(" " + tr("DPI"));
    dpiBox_->setValue(dpi_);

    auto* group = new QGroupBox(tr("Image Output"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Name")), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(new QLabel(tr("Folder")), 1, 0);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_);
    folderRow->addWidget(chooseFolder);
    grid->addLayout(folderRow, 1, 1);
    grid->addWidget(new QLabel(tr("Format")), 2, 0);
    grid->addLayout(row({format_, alpha_}), 2, 1);
    grid->addWidget(new QLabel(tr("Resolution")), 3, 0);
    grid->addLayout(LumResolutionPresets::sharedSizeRow(row({width_, new QLabel("X"), height_, presetsButton})), 3, 1);
    grid->addWidget(new QLabel(tr("Print size")), 4, 0);
    QHBoxLayout* printSize = LumLayout::sentence(tr("%1 X %2 %3 at %4", "print width, print height, unit, resolution"),
                                                 {printWidthEdit_, printHeightEdit_, unit_, dpiBox_});
    printSize->addStretch();
    grid->addLayout(printSize, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(group, 0, Qt::AlignTop);

    connect(name_, &QLineEdit::editingFinished, this, &LumRenderImageWidget::fileUpdated);
    connect(folder_, &QLineEdit::editingFinished, this, &LumRenderImageWidget::folderUpdated);
    connect(chooseFolder, &QPushButton::clicked, this, &LumRenderImageWidget::folderClicked);
    // `activated` comes only from a choice of the user's. The setCurrentIndex in showEvent
    // therefore does not run imageType, which would rebuild the file name. The unit list is
    // connected in the same way.
    connect(format_, &QComboBox::activated, this, &LumRenderImageWidget::imageType);
    connect(alpha_, &QCheckBox::clicked, this, &LumRenderImageWidget::checkAlphaUpdated);
    connect(width_, &QLineEdit::editingFinished, this, &LumRenderImageWidget::resolutionUpdated);
    connect(height_, &QLineEdit::editingFinished, this, &LumRenderImageWidget::resolutionUpdated);
    connect(presets_.menu(), &QMenu::triggered, this, &LumRenderImageWidget::menuResolution);
    connect(printWidthEdit_, &QLineEdit::editingFinished, this, &LumRenderImageWidget::printSizeUpdated);
    connect(printHeightEdit_, &QLineEdit::editingFinished, this, &LumRenderImageWidget::printSizeUpdated);
    connect(unit_, &QComboBox::activated, this, &LumRenderImageWidget::unitUpdated);
    connect(dpiBox_, &QSpinBox::valueChanged, this, &LumRenderImageWidget::dpiUpdated);
    // The slot is named by a string, so renaming the method means changing this string and the one
    // in the destructor; the compiler notices neither.
    context().inputContext->subscribe(LumInput::ResolutionChanged, this, "update_resolution");

    // The print size has to be computed first, because showSizes displays the stored members.
    printSizeFromPixels();
    showSizes();
}

// Ends the subscription before the widget goes, so that a later change of resolution is not sent
// to a destroyed page.
LumRenderImageWidget::~LumRenderImageWidget()
{
    context().inputContext->unsubscribe(LumInput::ResolutionChanged, this, "update_resolution");
}

zevRT_output_settings& LumRenderImageWidget::output() const
{
    return *context().renderContext->outputSettings;
}

// The number is the row in the unit list, where inch was added first and centimetre second.
bool LumRenderImageWidget::inCentimetres() const
{
    return context().printSizeUnit == 1;
}

// Only the name needs this step; format, alpha, sizes and folder reach the record from their own
// handlers. It picks up a name still being typed, for which editingFinished has not come yet.
void LumRenderImageWidget::applyToOutputSettings()
{
    output().render_filename = name_->text().toStdString();
}

void LumRenderImageWidget::reloadName()
{
    name_->setText(QString::fromStdString(output().render_filename));
}

void LumRenderImageWidget::printSizeFromPixels()
{
    const float scale = inCentimetres() ? centimetresPerInch : 1;
    printWidth_ = float(output().render_width) / float(dpi_) * scale;
    printHeight_ = float(output().render_height) / float(dpi_) * scale;
}

void LumRenderImageWidget::showSizes()
{
    lumShowSize(width_, height_, output().render_width, output().render_height);
    printWidthEdit_->setText(lumPrintSizeText(printWidth_));
    printHeightEdit_->setText(lumPrintSizeText(printHeight_));
}

// The file name carries the format's extension, so a change of format rebuilds it with the current
// screenshot number and shows the result.
void LumRenderImageWidget::imageType(int index)
{
    zevRT_output_settings& record = output();
    record.render_output_type = format_->itemData(index).toInt();
    lumShowAlphaOfFormat(alpha_, record);
    record.render_filename =
        lumCountedFileName(QString::fromStdString(record.render_filename), context().configuration->screenshotNumber,
                           lumOutputExtension(record.render_output_type))
            .toStdString();
    name_->setText(QString::fromStdString(record.render_filename));
}

void LumRenderImageWidget::checkAlphaUpdated()
{
    output().render_output_alpha = alpha_->isChecked();
}

// A new resolution keeps the pixels and changes the paper size: 1920 pixels go from 6.4 inches at
// 300 DPI to 12.8 at 150. The value also goes into the configuration, from which the next page
// starts.
void LumRenderImageWidget::dpiUpdated(int dpi)
{
    dpi_ = dpi;
    printSizeFromPixels();
    printWidthEdit_->setText(lumPrintSizeText(printWidth_));
    printHeightEdit_->setText(lumPrintSizeText(printHeight_));
    context().configuration->renderDpi = dpi;
}

// Turns a typed print side into pixels and derives the other side from the aspect. With an aspect
// of 2 and 300 DPI, a width of 10 inches gives 3000 x 1500 pixels and a print height of 5. A size
// in centimetres is divided by 2.54 on the way.
void LumRenderImageWidget::printSizeUpdated()
{
    zevRT_output_settings& record = output();
    const float scale = inCentimetres() ? centimetresPerInch : 1;
    auto* field = qobject_cast<QLineEdit*>(sender());
    if (field && !lumSizeFieldTyped(field))
        return;
    // The pixels now come from the print size, so marks left by earlier typing in the pixel fields
    // must not steer the next change of aspect.
    context().renderContext->typedOutputSize = {};
    if (sender() == printHeightEdit_) {
        printHeight_ = QLocale::c().toFloat(printHeightEdit_->text());
        record.render_height = int(float(dpi_) * printHeight_ / scale);
        record.render_width = qRound(record.render_height * aspectRatio_);
        printWidth_ = float(printHeight_ * aspectRatio_);
    } else {
        printWidth_ = QLocale::c().toFloat(printWidthEdit_->text());
        record.render_width = qRound(float(dpi_) * printWidth_ / scale);
        record.render_height = qRound(record.render_width / aspectRatio_);
        printHeight_ = float(printWidth_ / aspectRatio_);
    }
    showSizes();
}

// The typed side goes into the record first; the print size is then computed from the record, and
// the region hears of the new size last.
void LumRenderImageWidget::resolutionUpdated()
{
    if (!lumTakeTypedOutputSize(sender(), width_, height_, aspectRatio_))
        return;
    printSizeFromPixels();
    showSizes();
    emit refreshRegion();
}

// Converts the displayed print size and leaves the pixels alone, so 10 inches become 25.4 cm.
void LumRenderImageWidget::unitUpdated(int index)
{
    // The list reports the user's choice even when the same unit is picked again; without this
    // test the size would be scaled a second time. The stored unit may therefore change only after
    // the comparison.
    if (index != context().printSizeUnit) {
        const float factor = index == 1 ? centimetresPerInch : 1 / centimetresPerInch;
        printWidth_ *= factor;
        printHeight_ *= factor;
        printWidthEdit_->setText(lumPrintSizeText(printWidth_));
        printHeightEdit_->setText(lumPrintSizeText(printHeight_));
    }
    context().printSizeUnit = index;
}

void LumRenderImageWidget::fileUpdated()
{
    applyToOutputSettings();
}

void LumRenderImageWidget::folderUpdated()
{
    output().render_folder = folder_->folder().toStdString();
}

void LumRenderImageWidget::folderClicked()
{
    const QString folder = LumShell::chooseFolder(this, tr("Select folder"), folder_->text());
    // An empty folder means that nothing was chosen, and the earlier one stays.
    if (folder.isEmpty())
        return;
    folder_->setText(folder);
    // setText does not emit editingFinished, so the record has to be updated by hand.
    folderUpdated();
}

void LumRenderImageWidget::menuResolution(QAction* action)
{
    const std::optional<QSize> size = presets_.sizeOf(action);
    if (!size)
        return;
    output().render_width = size->width();
    output().render_height = size->height();
    // A preset sets both sides at once and counts as neither side typed.
    context().renderContext->typedOutputSize = {};
    printSizeFromPixels();
    showSizes();
    emit refreshRegion();
}

// Runs when the view's resolution changes and each time the page is shown. The new aspect must be
// in place before the record's size is fitted to it, and the print size, the fields and the preset
// menu follow from that result.
void LumRenderImageWidget::update_resolution(LumInput::Action)
{
    aspectRatio_ = context().renderContext->realtimeAspect(aspectRatio_);
    zevRT_output_settings& record = output();
    lumFollowView(context().renderContext->typedOutputSize, record.render_width, record.render_height, aspectRatio_);
    printSizeFromPixels();
    showSizes();
    presets_.setAspectRatio(aspectRatio_);
    emit refreshRegion();
}

void LumRenderImageWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    zevRT_output_settings& record = output();
    // The folder goes from the page to the record, while format and alpha below go from the record
    // to the page.
    record.render_folder = folder_->folder().toStdString();
    // Being shown is what makes the still the current kind of output.
    record.animation_rendering = false;
    lumShowAlphaOfFormat(alpha_, record);
    format_->setCurrentIndex(std::max(0, format_->findData(record.render_output_type)));
    update_resolution(LumInput::ResolutionChanged);
}

// The passes page

LumRenderPassesTab::LumRenderPassesTab() : group_(new QButtonGroup(this))
{
    // A button group is exclusive by default, which would allow only one pass at a time.
    group_->setExclusive(false);
    const zevRT_output_settings& record = *context().renderContext->outputSettings;
    auto* box = new QGroupBox(tr("Output"));
    auto* boxes = new QVBoxLayout(box);
    // The position in this list becomes the button's id, and buttonClicked uses that id as an
    // index into its own list of flags. Both lists must keep the same order.
    const std::pair<QString, bool> passes[] = {{tr("Depth pass"), record.render_depth},
                                               {tr("Geometric normal pass"), record.render_normals},
                                               {tr("Clown pass"), record.render_clown},
                                               {tr("Render layers"), record.render_render_layers}};
    int id = 0;
    for (const auto& [text, on] : passes) {
        auto* check = new QCheckBox(text);
        check->setChecked(on);
        group_->addButton(check, id++);
        boxes->addWidget(check);
    }
    auto* note = new QLabel(tr("The passes are written beside a still, and beside every frame of an animation that "
                               "keeps its frames. A movie without \"Frames Output\" gets none."));
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(note);
    layout->addStretch();
    connect(group_, &QButtonGroup::idClicked, this, &LumRenderPassesTab::buttonClicked);
}

void LumRenderPassesTab::buttonClicked(int id)
{
    zevRT_output_settings& record = *context().renderContext->outputSettings;
    bool* const flags[] = {&record.render_depth, &record.render_normals, &record.render_clown,
                           &record.render_render_layers};
    // The id is checked against the length of the list before it serves as an index. The new state
    // is read from the button, as the signal carries only the id.
    if (id >= 0 && id < int(std::size(flags)))
        *flags[id] = group_->button(id)->isChecked();
}

// The output page

namespace {

// Reads the timeline afresh at each call. The animation page is given the function itself rather
// than a result, so it can ask for the current timing whenever it needs it. Without a timeline the
// timing keeps its default values.
LumAnimationTiming timelineTiming()
{
    const LumTimelineContext* timeline = context().timelineContext;
    if (!timeline)
        return {};
    return {.fps = timeline->fps,
            .duration = timeline->duration(),
            .workAreaStart = timeline->workAreaStart,
            .workAreaEnd = timeline->workAreaEnd,
            .animations = timeline->animationCount()};
}

} // namespace

LumRenderMainTab::LumRenderMainTab()
    : still_(new LumRenderImageWidget), animation_(new LumRenderAnimationWidget(timelineTiming)),
      vr_(new LumRenderVRWidget), pages_(new QStackedWidget), stillButton_(new QPushButton(tr("Still Image"))),
      animationButton_(new QPushButton(tr("Animation"))), vrButton_(new QPushButton(tr("LumetraVR"))),
      outputModes_(new QButtonGroup(this)), kinds_(new QButtonGroup(this))
{
    pages_->addWidget(still_);
    pages_->addWidget(animation_);
    pages_->addWidget(vr_);
    connect(still_, &LumRenderImageWidget::refreshRegion, this, &LumRenderMainTab::refreshRegion);
    connect(animation_, &LumRenderAnimationWidget::refreshRegion, this, &LumRenderMainTab::refreshRegion);
    connect(animation_, &LumRenderAnimationWidget::updateAnimationButton, this,
            &LumRenderMainTab::updateAnimationButton);

    auto* kinds = new QHBoxLayout;
    kinds->addStretch();
    for (QPushButton* button : {stillButton_, animationButton_, vrButton_}) {
        if (button != stillButton_)
            kinds->addSpacing(10);
        button->setCheckable(true);
        button->setAutoDefault(false);
        // The group's size before the insertion serves as the id, which gives 0 for still, 1 for
        // animation and 2 for VR. renderModeClicked tells the kinds apart by these numbers.
        kinds_->addButton(button, kinds_->buttons().size());
        kinds->addWidget(button, 0, Qt::AlignCenter);
    }
    kinds->addStretch();

    auto* modes = new QGroupBox(tr("Render Mode"));
    auto* grid = new QGridLayout(modes);
    const std::tuple<QString, int, int> entries[] = {
        {tr("Default"), 0, 0}, {tr("Background"), 1, 0}, {tr("Add to queue"), 0, 1}, {tr("Send to network"), 1, 1}};
    // The ids follow the order of the entries and have to agree with the constants, such as
    // Default and SendToNetwork, by which the buttons are looked up.
    int id = 0;
    for (const auto& [text, gridRow, gridColumn] : entries) {
        auto* radio = new QRadioButton(text);
        outputModes_->addButton(radio, id++);
        grid->addWidget(radio, gridRow, gridColumn);
    }
    outputModes_->button(Default)->setChecked(true);

    setNetworkEnabled(LumRenderNetworkTab::isQueueInstalled());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    layout->addWidget(pages_, 1);
    layout->addWidget(modes);
    connect(outputModes_, &QButtonGroup::idClicked, this, &LumRenderMainTab::renderOutputClicked);
    connect(kinds_, &QButtonGroup::idClicked, this, qOverload<int>(&LumRenderMainTab::renderModeClicked));
    const bool animation = context().renderContext->outputSettings->animation_rendering;
    // Both choices are read before the first click below, because that click runs
    // renderModeClicked, which switches `vrEnabled` off. The signals are connected by then, so the
    // clicks really set up the page.
    const bool vr = context().renderContext->vrSettings.vrEnabled;
    (animation && timelineTiming().animations > 0 ? animationButton_ : stillButton_)->click();
    // A scene that keeps a VR set as the kind of output chosen last opens on the VR page, so that it keeps it.
    if (vr)
        vrButton_->click();
}

// Loads the settings before the page shows. setChecked does not emit idClicked, so the switch
// itself has to be called.
void LumRenderMainTab::showVRMode()
{
    vr_->loadSettings();
    vrButton_->setChecked(true);
    renderModeClicked(2);
}

void LumRenderMainTab::reloadVRPage()
{
    vr_->loadSettings();
}

double LumRenderMainTab::fps() const
{
    return timelineTiming().fps;
}

// Selects a mode from code. Checking the button emits no idClicked, so renderMode goes out once,
// with the earlier mode beside the new one. A mode without a button is still stored and reported.
void LumRenderMainTab::setOutputMode(int mode)
{
    const int previous = std::exchange(outputMode_, mode);
    if (QAbstractButton* button = outputModes_->button(mode))
        button->setChecked(true);
    emit renderMode(mode, previous);
}

void LumRenderMainTab::setNetworkEnabled(bool enabled)
{
    outputModes_->button(SendToNetwork)->setEnabled(enabled);
}

// The counterpart for a click of the user's, where the button is checked already.
void LumRenderMainTab::renderOutputClicked(int mode)
{
    const int previous = std::exchange(outputMode_, mode);
    emit renderMode(mode, previous);
}

// Switches page and records together for a chosen kind of output. A number other than 0, 1 or 2
// changes nothing.
void LumRenderMainTab::renderModeClicked(int kind)
{
    if (kind == 1 && timelineTiming().animations == 0) {
        // Goes back to the still through a click, which runs this method again with kind 0. That
        // happens before the message, so the still page is already in place while the user reads
        // it.
        stillButton_->click();
        LumShell::warning(this, tr("Animation"),
                          tr("There are no animations present in the scene. Please assign your animations via the "
                             "animation wizard or the scene tree's right-click menu"));
        return;
    }
    LumRenderContext& render = *context().renderContext;
    // Has to be read before the branches below change `vrEnabled`; the last call compares the new
    // kind with it.
    const LumRenderContext::OutputKind kept = render.outputKind();
    if (kind == 0) {
        render.vrSettings.vrEnabled = false;
        pages_->setCurrentWidget(still_);
    } else if (kind == 1) {
        render.vrSettings.vrEnabled = false;
        pages_->setCurrentWidget(animation_);
    } else if (kind == 2) {
        // A region is never applied to a VR image set.
        render.vrSettings.vrEnabled = true;
        render.outputSettings->region_rendering = false;
        emit refreshRegion();
        pages_->setCurrentWidget(vr_);
    } else {
        return;
    }
    // The scene keeps the kind of output chosen last: a batch run of it renders what the dialog would.
    render.writeVRSettings();
    if (QAbstractButton* button = outputModes_->button(outputMode_))
        button->setChecked(true);
    // Showing the page brings the records in line with it, which is no change of the user's; the kind chosen is
    // one when it is not the kind that the scene kept.
    render.noteSettingsAsTheyAreWithKind(kept);
}

// Falls back to the still once the scene has no animation left, whichever other kind was chosen.
// The click brings the page and the records along, and the test avoids a needless switch when the
// still is chosen already.
void LumRenderMainTab::updateAnimationButton()
{
    if (timelineTiming().animations == 0 && !stillButton_->isChecked())
        stillButton_->click();
}

// Only the page on show writes its fields, so a name left in a hidden page cannot replace the one
// that the user sees.
void LumRenderMainTab::applyVisiblePage()
{
    if (pages_->currentWidget() == still_)
        still_->applyToOutputSettings();
    else if (pages_->currentWidget() == animation_)
        animation_->applyToOutputSettings();
    else if (pages_->currentWidget() == vr_)
        vr_->applyToOutputSettings();
}

// Refreshes hidden pages as well, so that none of them shows an outdated name when the user turns
// to it.
void LumRenderMainTab::reloadNames()
{
    still_->reloadName();
    animation_->reloadNames();
    vr_->renumberName();
}
