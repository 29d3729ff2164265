/*
 * Lets the user set up an animation render: size, time range, movie and frame files. Its slots
 * write straight into the output settings record of the render context, which a still render can
 * hold as well. Changes of view size, frame rate, duration or work area arrive over the input bus,
 * subscribed in the constructor and unsubscribed in the destructor. `timeRangeClicked` turns the
 * checked mode into a first and last frame, `storeMovie` puts the shown movie into the record, and
 * `showEvent` claims the record for the animation whenever the page appears.
 */
#include "desktop/render/render_animation_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/render/frame_names.h"
#include "desktop/render/movie_encoding.h"
#include "desktop/render/render_pages.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/path_edits.h"
#include "engine_api/records/output_settings.h"
#include "libs/utility/shell.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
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
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The application's context must exist before the page is built and until it is destroyed, because
// the destructor still unsubscribes through it.
LumContext& context()
{
    return *LumContext::instance();
}

/// The record's time range becomes the whole animation.
void coverWholeTime(zevRT_output_settings& record, const LumAnimationTiming& timing)
{
    record.animation_begin_time = 0;
    record.animation_end_time = timing.duration;
    // The count is cut to whole frames: 2.5 seconds at 25 frames a second give 62.
    // `framesEndUpdated` takes it as the limit for a typed last frame.
    record.animation_number_of_frames = int((record.animation_end_time - record.animation_begin_time) * timing.fps);
}

// Drops the folder and only the last suffix, so "scene.v2.png" gives "scene.v2".
QString completeBaseName(const std::string& name)
{
    return QFileInfo(QString::fromStdString(name)).completeBaseName();
}

// The constructor and the destructor both walk this list, so an action added here is subscribed
// and unsubscribed alike. It also needs a case in `slotFor` unless `timelineDeleted` suits it.
constexpr LumInput::Action busActions[] = {LumInput::ResolutionChanged, LumInput::FpsChanged,
                                           LumInput::WorkAreaChanged,   LumInput::AnimationDeleted,
                                           LumInput::AnimationAdded,    LumInput::AnimationDurationChanged};

// The slots are named as text, which the compiler does not check: a slot that is renamed must be
// renamed here too. Added and deleted animations share the default.
const char* slotFor(LumInput::Action action)
{
    switch (action) {
    case LumInput::ResolutionChanged:
        return "update_resolution";
    case LumInput::FpsChanged:
        return "fpsUpdated";
    case LumInput::WorkAreaChanged:
        return "workareaUpdated";
    case LumInput::AnimationDurationChanged:
        return "durationUpdated";
    default:
        return "timelineDeleted";
    }
}

/// Whether the range that an opened scene kept was typed on the page: the scene does not keep the mode. The first ten
/// frames that a new scene or the engine start with were not, unless the page set them, nor was the whole animation
/// or an empty range, which only an animation without length gives.
bool isTypedRange(const zevRT_output_settings& record, const LumAnimationTiming& now)
{
    if (!lumRangeSetOnTheAnimationPage(record, now.fps))
        return false;
    const int first = record.animation_first_frame;
    const int last = record.animation_last_frame;
    // With 10 seconds at 25 frames a second the whole animation is 0 to 249: 0 to 99 counts as
    // typed, and so does 5 to 249, but 0 to 249 does not. An empty range of 0 to -1 fails `last >=
    // first`.
    return first != 0 || (last >= first && last < int(now.duration * now.fps) - 1);
}

/// The movie that an opened scene keeps for its animation, where no render has made it or its frames yet; empty
/// otherwise. A batch run of the scene writes that movie.
QString movieToMake(const zevRT_output_settings& record)
{
    if (!context().renderContext->sceneKeepsItsOutput() || !record.animation_rendering || record.video_filename.empty())
        return {};
    const QFileInfo movie(QString::fromStdString(record.video_filename));
    // A frames folder that does not exist counts as empty. "frames" is the same subfolder name
    // that the constructor and `reloadNames` give to the frames folder.
    if (!movie.isAbsolute() || movie.exists() || !QDir(movie.dir().filePath("frames")).isEmpty())
        return {};
    return movie.filePath();
}

} // namespace

