/*
 * Builds the page that sets up a rendered set of turning views, and keeps it in step with one
 * settings record in the render context. Sliders are bound to fields of that record, while
 * storeSettings copies other widgets into it. Edits mainly run through vrSettingChanged, which
 * stores the page, refreshes the labels and, for an animation, sets the frame rate anew. The flag
 * loading_ holds that path back while the widgets are filled. The constructor therefore reads the
 * scene, builds, fills, and follows the view's size last. Free functions hold the rules for names,
 * angle ranges and the loading icon.
 */
#include "desktop/render/vr_page.h"

#include "desktop/animation/time_values.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/render/frame_names.h"
#include "desktop/render/quality_preview.h"
#include "desktop/render/render_pages.h"
#include "desktop/render/vr_ftp.h"
#include "desktop/render/vr_line_edit.h"
#include "desktop/timeline/timeline.h"
#include "desktop/timeline/timeline_context.h"
#include "desktop/vr/rotation_center_widget.h"
#include "desktop/widgets/expandable_widget.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/path_edits.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/records/output_settings.h"
#include "libs/utility/shell.h"
#include "libs/vr/vr_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <array>
#include <climits>
#include <cmath>

namespace {

const QString defaultLoadingIcon = QStringLiteral(":/res/VR/lum_logo.png");
constexpr int iconSide = 80;
constexpr int iconPathWidth = 330;
// Serves both as the slider's maximum for PNG and as the percent that one step is worth: 10 steps
// of 10 make 100. The quality slots tell the scale in force by comparing the slider's maximum with
// this number.
constexpr int pngQualitySteps = 10;
// Indexes info_ and infoRows_; the captions in buildSmoothnessGroup stand in the same order.
enum InfoRow { ImageCount, HorizontalStep, VerticalStep, ResultingFps, Duration };
// The values are also the positions of the entries in the iBooks size box, so entries must be
// added in this order.
enum IBooksSize { Retina = 0, Mini = 1 };

// Needs a living context, since the instance is dereferenced unchecked. The destructor, which may
// run after the context is gone, asks for the instance itself.
LumContext& context()
{
    return *LumContext::instance();
}

QPushButton* plainButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    return button;
}

/// The iBooks viewer size of a choice of the "for" box.
QSize iBooksViewerSize(int index)
{
    return index == Mini ? QSize(1024, 768) : QSize(2048, 1536);
}

/// The end of the timeline's work area, or of the timeline when the work area runs to its end.
float workAreaEnd(const LumTimelineContext& timeline)
{
    // The cast drops the fraction, so an end of -1.0 or -1.5 both count as "to the end of the
    // timeline".
    return int(timeline.workAreaEnd) == -1 ? timeline.duration() : timeline.workAreaEnd;
}

/// Where the quality preview's frame is rendered: a folder of this process alone.
QString previewFolder()
{
    // Made on the first call and kept until the process ends, when QTemporaryDir removes it with
    // its contents. Later previews reuse the same folder.
    static QTemporaryDir folder(QDir::temp().filePath("lumetra4-vr-preview-XXXXXX"));
    // An empty result tells qualityPreview that no folder could be made.
    return folder.isValid() ? folder.path() : QString();
}

} // namespace

// Replaces the run of digits at the end of a name by the counter: "car_VR.12" with 13 gives
// "car_VR.13", and "car007" with 8 gives "car8", as leading zeros are not kept. A name that does
// not end in a digit comes back unchanged.
QString lumRenumberedVRName(const QString& name, int counter)
{
    // isDigit also accepts the digits of other scripts; the limit of 127 leaves just 0 to 9, which
    // is what the counter is written in.
    if (name.isEmpty() || !name.back().isDigit() || name.back().unicode() > 127)
        return name;
    qsizetype end = name.size();
    while (end > 0 && name[end - 1].unicode() < 128 && name[end - 1].isDigit())
        --end;
    return name.left(end) + QString::number(counter);
}

// Tells whether the name, once it carries this counter, exists in the folder. A name without a
// final digit counts as not taken, because no counter could change it and a search for a free one
// would be pointless.
bool lumVRSetTaken(const QString& name, const QString& folder, int counter)
{
    return !name.isEmpty() && name.back().isDigit() &&
           QFileInfo::exists(QDir(folder).filePath(lumRenumberedVRName(name, counter)));
}

// Moves a name on to a free number when its own is in use. With "car_VR.5", counter 5 and an
// existing "car_VR.5", the search starts at 6; if it yields 7, the counter becomes 7 and
// "car_VR.7" is returned. In the other cases both name and counter stay as they were.
QString lumFreeVRName(const QString& name, const QString& folder, int& counter)
{
    const auto taken = [&](int number) { return lumVRSetTaken(name, folder, number); };
    // A name whose number differs from the counter is returned without a look at the folder, so a
    // number that was typed by hand is respected.
    if (lumRenumberedVRName(name, counter) != name || !taken(counter))
        return name;
    const int free = lumFreeRunningNumber(counter + 1, taken);
    // The number found is tested once more, and the counter is written only after that. A search
    // that ends on a taken number thus leaves the caller's counter alone.
    if (taken(free))
        return name;
    counter = free;
    return lumRenumberedVRName(name, free);
}

// Carries a name of the offered form over to another scene: "car_VR.12" becomes "boat_VR.12" when
// the scene's base name is "boat". A name of another form is taken as the user's own and kept, as
// is any name while the scene has no base name.
QString lumVRNameOfScene(const QString& name, const QString& scene)
{
    static const QRegularExpression offered(R"(^(.+)_VR\.([0-9]+)$)");
    const QRegularExpressionMatch match = offered.match(name);
    const QString base = lumBaseName(scene);
    if (!match.hasMatch() || base.isEmpty() || match.captured(1) == base)
        return name;
    // Both arguments go into one call of arg, so a percent sign with a digit in the base name is
    // not taken for a second placeholder.
    return QString("%1_VR.%2").arg(base, match.captured(2));
}

// Creates the four angle edits, each bound to its field of the settings by pointer, so the record
// must outlive them. The change slots read the new angle from the record rather than from the
// edit.
void lumAddAngleEdits(LumVRSettings& settings, QBoxLayout* layout, LumVRAngleEdits& edits)
{
    // A free function has no tr of its own, so the texts are looked up in the widget's translation
    // context; QT_TRANSLATE_NOOP marks them for extraction.
    const auto text = [](const char* label) { return QCoreApplication::translate("LumRenderVRWidget", label); };
    edits[LumHorizontalBegin] =
        new LumDoubleSliderEdit(text(QT_TRANSLATE_NOOP("LumRenderVRWidget", "Horizontal Angle Begin")),
                                &settings.uAngleBegin, nullptr, -180, 180, -180000, 180000);
    edits[LumHorizontalEnd] =
        new LumDoubleSliderEdit(text(QT_TRANSLATE_NOOP("LumRenderVRWidget", "Horizontal Angle End")),
                                &settings.uAngleEnd, nullptr, -180, 180, -180000, 180000);
    edits[LumVerticalBegin] =
        new LumDoubleSliderEdit(text(QT_TRANSLATE_NOOP("LumRenderVRWidget", "Vertical Angle Begin")),
                                &settings.vAngleBegin, nullptr, lumLowestTilt, lumHighestTilt, -90000, 270000);
    // Both vertical sliders have one scale, so that equal angles stand at one place on them, and it reaches the
    // highest tilt that the repairs of the range give.
    edits[LumVerticalEnd] =
        new LumDoubleSliderEdit(text(QT_TRANSLATE_NOOP("LumRenderVRWidget", "Vertical Angle End")), &settings.vAngleEnd,
                                nullptr, lumLowestTilt, lumHighestTilt, -90000, 270000);
    for (LumDoubleSliderEdit* edit : edits)
        layout->addWidget(edit);
}

// With a single frame along an axis there is no step between views, so that axis has its two
// angles greyed out.
void lumEnableAngleEdits(const LumVRAngleEdits& edits, const LumVRSettings& settings)
{
    for (const LumVRAngleRow row : {LumHorizontalBegin, LumHorizontalEnd})
        edits[row]->setEnabled(settings.hFrames > 1);
    for (const LumVRAngleRow row : {LumVerticalBegin, LumVerticalEnd})
        edits[row]->setEnabled(settings.vFrames > 1);
}

