/*
 * Builds a preferences page from four sources: the configuration, the renderer, the log context
 * and `QSettings`. The widgets hold the user's edits until `apply()` writes them back to the same
 * places. `realtime_` and `respectOrder_` remember what the renderer was last known to use, so
 * that `apply()` sends it changes only. Two slots enable or disable the proxy fields as the proxy
 * type and the authentication box change.
 */
#include "desktop/preferences/advanced_page.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/log/log_context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/widgets/color.h"
#include "desktop/widgets/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

namespace {

constexpr int fieldWidth = 150;
constexpr int defaultLinkPort = 3141;
// Shared by the read in the constructor and the write in `apply()`, which must use the same key.
const char* const linkPortKey = "LiveLinkPort";

LumConfigurationContext& configuration()
{
    return *LumContext::instance()->configuration;
}

// Can be null, so callers test it before use.
zevRT_api* renderer()
{
    return LumContext::instance()->renderContext->api;
}

QLineEdit* field(const QString& text, bool port = false)
{
    auto* edit = new QLineEdit(text);
    edit->setFixedWidth(fieldWidth);
    // The validator restrains typing but not `setText()`, and a field can still be left empty, so
    // `apply()` has to expect empty text. The edit owns the validator.
    if (port)
        edit->setValidator(new QIntValidator(1, 65535, edit));
    return edit;
}

QCheckBox* checkBox(const QString& text, bool checked)
{
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    return box;
}

} // namespace

