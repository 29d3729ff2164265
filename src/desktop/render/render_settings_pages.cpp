/*
 * Builds two pages of render settings over the one output settings record that the render context
 * points to. The region page keeps its rectangle in view pixels, trims it to the view and converts
 * it to output pixels when storing; typed values, the check box and a new view size all run
 * through valuesUpdated. The quality page has no stored mode: two values of the record imply it,
 * and showEvent works it out from them. Its time fields and the record can each overwrite the
 * other, so the order in which they are filled matters.
 */
#include "desktop/render/render_settings_pages.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/api.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Just a wide bound for typing; the limit that counts is the size of the view, applied afterwards
// by fitToView.
constexpr int largestEdit = 1000000;
/// The least width and height of a region that its fields take.
constexpr int leastRegionSize = 16;

// Dereferenced without a check, so the application context must exist before either page is built.
LumContext& context()
{
    return *LumContext::instance();
}

/// To the nearest integer, halves up.
int nearest(float value)
{
    // Floor keeps the rounding direction the same on both sides of zero: -2.5 gives -2 and 2.5
    // gives 3, where std::round would give -3 for the first.
    return int(std::floor(value + 0.5f));
}

/// Where the view lies in the output, in output pixels: a picture of another shape than the view holds the whole of
/// the view in its middle, at one scale for both directions.
struct ViewInOutput {
    // Output pixels per view pixel. The defaults map view pixels to output pixels one to one.
    float scale = 1;
    float left = 0;
    float top = 0;
};

// A view of 800 x 600 in an output of 1920 x 1080 has the ratios 2.4 and 1.8; the smaller is
// taken, the view covers 1440 x 1080, and left becomes (1920 - 1440) / 2 = 240 with top 0.
ViewInOutput viewInOutput(const zevRT_output_settings& record)
{
    const LumRenderContext& render = *context().renderContext;
    // Before the view has a size there is nothing to divide by, so the one to one mapping is
    // returned.
    if (render.realtimeWidth <= 0 || render.realtimeHeight <= 0)
        return {};
    const float scale = std::min(float(record.render_width) / float(render.realtimeWidth),
                                 float(record.render_height) / float(render.realtimeHeight));
    return {scale, (float(record.render_width) - scale * float(render.realtimeWidth)) / 2,
            (float(record.render_height) - scale * float(render.realtimeHeight)) / 2};
}

} // namespace

// The region page

LumRenderRegionTab::LumRenderRegionTab()
    : enabled_(new QCheckBox(tr("Region render"))), position_(new QGroupBox(tr("Region position:")))
{
    // The record holds output pixels, the page view pixels, so this undoes lumStoreViewRegion: the
    // margin comes off first, then the scale. With scale 1.8 and margin 240, a stored left of 420
    // becomes 180 / 1.8 = 100.
    const zevRT_output_settings& record = *context().renderContext->outputSettings;
    const ViewInOutput view = viewInOutput(record);
    left_ = nearest((float(record.region_sx) - view.left) / view.scale);
    top_ = nearest((float(record.region_sy) - view.top) / view.scale);
    width_ = nearest(float(std::abs(record.region_ex - record.region_sx)) / view.scale);
    height_ = nearest(float(std::abs(record.region_ey - record.region_sy)) / view.scale);
    // Remembered before the fitting, so that a later resize scales from the region as it was
    // stored and not from its trimmed form.
    remember();
    // A region kept from a view or an output of another size is shown, ticked or not, as the part of this view that
    // it would render.
    if (fitToView())
        storeRegion();

    enabled_->setMinimumHeight(25);
    auto* grid = new QGridLayout;
    // Text, value, least value, grid row and label column; the field goes one column to the right
    // of its label. The fields get the addresses of the members, so code that changes a member has
    // to call showValues.
    const std::tuple<QString, int*, int, int, int> fields[] = {{tr("Left:"), &left_, 0, 0, 0},
                                                               {tr("Top:"), &top_, 0, 0, 2},
                                                               {tr("Width:"), &width_, leastRegionSize, 1, 0},
                                                               {tr("Height:"), &height_, leastRegionSize, 1, 2}};
    for (const auto& [text, value, minimum, gridRow, gridColumn] : fields) {
        auto* label = new QLabel(text);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new LumIntegerEdit(nullptr, minimum, largestEdit, value);
        edits_.append(edit);
        grid->addWidget(label, gridRow, gridColumn);
        grid->addWidget(edit, gridRow, gridColumn + 1);
        connect(edit, &LumIntegerEdit::valueUpdated, this, &LumRenderRegionTab::valuesUpdated);
    }
    auto* boxLayout = new QHBoxLayout(position_);
    boxLayout->addLayout(grid);
    boxLayout->addStretch();
    position_->setEnabled(record.region_rendering);
    enabled_->setChecked(record.region_rendering);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enabled_);
    layout->addWidget(position_);
    layout->addStretch();

    // The clicked signal comes from the user alone; setChecked in valuesUpdated and updateCheckBox
    // does not raise it, so those calls don't lead back here.
    connect(enabled_, &QCheckBox::clicked, this, &LumRenderRegionTab::enableRegionRendering);
    connect(context().renderContext, &LumRenderContext::realtimeRegionChanged, this,
            &LumRenderRegionTab::realtimeRegionRendering);
    // The handler is given by name as a string, which the compiler does not check: a renamed
    // resolutionUpdated must be changed here and in the destructor too.
    context().inputContext->subscribe(LumInput::ResolutionChanged, this, "resolutionUpdated");
}

