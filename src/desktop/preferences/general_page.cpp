/*
 * Shows the general options and writes them to the configuration in apply(), which also passes the
 * pause time and a changed thread count to a running renderer. The screenshot quality has a slider
 * and a text field that update each other. The field holds the value that is stored, from 0 to
 * 100, while the slider's range depends on the format. formatActivated() sets that range, and the
 * two compression slots read the current mode from it.
 */
#include "desktop/preferences/general_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/path_edits.h"
#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace {

struct PauseItem {
    const char* text;
    int seconds;
};

// pauseIndex() relies on the times rising and on "Never" being first. The macro only marks the
// texts for translation; the constructor translates them with tr(), so the context must stay the
// name of the class.
constexpr PauseItem pauseItems[] = {
    {QT_TRANSLATE_NOOP("LumGeneralPage", "Never"), 0},        {QT_TRANSLATE_NOOP("LumGeneralPage", "15 seconds"), 15},
    {QT_TRANSLATE_NOOP("LumGeneralPage", "30 seconds"), 30},  {QT_TRANSLATE_NOOP("LumGeneralPage", "45 seconds"), 45},
    {QT_TRANSLATE_NOOP("LumGeneralPage", "1 minute"), 60},    {QT_TRANSLATE_NOOP("LumGeneralPage", "5 minutes"), 300},
    {QT_TRANSLATE_NOOP("LumGeneralPage", "15 minutes"), 900}, {QT_TRANSLATE_NOOP("LumGeneralPage", "30 minutes"), 1800},
    {QT_TRANSLATE_NOOP("LumGeneralPage", "1 hour"), 3600},
};

/// PNG stores its quality in steps of ten.
constexpr int pngSteps = 10;

LumConfigurationContext& configuration()
{
    return *LumContext::instance()->configuration;
}

} // namespace

LumGeneralPage::LumGeneralPage()
    : adjustAspect_(new QCheckBox(tr("Adjust aspect ratio to backplate"))),
      autoUpdate_(new QCheckBox(tr("Auto update"))), pause_(new QComboBox), cores_(new QComboBox),
      format_(new QComboBox), quality_(new QSlider(Qt::Horizontal)), qualityField_(new QLineEdit),
      promptFileName_(new QCheckBox(tr("Ask where to save each screenshot"))),
      saveCamera_(new QCheckBox(tr("Save a camera with each screenshot"))), materialImage_(new QLineEdit),
      backups_(new QCheckBox(
          tr("Backup versions by enabling serialized saves. Every time you save, you make a new revision."))),
      backupDepth_(new QSpinBox)
{
    constexpr int fieldWidth = 50, formatSpacing = 10, deepestHistory = 99;
    const LumConfigurationContext& settings = configuration();
    using namespace LumLayout;

    for (const auto& [text, seconds] : pauseItems)
        pause_->addItem(tr(text), seconds);
    pause_->setCurrentIndex(pauseIndex(settings.pauseAfterSeconds));
    auto* coresLabel = new QLabel(tr("Number of cores to use"));
    fillCoreList();
    coresLabel->setEnabled(cores_->isEnabled());

    format_->addItem("JPEG", 0);
    format_->addItem("PNG", 1);
    qualityField_->setFixedWidth(fieldWidth);
    qualityField_->setValidator(new QIntValidator(0, 100, qualityField_));
    connect(format_, &QComboBox::textActivated, this, &LumGeneralPage::formatActivated);
    connect(quality_, &QSlider::valueChanged, this, &LumGeneralPage::compressionSliderChanged);
    connect(qualityField_, &QLineEdit::editingFinished, this, &LumGeneralPage::compressionEditChanged);
    // The index equals the stored format number, 0 for JPEG and 1 for PNG. The clamp turns a
    // number outside that range into the nearer of the two.
    format_->setCurrentIndex(std::clamp(settings.screenshotFormat, 0, 1));
    qualityField_->setText(QString::number(settings.screenshotCompression));
    // textActivated comes only from the user's choice, so the slider's range is set by hand here.
    // The field must already have its text, since the slider's value is taken from it.
    formatActivated(format_->currentText());

    lumCompletePaths(materialImage_);
    lumResolveTypedPaths(materialImage_, [] { return configuration().defaultEnvironmentFolder(); });
    materialImage_->setText(settings.materialHdrImage);
    materialImage_->setToolTip(settings.materialHdrImage);
    connect(materialImage_, &QLineEdit::textChanged, materialImage_, &QLineEdit::setToolTip);
    auto* browse = new QToolButton;
    browse->setText("...");
    connect(browse, &QToolButton::clicked, this, &LumGeneralPage::fileBrowseClicked);

    // The range comes first because setValue() is bounded by it; a stored depth of 0 becomes 1.
    backupDepth_->setRange(1, deepestHistory);
    backupDepth_->setValue(settings.backupHistoryDepth);
    adjustAspect_->setChecked(settings.adjustAspectRatioToBackplate);
    autoUpdate_->setChecked(settings.enableAutoUpdate);
    promptFileName_->setChecked(settings.screenshotPromptFilename);
    saveCamera_->setChecked(settings.screenshotSaveCamera);
    backups_->setChecked(settings.enableBackupVersions);

    setLayout(column({
        group(tr("General"),
              column({adjustAspect_, autoUpdate_, row({tr("Pause Realtime Render after:"), pause_, stretch}),
                      row({coresLabel, cores_, stretch})})),
        group(tr("Screenshots"),
              column({row({tr("Format"), format_, Space{formatSpacing}, tr("Quality"), grow(quality_), qualityField_}),
                      promptFileName_, saveCamera_})),
        group(tr("Material Environment Image"), row({materialImage_, browse})),
        group(tr("Backup versions"), column({backups_, row({tr("Backup history depth"), backupDepth_, stretch})})),
        stretch,
    }));
}