// Refreshes just the edits whose value the repair changed; the one that the user is working in
// already shows its number. The row passed must be the begin of an axis, because the end is taken
// from the row after it.
void lumShowAngleRepair(const LumVRAngleEdits& edits, LumAngleRepair moved, LumVRAngleRow begin)
{
    if (moved.begin)
        edits[begin]->updateValue();
    if (moved.end)
        edits[begin + 1]->updateValue();
}

// Keeps begin at or below end after begin was edited, by pushing end one degree past it: begin 50
// with end 40 gives end 51. Equal angles are allowed and left alone. The result says which values
// were changed, so that their edits can be refreshed.
LumAngleRepair lumRepairAfterBegin(float& begin, float& end, float highest)
{
    LumAngleRepair moved;
    if (begin > end) {
        end = begin + 1;
        moved.end = true;
        // At the upper bound the pair is moved back as a whole. With a highest angle of 90, begin
        // 89.5 would put end at 90.5, so the pair becomes 89 and 90.
        if (end > highest) {
            end = highest;
            begin = highest - 1;
            moved.begin = true;
        }
    }
    return moved;
}

// The mirror of lumRepairAfterBegin for an edited end: begin 40 with end 30 gives begin 29. With a
// lowest angle of -90, an end of -89.5 that lies below begin would put begin at -90.5, so the pair
// becomes -90 and -89.
LumAngleRepair lumRepairAfterEnd(float& begin, float& end, float lowest)
{
    LumAngleRepair moved;
    // The comparison is negated so that an end that is not a number enters the repair too. Begin
    // then fails the second test as well, and both are set from the lowest angle.
    if (!(end >= begin)) {
        begin = end - 1;
        moved.begin = true;
        if (!(begin >= lowest)) {
            begin = lowest;
            end = lowest + 1;
            moved.end = true;
        }
    }
    return moved;
}

// Settles which icon applies and shows it. A given path wins; an empty one keeps the icon already
// set, or falls back to the default. The choice is written back through icon, so the caller's
// record holds the path that is shown.
void lumShowLoadingIcon(const QString& path, QString& icon, QLabel* pathLabel, QLabel* preview, int width)
{
    icon = !path.isEmpty() ? path : icon.isEmpty() ? defaultLoadingIcon : icon;
    // Elided on the left, because the file name at the end of a long path is the part that tells
    // icons apart.
    pathLabel->setText(icon == defaultLoadingIcon ? QObject::tr("Default loading icon")
                                                  : pathLabel->fontMetrics().elidedText(icon, Qt::ElideLeft, width));
    QPixmap picture;
    // A file that cannot be loaded hides the picture, yet its path stays in the record and in the
    // label. Scaling keeps the proportions, so a picture of 160 by 80 is shown as 80 by 40.
    if (picture.load(icon)) {
        preview->setPixmap(picture.scaled(iconSide, iconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        preview->show();
    } else {
        preview->hide();
    }
}

// Starts hidden and has a fixed size; lumShowLoadingIcon shows it once a picture has been loaded.
QLabel* lumLoadingIconPreview()
{
    auto* preview = new QLabel;
    preview->setFixedSize(iconSide, iconSide);
    preview->setAlignment(Qt::AlignCenter);
    preview->hide();
    return preview;
}

QLabel* lumLoadingIconLimit(const QString& text)
{
    auto* limit = new QLabel(text);
    QFont small = limit->font();
    small.setPixelSize(11);
    small.setItalic(true);
    limit->setFont(small);
    limit->setAlignment(Qt::AlignCenter);
    return limit;
}

// The layout hands caption and value over to the row, which then owns them. The caller keeps its
// pointer to the value for setting the text, and can hide caption and value together through the
// row.
QWidget* lumVRInfoRow(const QString& caption, QLabel* value)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel(caption));
    layout->addStretch();
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(value);
    return row;
}

// Gives the angle between neighbouring views. In an open range both ends are rendered, so 10
// frames from 0 to 90 have 9 gaps of 10.0 degrees. In a range as wide as closedRange the number of
// gaps equals the number of frames: 36 frames from -180 to 180 are 10.0 apart.
QString lumAngleIncrementText(float begin, float end, int frames, int closedRange)
{
    // Besides having no step to show, a single frame in an open range would lead to a division by
    // zero below.
    if (frames < 2)
        return QObject::tr("N/A");
    // The width is cut to whole degrees first, so 360.4 still counts as a range of 360.
    const int repeated = int(std::fabs(end - begin)) == closedRange ? 0 : 1;
    return QString::number((end - begin) / float(frames - repeated), 'f', 1);
}

// Hands out the shared record itself, not a copy: whatever is written through it is at once what
// other users of the render context see.
LumVRSettings& LumRenderVRWidget::vr()
{
    return context().renderContext->vrSettings;
}

zevRT_output_settings& LumRenderVRWidget::output()
{
    return *context().renderContext->outputSettings;
}

LumRenderVRWidget::LumRenderVRWidget()
{
    LumRenderContext& render = *context().renderContext;
    aspect_ = render.realtimeAspect(aspect_);
    // Settings that the scene carries are read before any group is built, because the builders
    // take initial values from the record and bind sliders to its fields.
    zevRT_settings scene;
    if (render.api && render.api->get_settings(scene, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData) &&
        scene.item.text)
        render.readVRSettings();

    auto* content = new QWidget;
    auto* groups = new QVBoxLayout(content);
    groups->addWidget(buildRotationGroup());
    groups->addWidget(buildSmoothnessGroup());
    groups->addWidget(buildAngleGroup());
    groups->addWidget(buildOutputGroup());
    groups->addWidget(buildAdvanced());
    groups->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::Panel);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);

    // Timelines that come and go decide whether the animation option can be offered; without a
    // timeline context there is nothing to listen to.
    if (LumTimelineContext* timeline = context().timelineContext) {
        connect(timeline, &LumTimelineContext::newTimeline, this, &LumRenderVRWidget::onNewTimeline);
        connect(timeline, &LumTimelineContext::removeTimeline, this, &LumRenderVRWidget::onRemoveTimeline);
    }
    // The slot is named by a string, which the compiler does not check. Renaming update_resolution
    // means changing it here and in the destructor.
    context().inputContext->subscribe(LumInput::ResolutionChanged, this, "update_resolution");

    // The order matters. followView may store the whole page, and storeSettings clears the
    // record's FTP fields unless the embed box is ticked, so both loads must have filled the
    // widgets before it runs.
    loadSettings();
    loadFtpSettings();
    followView();
}

LumRenderVRWidget::~LumRenderVRWidget()
{
    // At shutdown the context or its input part may already be gone, hence the checks before the
    // subscription is taken back.
    if (LumContext* owner = LumContext::instance(); owner && owner->inputContext)
        owner->inputContext->unsubscribe(LumInput::ResolutionChanged, this, "update_resolution");
}

QWidget* LumRenderVRWidget::buildRotationGroup()
{
    auto* box = new QGroupBox(tr("Rotation Control"));
    auto* layout = new QVBoxLayout(box);
    center_ = new LumVRRotationCenterWidget;
    layout->addWidget(center_);
    connect(center_, &LumVRRotationCenterWidget::rotationCenterMode, this, &LumRenderVRWidget::rotationCenterMode);
    connect(center_, &LumVRRotationCenterWidget::selectedNodeId, this, &LumRenderVRWidget::selectedNodeId);
    // A scene keeps no centre until one is chosen here or in the wizard; its set then turns about the view's target.
    centerNote_ = new QLabel(tr("No centre chosen: all models turn about the point that the view looks at."));
    centerNote_->setWordWrap(true);
    layout->addWidget(centerNote_);
    return box;
}

// Shows the note just while the record has no centre mode; it is called on each show of the page
// and after each change of the mode.
void LumRenderVRWidget::showCenterNote()
{
    centerNote_->setVisible(vr().vrCenterType == LumVRRotationCenterWidget::NoMode);
}