bool lumRangeSetOnTheAnimationPage(const zevRT_output_settings& record, double fps)
{
    const double frames = (double(record.animation_end_time) - record.animation_begin_time) * fps;
    // The stored count was cut to whole frames, so it may lie below the exact product by less than
    // one: 62 against 62.5 still matches. A record whose count and times do not belong together
    // fails the test.
    return std::abs(record.animation_number_of_frames - frames) < 1;
}

LumRenderAnimationWidget::LumRenderAnimationWidget(std::function<LumAnimationTiming()> timing)
    : timing_(std::move(timing)), videoName_(new LumFileEdit), framesName_(new LumFileEdit),
      videoFolder_(new LumDirEdit), framesFolder_(new LumDirEdit), videoFolderButton_(lumFolderButton()),
      framesFolderButton_(lumFolderButton()), videoFormat_(new QComboBox), framesFormat_(new QComboBox),
      width_(new QLineEdit), height_(new QLineEdit), firstFrame_(new QLineEdit), lastFrame_(new QLineEdit),
      separator_(new QLabel(":")), duration_(new QLabel), frameCount_(new QLabel), ranges_(new QButtonGroup(this)),
      alpha_(new QCheckBox(tr("Include alpha (transparency)"))), video_(new QGroupBox(tr("Video Output"))),
      frames_(new QGroupBox(tr("Frames Output"))), presets_(this)
{
    const zevRT_output_settings& record = output();
    const LumAnimationTiming now = timing_();

    for (QLineEdit* edit : {width_, height_})
        edit->setValidator(new QIntValidator(1, lumLargestOutputSide, edit));
    for (QLineEdit* edit : {firstFrame_, lastFrame_}) {
        // This validator sets no limits of its own; `framesBeginUpdated` and `framesEndUpdated`
        // bring the number into range once the field is left.
        edit->setValidator(new QIntValidator(edit));
        edit->setAlignment(Qt::AlignLeft);
        // Room for frame numbers of seven digits: the room that the range keeps while it is hidden then widens the
        // dialog no more than the range's fields need.
        constexpr int digits = 7, beside = 8;
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(digits, '0')) + beside +
                            2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    }
    auto* presetsButton = new QPushButton(tr("Presets"));
    presetsButton->setMenu(presets_.menu());
    // A push button in a dialog is otherwise auto-default, and Enter pressed in a size field could
    // open the menu.
    presetsButton->setAutoDefault(false);
    firstFrame_->setText(QString::number(record.animation_first_frame));
    lastFrame_->setText(QString::number(record.animation_last_frame));
    duration_->setText(timeText(now.duration));
    frameCount_->setText(QString::number(int(now.duration * now.fps)));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Resolution")), 0, 0);
    auto* sizeRow = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(width_), static_cast<QWidget*>(new QLabel("X")),
                            static_cast<QWidget*>(height_), static_cast<QWidget*>(presetsButton)})
        sizeRow->addWidget(widget);
    sizeRow->addStretch();
    grid->addLayout(sizeRow, 0, 1);
    for (QLineEdit* side : {width_, height_})
        side->setToolTip(LumResolutionPresets::sharedSizeNote());
    grid->addWidget(new QLabel(tr("Time range")), 1, 0);
    auto* rangeRow = new QHBoxLayout;
    // The ids count up in the order of the texts and are compared with `EntireDuration`,
    // `WorkArea` and `FrameRange`, so the order here must match the values of those constants.
    int id = 0;
    for (const QString& text : {tr("Entire duration"), tr("Work area"), tr("Frame range")}) {
        auto* radio = new QRadioButton(text);
        ranges_->addButton(radio, id++);
        rangeRow->addWidget(radio);
    }
    const bool typedRange = context().renderContext->sceneKeepsItsOutput() && isTypedRange(record, now);
    // Checking a button from code emits no `idClicked`, so `timeRangeClicked` does not run and the
    // record keeps its range. The visibility of the range's fields is therefore set by hand below.
    ranges_->button(typedRange ? FrameRange : EntireDuration)->setChecked(true);
    // Until a range is typed, "Frame range" offers the first ten frames, also where the scene last rendered its whole
    // duration.
    if (!typedRange) {
        // Only the fields change here; `timeRangeClicked` reads them into the record when the user
        // chooses "Frame range".
        firstFrame_->setText("0");
        lastFrame_->setText(QString::number(lumOfferedFrames - 1));
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(firstFrame_), static_cast<QWidget*>(separator_), static_cast<QWidget*>(lastFrame_)}) {
        // The range's fields keep their room while they are hidden, so that choosing another kind of range moves
        // none of the dialog's buttons and leaves the dialog its size.
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        rangeRow->addWidget(widget);
        widget->setVisible(typedRange);
    }
    rangeRow->addStretch();
    grid->addLayout(rangeRow, 1, 1);
    grid->addWidget(new QLabel(tr("Duration")), 3, 0);
    grid->addWidget(duration_, 3, 1);
    grid->addWidget(new QLabel(tr("Frames")), 4, 0);
    grid->addWidget(frameCount_, 4, 1);

    // The movie goes into a folder named like the output, and its frames into a folder inside that; a relative
    // folder typed there lies in the animations folder and in the movie's folder.
    videoFolder_->setBaseFolder([] { return context().configuration->animationsFolder; });
    // Given as a function, so that a call yields the movie's folder as it stands then and not as
    // it was when the page was built.
    framesFolder_->setBaseFolder([this] { return videoFolder_->folder(); });
    videoName_->setText(lumBaseName(QString::fromStdString(record.render_filename)));
    videoFolder_->setText(QDir::toNativeSeparators(
        QDir(context().configuration->animationsFolder).filePath(completeBaseName(record.render_filename))));
    framesFolder_->setText(QDir::toNativeSeparators(videoFolder_->text() + "/frames"));
    // Each entry carries the number that `videoExtensionForFormat` understands, which is not its
    // place in the list: the first entry, shown at the start, is format 2. Read the format from
    // the item's data, never from its index.
    for (const auto& [text, format] : {std::pair(QT_TR_NOOP("Quicktime (MPEG4)"), 2),
                                       {QT_TR_NOOP("Quicktime"), 3},
                                       {QT_TR_NOOP("AVI (MPEG4)"), 0},
                                       {QT_TR_NOOP("AVI (uncompressed)"), 1},
                                       {QT_TR_NOOP("Flash Video"), 4}})
        videoFormat_->addItem(tr(text), format);
    framesName_->setText(QString::fromStdString(record.animation_filenames));
    for (const auto& [text, type] : {std::pair("JPEG", 0), {"TIFF", 1}, {"EXR", 2}, {"TIFF 32 BIT", 3}, {"PNG", 5}})
        framesFormat_->addItem(tr(text), type);
    // `findData` gives -1 for a type that the list does not offer, such as 4, and the box then
    // shows JPEG. The record follows when `showEvent` calls `framesType`.
    framesFormat_->setCurrentIndex(std::max(0, framesFormat_->findData(record.render_output_type)));
    lumShowAlphaOfFormat(alpha_, record);

    const auto fillGroup = [](QGroupBox* group, QLineEdit* name, QLineEdit* folder, QPushButton* button,
                              std::initializer_list<QWidget*> format) {
        auto* layout = new QGridLayout(group);
        layout->addWidget(new QLabel(tr("Name")), 0, 0);
        layout->addWidget(name, 0, 1);
        layout->addWidget(new QLabel(tr("Folder")), 1, 0);
        auto* folderRow = new QHBoxLayout;
        folderRow->addWidget(folder);
        folderRow->addWidget(button);
        layout->addLayout(folderRow, 1, 1);
        layout->addWidget(new QLabel(tr("Format")), 2, 0);
        auto* formatRow = new QHBoxLayout;
        for (QWidget* widget : format)
            formatRow->addWidget(widget);
        formatRow->addStretch();
        layout->addLayout(formatRow, 2, 1);
    };
    fillGroup(video_, videoName_, videoFolder_, videoFolderButton_, {videoFormat_});
    fillGroup(frames_, framesName_, framesFolder_, framesFolderButton_, {framesFormat_, alpha_});
    // A group box takes a checked state only once it is checkable, so this comes before the two
    // `setChecked` calls.
    for (QGroupBox* group : {video_, frames_})
        group->setCheckable(true);
    video_->setChecked(record.video_output);
    frames_->setChecked(record.frames_output);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(grid);
    layout->addWidget(video_);
    layout->addWidget(frames_);
    layout->addStretch();

    // The field, box and button signals connected here come from the user's actions; `setText`,
    // `setCurrentIndex` and `setChecked` do not emit them. Code that fills a field itself must
    // therefore also store the value, as `videoType` and `folderClicked` do.
    connect(width_, &QLineEdit::editingFinished, this, &LumRenderAnimationWidget::resolutionUpdated);
    connect(height_, &QLineEdit::editingFinished, this, &LumRenderAnimationWidget::resolutionUpdated);
    connect(presets_.menu(), &QMenu::triggered, this, &LumRenderAnimationWidget::menuResolution);
    connect(ranges_, &QButtonGroup::idClicked, this, &LumRenderAnimationWidget::timeRangeClicked);
    connect(firstFrame_, &QLineEdit::editingFinished, this, &LumRenderAnimationWidget::framesBeginUpdated);
    connect(lastFrame_, &QLineEdit::editingFinished, this, &LumRenderAnimationWidget::framesEndUpdated);
    connect(videoName_, &QLineEdit::textEdited, this, &LumRenderAnimationWidget::fileUpdated);
    connect(videoName_, &QLineEdit::textEdited, this, &LumRenderAnimationWidget::folderUpdated);
    connect(videoFolder_, &QLineEdit::textEdited, this, &LumRenderAnimationWidget::folderUpdated);
    connect(videoFolderButton_, &QPushButton::clicked, this, &LumRenderAnimationWidget::folderClicked);
    connect(videoFormat_, &QComboBox::activated, this, &LumRenderAnimationWidget::videoType);
    connect(framesName_, &QLineEdit::editingFinished, this, &LumRenderAnimationWidget::fileUpdated);
    connect(framesFolder_, &QLineEdit::textEdited, this, &LumRenderAnimationWidget::folderUpdated);
    connect(framesFolderButton_, &QPushButton::clicked, this, &LumRenderAnimationWidget::folderClicked);
    connect(framesFormat_, &QComboBox::activated, this, &LumRenderAnimationWidget::framesType);
    connect(alpha_, &QCheckBox::clicked, this, &LumRenderAnimationWidget::checkAlphaUpdated);
    connect(video_, &QGroupBox::clicked, this, &LumRenderAnimationWidget::videoOutputClicked);
    connect(frames_, &QGroupBox::clicked, this, &LumRenderAnimationWidget::framesOutputClicked);
    for (const LumInput::Action action : busActions)
        context().inputContext->subscribe(action, this, slotFor(action));
    showSize();
    // The page shows the movie that the opened scene keeps until it is made, as a batch run of the scene makes it;
    // the next movie is named after the scene and the running number.
    if (const QString kept = movieToMake(record); !kept.isEmpty()) {
        videoFormat_->setCurrentIndex(std::max(0, videoFormat_->findData(record.video_format)));
        videoName_->setText(QFileInfo(kept).fileName());
        videoFolder_->setText(QDir::toNativeSeparators(QFileInfo(kept).path()));
        framesFolder_->setText(QDir::toNativeSeparators(videoFolder_->text() + "/frames"));
        // The kept name is stored as it stands. `videoType` would pass it through
        // `lumCountedFileName`, and the page would then no longer name the movie that the scene
        // keeps.
        storeMovie();
    } else {
        // The argument is ignored, as `videoType` reads the format from the box.
        videoType(0);
    }
}

