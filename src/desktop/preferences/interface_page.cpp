/*
 * Fills a form from the shared configuration and writes it back when the dialog applies the page.
 * The constructor copies the settings into widgets and into two members, the language key and the
 * mouse sensitivity, and `apply` carries them the other way. The theme takes a shorter path:
 * choosing one writes the configuration and restyles the program on the spot, so `apply` leaves it
 * out. A change to the experimental features also asks about a restart, and the answer goes to the
 * dialog through `restartRequired`.
 */
#include "desktop/preferences/interface_page.h"

#include "desktop/app/camera/space_navigator.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/languages.h"
#include "desktop/app/main_window/theme.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/sliders.h"
#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

// A position in `lumLanguages()`, not a key, so it has to follow if the order of that list
// changes.
constexpr int englishIndex = 2;

// `text` is the untranslated source string, turned into the user's language as the box is filled;
// `value` is what the configuration stores.
struct Shade {
    const char* text;
    int value;
};

// The macro marks the strings for translation under the context "LumInterfacePage", which has to
// match the class whose `tr` looks them up. Values rise by one per row from -3, so the value 0
// sits in row 3.
constexpr Shade shades[] = {
    {QT_TRANSLATE_NOOP("LumInterfacePage", "Brightest"), -3}, {QT_TRANSLATE_NOOP("LumInterfacePage", "Brighter"), -2},
    {QT_TRANSLATE_NOOP("LumInterfacePage", "Bright"), -1},    {QT_TRANSLATE_NOOP("LumInterfacePage", "Normal"), 0},
    {QT_TRANSLATE_NOOP("LumInterfacePage", "Dark"), 1},       {QT_TRANSLATE_NOOP("LumInterfacePage", "Darker"), 2},
    {QT_TRANSLATE_NOOP("LumInterfacePage", "Darkest"), 3},
};

// Gives the live object, not a copy, so a write through it is seen at once by whoever reads the
// configuration. The context has to exist before a page is built.
LumConfigurationContext& configuration()
{
    return *LumContext::instance()->configuration;
}

// The box is made without a parent and gets one when the page's layout takes it.
QCheckBox* checkBox(const QString& text, bool checked, const QString& tip = {})
{
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    box->setToolTip(tip);
    return box;
}

} // namespace

LumInterfacePage::LumInterfacePage()
    : language_(new QComboBox), theme_(new QComboBox), brightness_(new QComboBox),
      sensitivity_(configuration().spaceNavigatorSensitivity)
{
    const LumConfigurationContext& settings = configuration();
    highlight_ =
        checkBox(tr("Object highlight"), settings.showSelectionOutlines, tr("Disable this feature on slower systems"));
    slowHighlight_ = checkBox(tr("Use CPU for selection outlines"), settings.useSlowObjectHighlight,
                              tr("Enable this if object highlight is unstable on your GPU."));
    oldPaste_ = checkBox(tr("Lumetra 2 style material paste/link"), settings.oldStyleMaterialPaste);
    undoCamera_ = checkBox(tr("Include camera movements in the undo stack"), settings.undoCameraMovements);
    reverseScrolling_ = checkBox(tr("Reverse camera distance scrolling"), settings.reverseScrollingCameraDistance);
    submenus_ = checkBox(tr("Enable sub menus in the realtime view"), settings.enableRealtimeSubmenus);
    materialView_ = checkBox(tr("Show project materials view in material edit tab"),
                             settings.showProjectMaterialViewInMaterialEditTab);
    experimental_ = checkBox(tr("Experimental features"), settings.experimentalFeatures);
    majorAxis_ = checkBox(tr("Restrict to dominant axis"), settings.spaceNavigatorMajorAxis);
    invertAxis_ = checkBox(tr("Invert Axis"), settings.spaceNavigatorModelMode);

    const QList<LumLanguage>& languages = lumLanguages();
    for (const LumLanguage& language : languages)
        language_->addItem(language.name, language.key);
    // An empty or unknown key is replaced here, so `apply` stores the fallback's key even if the
    // user leaves the box alone. `value()` yields an empty entry rather than failing if the list
    // is shorter than expected.
    languageKey_ = settings.language;
    const int chosen = language_->findData(languageKey_);
    if (languageKey_.isEmpty() || chosen < 0)
        languageKey_ = languages.value(englishIndex).key;
    language_->setCurrentIndex(chosen < 0 ? englishIndex : chosen);

    theme_->addItem(tr("Light"), QString());
    theme_->addItem(tr("Dark"), QString(LumTheme::dark));
    int theme = theme_->findData(settings.styleSheet);
    // A style sheet that is neither built-in theme gets a row of its own; without it `findData`
    // would leave -1 and the box would show no choice.
    if (theme < 0) {
        theme_->addItem(tr("Custom"), settings.styleSheet);
        theme = theme_->count() - 1;
    }
    theme_->setCurrentIndex(theme);

    for (const auto& [text, value] : shades)
        brightness_->addItem(tr(text), value);
    // A stored shade outside the table gives -1, which becomes row 0: a stored 5 shows as
    // "Brightest", and `apply` then writes -3.
    brightness_->setCurrentIndex(std::max(brightness_->findData(settings.backgroundBrightness), 0));

    using namespace LumLayout;
    // The slider works on `sensitivity_` through the pointer, within 0 to 1, so the configuration
    // keeps its old value until `apply`.
    auto* slider = new LumDoubleSlider(nullptr, &sensitivity_, 0, 1);
    mouse_ = group(tr("3Dconnexion Settings"),
                   column({row({tr("3D mouse sensitivity"), Space{10}, tr("Low"), slider, tr("High"), stretch}),
                           majorAxis_, invertAxis_}));
    // Asked once, as the page is built; a device that starts later enables the group when the
    // dialog is next opened.
    mouse_->setEnabled(space_navigator_device::isInitialized());
    setLayout(column({
        group(tr("Interface"),
              column({row({tr("Language"), language_, stretch}), row({tr("Theme"), theme_, stretch}),
                      row({tr("Background brightness"), brightness_, stretch}), highlight_, slowHighlight_, oldPaste_,
                      undoCamera_, reverseScrolling_, submenus_, materialView_, experimental_})),
        mouse_,
        stretch,
    }));

    // Both signals answer the user's choice and not `setCurrentIndex`, so filling the boxes above
    // neither shows the message nor applies a theme.
    connect(language_, &QComboBox::textActivated, this, &LumInterfacePage::languageSelected);
    connect(theme_, &QComboBox::activated, this, &LumInterfacePage::themeSelected);
}