QWidget* LumRenderVRWidget::buildSmoothnessGroup()
{
    LumVRSettings& settings = vr();
    auto* box = new QGroupBox(tr("Smoothness Control"));
    auto* layout = new QVBoxLayout(box);
    animationFrames_ = new QCheckBox(tr("Animation Frames"));
    layout->addWidget(animationFrames_);

    timeRangeRow_ = new QWidget;
    auto* range = new QHBoxLayout(timeRangeRow_);
    range->setContentsMargins({});
    range->addWidget(new QLabel(tr("Time Range:")));
    timeRange_ = new QButtonGroup(this);
    // The ids follow the order of the texts, 0 for the entire duration and 1 for the work area.
    // These are the numbers that animTimeRange holds and that rangeDuration and setFrameRange
    // compare with.
    int id = 0;
    for (const QString& text : {tr("Entire duration"), tr("Work area")}) {
        auto* radio = new QRadioButton(text);
        timeRange_->addButton(radio, id++);
        range->addWidget(radio);
    }
    range->addStretch();
    timeRangeRow_->hide();
    layout->addWidget(timeRangeRow_);
    loop_ = new QCheckBox(tr("Loop animation"));
    loop_->hide();
    layout->addWidget(loop_);

    // Both edits write straight into the record, which is why storeSettings does not copy the
    // frame counts.
    hFrames_ = new LumIntegerSliderEdit(tr("Horizontal Frames"), 1, 36, &settings.hFrames, 1, 360);
    vFrames_ = new LumIntegerSliderEdit(tr("Vertical Frames"), 1, 36, &settings.vFrames, 1, 360);
    layout->addWidget(hFrames_);
    layout->addWidget(vFrames_);
    const QString captions[] = {tr("Number of images to be rendered"), tr("Horizontal angle increments"),
                                tr("Vertical angle increments"), tr("Resulting FPS"), tr("Duration")};
    for (int row = 0; row < 5; ++row) {
        info_[row] = new QLabel;
        infoRows_[row] = lumVRInfoRow(captions[row], info_[row]);
        layout->addWidget(infoRows_[row]);
    }
    // The frame rate and the duration mean something for an animation alone;
    // onFramesEnabledToggled shows these rows, the loop box and the time range.
    infoRows_[ResultingFps]->hide();
    infoRows_[Duration]->hide();

    connect(animationFrames_, &QCheckBox::toggled, this, &LumRenderVRWidget::onFramesEnabledToggled);
    connect(timeRange_, &QButtonGroup::idClicked, this, &LumRenderVRWidget::onTimeRangeClicked);
    connect(loop_, &QCheckBox::stateChanged, this, &LumRenderVRWidget::onAnimationLoopChanged);
    connect(hFrames_, &LumIntegerSliderEdit::valueUpdated, this, &LumRenderVRWidget::vrSettingChanged);
    connect(vFrames_, &LumIntegerSliderEdit::valueUpdated, this, &LumRenderVRWidget::vrSettingChanged);
    return box;
}

// The slots are connected by position, so their list must keep the order of the rows: horizontal
// begin and end, then vertical begin and end. A swapped pair would repair the wrong angle.
QWidget* LumRenderVRWidget::buildAngleGroup()
{
    auto* box = new QGroupBox(tr("Angle Control"));
    lumAddAngleEdits(vr(), new QVBoxLayout(box), angles_);
    const std::array changed{&LumRenderVRWidget::uAngleBeginChanged, &LumRenderVRWidget::uAngleEndChanged,
                             &LumRenderVRWidget::vAngleBeginChanged, &LumRenderVRWidget::vAngleEndChanged};
    for (size_t row = 0; row < changed.size(); ++row)
        connect(angles_[row], &LumDoubleSliderEdit::valueUpdated, this, changed[row]);
    return box;
}

QWidget* LumRenderVRWidget::buildOutputGroup()
{
    const LumConfigurationContext& configuration = *context().configuration;
    const LumRenderContext& render = *context().renderContext;
    auto* box = new QGroupBox(tr("LumetraVR Output"));
    auto* grid = new QGridLayout(box);

    // A first proposal such as "car_VR.12". baseName stops at the first dot, so "car.v2.png" also
    // yields "car". loadSettings replaces the proposal when the record holds a name.
    name_ = new LumFileEdit(QString("%1_VR.%2")
                                .arg(QFileInfo(QString::fromStdString(output().render_filename)).baseName())
                                .arg(configuration.screenshotNumber));
    name_->setMinimumWidth(140);
    grid->addWidget(new QLabel(tr("Name")), 0, 0);
    grid->addWidget(name_, 0, 1);

    folder_ = new LumDirEdit(configuration.animationsFolder);
    QPushButton* chooseFolder = lumFolderButton();
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(chooseFolder);
    grid->addWidget(new QLabel(tr("Folder")), 1, 0);
    grid->addLayout(folderRow, 1, 1);

    // The view's size stands here just until loadSettings puts in the size from the record.
    width_ = new QLineEdit(QString::number(render.realtimeWidth));
    height_ = new QLineEdit(QString::number(render.realtimeHeight));
    for (QLineEdit* edit : {width_, height_})
        edit->setValidator(new QIntValidator(1, lumLargestOutputSide, edit));
    auto* size = new QHBoxLayout;
    size->addWidget(width_);
    size->addWidget(new QLabel(tr("X")));
    size->addWidget(height_);
    size->addStretch();
    grid->addWidget(new QLabel(tr("Resolution")), 2, 0);
    grid->addLayout(size, 2, 1);

    // The position matters as well as the data: elsewhere index 1 is taken to mean PNG, while the
    // item data supplies the output type for the record.
    format_ = new QComboBox;
    format_->addItem(tr("JPEG"), zevRT_OUTPUT_JPEG);
    format_->addItem(tr("PNG"), zevRT_OUTPUT_PNG);
    alpha_ = new QCheckBox(tr("Alpha channel"));
    auto* format = new QHBoxLayout;
    format->addWidget(format_);
    format->addWidget(alpha_);
    format->addStretch();
    grid->addWidget(new QLabel(tr("Format")), 3, 0);
    grid->addLayout(format, 3, 1);

    qualitySlider_ = new QSlider(Qt::Horizontal);
    qualitySlider_->setRange(0, 100);
    qualityEdit_ = new QLineEdit;
    qualityEdit_->setFixedWidth(50);
    qualityEdit_->setValidator(new QIntValidator(0, 100, qualityEdit_));
    QPushButton* preview = plainButton(tr("Preview"));
    auto* quality = new QHBoxLayout;
    quality->addWidget(new QLabel(tr("Image Quality")));
    quality->addWidget(qualitySlider_);
    quality->addWidget(qualityEdit_);
    quality->addWidget(preview);
    grid->addLayout(quality, 4, 0, 1, 2);

    iBooks_ = new QCheckBox(tr("Create iBooks widget"));
    iBooks_->setToolTip(tr("Create iBooks widget to use with iBooks author"));
    iBooksSize_ = new QComboBox;
    iBooksSize_->addItem(tr("iPad Retina"), Retina);
    iBooksSize_->addItem(tr("iPad & iPad Mini"), Mini);
    // The check box and the size read as one sentence, in the order of the language.
    QHBoxLayout* iBooks =
        LumLayout::sentence(tr("%1 for %2", "create the widget, for which device"), {iBooks_, iBooksSize_});
    iBooks->addStretch();
    grid->addLayout(iBooks, 5, 0, 1, 2);

    // textEdited reports typing but not setText, so filling or renumbering the name does not store
    // the page again.
    connect(name_, &QLineEdit::textEdited, this, &LumRenderVRWidget::onVRNameEdited);
    connect(folder_, &QLineEdit::editingFinished, this, &LumRenderVRWidget::vrSettingChanged);
    connect(chooseFolder, &QPushButton::clicked, this, &LumRenderVRWidget::folderClicked);
    connect(width_, &QLineEdit::editingFinished, this, &LumRenderVRWidget::viewportWidthChanged);
    connect(height_, &QLineEdit::editingFinished, this, &LumRenderVRWidget::viewportHeightChanged);
    // Connected after the entries were added: the first entry of an empty box changes its current
    // index, and the slot would then write a format into the output record during construction.
    connect(format_, &QComboBox::currentIndexChanged, this, &LumRenderVRWidget::onVRFormatChanged);
    connect(alpha_, &QCheckBox::toggled, this, &LumRenderVRWidget::onVRFormatAlphaToggled);
    connect(qualitySlider_, &QSlider::valueChanged, this, &LumRenderVRWidget::onQualitySliderChanged);
    connect(qualityEdit_, &QLineEdit::editingFinished, this, &LumRenderVRWidget::onQualityEditChanged);
    connect(preview, &QPushButton::clicked, this, &LumRenderVRWidget::qualityPreview);
    connect(iBooks_, &QCheckBox::stateChanged, this, &LumRenderVRWidget::onVRIBooksWidgetChanged);
    connect(iBooksSize_, &QComboBox::currentIndexChanged, this, &LumRenderVRWidget::onVRIBooksResolutionChanged);
    return box;
}