LumRenderAnimationWidget::~LumRenderAnimationWidget()
{
    // The bus was given this page as the receiver, so each subscription is taken back with the
    // same action and slot name before the page is gone.
    for (const LumInput::Action action : busActions)
        context().inputContext->unsubscribe(action, this, slotFor(action));
}

// Gives the shared record itself and not a copy, so an assignment through it takes effect at once
// for everyone who reads the render context's settings.
zevRT_output_settings& LumRenderAnimationWidget::output()
{
    return *context().renderContext->outputSettings;
}

QString LumRenderAnimationWidget::timeText(double seconds)
{
    // Rounding to whole milliseconds comes first, so that 1.9996 seconds read 00:00:02:000 and no
    // field overflows. 3723.5 seconds are 3723500 milliseconds and read 01:02:03:500. The hours
    // are not wrapped.
    const auto milliseconds = qint64(std::llround(seconds * 1000));
    return QString::asprintf("%02lld:%02lld:%02lld:%03lld", milliseconds / 3600000, milliseconds / 60000 % 60,
                             milliseconds / 1000 % 60, milliseconds % 1000);
}

QString LumRenderAnimationWidget::videoFolder() const
{
    return videoFolder_->folder();
}

QString LumRenderAnimationWidget::videoName() const
{
    return videoName_->text();
}