// The box passes the shown name, which is turned back into a key. The key waits in `languageKey_`
// for `apply`; a name that isn't in the list leaves the former key.
void LumInterfacePage::languageSelected(const QString& name)
{
    const QList<LumLanguage>& languages = lumLanguages();
    const auto found = std::ranges::find(languages, name, &LumLanguage::name);
    if (found == languages.end())
        return;
    languageKey_ = found->key;
    LumShell::information(this, tr("Language change"), tr("Please restart Lumetra to change to language."));
}

// `cancel` does nothing on this page, so a theme chosen here stays after the dialog is cancelled.
void LumInterfacePage::themeSelected(int index)
{
    // The "Custom" entry keeps the stored path that it stands for.
    const QString path = theme_->itemData(index).toString();
    configuration().styleSheet = path;
    LumTheme::apply(path);
}

void LumInterfacePage::apply()
{
    LumConfigurationContext& settings = configuration();
    settings.showSelectionOutlines = highlight_->isChecked();
    settings.useSlowObjectHighlight = slowHighlight_->isChecked();
    settings.spaceNavigatorMajorAxis = majorAxis_->isChecked();
    settings.spaceNavigatorModelMode = invertAxis_->isChecked();
    settings.spaceNavigatorSensitivity = sensitivity_;
    settings.language = languageKey_;
    settings.oldStyleMaterialPaste = oldPaste_->isChecked();
    settings.undoCameraMovements = undoCamera_->isChecked();
    settings.backgroundBrightness = brightness_->currentData().toInt();
    settings.reverseScrollingCameraDistance = reverseScrolling_->isChecked();
    settings.enableRealtimeSubmenus = submenus_->isChecked();
    settings.showProjectMaterialViewInMaterialEditTab = materialView_->isChecked();
    // The comparison has to come before the assignment below, or the two would be equal and the
    // question would not appear. The new setting is stored whatever the answer; "No" just leaves
    // `restartRequired` false.
    if (experimental_->isChecked() != settings.experimentalFeatures) {
        restartRequired = LumShell::message(QMessageBox::Warning, this, tr("Restart"),
                                            tr("Changes to preferences are not updated until Lumetra is restarted.") +
                                                "\n" + tr("Would you like to restart now?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
        settings.experimentalFeatures = experimental_->isChecked();
    }
}