LumExpandableWidget* LumRenderVRWidget::buildAdvanced()
{
    LumVRSettings& settings = vr();
    auto* advanced = new LumExpandableWidget(tr("Advanced"));

    auto* viewer = new QGroupBox;
    auto* checks = new QGridLayout(viewer);
    downScale_ = new QCheckBox(tr("Down-scale with browser width"));
    downScale_->setToolTip(tr("If the width of the browser gets too small then scale VR down to fit."));
    resizeButton_ = new QCheckBox(tr("Add resizable GUI button"));
    playButton_ = new QCheckBox(tr("Add play GUI button"));
    fullscreen_ = new QCheckBox(tr("Allow fullscreen mode by double-click"));
    fullscreen_->setChecked(settings.allowFullscreen);
    int row = 0;
    // The boxes report clicks, not changes of state, so setChecked in loadSettings does not set
    // off a store.
    for (QCheckBox* check : {downScale_, resizeButton_, playButton_, fullscreen_}) {
        checks->addWidget(check, row++, 0);
        connect(check, &QCheckBox::clicked, this, &LumRenderVRWidget::vrSettingChanged);
    }
    advanced->addWidget(viewer);

    loadingBox_ = new QGroupBox(tr("Show loading screen"));
    loadingBox_->setCheckable(true);
    // The box must start equal to the record, since showLoading flips the record's flag on each
    // click instead of reading the box.
    loadingBox_->setChecked(settings.showLoading);
    auto* loading = new QVBoxLayout(loadingBox_);
    iconPreview_ = lumLoadingIconPreview();
    loading->addWidget(iconPreview_, 0, Qt::AlignHCenter);
    loading->addWidget(lumLoadingIconLimit(tr("Maximum image size: 80x80")));
    iconPath_ = new QLabel;
    QPushButton* browse = plainButton(tr("Browse"));
    QPushButton* reset = plainButton(tr("Reset"));
    auto* icon = new QHBoxLayout;
    icon->addWidget(iconPath_);
    icon->addStretch();
    icon->addWidget(browse);
    icon->addWidget(reset);
    loading->addLayout(icon);
    advanced->addWidget(loadingBox_);
    connect(loadingBox_, &QGroupBox::clicked, this, &LumRenderVRWidget::showLoading);
    connect(browse, &QPushButton::clicked, this, &LumRenderVRWidget::loadingIconChooseClicked);
    connect(reset, &QPushButton::clicked, this, &LumRenderVRWidget::loadingIconClearClicked);

    auto* div = new QGroupBox;
    auto* divGrid = new QGridLayout(div);
    // Just a starting text; loadSettings overwrites it with the name from the record.
    divName_ = new QLineEdit(tr("LumetraVR"));
    divGrid->addWidget(new QLabel(tr("Name Of Div")), 0, 0);
    divGrid->addWidget(divName_, 0, 1);
    advanced->addWidget(div);
    connect(divName_, &QLineEdit::editingFinished, this, &LumRenderVRWidget::vrSettingChanged);

    damping_ = new LumIntegerSliderEdit(tr("Rotation Damping"), 0, 100, &settings.rotationDamping, -INT_MAX, INT_MAX);
    sensitivity_ =
        new LumIntegerSliderEdit(tr("Mouse Sensitivity"), 0, 200, &settings.mouseSensitivity, -INT_MAX, INT_MAX);
    advanced->addWidget(damping_);
    advanced->addWidget(sensitivity_);
    connect(damping_, &LumIntegerSliderEdit::valueUpdated, this, &LumRenderVRWidget::vrSettingChanged);
    connect(sensitivity_, &LumIntegerSliderEdit::valueUpdated, this, &LumRenderVRWidget::vrSettingChanged);

    zoomBox_ = new QGroupBox(tr("Zoom-In"));
    zoomBox_->setCheckable(true);
    zoomBox_->setChecked(settings.zoomInEnabled);
    auto* zoom = new QVBoxLayout(zoomBox_);
    zoomIn_ =
        new LumIntegerSliderEdit(tr("Maximum Allowed Zoom-In Percent"), 100, 1000, &settings.zoomIn, -INT_MAX, INT_MAX);
    zoom->addWidget(zoomIn_);
    advanced->addWidget(zoomBox_);
    connect(zoomBox_, &QGroupBox::clicked, this, &LumRenderVRWidget::vrSettingChanged);
    connect(zoomIn_, &LumIntegerSliderEdit::valueUpdated, this, &LumRenderVRWidget::vrSettingChanged);

    advanced->addWidget(buildFtpGroup());
    return advanced;
}

QGroupBox* LumRenderVRWidget::buildFtpGroup()
{
    ftp_ = new QGroupBox(tr("FTP Deployment"));
    ftp_->setCheckable(true);
    // Starts switched off; loadFtpSettings switches it on when a host is known. It is set before
    // the slot is connected, so this does not count as the user turning FTP off.
    ftp_->setChecked(false);
    auto* grid = new QGridLayout(ftp_);
    host_ = new LineEdit;
    // The validator is a child of the edit and goes with it. ftpEntriesValid later relies on it
    // through hasAcceptableInput.
    host_->setValidator(new HostValidator(host_));
    port_ = new QSpinBox;
    port_->setRange(1, 65535);
    remoteRoot_ = new LineEdit;
    grid->addWidget(new QLabel(tr("Host")), 0, 0);
    grid->addWidget(host_, 0, 1);
    grid->addWidget(new QLabel(tr("Port")), 1, 0);
    grid->addWidget(port_, 1, 1);
    grid->addWidget(new QLabel(tr("Remote root")), 2, 0);
    grid->addWidget(remoteRoot_, 2, 1);

    auto* credentials = new QGroupBox(tr("Credentials"));
    auto* login = new QGridLayout(credentials);
    anonymous_ = new QCheckBox(tr("Anonymous login"));
    user_ = new LineEdit;
    password_ = new LineEdit;
    password_->setEchoMode(QLineEdit::Password);
    login->addWidget(anonymous_, 0, 0, 1, 2);
    login->addWidget(new QLabel(tr("Username")), 1, 0);
    login->addWidget(user_, 1, 1);
    login->addWidget(new QLabel(tr("Password")), 2, 0);
    login->addWidget(password_, 2, 1);
    grid->addWidget(credentials, 3, 0, 1, 2);

    confirm_ = new QCheckBox(tr("Confirm before deployment"));
    confirm_->setToolTip(tr("Confirm deployment after a VR has been rendered."));
    genTag_ = new QCheckBox(tr("Generate embeddable HTML code"));
    embed_ = new QCheckBox(tr("Embed FTP settings in ZSN file"));
    embed_->setToolTip(
        tr("Embedding settings will make it possible to have separate settings for different ZSN files."));
    grid->addWidget(confirm_, 4, 0);
    grid->addWidget(genTag_, 5, 0);
    grid->addWidget(embed_, 6, 0);
    QPushButton* test = plainButton(tr("Test connectivity"));
    auto* testRow = new QHBoxLayout;
    testRow->setContentsMargins({});
    testRow->addStretch();
    testRow->addWidget(test);
    // Spans the three rows of check boxes beside it, so that the button stands centred next to
    // them.
    grid->addLayout(testRow, 4, 1, 3, 1, Qt::AlignCenter);

    connect(ftp_, &QGroupBox::toggled, this, &LumRenderVRWidget::onFtpToggled);
    for (LineEdit* edit : {host_, remoteRoot_, user_, password_})
        connect(edit, &QLineEdit::editingFinished, this, &LumRenderVRWidget::onFtpEntryEditFinished);
    connect(port_, &QSpinBox::valueChanged, this, &LumRenderVRWidget::onPortChanged);
    connect(anonymous_, &QCheckBox::stateChanged, this, &LumRenderVRWidget::onAnonymousLoginChanged);
    connect(confirm_, &QCheckBox::stateChanged, this, &LumRenderVRWidget::onConfirmDeployChanged);
    connect(genTag_, &QCheckBox::stateChanged, this, &LumRenderVRWidget::onGenTagChanged);
    connect(embed_, &QCheckBox::stateChanged, this, &LumRenderVRWidget::onEmbedSettingsChanged);
    connect(test, &QPushButton::clicked, this, &LumRenderVRWidget::onTestFtpSettings);
    return ftp_;
}