QString LumRenderAnimationWidget::framesFolder() const
{
    return framesFolder_->folder();
}

int LumRenderAnimationWidget::videoFormat() const
{
    return videoFormat_->currentData().toInt();
}

QString LumRenderAnimationWidget::durationText() const
{
    return duration_->text();
}

QString LumRenderAnimationWidget::frameCountText() const
{
    return frameCount_->text();
}

int LumRenderAnimationWidget::checkedRange() const
{
    return ranges_->checkedId();
}

QString LumRenderAnimationWidget::framePattern() const
{
    // The type comes from the record and not from the box, so a new type must be stored before
    // this is called.
    return lumFramePattern(framesName_->text(), output().render_output_type);
}

void LumRenderAnimationWidget::showSize()
{
    lumShowSize(width_, height_, output().render_width, output().render_height);
}

void LumRenderAnimationWidget::showRange(double length, double fps)
{
    frameCount_->setText(QString::number(int(length * fps)));
    duration_->setText(timeText(length));
}

void LumRenderAnimationWidget::showFrameRange()
{
    // Both ends belong to the range: 0 to 49 are 50 frames, which at 25 frames a second last
    // 00:00:02:000.
    const int frames = output().animation_last_frame - output().animation_first_frame + 1;
    frameCount_->setText(QString::number(frames));
    duration_->setText(timeText(frames / timing_().fps));
}