LumRenderRegionTab::~LumRenderRegionTab()
{
    context().inputContext->unsubscribe(LumInput::ResolutionChanged, this, "resolutionUpdated");
}

// Both corners are converted and rounded, not the size. With scale 1.8 and a left margin of 240, a
// region at left 100 with width 200 runs from 240 + 180 = 420 to 240 + 540 = 780.
void lumStoreViewRegion(zevRT_output_settings& record, const QRect& inView)
{
    const ViewInOutput view = viewInOutput(record);
    record.region_sx = nearest(view.left + float(inView.left()) * view.scale);
    record.region_sy = nearest(view.top + float(inView.top()) * view.scale);
    // The end lies one past the last pixel, hence left plus width: QRect::right() would be one
    // less.
    record.region_ex = nearest(view.left + float(inView.left() + inView.width()) * view.scale);
    record.region_ey = nearest(view.top + float(inView.top() + inView.height()) * view.scale);
}

void LumRenderRegionTab::storeRegion()
{
    lumStoreViewRegion(*context().renderContext->outputSettings, region());
}

void LumRenderRegionTab::showValues()
{
    for (LumIntegerEdit* edit : edits_)
        edit->updateValue();
}

void LumRenderRegionTab::valuesUpdated()
{
    // A typed size that reaches past the view, or a view that became smaller, is shown as what would be rendered.
    if (fitToView())
        showValues();
    // Only a region typed into a field replaces the remembered one. After a tick or a resize it
    // stays, so a view that shrinks and grows again gets back the region that was trimmed in
    // between.
    if (qobject_cast<LumIntegerEdit*>(sender()))
        remember();
    const bool on = context().renderContext->outputSettings->region_rendering;
    position_->setEnabled(on);
    enabled_->setChecked(on);
    // The view is told to show the region only while region rendering is on and the parent of this
    // page is visible.
    const bool shown = on && parentWidget() && parentWidget()->isVisible();
    context().renderContext->notifyRegionRendering(shown, QRect(QPoint(left_, top_), QSize(width_, height_)));
    storeRegion();
}

// The region is in view pixels and means nothing without the view size it was chosen in, so the
// two are stored together and resolutionUpdated scales from one to the other.
void LumRenderRegionTab::remember()
{
    chosen_ = region();
    chosenView_ = QSize(context().renderContext->realtimeWidth, context().renderContext->realtimeHeight);
}

// Takes over a region that was set in the view. It counts as a new choice and is remembered, but
// notifyRegionRendering is not called, so the region is not sent back to where it came from.
void LumRenderRegionTab::realtimeRegionRendering(const QRect& rect)
{
    left_ = rect.left();
    top_ = rect.top();
    // QRect::right() is left + width - 1, so the 1 is added back: left 10 and right 109 make a
    // width of 100.
    width_ = rect.right() - rect.left() + 1;
    height_ = rect.bottom() - rect.top() + 1;
    remember();
    storeRegion();
    showValues();
}