QLineEdit* LumRenderVRWidget::nameEdit() const
{
    return name_;
}

QLineEdit* LumRenderVRWidget::folderEdit() const
{
    return folder_;
}

// Filling the page, and storing it

void LumRenderVRWidget::loadSettings()
{
    // While the page is filled its slots store nothing: the record is the source, not the half-filled page.
    const QScopedValueRollback filling(loading_, true);
    LumVRSettings& settings = vr();
    hFrames_->updateValue();
    vFrames_->updateValue();
    qualityEdit_->setText(QString::number(settings.quality));
    // The record's name is first moved to the scene now open, so a set named after the previous
    // file is not offered for this one. Without a stored name, the proposal from buildOutputGroup
    // is adapted in the same way.
    settings.name = lumVRNameOfScene(settings.name, context().fileName);
    name_->setText(settings.name.isEmpty() ? lumVRNameOfScene(name_->text(), context().fileName) : settings.name);
    // A folder that the user named is kept even before it exists: the render makes it.
    folder_->setText(!settings.folder.isEmpty() ? settings.folder : context().configuration->animationsFolder);
    // A change of this box runs onFramesEnabledToggled at once, which rearranges the frame sliders
    // and the rows of figures.
    animationFrames_->setChecked(settings.vrType == LumVRSettings::animationType);
    loop_->setChecked(settings.animLoop);
    // An empty path keeps the icon in the record, or puts in the default where there is none.
    setLoadingIcon({});
    lumShowSize(width_, height_, settings.width, settings.height);
    for (LumDoubleSliderEdit* angle : angles_)
        angle->updateValue();
    downScale_->setChecked(!settings.windowSize); // the flag means the viewer keeps its size
    resizeButton_->setChecked(settings.addResizableGUIButton);
    playButton_->setChecked(settings.addPlayGUIButton);
    divName_->setText(settings.divName);
    fullscreen_->setChecked(settings.allowFullscreen);
    // The record already says the widget is on when the box is ticked here, so the slot sees no
    // switch from off to on and leaves the stored viewer size alone. The lines below can then pick
    // the entry by that width, 1024 or 2048.
    iBooks_->setChecked(settings.iBooksWidget);
    if (settings.iBooksWidget) {
        if (settings.viewportWidth == iBooksViewerSize(Mini).width())
            iBooksSize_->setCurrentIndex(Mini);
        else if (settings.viewportWidth == iBooksViewerSize(Retina).width())
            iBooksSize_->setCurrentIndex(Retina);
    }
    damping_->updateValue();
    sensitivity_->updateValue();
    zoomBox_->setChecked(settings.zoomInEnabled);
    zoomIn_->updateValue();
    // Also sets shownRows_, from which a later edit can tell that the page has so far shown a
    // single row.
    updateInfoLabels();
    enableAngleEdits();
}

// Copies the widgets that are not bound to the record. Frame counts, angles, damping, sensitivity
// and the zoom percent are missing here because their edits write them directly; quality, loop,
// icon and centre are written by their own slots.
void LumRenderVRWidget::storeSettings(LumVRSettings& settings) const
{
    settings.name = name_->text();
    settings.folder = folder_->folder();
    // Text that is no number, an empty field included, is stored as 0.
    settings.width = width_->text().toInt();
    settings.height = height_->text().toInt();
    settings.windowSize = !downScale_->isChecked();
    settings.addResizableGUIButton = resizeButton_->isChecked();
    settings.addPlayGUIButton = playButton_->isChecked();
    settings.divName = divName_->text();
    settings.zoomInEnabled = zoomBox_->isChecked();
    settings.allowFullscreen = fullscreen_->isChecked();
    settings.iBooksWidget = iBooks_->isChecked();
    // The login enters the scene's record only with the embed box ticked and complete entries.
    // Otherwise the fields are cleared, so unticking the box also takes an earlier login out of
    // the record at the next store.
    if (embed_->isChecked() && ftpEntriesValid()) {
        settings.ftpHost = host_->text();
        settings.ftpPort = quint16(port_->value());
        settings.ftpRemoteRoot = remoteRoot_->text();
        settings.ftpUsername = user_->text();
        settings.ftpPassword = password_->text();
    } else {
        settings.resetFtpSettings();
    }
}

void LumRenderVRWidget::writeSettings()
{
    // While the page is being filled, a store would overwrite the record with widgets that still
    // hold old or initial values.
    if (loading_)
        return;
    storeSettings(vr());
    context().renderContext->writeVRSettings();
}

// The common path for an edit: adjust, store, relabel, and for an animation fit the frame rate to
// the frame count.
void LumRenderVRWidget::vrSettingChanged()
{
    if (loading_)
        return;
    // Must come before updateInfoLabels, which overwrites shownRows_ with the new row count; after
    // that the step from one row to several could no longer be seen. It also precedes the store,
    // so that the new angles are written with it.
    spreadRowsOverTheVerticalRange();
    writeSettings();
    updateInfoLabels();
    enableAngleEdits();

    LumVRSettings& settings = vr();
    LumTimelineContext* timeline = context().timelineContext;
    if (settings.vrType != LumVRSettings::animationType || !timeline)
        return;
    // An empty range has no frame rate: the timeline's stays.
    const float duration = rangeDuration();
    if (!(duration > 0))
        return;
    // The frames are spread over the chosen range: 100 frames over 4 seconds give 25 per second.
    // The rate goes to the output record and to the timeline, and the frame range is then worked
    // out with it.
    const float fps = float(settings.hFrames) / duration;
    output().fps = fps;
    timeline->setFps(fps);
    setFrameRange(fps, true);
}

void LumRenderVRWidget::spreadRowsOverTheVerticalRange()
{
    LumVRSettings& settings = vr();
    // A set of one row keeps its angles greyed out, both at the camera's height after the wizard's turntable. Rows
    // asked for then would all show that one view: they get the range that the page offers a new scene.
    if (shownRows_ > 1 || settings.vFrames < 2 || settings.vAngleBegin != settings.vAngleEnd)
        return;
    // A default-constructed record supplies the range for a new scene. For example, going from 1
    // to 5 rows with both angles at 12 replaces the two equal angles by these defaults.
    const LumVRSettings fresh;
    settings.vAngleBegin = fresh.vAngleBegin;
    settings.vAngleEnd = fresh.vAngleEnd;
    angles_[LumVerticalBegin]->updateValue();
    angles_[LumVerticalEnd]->updateValue();
}

void LumRenderVRWidget::enableAngleEdits()
{
    lumEnableAngleEdits(angles_, vr());
}

// Length of the animated range in seconds: a work area from 1 to 3 gives 2. It is 0 without a
// timeline, and callers must be ready for a length that is not positive.
float LumRenderVRWidget::rangeDuration() const
{
    const LumTimelineContext* timeline = context().timelineContext;
    if (!timeline)
        return 0;
    if (vr().animTimeRange == 1)
        return workAreaEnd(*timeline) - timeline->workAreaStart;
    return timeline->duration() - timeline->startTime();
}

