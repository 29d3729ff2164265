/*
 * Fills the widgets from the configuration when the page is built and writes them back in apply(),
 * so leaving without applying has nothing to undo. The report is made for the stored profile and
 * again for a file picked in the file dialog, before that file is stored. apply() first stores the
 * choices and then has the profile loaded.
 */
#include "desktop/preferences/color_management_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/realtime/color_management.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/path_edits.h"
#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

LumConfigurationContext& configuration()
{
    return *LumContext::instance()->configuration;
}

} // namespace

LumColorManagementPage::LumColorManagementPage()
    : dialogGamma_(new QCheckBox(tr("Gamma correct color dialog selection"))),
      libraryGamma_(new QCheckBox(tr("Gamma correct color library"))), profile_(new QLineEdit), report_(new QTextEdit)
{
    constexpr int reportHeight = 150;
    const LumConfigurationContext& settings = configuration();
    auto* browse = new QPushButton("...");
    report_->setReadOnly(true);
    report_->setFixedHeight(reportHeight);

    using namespace LumLayout;
    // A checkable group box disables its contents while it is unchecked, so the user can change
    // the profile only while colour management is on. The path stays in the field and is still
    // stored.
    enabled_ = group(tr("Enable Color Management"), column({row({profile_, browse}, {0}), report_}));
    enabled_->setCheckable(true);
    enabled_->setChecked(settings.enableColorManagement);
    setLayout(column({group({}, column({dialogGamma_, libraryGamma_})), enabled_, stretch}));

    lumResolveTypedPaths(profile_, [] { return QString(); });
    profile_->setText(settings.iccColorProfile);
    profile_->setToolTip(settings.iccColorProfile);
    report_->setPlainText(LumColorManagement::profileReport(settings.iccColorProfile));
    dialogGamma_->setChecked(settings.colorGammaCorrection);
    libraryGamma_->setChecked(settings.colorLibraryGammaCorrection);
    connect(browse, &QPushButton::clicked, this, &LumColorManagementPage::fileBrowseClicked);
}

void LumColorManagementPage::fileBrowseClicked()
{
    // Cancelling the file dialog keeps the profile that was there.
    const QString file = LumShell::openFile(this, tr("ICC profile"), {}, tr("ICC profile") + " (*.icc *icm)");
    if (file.isEmpty())
        return;
    profile_->setText(file);
    report_->setPlainText(LumColorManagement::profileReport(file));
}

void LumColorManagementPage::apply()
{
    LumConfigurationContext& settings = configuration();
    settings.enableColorManagement = enabled_->isChecked();
    settings.iccColorProfile = lumTypedPath(profile_->text(), {});
    settings.colorGammaCorrection = dialogGamma_->isChecked();
    settings.colorLibraryGammaCorrection = libraryGamma_->isChecked();
    // Takes the path as lumTypedPath() returned it, not the raw text of the field, so that the
    // stored and the loaded profile are the same. It runs at each apply, even with the group
    // unchecked.
    LumContext::instance()->colorManagement->loadProfile(settings.iccColorProfile);
}