void LumRenderAnimationWidget::resolutionUpdated()
{
    // `sender()` tells which of the two fields was left, so this slot has to be reached through
    // their signals. When the typed size is not taken, nothing is redrawn or announced.
    if (!lumTakeTypedOutputSize(sender(), width_, height_, aspectRatio_))
        return;
    showSize();
    emit refreshRegion();
}

void LumRenderAnimationWidget::menuResolution(QAction* action)
{
    if (const std::optional<QSize> size = presets_.sizeOf(action)) {
        output().render_width = size->width();
        output().render_height = size->height();
        // Forgets a size typed earlier, which `update_resolution` would otherwise hand to
        // `lumFollowView` at the next change of the view.
        context().renderContext->typedOutputSize = {};
        showSize();
        emit refreshRegion();
    }
}

void LumRenderAnimationWidget::update_resolution(LumInput::Action)
{
    // Brought up to date first, because both the record's size and the presets are worked out with
    // it below.
    aspectRatio_ = context().renderContext->realtimeAspect(aspectRatio_);
    zevRT_output_settings& record = output();
    lumFollowView(context().renderContext->typedOutputSize, record.render_width, record.render_height, aspectRatio_);
    showSize();
    presets_.setAspectRatio(aspectRatio_);
    emit refreshRegion();
}

void LumRenderAnimationWidget::framesType(int index)
{
    zevRT_output_settings& record = output();
    // Stored before the name is rebuilt, since `framePattern` reads the type from the record; in
    // the other order the name would keep the former type.
    record.render_output_type = framesFormat_->itemData(index).toInt();
    framesName_->setText(framePattern());
    lumShowAlphaOfFormat(alpha_, record);
}

void LumRenderAnimationWidget::checkAlphaUpdated()
{
    output().render_output_alpha = alpha_->isChecked();
}

void LumRenderAnimationWidget::videoType(int)
{
    // Changing the text from code does not emit `textEdited`, so the movie is stored explicitly
    // afterwards.
    videoName_->setText(lumCountedFileName(videoName_->text(), context().configuration->screenshotNumber,
                                           videoExtensionForFormat(videoFormat())));
    storeMovie();
}