LumAdvancedPage::LumAdvancedPage()
{
    LumConfigurationContext& settings = configuration();
    // Without a renderer both remembered values keep their initial state, and the two boxes show
    // that.
    if (zevRT_api* api = renderer()) {
        api->get_settings(realtime_, ZEVRT_SETTINGS_FAST_UPDATES);
        zevRT_settings order;
        api->get_settings(order, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::RespectAnimationOrder);
        respectOrder_ = order.item.flag;
    }
    fastUpdates_ = checkBox(tr("Fast realtime updates"), realtime_.fast_updates);
    gpuEffects_ = checkBox(tr("Graphics effects"), settings.enableGpu);
    gloss_ = checkBox(tr("Use gloss instead of roughness for materials."), settings.useGlossInsteadOfRoughness);
    linkDuplicates_ = checkBox(tr("Link materials of duplicate parts"), settings.linkDuplicateMaterials);
    animationOrder_ = checkBox(tr("Respect animation ordering"), respectOrder_);

    linkPort_ =
        field(QString::number(QSettings("Orvane", "Lumetra 4").value(linkPortKey, defaultLinkPort).toInt()), true);

    // A negative type selects row 1, automatic detection. This goes into the configuration at
    // once, not on `apply()`.
    if (settings.proxyType < 0)
        settings.proxyType = 1;
    proxyType_ = new QComboBox;
    // `count()` is read before the item is added, so data and row agree, from 0 to 3. The stored
    // type is used as a row here and read back as data in `apply()`; the row numbers in
    // `on_proxy_type()` depend on this order too.
    for (const char* text :
         {QT_TR_NOOP("No proxy"), QT_TR_NOOP("Automatic proxy detection"), QT_TR_NOOP("HTTP"), QT_TR_NOOP("SOCKS v5")})
        proxyType_->addItem(tr(text), proxyType_->count());
    proxyType_->setCurrentIndex(settings.proxyType);
    proxyHost_ = field(settings.proxyHost);
    // A port that was never set (-1) shows as an empty field, and stays as it is stored while the field is left empty.
    proxyPort_ = field(settings.proxyPort > 0 ? QString::number(settings.proxyPort) : QString(), true);
    authentication_ = checkBox(tr("Enable proxy authentication"), settings.proxyAuthentication);
    userName_ = field(settings.proxyUserName);
    password_ = field(settings.proxyPassword);
    password_->setEchoMode(QLineEdit::Password);

    auto* grid = new QGridLayout;
    grid->addWidget(proxyType_, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Host")), 1, 0);
    grid->addWidget(proxyHost_, 1, 1);
    grid->addWidget(new QLabel(tr("Port")), 1, 2);
    grid->addWidget(proxyPort_, 1, 3);
    grid->addWidget(authentication_, 2, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Username")), 3, 0);
    grid->addWidget(userName_, 3, 1);
    grid->addWidget(new QLabel(tr("Password")), 3, 2);
    grid->addWidget(password_, 3, 3);

    const LumLogContext& log = *LumContext::instance()->logContext;
    threshold_ = new QComboBox;
    threshold_->setToolTip(tr("The information level to display and onwards."));
    // Levels start at 1 and rows at 0, so a threshold of 3 selects row 2. The level itself is kept
    // as item data.
    for (int level = 1; level <= 4; ++level)
        threshold_->addItem(LumLogContext::levelName(level), level);
    threshold_->setCurrentIndex(log.threshold() - 1);
    showCritical_ = checkBox(tr("Display log window on critical errors"), log.showCritical());
    history_ = new QSpinBox;
    // The range must be set before the value: a spin box stops at 99 by default and would cut a
    // history of 500 down to that. Values outside 10 to 10000 are clamped, and `apply()` stores
    // the clamped number.
    history_->setRange(10, 10000);
    history_->setSingleStep(10);
    history_->setValue(int(log.historyThreshold()));

    using namespace LumLayout;
    setLayout(column({
        group(tr("Advanced"), column({fastUpdates_, gpuEffects_, gloss_, linkDuplicates_, animationOrder_})),
        group(tr("Live Linking"), row({tr("Live Linking Network Port"), linkPort_})),
        group(tr("Network"), grid),
        group(tr("Log"), column({row({tr("Threshold"), threshold_, stretch}), showCritical_,
                                 row({sentence(tr("History back buffer %1 entries"), {history_}), stretch})})),
        stretch,
    }));

    on_proxy_type(proxyType_->currentIndex());
    // The box was ticked before its slot was connected, so the first state of the two fields has
    // to be set by hand.
    on_proxy_auth_change();
    // `activated` comes from a choice by the user, not from `setCurrentIndex()`.
    connect(proxyType_, &QComboBox::activated, this, &LumAdvancedPage::on_proxy_type);
    connect(authentication_, &QCheckBox::stateChanged, this, &LumAdvancedPage::on_proxy_auth_change);
}

void LumAdvancedPage::on_proxy_type(int index)
{
    // These are rows of `proxyType_`. Row 1 disables host and port and leaves the port text alone;
    // row 3 enables both and fills in 1080.
    constexpr int http = 2, socks = 3;
    proxyHost_->setEnabled(index >= http);
    proxyPort_->setEnabled(index >= http);
    if (index == socks)
        proxyPort_->setText("1080");
    else if (index == http)
        proxyPort_->setText("8080");
}

void LumAdvancedPage::on_proxy_auth_change()
{
    // Disabling keeps the text, and `apply()` stores name and password whether or not the box is
    // ticked.
    userName_->setEnabled(authentication_->isChecked());
    password_->setEnabled(authentication_->isChecked());
}

void LumAdvancedPage::apply()
{
    // Changes the configuration in memory; writing it to disk is not done here.
    LumConfigurationContext& settings = configuration();
    settings.proxyHost = proxyHost_->text();
    settings.proxyType = proxyType_->currentData().toInt();
    // Empty text converts to 0. With a stored -1 an empty field changes nothing, while clearing a
    // stored 8080 stores 0, which the page again shows as empty.
    if (!proxyPort_->text().isEmpty() || settings.proxyPort > 0)
        settings.proxyPort = proxyPort_->text().toInt();
    settings.proxyUserName = userName_->text();
    settings.proxyPassword = password_->text();
    settings.proxyAuthentication = authentication_->isChecked();

    zevRT_api* api = renderer();
    // `realtime_` is updated before it is sent, so applying twice without a change sends nothing
    // the second time. Without a renderer the choice is only remembered.
    if (fastUpdates_->isChecked() != realtime_.fast_updates) {
        realtime_.fast_updates = fastUpdates_->isChecked();
        if (api)
            api->set_settings(realtime_, ZEVRT_SETTINGS_FAST_UPDATES);
    }
    settings.enableGpu = gpuEffects_->isChecked();
    // Same pattern as above, but this option is addressed by its kind and travels in a settings
    // object of its own.
    if (animationOrder_->isChecked() != respectOrder_) {
        respectOrder_ = animationOrder_->isChecked();
        if (api)
            api->set_settings({.item{.flag = respectOrder_}}, ZEVRT_SETTINGS_BY_KIND,
                              zevRT_settings_kind::RespectAnimationOrder);
    }
    settings.useGlossInsteadOfRoughness = gloss_->isChecked();
    settings.linkDuplicateMaterials = linkDuplicates_->isChecked();
    // Gamma has no widget on this page; the configured value is passed on as it stands.
    LumColor::setDisplayGammaEnabled(settings.colorGammaCorrection);
    // The context holds its own copy of this switch, so it has to follow the assignment to
    // `enableGpu` above.
    LumContext::instance()->gpuEffects = settings.enableGpu;

    LumLogContext& log = *LumContext::instance()->logContext;
    log.setShowCritical(showCritical_->isChecked());
    log.setHistoryThreshold(quint64(history_->value()));
    // Uses the level stored with the item, 1 to 4, not the row.
    log.setThreshold(threshold_->currentData().toInt());
    // The link port is kept in `QSettings` rather than in the configuration, under the same scope
    // that the constructor reads.
    QSettings("Orvane", "Lumetra 4").setValue(linkPortKey, linkPort_->text().toInt());
}