// Tells whether anything was changed, so that callers rewrite the fields or the record only when
// needed.
bool LumRenderRegionTab::fitToView()
{
    const QRect before = region();
    const LumRenderContext& render = *context().renderContext;
    // Each side keeps at least the least size that its field takes, as long as the view is that large.
    const auto fit = [](int& start, int& size, int room) {
        start = std::max(start, 0);
        // Without a view size there is no upper limit to apply; only a negative start has been
        // corrected.
        if (room <= 0)
            return;
        // The start gives way first, to leave room for the least size. In a view 800 wide, a start
        // of 790 with size 100 becomes start 784 with size 16.
        start = std::min(start, std::max(room - leastRegionSize, 0));
        // std::clamp needs its lower bound not to exceed the upper one, which the limited start
        // ensures; in a view smaller than the least size the start is 0 and both bounds equal the
        // room.
        size = std::clamp(size, std::min(leastRegionSize, room), room - start);
    };
    fit(left_, width_, render.realtimeWidth);
    fit(top_, height_, render.realtimeHeight);
    return region() != before;
}

void LumRenderRegionTab::resolutionUpdated(LumInput::Action)
{
    // The view shows the same picture at another scale, so the region keeps its share of the view and frames the
    // same part of the picture: a view that grows holds it larger, not at its old pixels in a corner.
    const QSize now(context().renderContext->realtimeWidth, context().renderContext->realtimeHeight);
    // An empty size on either side would mean a division by zero or a region shrunk to nothing, so
    // the values then stay as they are.
    if (!chosenView_.isEmpty() && !now.isEmpty()) {
        // Works from the remembered region, so rounding does not add up over many resizes. Both
        // ends are rounded and the size is their difference: from 800 to 1000, start 10 and size
        // 30 give 13 and 50, so size 37; rounding 37.5 by itself would put the end at 51.
        const auto follow = [](int start, int size, int before, int after) {
            const float scale = float(after) / float(before);
            const int first = nearest(float(start) * scale);
            return std::pair(first, nearest(float(start + size) * scale) - first);
        };
        std::tie(left_, width_) = follow(chosen_.left(), chosen_.width(), chosenView_.width(), now.width());
        std::tie(top_, height_) = follow(chosen_.top(), chosen_.height(), chosenView_.height(), now.height());
        showValues();
    }
    // Needed even when nothing was scaled, because the mapping to output pixels depends on the
    // view size and the record must be written anew.
    valuesUpdated();
}

void LumRenderRegionTab::enableRegionRendering(bool on)
{
    // Must come before valuesUpdated, which reads the flag from the record and sets the check box
    // by it.
    context().renderContext->outputSettings->region_rendering = on;
    position_->setEnabled(on);
    valuesUpdated();
}

// Shows or hides the region in the view without touching the record, so region rendering itself
// stays as set.
void LumRenderRegionTab::showRealtimeRegion(bool on)
{
    context().renderContext->notifyRegionRendering(on, QRect(QPoint(left_, top_), QSize(width_, height_)));
}

void LumRenderRegionTab::updateCheckBox()
{
    enabled_->setChecked(context().renderContext->outputSettings->region_rendering);
}

// The quality page

namespace {

// Appends the boxes to the list in the order of the maxima, largest unit first, which the time
// arithmetic relies on. There must be a unit text for each maximum; titleLabel hands out the
// heading so that the page can hide it.
QGridLayout* timeGrid(const QString& title, const QStringList& units, QList<QSpinBox*>& boxes,
                      std::initializer_list<int> maxima, QLabel** titleLabel = nullptr)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    auto* heading = new QLabel(title);
    heading->setAlignment(Qt::AlignHCenter);
    grid->addWidget(heading, 0, 0, 1, 3);
    if (titleLabel)
        *titleLabel = heading;
    int column = 0;
    for (const int maximum : maxima) {
        auto* box = new LumSpinBox;
        box->setRange(0, maximum);
        boxes.append(box);
        grid->addWidget(box, 1, column);
        auto* unit = new QLabel(units[column]);
        unit->setAlignment(Qt::AlignHCenter);
        grid->addWidget(unit, 2, column++);
    }
    return grid;
}

} // namespace