void LumRenderAnimationWidget::timeRangeClicked(int mode)
{
    zevRT_output_settings& record = output();
    const LumAnimationTiming now = timing_();
    // The times cover the whole animation in every mode; only the first and last frame tell the
    // modes apart. This also renews the frame count that limits a typed last frame.
    coverWholeTime(record, now);
    for (QWidget* widget :
         {static_cast<QWidget*>(firstFrame_), static_cast<QWidget*>(separator_), static_cast<QWidget*>(lastFrame_)})
        widget->setVisible(mode == FrameRange);
    // The last frame is the one before the frame at the end of the time, so that the range renders as many frames
    // as the page shows, and a loop does not show its first picture twice.
    if (mode == EntireDuration) {
        showRange(now.duration, now.fps);
        record.animation_first_frame = int(record.animation_begin_time * now.fps);
        // 10 seconds at 25 frames a second give the frames 0 to 249, and the page shows 250.
        record.animation_last_frame = int(record.animation_end_time * now.fps) - 1;
    } else if (mode == WorkArea) {
        // A negative end means that the work area reaches to the end of the animation.
        const float end = now.workAreaEnd < 0 ? now.duration : now.workAreaEnd;
        showRange(end - now.workAreaStart, now.fps);
        record.animation_first_frame = int(now.workAreaStart * now.fps);
        // A work area from 2 to 4 seconds at 25 frames a second gives the frames 50 to 99, which
        // are the 50 that the page shows.
        record.animation_last_frame = int(end * now.fps) - 1;
    } else if (mode == FrameRange) {
        // The fields keep their texts while they are hidden, so a range typed earlier comes back
        // when this mode is chosen again.
        record.animation_first_frame = firstFrame_->text().toInt();
        record.animation_last_frame = lastFrame_->text().toInt();
        showFrameRange();
    }
}

void LumRenderAnimationWidget::framesBeginUpdated()
{
    zevRT_output_settings& record = output();
    const int typed = firstFrame_->text().toInt();
    // With a last frame of 9, a typed 20 becomes 9 and a typed -3 becomes 0. The inner `max` keeps
    // the upper bound from falling below 0 when the last frame is -1, as `std::clamp` requires
    // ordered bounds.
    record.animation_first_frame = std::clamp(typed, 0, std::max(0, record.animation_last_frame));
    if (record.animation_first_frame != typed)
        firstFrame_->setText(QString::number(record.animation_first_frame));
    showFrameRange();
}

void LumRenderAnimationWidget::framesEndUpdated()
{
    zevRT_output_settings& record = output();
    const int typed = lastFrame_->text().toInt();
    int last = typed;
    // With 250 frames a typed 400 becomes 249, and with a first frame of 20 a typed 5 becomes 20.
    // The upper limit is tested first and wins; it can lie below the first frame, a case that
    // `std::clamp` does not allow.
    if (last > record.animation_number_of_frames - 1)
        last = record.animation_number_of_frames - 1;
    else if (last < record.animation_first_frame)
        last = record.animation_first_frame;
    record.animation_last_frame = last;
    if (last != typed)
        lastFrame_->setText(QString::number(last));
    showFrameRange();
}

void LumRenderAnimationWidget::fpsUpdated(LumInput::Action)
{
    zevRT_output_settings& record = output();
    const LumAnimationTiming now = timing_();
    const float end = now.workAreaEnd < 0 ? now.duration : now.workAreaEnd;
    // Used for the two modes that follow the animation's time; the typed range counts its frames
    // from the record instead.
    const double length = checkedRange() == EntireDuration ? now.duration : end - now.workAreaStart;
    // A typed range keeps its own count, also when the page is shown again.
    if (checkedRange() == FrameRange)
        showFrameRange();
    else
        frameCount_->setText(QString::number(int(length * now.fps)));
    // The times stay and the count follows the rate: 10 seconds going from 25 to 30 frames a
    // second change it from 250 to 300. The last frame of the whole duration is then 299, so the
    // count must be renewed first.
    record.animation_number_of_frames = int(now.fps * (record.animation_end_time - record.animation_begin_time));
    if (checkedRange() == EntireDuration)
        record.animation_last_frame = record.animation_number_of_frames - 1;
}

void LumRenderAnimationWidget::durationUpdated(LumInput::Action)
{
    // The range follows the mode that is checked.
    timeRangeClicked(checkedRange());
}

void LumRenderAnimationWidget::workareaUpdated(LumInput::Action)
{
    // Takes the same path as a click, so that the record, the shown duration and the shown count
    // change together.
    timeRangeClicked(checkedRange());
}