// Picks the longest listed time that is not above the given one: 100 seconds give the item of 1
// minute. Times from 1 to 14 seconds give 15 seconds rather than "Never", which is left for zero
// and below.
int LumGeneralPage::pauseIndex(int seconds)
{
    int index = 0;
    for (int item = 1; item < int(std::size(pauseItems)); ++item)
        if (seconds >= (item == 1 ? 1 : pauseItems[item].seconds))
            index = item;
    return index;
}

// Below five processors there is nothing to choose, so their number is shown in a disabled list.
// With eight, the list offers 4, 5, 6, 7 and "All cores", whose data is 8.
void LumGeneralPage::fillCoreList()
{
    constexpr int fewestChoices = 4, leastForChoice = 5;
    const int processors = QThread::idealThreadCount();
    if (processors < leastForChoice) {
        cores_->addItem(QString::number(processors), processors);
        cores_->setEnabled(false);
        return;
    }
    for (int count = fewestChoices; count < processors; ++count)
        cores_->addItem(QString::number(count), count);
    cores_->addItem(tr("All cores"), processors);
    // findData() returns -1 for a number that is not offered, such as 2, and the first entry is
    // selected instead.
    cores_->setCurrentIndex(std::max(cores_->findData(configuration().coresToUse), 0));
}

// Converts the slider between steps of one and steps of ten, with the field as the source. Going
// to PNG, 85 becomes step 8 and the field shows 80; going back to JPEG keeps 80.
void LumGeneralPage::formatActivated(const QString& text)
{
    // While the range and value are changing, the slider's signal would be read in the wrong mode:
    // step 8 set under a maximum of 100 would write 8 into the field.
    const QSignalBlocker quiet(quality_);
    if (text == "PNG") {
        quality_->setValue(qualityField_->text().toInt() / pngSteps);
        quality_->setRange(0, pngSteps);
        qualityField_->setText(QString::number(quality_->value() * pngSteps));
    } else {
        // The wider range must come first, or a quality of 80 would be cut to the PNG maximum of
        // 10.
        quality_->setRange(0, 100);
        quality_->setValue(qualityField_->text().toInt());
    }
}

// A maximum of ten means PNG, so step 7 is shown as 70; for JPEG the value is shown as it is.
void LumGeneralPage::compressionSliderChanged(int value)
{
    qualityField_->setText(QString::number(quality_->maximum() == pngSteps ? value * pngSteps : value));
}

void LumGeneralPage::compressionEditChanged()
{
    const int value = qualityField_->text().toInt();
    // Integer division rounds down to a step. With PNG and the slider at 5, typing 87 moves it to
    // 8, and its signal then writes 80 into the field.
    quality_->setValue(quality_->maximum() == pngSteps ? value / pngSteps : value);
}

void LumGeneralPage::fileBrowseClicked()
{
    const QString file =
        LumShell::openFile(this, tr("Material Environment Image"), configuration().defaultEnvironmentFolder(),
                           tr("Environment Image") + " (*.vhq *.hdr *.exr *.dds)");
    if (!file.isEmpty())
        materialImage_->setText(file);
}

void LumGeneralPage::apply()
{
    LumConfigurationContext& settings = configuration();
    settings.adjustAspectRatioToBackplate = adjustAspect_->isChecked();
    settings.enableAutoUpdate = autoUpdate_->isChecked();
    settings.screenshotFormat = format_->currentData().toInt();
    settings.screenshotPromptFilename = promptFileName_->isChecked();
    settings.screenshotSaveCamera = saveCamera_->isChecked();

    zevRT_api* api = LumContext::instance()->renderContext->api;
    settings.pauseAfterSeconds = pause_->currentData().toInt();
    // The settings are stored with or without a renderer; only the live update needs one that also
    // has its render paths.
    if (api && api->render_paths())
        api->render_paths()->pauseAfterSeconds = settings.pauseAfterSeconds;
    settings.screenshotCompression = qualityField_->text().toInt();
    settings.materialHdrImage = lumTypedPath(materialImage_->text(), settings.defaultEnvironmentFolder());
    settings.enableBackupVersions = backups_->isChecked();
    settings.backupHistoryDepth = backupDepth_->value();

    const int threads = cores_->currentData().toInt();
    // The renderer is told only when the number differs from the stored one. Without a renderer
    // the new number is still stored.
    if (threads != settings.coresToUse) {
        if (api)
            api->set_settings({.item{.integer = threads}}, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::ThreadCount);
        settings.coresToUse = threads;
    }
}