// The rendering flag is kept as a pointer and read again at each show, so it must outlive the
// page. The sample count is the page's own copy, starting at 32 when the record holds less than 1.
LumRenderQualityTab::LumRenderQualityTab(const bool* rendering)
    : rendering_(rendering), samplesPerFrame_(output().max_frames < 1 ? 32 : output().max_frames),
      modes_(new QButtonGroup(this)), timeWidget_(new QWidget), samplesWidget_(new QWidget),
      advancedWidget_(new QWidget), totalGroup_(new QWidget), perFrameLabel_(nullptr), cache_(nullptr)
{
    zevRT_output_settings& record = output();

    // Maximum time
    auto* timeRow = new QHBoxLayout(timeWidget_);
    timeRow->addLayout(timeGrid(tr("Per frame"), {tr("Hours"), tr("Minutes"), tr("Seconds"), tr("Milliseconds")},
                                perFrame_, {9999, 99, 99, 999}, &perFrameLabel_));
    timeRow->addStretch();
    auto* totalLayout =
        timeGrid(tr("Total duration"), {tr("Hours"), tr("Minutes"), tr("Seconds")}, total_, {9999, 99, 99});
    totalGroup_->setLayout(totalLayout);
    timeRow->addWidget(totalGroup_);

    // Maximum samples
    samplesPerFrameEdit_ = new LumIntegerSliderEdit(tr("Samples"), 1, 256, &samplesPerFrame_, 1, 2147483647);
    (new QVBoxLayout(samplesWidget_))->addWidget(samplesPerFrameEdit_);

    // Advanced control
    auto* advanced = new QGridLayout(advancedWidget_);
    constexpr int anyInt = 2147483647;
    integers_ = {
        new LumIntegerSliderEdit(tr("Samples"), 4, 256, &record.render_samples, -anyInt, anyInt),
        new LumIntegerSliderEdit(tr("Ray Bounces"), 0, 64, &record.render_ray_bounces, -anyInt, anyInt),
        new LumIntegerSliderEdit(tr("Anti aliasing"), 1, 8, &record.render_anti_aliasing_level, -anyInt, anyInt)};
    // Depends on the order of the list above.
    rayBounces_ = integers_[1];
    shadow_ = new LumDoubleSliderEdit(tr("Shadow"), &record.render_shadow_quality, nullptr, 1, 10, 1, 10);
    globalIllumination_ =
        new LumDoubleSliderEdit(tr("Global illumination"), &record.render_gi_quality, nullptr, 1, 5, 1, 25);
    dof_ = new LumDoubleSliderEdit(tr("DOF"), &record.render_dof_quality, nullptr, 1, 10, 1, 10);
    caustics_ = new LumDoubleSliderEdit(tr("Caustics"), &record.render_caustics_quality, nullptr, 1, 10, 1, 100);
    floats_ = {shadow_, globalIllumination_,
               new LumDoubleSliderEdit(tr("Pixel blur"), &record.render_filter_size, nullptr, 1, 3, 1, 3), dof_,
               caustics_};
    for (int row = 0; row < 3; ++row)
        advanced->addWidget(integers_[row], row, 0);
    advanced->addWidget(shadow_, 3, 0);
    // The first entry, shadow, already stands in the left column; the other four fill the right
    // one.
    for (int row = 0; row < 4; ++row)
        advanced->addWidget(floats_[row + 1], row, 1);
    switches_ = {new LumCheckBox(tr("Sharp shadows"), &record.render_sharp_shadows),
                 new LumCheckBox(tr("Sharper texture filtering"), &record.render_sharper_texture_filtering)};
    advanced->addWidget(switches_[0], 4, 0);
    advanced->addWidget(switches_[1], 5, 0);
    cache_ = new QCheckBox(tr("Global illumination cache"));
    advanced->addWidget(cache_, 6, 0);

    auto* layout = new QVBoxLayout(this);
    const std::pair<QString, QWidget*> modes[] = {{tr("Maximum time"), timeWidget_},
                                                  {tr("Maximum samples"), samplesWidget_},
                                                  {tr("Advanced control"), advancedWidget_}};
    // The ids count up in the order of the table, which must match the mode constants that
    // radioClicked and showEvent use.
    int id = 0;
    for (const auto& [text, widget] : modes) {
        auto* radio = new QRadioButton(text);
        modes_->addButton(radio, id++);
        layout->addWidget(radio);
        layout->addWidget(widget);
    }
    layout->addStretch();

    connect(modes_, &QButtonGroup::idClicked, this, &LumRenderQualityTab::radioClicked);
    // valueChanged is also raised by setValue, which is why code that fills these boxes blocks
    // their signals.
    for (QSpinBox* box : perFrame_ + total_)
        connect(box, &QSpinBox::valueChanged, this, &LumRenderQualityTab::timeChanged);
    LumRenderContext* render = context().renderContext;
    connect(render, &LumRenderContext::rayBounceUpdated, this, &LumRenderQualityTab::rayBounceUpdated);
    connect(render, &LumRenderContext::shadowQualityUpdated, this, &LumRenderQualityTab::shadowQualityUpdated);
    connect(render, &LumRenderContext::causticsChanged, this, &LumRenderQualityTab::causticsUpdated);
    connect(render, &LumRenderContext::globalIlluminationChanged, globalIllumination_, &QWidget::setEnabled);
    if (LumCameraContext* camera = context().cameraContext)
        connect(camera, &LumCameraContext::enableDOF, dof_, &QWidget::setEnabled);
    connect(cache_, &QCheckBox::clicked, this, &LumRenderQualityTab::checkGlobalIlluminationCache);
    // Fills the page once at building; the null event skips the base class.
    showEvent(nullptr);
}