void LumRenderAnimationWidget::timelineDeleted(LumInput::Action)
{
    // Reached for added animations as well as deleted ones, through the default of `slotFor`. The
    // record is left alone.
    emit updateAnimationButton();
}

// The form for a notice that brings a node along; the pointer is not used.
void LumRenderAnimationWidget::timelineDeleted(LumInput::Action action, LumNode_animation*)
{
    timelineDeleted(action);
}

void LumRenderAnimationWidget::fileUpdated()
{
    // The sender decides which name is stored, so this slot is meant for the signals of the two
    // name fields. `applyToOutputSettings` stores both names without needing a sender.
    if (sender() == framesName_)
        output().animation_filenames = framesName_->text().toStdString();
    else if (sender() == videoName_)
        output().render_filename = videoName_->text().toStdString();
    storeMovie();
}

void LumRenderAnimationWidget::folderUpdated()
{
    // Set here for whatever render the record is for, while `storeMovie` sets it only for an
    // animation or with VR on.
    output().render_folder = framesFolder().toStdString();
    storeMovie();
}

void LumRenderAnimationWidget::folderClicked()
{
    LumDirEdit* edit = sender() == videoFolderButton_ ? videoFolder_ : framesFolder_;
    const QString folder = LumShell::chooseFolder(this, tr("Select folder"), edit->text());
    if (!folder.isEmpty())
        edit->setText(folder);
    // Called by hand because `setText` emits no `textEdited`. An empty answer from the chooser
    // leaves the field as it was, and the same folder is stored again.
    folderUpdated();
}

void LumRenderAnimationWidget::videoOutputClicked()
{
    output().video_output = video_->isChecked();
}

void LumRenderAnimationWidget::framesOutputClicked()
{
    output().frames_output = frames_->isChecked();
}

void LumRenderAnimationWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    zevRT_output_settings& record = output();
    const LumAnimationTiming now = timing_();
    // The record may have served a still since the page was last shown, so its folder, times and
    // kind are set anew here. The times come before `fpsUpdated`, which works out the frame count
    // from them.
    record.render_folder = framesFolder().toStdString();
    coverWholeTime(record, now);
    record.animation_rendering = true;
    lumShowAlphaOfFormat(alpha_, record);
    framesFormat_->setCurrentIndex(std::max(0, framesFormat_->findData(record.render_output_type)));
    framesName_->setText(framePattern());
    fpsUpdated(LumInput::FpsChanged);
    update_resolution(LumInput::ResolutionChanged);
    // Stores the type that the box really shows, which is JPEG when the record's own type is not
    // in the list.
    framesType(framesFormat_->currentIndex());
    emit refreshRegion();
    // Comes last, because the calls above change the frames' name only in its field; this writes
    // it to the record.
    applyToOutputSettings();
}

void LumRenderAnimationWidget::applyToOutputSettings()
{
    output().animation_filenames = framesName_->text().toStdString();
    output().render_filename = videoName_->text().toStdString();
    storeMovie();
}

void LumRenderAnimationWidget::storeMovie()
{
    // The movie that the page shows is the one the scene keeps, and the one a batch run of it makes. Its frames go
    // with it, into the folder that the page shows, unless the record is the still's, whose folder is its own.
    zevRT_output_settings& record = output();
    // The folder "/out/scene" and the name "scene.avi" give "/out/scene/scene.avi".
    record.video_filename = QDir(videoFolder()).filePath(videoName()).toStdString();
    record.video_format = videoFormat();
    if (record.animation_rendering || context().renderContext->vrSettings.vrEnabled)
        record.render_folder = framesFolder().toStdString();
}

void LumRenderAnimationWidget::reloadNames()
{
    const std::string& name = output().render_filename;
    videoName_->setText(lumBaseName(QString::fromStdString(name)));
    // Only the last part of the movie's folder changes with the name: "/out/old" and a record name
    // of "new.png" give "/out/new", with its frames in "/out/new/frames". The parent is read
    // before the field is overwritten.
    const QString parent = QFileInfo(videoFolder()).path();
    videoFolder_->setText(QDir::toNativeSeparators(QDir(parent).filePath(completeBaseName(name))));
    framesFolder_->setText(QDir::toNativeSeparators(videoFolder_->text() + "/frames"));
    // The frames of the next movie go with it (`storeMovie`), also in the scene that is saved before it is rendered.
    videoType(0);
}
