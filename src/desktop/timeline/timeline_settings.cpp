/*
 * Fills a dialog from the timeline context and the configuration, and writes the values back only
 * on acceptance. The constructor builds the two groups of fields and takes the starting values;
 * buttonClicked keeps just the box of the chosen preview mode usable. accept checks the frame rate
 * before it writes anything, so a refused or unconfirmed rate leaves the dialog open and the
 * settings as they were.
 */
#include "desktop/timeline/timeline_settings.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/timeline/timeline_context.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Frame rates in frames per second, both ends allowed. A rate above askAbove needs a confirmation,
// so 60 passes at once and 60.5 asks.
constexpr double lowestFps = 1, highestFps = 120, askAbove = 60;

QGroupBox* grid(const QString& title, const QList<QPair<QWidget*, QWidget*>>& rows)
{
    // The layout makes the box the parent of the widgets it receives, so they are deleted with it.
    auto* box = new QGroupBox(title);
    auto* layout = new QGridLayout(box);
    for (int row = 0; row < rows.size(); ++row) {
        layout->addWidget(rows[row].first, row, 0);
        layout->addWidget(rows[row].second, row, 1);
    }
    return box;
}

} // namespace

LumTimelineSettings::LumTimelineSettings(LumContext* context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), fpsBox(new QComboBox),
      unitBox(new QComboBox), secondsBox(new QDoubleSpinBox), samplesBox(new QSpinBox),
      modeGroup(new QButtonGroup(this)), context_(*context)
{
    setWindowTitle(tr("Timeline settings"));
    const LumTimelineContext& timeline = *context_.timelineContext;
    const LumSettings& settings = *context_.configuration;

    fpsBox->setEditable(true);
    fpsBox->addItems({"12", "15", "24", "25", "30", "60"});
    auto* validator = new QDoubleValidator(lowestFps, highestFps, 3, fpsBox);
    validator->setNotation(QDoubleValidator::StandardNotation);
    fpsBox->setValidator(validator);
    // Six significant digits at most: 23.976024 appears as 23.976, and that shorter value is what
    // accept reads back.
    fpsBox->setEditText(QString::number(timeline.fps, 'g', 6));
    unitBox->addItems({tr("Seconds"), tr("Frames")});
    unitBox->setCurrentIndex(timeline.timeUnit == LumTimelineContext::Frames ? 1 : 0);

    auto* secondsRadio = new QRadioButton(tr("Max seconds per frame"));
    auto* samplesRadio = new QRadioButton(tr("Max samples per frames"));
    modeGroup->addButton(secondsRadio, 0);
    modeGroup->addButton(samplesRadio, 1);
    secondsBox->setRange(0.5, 30);
    secondsBox->setSingleStep(0.5);
    secondsBox->setValue(settings.maxPreviewTime);
    samplesBox->setRange(1, 64);
    samplesBox->setSingleStep(4);
    samplesBox->setKeyboardTracking(false);
    samplesBox->setValue(settings.maxPreviewFrames);
    const int mode = settings.maxPreviewMode == 0 ? 0 : 1;
    modeGroup->button(mode)->setChecked(true);
    // setChecked does not emit idClicked, so the boxes get their first enabled state by this
    // direct call.
    buttonClicked(mode);
    connect(modeGroup, &QButtonGroup::idClicked, this, &LumTimelineSettings::buttonClicked);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &LumTimelineSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        grid(tr("Timeline settings"), {{new QLabel(tr("FPS")), fpsBox}, {new QLabel(tr("Timeline unit")), unitBox}}));
    layout->addWidget(grid(tr("Preview settings"), {{secondsRadio, secondsBox}, {samplesRadio, samplesBox}}));
    layout->addStretch();
    layout->addWidget(buttons);
}

void LumTimelineSettings::buttonClicked(int id)
{
    secondsBox->setEnabled(id == 0);
    samplesBox->setEnabled(id != 0);
}

void LumTimelineSettings::accept()
{
    const QString text = fpsBox->currentText();
    bool readable = false;
    // Reads the C notation with a point first and the user's locale second: where the comma is the
    // decimal sign, "23,976" fails here and is read by QLocale.
    double value = text.toDouble(&readable);
    if (!readable)
        value = QLocale().toDouble(text, &readable);
    // A box left empty or half typed would leave the frame arithmetic without a rate.
    if (!readable || !(value >= lowestFps && value <= highestFps)) {
        // A NaN lands here too, because the range test is a negated conjunction and both
        // comparisons with NaN are false.
        LumShell::warning(this, tr("FPS"), tr("Please enter a frame rate from 1 to 120."));
        return;
    }
    if (value > askAbove &&
        LumShell::question(this, tr("FPS"),
                           tr("You have chosen a FPS higher than 60.\nAre you sure you want to continue?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;

    LumSettings& settings = *context_.configuration;
    settings.maxPreviewTime = float(secondsBox->value());
    settings.maxPreviewFrames = samplesBox->value();
    // One button is checked from the constructor on and the group is exclusive, so checkedId is 0
    // or 1, not the -1 of an empty choice.
    settings.maxPreviewMode = modeGroup->checkedId();

    LumRenderContext& render = *context_.renderContext;
    // The rate goes to up to three holders: the engine and the output settings when they exist,
    // and the timeline context in every case.
    if (render.api) {
        zevRT_settings record;
        record.fps = float(value);
        render.api->set_settings(record, ZEVRT_SETTINGS_ANIMATION_FPS);
    }
    if (render.outputSettings)
        render.outputSettings->fps = float(value);
    LumTimelineContext& timeline = *context_.timelineContext;
    timeline.setFps(value);
    if (unitBox->currentText() == tr("Seconds"))
        timeline.timeUnit = LumTimelineContext::Seconds;
    else if (unitBox->currentText() == tr("Frames"))
        timeline.timeUnit = LumTimelineContext::Frames;
    QDialog::accept();
}