zevRT_output_settings& LumRenderQualityTab::output()
{
    return *context().renderContext->outputSettings;
}

// Gives -1 while no mode is checked, as when the page was built during a rendering.
int LumRenderQualityTab::qualityMode() const
{
    return modes_->checkedId();
}

void LumRenderQualityTab::setMaximumTimeEnabled(bool enabled)
{
    modes_->button(MaximumTime)->setEnabled(enabled);
}

void LumRenderQualityTab::radioClicked(int mode)
{
    const bool animation = output().animation_rendering;
    timeWidget_->setVisible(mode == MaximumTime);
    totalGroup_->setVisible(animation && mode == MaximumTime);
    perFrameLabel_->setVisible(animation && mode == MaximumTime);
    samplesWidget_->setVisible(mode == MaximumSamples);
    advancedWidget_->setVisible(mode == AdvancedControl);
    // Together with max_render_time this stores the mode: false means advanced control, true with
    // a time above zero maximum time, true with zero maximum samples.
    output().use_realtime_renderer = mode != AdvancedControl;
    if (mode == MaximumTime) {
        // A time of zero would be read back as maximum samples, so the mode starts with one
        // second. The signal is blocked because timeChanged is called below anyway.
        if (std::abs(output().max_render_time) < 0.00001f) {
            const QSignalBlocker quiet(perFrame_[2]);
            perFrame_[2]->setValue(1);
        }
        timeChanged(0);
    } else {
        output().max_render_time = 0;
    }
}

void LumRenderQualityTab::timeChanged(int)
{
    zevRT_output_settings& record = output();
    const int frames = record.animation_number_of_frames;
    // The total leads only when one of its boxes sent the signal. For a per-frame box, or a direct
    // call from radioClicked, the per-frame boxes lead. With 10 frames, a total of 1 minute gives
    // 6 seconds per frame.
    if (total_.contains(qobject_cast<QSpinBox*>(sender()))) {
        const float seconds = float(total_[0]->value() * 3600 + total_[1]->value() * 60 + total_[2]->value());
        // Without frames the whole duration is one frame's.
        record.max_render_time = frames > 0 ? seconds / float(frames) : seconds;
        setPerFrame(record.max_render_time);
        return;
    }
    record.max_render_time = float(perFrame_[0]->value() * 3600 + perFrame_[1]->value() * 60 + perFrame_[2]->value()) +
                             float(perFrame_[3]->value()) * 0.001f;
    setTotal(int(float(frames) * record.max_render_time));
}