// Works out the first frame and the frame after the last, sets the record up from the first, and
// returns their distance. A work area from 1 to 3 seconds at 25 frames per second runs from 25 to
// 75 and returns 50. The result can be 0, so applyTimeRange raises it to at least 1.
int LumRenderVRWidget::setFrameRange(double fps, bool fromOutput)
{
    const LumTimelineContext* timeline = context().timelineContext;
    zevRT_output_settings& record = output();
    // The range already in the record stays in force when neither case below applies. Its last
    // frame is included in the range, hence the one added to get an exclusive end.
    int first = record.animation_first_frame;
    int end = record.animation_last_frame + 1;
    if (vr().animTimeRange == 1 && timeline) {
        first = int(timeline->workAreaStart * fps);
        end = int(workAreaEnd(*timeline) * fps);
    } else if (fromOutput || vr().animTimeRange == 0) {
        first = int(record.animation_begin_time * fps);
        end = int(record.animation_end_time * fps);
    }
    vr().renderAnimationFramesFrom(record, first);
    return end - first;
}

void LumRenderVRWidget::updateInfoLabels()
{
    const LumVRSettings& settings = vr();
    const bool animation = settings.vrType == LumVRSettings::animationType;
    // Remembers the rows now on show for spreadRowsOverTheVerticalRange, which compares them with
    // the next edit.
    shownRows_ = settings.vFrames;
    info_[ImageCount]->setText(QString::number(settings.hFrames * settings.vFrames));
    // The last argument is the width at which the range counts as closed: 360 degrees around, 180
    // up and down. An animation has no angle steps.
    info_[HorizontalStep]->setText(
        animation ? tr("N/A") : lumAngleIncrementText(settings.uAngleBegin, settings.uAngleEnd, settings.hFrames, 360));
    info_[VerticalStep]->setText(
        animation ? tr("N/A") : lumAngleIncrementText(settings.vAngleBegin, settings.vAngleEnd, settings.vFrames, 180));
    if (!animation)
        return;
    const float duration = rangeDuration();
    // The same quotient that vrSettingChanged sets as the frame rate; an empty range has none. A
    // negative length is shown as zero below.
    info_[ResultingFps]->setText(duration > 0 ? QString::number(settings.hFrames / duration, 'g', 6) : tr("N/A"));
    info_[Duration]->setText(LumTime{std::max(0.0f, duration)}.toString());
}

// Angles and size

void LumRenderVRWidget::uAngleBeginChanged()
{
    // This page leaves the horizontal range unbounded.
    showRepair(lumRepairAfterBegin(vr().uAngleBegin, vr().uAngleEnd, HUGE_VALF), LumHorizontalBegin);
}

// With minus infinity as the lower bound, a finite end just pulls begin along, however far down it
// goes.
void LumRenderVRWidget::uAngleEndChanged()
{
    showRepair(lumRepairAfterEnd(vr().uAngleBegin, vr().uAngleEnd, -HUGE_VALF), LumHorizontalBegin);
}

// Vertical angles have real bounds, so near the highest tilt the edited begin itself may be moved
// back.
void LumRenderVRWidget::vAngleBeginChanged()
{
    showRepair(lumRepairAfterBegin(vr().vAngleBegin, vr().vAngleEnd, lumHighestTilt), LumVerticalBegin);
}

void LumRenderVRWidget::vAngleEndChanged()
{
    showRepair(lumRepairAfterEnd(vr().vAngleBegin, vr().vAngleEnd, lumLowestTilt), LumVerticalBegin);
}

// Shows the moved angles, then stores and relabels. It does not go through vrSettingChanged, since
// an angle alters neither the frame counts nor the frame rate.
void LumRenderVRWidget::showRepair(LumAngleRepair moved, LumVRAngleRow begin)
{
    lumShowAngleRepair(angles_, moved, begin);
    writeSettings();
    updateInfoLabels();
}

void LumRenderVRWidget::viewportWidthChanged()
{
    typeSize(width_, Qt::Horizontal);
}

void LumRenderVRWidget::viewportHeightChanged()
{
    typeSize(height_, Qt::Vertical);
}

// Takes over a typed side of the picture. aspect_ is handed along so that the other side can
// follow, which is why both fields are redrawn.
void LumRenderVRWidget::typeSize(QLineEdit* field, Qt::Orientation side)
{
    LumVRSettings& settings = vr();
    if (!lumTakeTypedSize(field, side, context().renderContext->typedVRSize, settings.width, settings.height, aspect_))
        return;
    // The fields must show the new size before the store, because storeSettings reads the size
    // back from them and would otherwise restore the old one.
    lumShowSize(width_, height_, settings.width, settings.height);
    vrSettingChanged();
}

void LumRenderVRWidget::update_resolution(LumInput::Action)
{
    const LumRenderContext& render = *context().renderContext;
    // A view without an area has no usable proportions, so the previous aspect and sizes stay.
    if (render.realtimeHeight <= 0 || render.realtimeWidth <= 0)
        return;
    aspect_ = render.realtimeAspect(aspect_);
    zevRT_output_settings& record = output();
    // The output record and the VR settings each have their own size and their own note of whether
    // it was typed, so the two are brought up to date separately.
    lumFollowView(context().renderContext->typedOutputSize, record.render_width, record.render_height, aspect_);
    followView();
}

void LumRenderVRWidget::followView()
{
    LumVRSettings& settings = vr();
    if (!lumFollowView(context().renderContext->typedVRSize, settings.width, settings.height, aspect_))
        return;
    // As in typeSize, the fields come first, since the store reads the size from them.
    lumShowSize(width_, height_, settings.width, settings.height);
    vrSettingChanged();
}

// The rotation centre, the folder and the loading screen

void LumRenderVRWidget::rotationCenterMode(int mode)
{
    vr().vrCenterType = mode;
    showCenterNote();
}

void LumRenderVRWidget::selectedNodeId(int id)
{
    vr().centerNodeId = id;
}

void LumRenderVRWidget::showLoading()
{
    // Reached by a click on the box, which has then just changed its own state; flipping the flag
    // keeps the two equal.
    vr().showLoading = !vr().showLoading;
}

void LumRenderVRWidget::folderClicked()
{
    const QString folder = LumShell::chooseFolder(this, tr("Select folder"), folder_->text());
    // An empty answer means that the dialog was cancelled; the folder stays.
    if (folder.isEmpty())
        return;
    folder_->setText(folder);
    // Kept at once, as a typed folder is, so that a reload of the page before the render does not lose it.
    vrSettingChanged();
}

void LumRenderVRWidget::setLoadingIcon(const QString& path)
{
    lumShowLoadingIcon(path, vr().loadingIcon, iconPath_, iconPreview_, iconPathWidth);
}

void LumRenderVRWidget::loadingIconChooseClicked()
{
    const QString file =
        LumShell::openFile(this, tr("Select loading icon"), QDir::home().absolutePath(), tr("Images (*.jpg *.png)"));
    if (!file.isEmpty())
        setLoadingIcon(file);
}

void LumRenderVRWidget::loadingIconClearClicked()
{
    // The record must be cleared first. An empty path alone means "keep the current icon" to
    // lumShowLoadingIcon, so without this line the reset would show the old one again.
    vr().loadingIcon.clear();
    setLoadingIcon({});
}

// Format and quality

void LumRenderVRWidget::onVRFormatChanged(int index)
{
    // showEvent sets the index to -1 on purpose to force a change; that step has nothing to store.
    if (index < 0)
        return;
    const bool png = index == 1;
    // Choosing PNG turns the alpha channel on, and JPEG turns it off and hides the box. showEvent,
    // which passes through here just to display the format, puts the record's flag back
    // afterwards.
    alpha_->setChecked(png);
    alpha_->setVisible(png);
    output().render_output_type = format_->itemData(index).toInt();
    output().render_output_alpha = png;
    setQualityScale(png);
    vrSettingChanged();
}