// Splits the time into the four boxes: 3661.5 seconds become 1 hour, 1 minute, 1 second and 500
// milliseconds. Unblocked, the first box set would make timeChanged compute a time from
// half-filled boxes.
void LumRenderQualityTab::setPerFrame(float seconds)
{
    const int whole = int(seconds);
    const int values[] = {whole / 3600, (whole % 3600) / 60, whole % 60, int((seconds - float(whole)) * 1000)};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker quiet(perFrame_[i]);
        perFrame_[i]->setValue(values[i]);
    }
}

void LumRenderQualityTab::setTotal(int seconds)
{
    const int values[] = {seconds / 3600, (seconds % 3600) / 60, seconds % 60};
    for (int i = 0; i < 3; ++i) {
        // The total is cut to whole seconds and must not feed back: 10 frames of 0.25 seconds show
        // a total of 2, which would turn the frame time into 0.2.
        const QSignalBlocker quiet(total_[i]);
        total_[i]->setValue(values[i]);
    }
}

void LumRenderQualityTab::showEvent(QShowEvent* event)
{
    if (event)
        QWidget::showEvent(event);
    // While a rendering runs, neither the fields nor the record are touched.
    if (*rendering_)
        return;
    zevRT_output_settings& record = output();
    zevRT_settings settings;
    zevRT_api* api = context().renderContext->api;
    // The settings are read only after get_settings has reported success; without an api the field
    // is disabled.
    const bool detailed =
        api && api->get_settings(settings, ZEVRT_SETTINGS_DETAILED_INDIRECT) && settings.detailed_indirect;
    zevRT_settings focused;
    const bool caustics = api &&
                          api->get_settings(focused, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::FocusedCaustics) &&
                          focused.item.flag;
    globalIllumination_->setEnabled(detailed);
    caustics_->setEnabled(caustics);

    for (LumIntegerSliderEdit* edit : integers_)
        edit->updateValue();
    for (LumDoubleSliderEdit* edit : floats_)
        edit->updateValue();
    const LumCameraContext* camera = context().cameraContext;
    dof_->setEnabled(camera && camera->isDofEnabled());
    for (LumCheckBox* box : switches_)
        box->updateValue();
    cache_->setChecked(!record.disable_gi_cache);

    totalGroup_->setVisible(record.animation_rendering);
    perFrameLabel_->setVisible(record.animation_rendering);
    samplesPerFrameEdit_->setLabelText(record.animation_rendering ? tr("Samples per frame") : tr("Samples"));
    // The boxes must be filled before radioClicked below, which in maximum-time mode writes the
    // record from them; old box values would replace the stored time.
    setPerFrame(record.max_render_time);
    setTotal(int(float(record.animation_number_of_frames) * record.max_render_time));

    const int mode = !record.use_realtime_renderer ? AdvancedControl
                     : record.max_render_time <= 0 ? MaximumSamples
                                                   : MaximumTime;
    // Checking a button from code does not raise idClicked, so radioClicked is called directly.
    modes_->button(mode)->setChecked(true);
    radioClicked(mode);
}

// Without force the bounces are only raised: at 8, a request for 4 is ignored and 12 is stored,
// while a forced 4 is taken.
void LumRenderQualityTab::rayBounceUpdated(int bounces, bool force)
{
    if (!force && output().render_ray_bounces >= bounces)
        return;
    output().render_ray_bounces = bounces;
    rayBounces_->updateValue();
}

void LumRenderQualityTab::shadowQualityUpdated(float quality)
{
    if (quality <= output().render_shadow_quality)
        return;
    output().render_shadow_quality = quality;
    shadow_->updateValue();
}

void LumRenderQualityTab::causticsUpdated(bool on)
{
    caustics_->setEnabled(on);
}

void LumRenderQualityTab::checkGlobalIlluminationCache()
{
    // The record holds the opposite of the tick, as in showEvent.
    output().disable_gi_cache = !cache_->isChecked();
}