// Switches the slider between percent for JPEG and steps of ten percent for PNG. A typed 85
// becomes step 8 for PNG, and the field then reads 80.
void LumRenderVRWidget::setQualityScale(bool png)
{
    const int typed = qualityEdit_->text().toInt();
    // Detached while range and value change. Shrinking the range from 100 to 10 clamps the slider,
    // and the slot would take that passing value for a new quality and write it to the field and
    // the record.
    disconnect(qualitySlider_, &QSlider::valueChanged, this, &LumRenderVRWidget::onQualitySliderChanged);
    if (png) {
        qualitySlider_->setRange(0, pngQualitySteps);
        qualitySlider_->setValue(typed / pngQualitySteps);
    } else {
        qualitySlider_->setRange(0, 100);
        qualitySlider_->setValue(typed);
    }
    connect(qualitySlider_, &QSlider::valueChanged, this, &LumRenderVRWidget::onQualitySliderChanged);
    if (png)
        qualityEdit_->setText(QString::number(qualitySlider_->value() * pngQualitySteps));
}

void LumRenderVRWidget::onVRFormatAlphaToggled(bool on)
{
    output().render_output_alpha = on;
}

void LumRenderVRWidget::onQualitySliderChanged(int value)
{
    // Step 7 of the PNG scale means 70 percent; on the JPEG scale the value is already the
    // percentage.
    const int quality = qualitySlider_->maximum() == pngQualitySteps ? value * pngQualitySteps : value;
    qualityEdit_->setText(QString::number(quality));
    vr().quality = quality;
}

void LumRenderVRWidget::onQualityEditChanged()
{
    const int typed = qualityEdit_->text().toInt();
    // The record is not written here: when the slider moves, its own slot stores the quality and
    // normalises the text, so 85 on the PNG scale comes back as 80.
    qualitySlider_->setValue(qualitySlider_->maximum() == pngQualitySteps ? typed / pngQualitySteps : typed);
}

void LumRenderVRWidget::qualityPreview()
{
    const QString extension = format_->currentIndex() == 1 ? "png" : "jpg";
    const QString file = "preview." + extension;
    const QString folder = previewFolder();
    // Works on a copy, so the changes for this one picture do not reach the record of the real
    // render.
    zevRT_output_settings preview = output();
    preview.output_driver = "qtgui";
    preview.render_folder = folder.toStdString();
    preview.render_filename = file.toStdString();
    preview.job_filename.clear();
    preview.render_width = vr().width;
    preview.render_height = vr().height;
    // The settings below ask for a single still, neither queued nor sent to the background, even
    // if the record is set up for an animation.
    preview.animation_number_of_frames = 1;
    preview.animation_rendering = false;
    preview.render_in_background = false;
    preview.add_to_queue = false;
    preview.direct_render = false;
    preview.apply_only = false;
    preview.no_wait = true;
    LumSceneModel* model = context().sceneModel;
    // The checks run from left to right, so nothing is rendered without a folder or a scene model.
    // Each of the three failures gives the same warning.
    if (folder.isEmpty() || !model || !model->render(preview)) {
        LumShell::warning(this, tr("Preview Failed"), tr("Failed to render the preview image."));
        return;
    }
    // The window also gets the number of pictures in the set, 36 for 36 by 1 frames.
    LumQualityPreviewWindow window(this, QDir(folder).filePath(file), extension, vr().quality,
                                   vr().hFrames * vr().vFrames);
    LumShell::instance().exec(window);
    // A quality chosen in the window takes the same way as a typed one, through the field and the
    // slider, before the page is stored.
    if (window.quality != vr().quality) {
        qualityEdit_->setText(QString::number(window.quality));
        onQualityEditChanged();
        vrSettingChanged();
    }
}

// The iBooks widget

void LumRenderVRWidget::onVRIBooksWidgetChanged(int state)
{
    LumVRSettings& settings = vr();
    // exchange stores the new state and hands back the old one. The viewer size is set just on a
    // switch from off to on, so filling the page from a record that has the widget on leaves its
    // size untouched.
    const bool wasOn = std::exchange(settings.iBooksWidget, state == Qt::Checked);
    if (!wasOn && settings.iBooksWidget) {
        const QSize size = iBooksViewerSize(iBooksSize_->currentIndex());
        settings.viewportWidth = size.width();
        settings.viewportHeight = size.height();
    }
    vrSettingChanged();
}

void LumRenderVRWidget::onVRIBooksResolutionChanged(int index)
{
    LumVRSettings& settings = vr();
    // Without the widget the choice has no effect on the viewer; the entry picked is applied when
    // the box gets ticked.
    if (!settings.iBooksWidget)
        return;
    const QSize size = iBooksViewerSize(index);
    settings.viewportWidth = size.width();
    settings.viewportHeight = size.height();
}

// The animation variant

void LumRenderVRWidget::onFramesEnabledToggled(bool on)
{
    LumVRSettings& settings = vr();
    // Cleared in both directions; what tells an animated set from a turning one on this page is
    // vrType, set below.
    output().animation_rendering = false;
    if (on) {
        // An animation counts its frames along this one slider, so it needs a far longer range
        // than the 36 of a turn, and the vertical count is fixed at 1.
        hFrames_->setSliderRange(1, 3600);
        settings.vFrames = 1;
        vFrames_->updateValue();
        applyTimeRange();
        settings.vrEnabled = true;
        settings.vrType = LumVRSettings::animationType;
        hFrames_->setLabelText(tr("Frames"));
    } else {
        hFrames_->setSliderRange(1, 36);
        settings.vrEnabled = true;
        settings.vrType = 0;
        hFrames_->setLabelText(tr("Horizontal Frames"));
    }
    vFrames_->setEnabled(!on);
    // The cast gives the list a single element type; a QCheckBox pointer next to QWidget pointers
    // would not let it be deduced.
    for (QWidget* shown : {static_cast<QWidget*>(loop_), infoRows_[ResultingFps], infoRows_[Duration], timeRangeRow_})
        shown->setVisible(on);
    updateInfoLabels();
}

// Brings the radio buttons in line with the record, then derives the frame range and count from
// the timeline. The entire duration from 0 to 4 seconds at 25 frames per second makes 100 frames.
void LumRenderVRWidget::applyTimeRange()
{
    LumVRSettings& settings = vr();
    const int checked = timeRange_->checkedId();
    // The click comes back through onTimeRangeClicked, which calls this method again, now with
    // button and record equal. That inner call does the work, so this one returns. It happens on
    // first use, when no button is checked and the id is -1.
    if (checked != settings.animTimeRange) {
        if (QAbstractButton* button = timeRange_->button(settings.animTimeRange))
            button->click();
        return;
    }
    const LumTimelineContext* timeline = context().timelineContext;
    if (!timeline)
        return;
    const double fps = timeline->fps;
    zevRT_output_settings& record = output();
    // The times must be in the record before setFrameRange runs, which reads them from there for
    // the entire duration.
    record.animation_begin_time = timeline->startTime();
    record.animation_end_time = timeline->duration();
    record.animation_number_of_frames = int((record.animation_end_time - record.animation_begin_time) * fps);
    settings.vFrames = 1;
    // At least one frame, so that an empty range does not leave a set without pictures.
    settings.hFrames = std::max(1, setFrameRange(fps, false));
    // setFrameRange makes this call too, but at a time when hFrames still has its old value; it is
    // repeated with the new count.
    settings.renderAnimationFramesFrom(record, record.animation_first_frame);
    hFrames_->updateValue();
    updateInfoLabels();
}

// Offers the animation option just while the timeline has some length, and takes the page back to
// a turning set when it has none.
void LumRenderVRWidget::updateAnimationOption()
{
    const LumTimelineContext* timeline = context().timelineContext;
    const bool available = timeline && timeline->endTime() > 0;
    animationFrames_->setEnabled(available);
    if (available) {
        animationFrames_->setToolTip({});
        animationFrames_->setChecked(vr().vrType == LumVRSettings::animationType);
        return;
    }
    animationFrames_->setToolTip(tr("Create an animation to use this option."));
    // Unticking runs onFramesEnabledToggled through its signal. A box that is already clear sends
    // none, so a record that still asks for an animation is turned back by a direct call.
    if (animationFrames_->isChecked())
        animationFrames_->setChecked(false);
    else if (vr().vrType == LumVRSettings::animationType)
        onFramesEnabledToggled(false);
}

void LumRenderVRWidget::onNewTimeline(LumTimeline*, LumFolderTimeline*)
{
    updateAnimationOption();
}

void LumRenderVRWidget::onRemoveTimeline(LumTimeline*, LumFolderTimeline*)
{
    updateAnimationOption();
}

void LumRenderVRWidget::onTimeRangeClicked(int id)
{
    // Stored before applyTimeRange compares the two; otherwise it would click the previous button
    // again.
    vr().animTimeRange = id;
    applyTimeRange();
}

void LumRenderVRWidget::onAnimationLoopChanged(int state)
{
    vr().animLoop = state == Qt::Checked;
}

// Names

void LumRenderVRWidget::applyToOutputSettings()
{
    output().render_filename = vr().name.toStdString();
}

// Puts the current running number into the name, for example 13 in place of 12 in "car_VR.12".
// setText raises no textEdited, so record and field are both set here.
void LumRenderVRWidget::renumberName()
{
    vr().name = lumRenumberedVRName(vr().name, context().configuration->screenshotNumber);
    name_->setText(vr().name);
}

void LumRenderVRWidget::onVRNameEdited(const QString&)
{
    vrSettingChanged();
}

void LumRenderVRWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const LumVRSettings& settings = vr();
    // Tree and mode are rebuilt from the record on each show, as the models may have changed while
    // the page was hidden.
    center_->rebuildTree(settings.centerNodeId);
    center_->setMode(settings.vrCenterType, settings.cameraSettingsChanged);
    showCenterNote();
    // Showing the page only shows the format that the record holds: the alpha channel that the user chose for it,
    // on this page or on the still's, stays as it was.
    const bool alpha = output().render_output_alpha;
    // Going through -1 makes the next line a real change even when the format is the same, so
    // onVRFormatChanged surely runs and sets up the quality scale and the alpha box. A type that
    // the box does not know falls back to the first entry.
    format_->setCurrentIndex(-1);
    format_->setCurrentIndex(std::max(0, format_->findData(output().render_output_type)));
    output().render_output_alpha = alpha;
    {
        // Blocked, because for JPEG the box is cleared even if the record has alpha on; the toggle
        // slot would carry that into the record.
        const QSignalBlocker quiet(alpha_);
        alpha_->setChecked(alpha && format_->currentIndex() == 1);
    }
    updateAnimationOption();
}

// The FTP group

void LumRenderVRWidget::loadFtpSettings()
{
    // The setters below fire the slots that save preferences and settings; with the flag up, these
    // neither store half-filled entries nor copy scene values into the user's preferences.
    const QScopedValueRollback filling(loading_, true);
    bool fromScene = false;
    const LumVRFtpSettings settings = LumVRFtp::resolve(vr(), &fromScene);
    port_->setValue(settings.port);
    remoteRoot_->setText(settings.remoteRoot);
    confirm_->setChecked(settings.confirmDeployment);
    genTag_->setChecked(settings.generateTag);
    // Without a host the group stays off, but port, root and options already show their values for
    // when it is switched on.
    if (settings.host.isEmpty())
        return;
    ftp_->setChecked(true);
    // Ticked when the settings came from the scene, so that the next store keeps them there
    // instead of clearing them.
    embed_->setChecked(fromScene);
    host_->setText(settings.host);
    port_->setValue(settings.port);
    remoteRoot_->setText(settings.remoteRoot);
    // An empty user name stands for an anonymous login, which is how onAnonymousLoginChanged
    // leaves the fields.
    if (!settings.userName.isEmpty()) {
        user_->setText(settings.userName);
        password_->setText(settings.password);
    } else {
        anonymous_->setChecked(true);
    }
}

// Complete means: group on, an acceptable host, a remote root, and either an anonymous login or
// both name and password. A host such as "web." is merely intermediate and does not pass.
bool LumRenderVRWidget::ftpEntriesValid() const
{
    if (!ftp_->isChecked() || host_->text().isEmpty() || !host_->hasAcceptableInput() || remoteRoot_->text().isEmpty())
        return false;
    return anonymous_->isChecked() || (!user_->text().isEmpty() && !password_->text().isEmpty());
}

// Saves the entries to the configuration, apart from the scene's record that storeSettings fills.
// Incomplete entries are not saved, so the last complete set survives while the user is typing.
void LumRenderVRWidget::storeFtpPreferences()
{
    if (loading_ || !ftpEntriesValid())
        return;
    LumConfigurationContext& configuration = *context().configuration;
    configuration.ftpHost = host_->text();
    configuration.ftpPort = quint16(port_->value());
    configuration.ftpRemoteRoot = remoteRoot_->text();
    configuration.ftpUsername = user_->text();
    configuration.ftpPassword = password_->text();
    configuration.ftpConfirm = confirm_->isChecked();
}

// Resets the configuration first and then shows the values that it holds afterwards. onFtpToggled
// calls this with the group already off, so ftpEntriesValid fails and the signals raised by
// emptying the fields do not save the old login again.
void LumRenderVRWidget::resetFtpSettings()
{
    LumConfigurationContext& configuration = *context().configuration;
    configuration.resetFtpSettings();
    remoteRoot_->setText(configuration.ftpRemoteRoot);
    port_->setValue(configuration.ftpPort);
    confirm_->setChecked(configuration.ftpConfirm);
    genTag_->setChecked(configuration.ftpGenTag);
    ftp_->setChecked(false);
    host_->clear();
    user_->clear();
    password_->clear();
    anonymous_->setChecked(false);
    embed_->setChecked(false);
}

void LumRenderVRWidget::onFtpToggled(bool on)
{
    // Turning the group off drops the login from the configuration too, not just from the page.
    // The flag keeps a change made during filling from doing so.
    if (!on && !loading_)
        resetFtpSettings();
}

void LumRenderVRWidget::onFtpEntryEditFinished()
{
    storeFtpPreferences();
    vrSettingChanged();
}

void LumRenderVRWidget::onPortChanged(int)
{
    storeFtpPreferences();
    vrSettingChanged();
}

void LumRenderVRWidget::onAnonymousLoginChanged(int state)
{
    const bool anonymous = state == Qt::Checked;
    user_->setEnabled(!anonymous);
    password_->setEnabled(!anonymous);
    // The emptied name and password are saved at once, so that the next load recognises the login
    // as anonymous.
    if (anonymous) {
        user_->clear();
        password_->clear();
        storeFtpPreferences();
    }
    vrSettingChanged();
}

void LumRenderVRWidget::onEmbedSettingsChanged(int state)
{
    if (state == Qt::Checked)
        LumShell::warning(this, tr("Embedding settings"),
                          tr("The FTP settings will be stored in the scene file, where anybody who opens the file "
                             "can read them.\nThis is an easy way to keep a separate set of deployment settings for "
                             "each model."));
    // Runs for both states: ticking lets storeSettings put the login into the scene's record, and
    // unticking makes it clear the fields.
    vrSettingChanged();
}

void LumRenderVRWidget::onConfirmDeployChanged(int state)
{
    // Saved by itself, without ftpEntriesValid, so the choice is kept even while the login is
    // incomplete.
    if (!loading_)
        context().configuration->ftpConfirm = state == Qt::Checked;
}

void LumRenderVRWidget::onGenTagChanged(int state)
{
    if (!loading_)
        context().configuration->ftpGenTag = state == Qt::Checked;
}

void LumRenderVRWidget::onTestFtpSettings()
{
    if (!ftpEntriesValid()) {
        LumShell::warning(this, tr("Invalid settings"),
                          tr("Fill out a correct host, username and password and try again."));
        return;
    }
    // The call below is given a fresh record and none of the page's entries, so they are put into
    // the configuration beforehand.
    storeFtpPreferences();
    vrSettingChanged();
    LumVRFtp::testSettings(LumVRSettings());
}
