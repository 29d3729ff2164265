/*
 * Drives the preferences dialog, its pages, the theme and the stereoscopic dialog by setting
 * widgets, clicking and typing, then checks what reaches the configuration, the saved file, the
 * renderer or the screen. Most tests share a fixture that opens a test application and gives
 * direct access to its configuration; the Theme tests apply style sheets and measure pixels. Pages
 * read the configuration when they are built, so a test sets its values first. Many widgets are
 * found by type and position, so adding or moving one in a page can shift the indices used here.
 * Answers to questions and file dialogs are queued in the application's shell before the click or
 * apply() that asks.
 */
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/main_window/stereoscopic_dialog.h"
#include "desktop/app/main_window/theme.h"
#include "desktop/preferences/advanced_page.h"
#include "desktop/preferences/color_management_page.h"
#include "desktop/preferences/folder_page.h"
#include "desktop/preferences/general_page.h"
#include "desktop/preferences/interface_page.h"
#include "desktop/preferences/preferences_dialog.h"
#include "libs/utility/shell.h"
#include "support/active_window.h"
#include "support/test_application.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// GoogleTest builds a new fixture for each test, so each one opens its own application.
class Preferences : public testing::Test {
protected:
    // An ASSERT macro cannot be used in a constructor, so a failed open() is reported here and the
    // test body still runs.
    Preferences() { EXPECT_TRUE(app.open()); }

    // Searches at all depths below `parent`. An index past the end gives a null pointer, because
    // value() returns a default where at() would abort.
    template <class Widget>
    static Widget* nth(QWidget& parent, int index)
    {
        return parent.findChildren<Widget*>().value(index);
    }

    // Compares texts without their mnemonic marks, so "&Cancel" matches "Cancel". The first match
    // is clicked and ends the search; finding none fails the test but does not stop it.
    static void press(QWidget& dialog, const QString& text)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().remove('&') == text)
                return button->click();
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    TestApplication app;
    // Bound before the constructor's body runs, so `app` must stay declared above it, and open()
    // must keep the same configuration object.
    LumConfigurationContext& configuration = *app->configuration;
};

// The page offers fixed pauses, so a stored 10 is shown as the choice "15 seconds", and apply()
// writes 15 back to both the configuration and the render paths, although the user never touched
// the box.
TEST_F(Preferences, GeneralValuesAreShownByRangeAndReachTheRenderer)
{
    configuration.pauseAfterSeconds = 10;
    configuration.screenshotFormat = 0;
    configuration.screenshotCompression = 95;
    LumGeneralPage page;
    auto* pause = nth<QComboBox>(page, 0);
    EXPECT_EQ(pause->currentText(), "15 seconds");

    // PNG keeps its quality in tens.
    auto* format = nth<QComboBox>(page, 2);
    auto* quality = page.findChild<QLineEdit*>();
    format->setCurrentIndex(1);
    // Setting the index from code does not emit textActivated, which Qt keeps for choices made by
    // the user, so the test emits it by hand.
    emit format->textActivated("PNG");
    // 95 becomes step 9 on the slider, shown as 90. The lost 5 does not come back with JPEG, so 90
    // is also what apply() stores.
    EXPECT_EQ(quality->text(), "90");
    EXPECT_EQ(page.findChild<QSlider*>()->value(), 9);
    format->setCurrentIndex(0);
    emit format->textActivated("JPEG");
    EXPECT_EQ(quality->text(), "90");

    page.findChild<QSpinBox*>()->setValue(12);
    page.apply();
    EXPECT_EQ(configuration.pauseAfterSeconds, 15);
    EXPECT_EQ(app.api().render_paths()->pauseAfterSeconds, 15);
    EXPECT_EQ(configuration.screenshotCompression, 90);
    EXPECT_EQ(configuration.backupHistoryDepth, 12);

    // Each pair is a number of seconds and the index expected for it. The pairs sit at the edges
    // of the ranges: 29 still gives 1 and 30 starts 2, 59 gives 3 and 60 starts 4. Negative values
    // fall to 0, and 9999 gives 8.
    const std::pair<int, int> ranges[] = {{-5, 0}, {0, 0},  {1, 1},    {29, 1},  {30, 2},
                                          {59, 3}, {60, 4}, {3599, 7}, {9999, 8}};
    for (const auto& [seconds, index] : ranges)
        EXPECT_EQ(LumGeneralPage::pauseIndex(seconds), index) << seconds;
}

TEST_F(Preferences, TheChosenPageStandsOutInTheList)
{
    LumPreferencesDialog dialog(nullptr);
    dialog.show();
    auto* list = dialog.findChild<LumDarkListWidget*>();
    ASSERT_TRUE(list && list->currentItem());
    // visualItemRect() is in the viewport's coordinates, so the viewport is grabbed and not the
    // whole list, whose frame would shift the row.
    const QImage picture = list->viewport()->grab().toImage();
    const QRect row = list->visualItemRect(list->currentItem());
    // A point 3 pixels inside the row's left end at mid-height, meant to meet the row's ground and
    // not its text.
    const QColor seen = picture.pixelColor(row.left() + 3, row.center().y());
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    // The three channel differences are added up: 10, 10 and 9 make 29 and pass, 10 in each
    // channel makes 30 and fails.
    EXPECT_LT(std::abs(seen.red() - highlight.red()) + std::abs(seen.green() - highlight.green()) +
                  std::abs(seen.blue() - highlight.blue()),
              30)
        << seen.name().toStdString() << " instead of " << highlight.name().toStdString();
}

TEST_F(Preferences, CancelLeavesTheFileAsItWasAndSaveWritesIt)
{
    // Writes the file first, so that there is a known content to compare with after Cancel.
    ASSERT_TRUE(configuration.save());
    const std::string before = read_file(configuration.configurationFileName.toStdString());
    {
        // The block destroys the dialog before the file is read again, so a write made while
        // closing would be noticed too.
        LumPreferencesDialog dialog(nullptr);
        dialog.findChild<LumGeneralPage*>()->findChild<QSpinBox*>()->setValue(42);
        press(dialog, "Cancel");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(read_file(configuration.configurationFileName.toStdString()), before);
    EXPECT_NE(configuration.backupHistoryDepth, 42);

    LumPreferencesDialog dialog(nullptr);
    dialog.findChild<LumGeneralPage*>()->findChild<QSpinBox*>()->setValue(42);
    press(dialog, "Save changes");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Overwrites the value in memory, so the 42 expected below can only come from the file that
    // "Save changes" wrote.
    configuration.backupHistoryDepth = 5;
    ASSERT_TRUE(configuration.load());
    EXPECT_EQ(configuration.backupHistoryDepth, 42);
}

} // namespace

namespace {

// Choosing a theme restyles the application and is kept even after Cancel, while the other
// settings change with "Save changes": the brightness is still 7 after the cancelled dialog and -3
// after the saved one, and the empty language becomes "english".
TEST_F(Preferences, TheThemeActsAtOnceAndTheRestWaitsForSave)
{
    configuration.language = "";
    configuration.backgroundBrightness = 7;
    configuration.styleSheet = "";
    configuration.experimentalFeatures = false;
    {
        LumPreferencesDialog dialog(nullptr);
        auto* theme = dialog.findChild<LumInterfacePage*>()->findChildren<QComboBox*>().at(1);
        theme->setCurrentIndex(1);
        // Qt emits activated for a user's choice and not for setCurrentIndex(), so the signal is
        // sent by hand.
        emit theme->activated(1);
        EXPECT_FALSE(qApp->styleSheet().isEmpty());
        press(dialog, "Cancel");
    }
    EXPECT_EQ(configuration.styleSheet, ":/res/lumetra_dark.style");
    EXPECT_EQ(configuration.backgroundBrightness, 7);

    LumPreferencesDialog dialog(nullptr);
    auto* page = dialog.findChild<LumInterfacePage*>();
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == "Experimental features")
            box->setChecked(true);
    // Must be queued before the press, because the question comes up while the changes are being
    // saved. Answering "No" leaves `restart` false, yet the settings are stored all the same.
    app.shell.pressNext("No");
    press(dialog, "Save changes");
    EXPECT_FALSE(dialog.restart);
    EXPECT_TRUE(configuration.experimentalFeatures);
    EXPECT_EQ(configuration.language, "english");
    EXPECT_EQ(configuration.backgroundBrightness, -3);

    // The style sheet belongs to the whole application and would carry over to later tests, so the
    // light theme is chosen again. The dialog has closed but still exists, so its page can be used
    // for this.
    auto* theme = page->findChildren<QComboBox*>().at(1);
    theme->setCurrentIndex(0);
    emit theme->activated(0);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST(Theme, ACheckableMenuEntryShowsItsBoxOnOrOffInBothThemes)
{
    // Runs on every way out, also when an ASSERT below returns early, so a failure under the dark
    // theme does not leave later tests dark.
    const auto keepLight = qScopeGuard([] { LumTheme::apply({}); });
    for (const char* sheet : {"", LumTheme::dark}) {
        SCOPED_TRACE(*sheet ? "dark" : "light");
        LumTheme::apply(sheet);
        QMenu menu;
        QAction* off = menu.addAction("Animation Window");
        off->setCheckable(true);
        QAction* on = menu.addAction("Live Linking");
        on->setCheckable(true);
        on->setChecked(true);
        // popup() returns at once, where exec() would block until the menu is closed.
        menu.popup({40, 40});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const QImage picture = menu.grab().toImage();
        for (QAction* entry : {off, on}) {
            // The most that a pixel before the entry's text stands out from the menu's background.
            const QRect row = menu.actionGeometry(entry);
            // The background is sampled 2 pixels from the row's right end, past the text, so a
            // highlighted or tinted row is compared with its own colour.
            const QColor ground = picture.pixelColor(row.right() - 2, row.center().y());
            int most = 0;
            // Searches a square as wide as the row is high at its left end, where the box is
            // drawn.
            for (int y = row.top(); y <= row.bottom(); ++y)
                for (int x = row.left(); x < row.left() + row.height(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    most = std::max({most, std::abs(pixel.red() - ground.red()),
                                     std::abs(pixel.green() - ground.green()), std::abs(pixel.blue() - ground.blue())});
                }
            // Asked of both entries: the unchecked one must show at least the outline of an empty
            // box, not merely a gap.
            EXPECT_GE(most, 60) << entry->text().toStdString();
        }
    }
}

/// The most that a pixel of `part` of `picture` stands out from `ground`, in any of its channels.
int mostApart(const QImage& picture, const QRect& part, const QColor& ground)
{
    // Takes the largest single difference, not a sum: a pixel (12, 70, 10) on a ground (10, 10,
    // 10) counts as 60. QRect's right() and bottom() are the last pixels inside, hence the <= in
    // the loops.
    int most = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            most = std::max({most, std::abs(pixel.red() - ground.red()), std::abs(pixel.green() - ground.green()),
                             std::abs(pixel.blue() - ground.blue())});
        }
    return most;
}

/// The most that a pixel of `part` differs between two pictures of the same size.
int mostApart(const QImage& one, const QImage& other, const QRect& part)
{
    // Passes each pixel as a part of size 1 by 1 to the overload above, with the other picture's
    // pixel as its ground. `part` must lie inside both pictures, as pixelColor() gives an invalid
    // colour outside.
    int most = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            most = std::max(most, mostApart(one, QRect(x, y, 1, 1), other.pixelColor(x, y)));
    return most;
}

TEST(Theme, TheChosenButtonAndRadioMarkAndAToolBarsFieldStandOutInBothThemes)
{
    const auto keepLight = qScopeGuard([] { LumTheme::apply({}); });
    for (const char* sheet : {"", LumTheme::dark}) {
        SCOPED_TRACE(*sheet ? "dark" : "light");
        LumTheme::apply(sheet);
        // As the kinds of output above Render options' pages, its render modes, each kind in a row of its own, and
        // the library's Search field.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Declared after `window`, which becomes their parent through the layout. Locals are
        // destroyed in reverse order, so the rows leave the window before it goes; the other way
        // round, the window would delete objects that live on the stack.
        QWidget kindRow, modeRow;
        auto* kindLayout = new QHBoxLayout(&kindRow);
        auto* modeLayout = new QHBoxLayout(&modeRow);
        QPushButton* kinds[2];
        QRadioButton* modes[2];
        for (int i = 0; i < 2; ++i) {
            kinds[i] = new QPushButton("Output");
            kinds[i]->setCheckable(true);
            // Exclusive among the buttons of one parent, which the row's layout makes the row
            // widget. Radio buttons behave so by default.
            kinds[i]->setAutoExclusive(true);
            // Equal sizes and texts let the two buttons' pictures be compared pixel by pixel.
            kinds[i]->setFixedSize(120, 30);
            kindLayout->addWidget(kinds[i]);
            modes[i] = new QRadioButton("Mode");
            modeLayout->addWidget(modes[i]);
        }
        kinds[0]->setChecked(true);
        modes[0]->setChecked(true);
        // Created with new, unlike the rows, because the window takes it over through the layout
        // and deletes it.
        auto* bar = new QToolBar;
        bar->addWidget(new QLabel("Search: "));
        auto* field = new QLineEdit;
        bar->addWidget(field);
        for (QWidget* part : {&kindRow, &modeRow, static_cast<QWidget*>(bar)})
            layout->addWidget(part);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        const QImage chosen = kinds[0]->grab().toImage(), other = kinds[1]->grab().toImage();
        ASSERT_EQ(chosen.size(), other.size());
        EXPECT_GE(mostApart(chosen, other, QRect(QPoint(), chosen.size())), 30) << "the chosen kind of output";

        QStyleOptionButton option;
        // The mark's place is worked out for the second radio button and used for both pictures,
        // which holds because both have the same text and style.
        option.initFrom(modes[1]);
        const QRect mark = modes[1]->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, modes[1]);
        const QImage on = modes[0]->grab().toImage(), off = modes[1]->grab().toImage();
        // Two separate demands: the empty mark must stand out from the window, and the filled one
        // must differ from the empty one.
        EXPECT_GE(mostApart(off, mark, window.palette().color(QPalette::Window)), 60)
            << "the mark of a mode not chosen";
        EXPECT_GE(mostApart(on, off, mark), 60) << "the mark of the chosen mode";

        const QImage strip = bar->grab().toImage();
        // A strip 3 pixels wide over the middle half of the field's height, which keeps clear of
        // rounded corners: a field 24 high is measured from 6 below its top, over 12 pixels. The
        // ground is taken 2 pixels left of the field, on the bar itself.
        const QRect edge(field->x(), field->y() + field->height() / 4, 3, field->height() / 2);
        const QColor ground = strip.pixelColor(field->x() - 2, field->y() + field->height() / 2);
        EXPECT_GE(mostApart(strip, edge, ground), 30) << "the field's edge on the tool bar";
    }
}

} // namespace

namespace {

TEST_F(Preferences, TheSensitivitySliderHasRoomToBeMoved)
{
    LumPreferencesDialog dialog(nullptr);
    dialog.show();
    auto* page = dialog.findChild<LumInterfacePage*>();
    // A page of a stacked widget gets its real size once it is current and laid out, so the page
    // is brought to the front and events are processed before the width is read. With characters 7
    // pixels wide on average, the slider needs 140.
    dialog.findChild<QStackedWidget*>()->setCurrentWidget(page);
    QCoreApplication::processEvents();
    auto* slider = page->findChild<QSlider*>();
    ASSERT_TRUE(slider);
    // Between its labels "Low" and "High", in the dialog as it opens.
    EXPECT_GE(slider->width(), 20 * slider->fontMetrics().averageCharWidth());
}

TEST_F(Preferences, ProxyPortsFollowTheKindAndThePasswordStaysOutOfTheFile)
{
    configuration.proxyType = -1;
    LumAdvancedPage page;
    EXPECT_EQ(configuration.proxyType, 1) << "a proxy kind that was never set becomes automatic detection";
    auto* kind = page.findChild<QComboBox*>();
    // Looks the field up at each call. Among the page's line edits, index 2 is the port, and the
    // test uses 3 for the user name and 4 for the password.
    const auto port = [&] { return page.findChildren<QLineEdit*>().at(2)->text().toStdString(); };
    EXPECT_EQ(port(), "") << "no port was ever set";
    page.apply();
    EXPECT_EQ(configuration.proxyPort, -1) << "the field left empty";
    // Each kind brings its own port: index 2 fills in 8080, and index 3 then replaces that with
    // 1080.
    kind->setCurrentIndex(2);
    emit kind->activated(2);
    EXPECT_EQ(port(), "8080");
    kind->setCurrentIndex(3);
    emit kind->activated(3);
    EXPECT_EQ(port(), "1080");

    for (QCheckBox* box : page.findChildren<QCheckBox*>())
        if (box->text() == "Enable proxy authentication")
            box->setChecked(true);
    page.findChildren<QLineEdit*>().at(3)->setText("designer");
    page.findChildren<QLineEdit*>().at(4)->setText("very secret");
    page.apply();
    EXPECT_EQ(configuration.proxyType, 3);
    EXPECT_EQ(configuration.proxyPort, 1080);
    EXPECT_EQ(configuration.proxyPassword, "very secret");
    ASSERT_TRUE(configuration.save());
    EXPECT_THAT(read_file(configuration.configurationFileName.toStdString()), Not(HasSubstr("very secret")));
    // The user name shows that the proxy settings did reach the file, so the password's absence
    // above is not merely that of an unwritten section.
    EXPECT_THAT(read_file(configuration.configurationFileName.toStdString()), HasSubstr("designer"));
}

TEST_F(Preferences, ACancelledProfileChoiceKeepsTheProfile)
{
    // The file exists but holds no profile, and the page must still name it in its report.
    const QString bogus = QString::fromStdString(app.folder.write("display.icc", "not a profile"));
    configuration.iccColorProfile = bogus;
    LumColorManagementPage page;
    auto* report = page.findChild<QTextEdit*>();
    EXPECT_THAT(report->toPlainText().toStdString(), HasSubstr("display.icc"));
    // An empty list stands for a file dialog closed without a choice.
    app.shell.chooseNext({});
    page.findChild<QPushButton*>()->click();
    EXPECT_EQ(page.findChild<QLineEdit*>()->text(), bogus);
    page.apply();
    EXPECT_EQ(configuration.iccColorProfile, bogus);
}

TEST_F(Preferences, APathTypedWithATildeIsInTheHome)
{
    const QString home = QDir::homePath();
    // Typing real keys runs the field's editing signals, which setText() would partly skip. The
    // old text is selected so that the first key replaces it, and Return finishes the edit. A
    // failed ASSERT leaves the lambda, not the test.
    const auto typeInto = [](QLineEdit* field, const QString& text) {
        ASSERT_TRUE(field);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    configuration.enableColorManagement = true;
    LumColorManagementPage colors;
    typeInto(colors.findChild<QLineEdit*>(), "~/display.icc");
    colors.apply();
    EXPECT_EQ(configuration.iccColorProfile.toStdString(), (home + "/display.icc").toStdString());

    LumGeneralPage general;
    QLineEdit* image = nullptr;
    // The field for the image is recognised by its completer, not by its position.
    for (QLineEdit* field : general.findChildren<QLineEdit*>())
        if (field->completer())
            image = field;
    typeInto(image, "~/sky.hdr");
    EXPECT_EQ(image->text().toStdString(), (home + "/sky.hdr").toStdString()) << "the field shows the whole file";
    general.apply();
    EXPECT_EQ(configuration.materialHdrImage.toStdString(), (home + "/sky.hdr").toStdString());

    LumEditFolder folder({}, false, false, nullptr);
    typeInto(folder.findChild<QLineEdit*>(), "~/Shared");
    EXPECT_EQ(folder.path().toStdString(), (home + "/Shared").toStdString());
}

} // namespace

namespace {

TEST_F(Preferences, ANewResourcesFolderMakesAllNineAndAsksToRestart)
{
    const QString old = QString::fromStdString(app.folder / "old");
    // With the folders under their usual names below one parent, the page works out that parent,
    // selects its first radio button and shows "old".
    configuration.renderingsFolder = old + "/Renderings";
    configuration.scenesFolder = old + "/Scenes";
    configuration.animationsFolder = old + "/Animations";
    {
        LumFolderPage page;
        EXPECT_TRUE(page.findChildren<QRadioButton*>().first()->isChecked()) << "all below one folder";
        EXPECT_EQ(page.findChild<QLineEdit*>()->text(), old);
    }
    // A folder outside the standard set rules out the single parent, so the page built next opens
    // with its last radio button selected.
    configuration.textureFolders.append({old + "/Shared", true, false});
    {
        LumFolderPage page;
        EXPECT_TRUE(page.findChildren<QRadioButton*>().last()->isChecked()) << "a shared folder";
        page.findChildren<QRadioButton*>().first()->click();

        const QString fresh = QString::fromStdString(app.folder / "fresh");
        // Made empty beforehand, so the nine folders counted below are those that apply() created.
        QDir().mkpath(fresh);
        app.shell.chooseNext({fresh});
        page.findChild<QPushButton*>()->click();
        app.shell.pressNext("Yes");
        page.apply();
        EXPECT_TRUE(page.restartRequired);
        EXPECT_EQ(QDir(fresh).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 9)
            << QDir(fresh).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(" ").toStdString();
        // The whole list is replaced: the shared folder is gone, and the new Textures folder is
        // the one entry left.
        EXPECT_EQ(configuration.textureFolders, LumFolderList({{fresh + "/Textures", false, true}}));
    }
}

TEST_F(Preferences, TheSceneDialogsFollowANewScenesFolderThroughTheRestart)
{
    // The open and save dialogs start in the last-open folder, which a new scene sets to the scenes folder.
    const QString old = QString::fromStdString(app.folder / "old/Scenes");
    const QString elsewhere = QString::fromStdString(app.folder / "elsewhere");
    const QString fresh = QString::fromStdString(app.folder / "mine/scenes");
    QDir().mkpath(fresh);
    const struct {
        const char* lastOpen;
        QString before, after;
    } cases[] = {
        {"the scenes folder", old, fresh},
        {"the folder of a scene opened elsewhere", elsewhere, elsewhere},
    };
    for (const auto& test : cases) {
        // Set anew on each pass, because apply() in the pass before has moved the scenes folder to
        // `fresh`.
        configuration.scenesFolder = old;
        configuration.lastOpenFolder = test.before;
        LumFolderPage page;
        // The folder buttons are used with the last radio button chosen; of the page's push
        // buttons, index 6 is that of the scenes folder.
        page.findChildren<QRadioButton*>().last()->click();
        QPushButton* scenes = page.findChildren<QPushButton*>().value(6);
        ASSERT_TRUE(scenes && scenes->isEnabled());
        app.shell.chooseNext({fresh});
        scenes->click();
        app.shell.pressNext("Yes");
        page.apply();
        EXPECT_TRUE(page.restartRequired);
        ASSERT_EQ(configuration.scenesFolder, fresh);
        // Saving and loading stand in for the restart. A last-open folder equal to the old scenes
        // folder must come back as the new one, while "elsewhere" must come back unchanged.
        configuration.save();
        ASSERT_TRUE(configuration.load());
        EXPECT_EQ(configuration.lastOpenFolder.toStdString(), test.after.toStdString())
            << "with the last-open folder " << test.lastOpen;
    }
}

TEST_F(Preferences, AFolderOfTheUsersOwnCanBecomeTheLibrarysFolder)
{
    const QString library = QString::fromStdString(app.folder / "Materials");
    const QString mine = QString::fromStdString(app.folder / "mine/library");
    QDir().mkpath(library);
    QDir().mkpath(mine);
    LumFolderList folders = {{library, false, true}};
    LumConfigureFolders dialog(&folders, nullptr);
    // Gives the read-only box first and the default box second, in the order in which the dialog
    // holds them.
    const auto boxes = [](QDialog& edit) {
        const QList<QCheckBox*> found = edit.findChildren<QCheckBox*>();
        return std::pair{found.value(0), found.value(1)};
    };

    // "+", then the folder button of "Add Folder": the folder chosen may be written, so both boxes are free.
    app.shell.onNextDialog([&](QDialog& add) {
        const auto [readOnly, isDefault] = boxes(add);
        EXPECT_FALSE(readOnly->isEnabled()) << "no folder named yet";
        app.shell.chooseNext({mine});
        add.findChild<QPushButton*>()->click();
        EXPECT_TRUE(readOnly->isEnabled());
        EXPECT_FALSE(readOnly->isChecked());
        EXPECT_TRUE(isDefault->isEnabled());
        // A folder typed that the user may not write, here one not made yet, binds them again, and one that they may
        // frees them as they were.
        QLineEdit* path = add.findChild<QLineEdit*>();
        path->setText(mine + "/none");
        EXPECT_TRUE(readOnly->isChecked() && !readOnly->isEnabled() && !isDefault->isEnabled());
        path->setText(mine);
        EXPECT_TRUE(!readOnly->isChecked() && readOnly->isEnabled() && isDefault->isEnabled());
        return int(QDialog::Accepted);
    });
    // The handler above runs inside the click that follows, while the "Add Folder" dialog is open,
    // and its return value serves as that dialog's result. It therefore has to be registered
    // first.
    ASSERT_NE(dialog.findChildren<QToolButton*>().value(0), nullptr);
    dialog.findChildren<QToolButton*>().value(0)->click();
    auto* table = dialog.findChild<QTreeWidget*>();
    ASSERT_EQ(table->topLevelItemCount(), 2);

    // The user's folder becomes the default, the starter folder no longer.
    const auto setDefault = [&](int row, bool on) {
        app.shell.onNextDialog([&, on](QDialog& edit) {
            QCheckBox* isDefault = boxes(edit).second;
            EXPECT_TRUE(isDefault->isEnabled());
            // click() toggles, so it is sent only when the box is not yet in the wanted state.
            if (isDefault->isChecked() != on)
                isDefault->click();
            return int(QDialog::Accepted);
        });
        emit table->itemDoubleClicked(table->topLevelItem(row), 0);
    };
    // Between these two calls both rows are the default. That is allowed while editing, since the
    // rule of a single default is checked in accept().
    setDefault(1, true);
    setDefault(0, false);
    dialog.accept();
    EXPECT_EQ(folders, LumFolderList({{library, false, false}, {mine, false, true}}));
}

TEST_F(Preferences, TheFolderFieldsThatOnlyTheirButtonsChangeDoNotLookLikeFieldsToTypeIn)
{
    const auto keepLight = qScopeGuard([] { LumTheme::apply({}); });
    for (const char* sheet : {"", LumTheme::dark}) {
        SCOPED_TRACE(*sheet ? "dark" : "light");
        LumTheme::apply(sheet);
        LumFolderPage page;
        // An ordinary field on the same page, as a yardstick: the folder field must look like the
        // page, and this one must not.
        auto* typed = new QLineEdit("a field to type in");
        page.layout()->addWidget(typed);
        page.findChildren<QRadioButton*>().last()->click();
        page.resize(600, 500);
        // Qualified, so that QWidget's own show() runs whatever the page's class declares under
        // that name.
        page.QWidget::show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QLineEdit* scenes = page.findChildren<QLineEdit*>().value(7);
        ASSERT_TRUE(scenes && scenes->isReadOnly() && scenes->isEnabled());
        // The inside at the right end, past the text.
        const auto ground = [](QLineEdit* field) {
            return field->grab().toImage().pixelColor(field->width() - 8, field->height() / 2);
        };
        const QColor window = page.palette().color(QPalette::Window), field = ground(scenes);
        // Lightness runs from 0 to 255, so on a page of 240 the field may lie between 236 and 244.
        EXPECT_LE(std::abs(field.lightness() - window.lightness()), 4)
            << "the folder field's ground " << field.name().toStdString() << " on the page's "
            << window.name().toStdString();
        EXPECT_GE(std::abs(ground(typed).lightness() - field.lightness()), 10) << "the field to type in stands apart";
        // Nor is it framed as one: its edge is the page's ground too.
        const QImage shown = scenes->grab().toImage();
        // The middle of each of the four sides, clear of corners that a style may round.
        for (const QPoint edge : {QPoint(0, scenes->height() / 2), QPoint(scenes->width() - 1, scenes->height() / 2),
                                  QPoint(scenes->width() / 2, 0), QPoint(scenes->width() / 2, scenes->height() - 1)})
            EXPECT_LE(std::abs(shown.pixelColor(edge).lightness() - window.lightness()), 4)
                << "a frame at " << edge.x() << ", " << edge.y() << ": " << shown.pixelColor(edge).name().toStdString();
    }
}

TEST_F(Preferences, AClickInAFolderFieldGivesItNeitherTheKeyboardNorATextCursor)
{
    // "Customize each folder", a click in the Scenes field, End and a few letters, as a user tries to type a folder.
    LumFolderPage page;
    page.resize(600, 500);
    // Keyboard focus needs an active window; without one the focus checks below would mean
    // nothing.
    ASSERT_TRUE(showActive(page));
    QRadioButton* custom = page.findChildren<QRadioButton*>().last();
    // Clicks near the left end, because a radio button reacts on its mark and label and may be
    // stretched well beyond them.
    QTest::mouseClick(custom, Qt::LeftButton, {}, {4, 4});
    // Gives the keyboard a known owner, so that there is a focus widget to receive the keys if the
    // field rightly refuses them.
    custom->setFocus();
    QLineEdit* scenes = page.findChildren<QLineEdit*>().value(6);
    ASSERT_TRUE(scenes && scenes->isEnabled());
    const QString folder = scenes->text();
    EXPECT_NE(scenes->cursor().shape(), Qt::IBeamCursor) << "the pointer over the field is a text cursor";
    QTest::mouseClick(scenes, Qt::LeftButton, {}, scenes->rect().center());
    EXPECT_FALSE(scenes->hasFocus()) << "the field took the keyboard";
    // The keys go to whichever widget has the focus, as from a real keyboard, and not straight to
    // the field, which would bypass the point of the test.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), "XYZ");
    EXPECT_EQ(scenes->text(), folder);
}

TEST_F(Preferences, AFolderTypedIntoTheFolderDialogIsChosenByAClickOnChoose)
{
    // The Scenes folder's button, the folder's name typed into the dialog's Directory field, whose completions open
    // below it, and a click on Choose.
    const QString typed = QString::fromStdString(app.folder / "mine/scenes");
    QDir().mkpath(typed);
    // Answers the folder dialog by working it with keys and mouse, where the fixture's shell would
    // hand back a prepared choice.
    class ClickingShell final : public LumShell {
    public:
        explicit ClickingShell(QString typed) : typed_(std::move(typed)) {}
        int exec(QDialog& dialog) override
        {
            // exec() returns a value, so ASSERT macros cannot be used in it; the failure is
            // recorded and the dialog rejected instead.
            const testing::AssertionResult active = showActive(dialog);
            EXPECT_TRUE(active);
            if (!active)
                return QDialog::Rejected;
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QPushButton* choose = buttons ? qobject_cast<QPushButton*>(buttons->buttons().value(0)) : nullptr;
            if (!name || !choose || !name->completer())
                return QDialog::Rejected;
            name->setFocus();
            // The completions open once the dialog has listed the folder above.
            QTest::keyClicks(name, typed_.chopped(3));
            // Typing stops three letters short, at "mine/sce", so there is something left to
            // complete. Once the list is open the last three letters follow, and the click meets
            // the dialog with its completions showing.
            completions = QTest::qWaitFor([&] { return name->completer()->popup()->isVisible(); }, 30'000)
                              ? "shown"
                              : "not shown";
            QTest::keyClicks(name, typed_.right(3));
            // Through the window system, which gives the press to the completions while they are open.
            const QPoint inDialog = dialog.mapFromGlobal(choose->mapToGlobal(choose->rect().center()));
            QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, inDialog);
            QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, inDialog);
            // If the click closed nothing but the completions, the dialog is still open after 2
            // seconds. It is then rejected, so the test fails on the folder's name instead of
            // hanging.
            if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 2000))
                dialog.reject();
            return dialog.result();
        }
        // Stays empty when exec() gives up early or is never called, which the test's ASSERT tells
        // apart from "not shown".
        QString completions;

    private:
        QString typed_;
    };
    LumFolderPage page;
    page.findChildren<QRadioButton*>().last()->click();
    QPushButton* scenes = page.findChildren<QPushButton*>().value(6);
    ASSERT_TRUE(scenes && scenes->isEnabled());
    // It is not passed to the page: its mere existence makes the folder dialog come to its exec(),
    // so it must be alive when the button is clicked.
    ClickingShell shell(typed);
    scenes->click();
    ASSERT_EQ(shell.completions, "shown");
    EXPECT_EQ(page.findChildren<QLineEdit*>().value(6)->text().toStdString(),
              QDir::toNativeSeparators(typed).toStdString())
        << "Choose closed only the completions";
}

TEST_F(Preferences, AListNeedsExactlyOneDefaultFolder)
{
    LumFolderList folders = {{"/a", false, true}, {"/b", false, true}};
    LumConfigureFolders dialog(&folders, nullptr);
    // With two defaults accept() shows the message and leaves the caller's list alone.
    dialog.accept();
    EXPECT_THAT(app.shell.shown, testing::ElementsAre("Only one folder can be default."));
    EXPECT_EQ(folders.size(), 2);
    // Deleting a tree item also takes it out of its tree. The next accept() builds the list from
    // the rows left, which now hold one default.
    delete dialog.findChild<QTreeWidget*>()->topLevelItem(1);
    dialog.accept();
    EXPECT_EQ(folders, LumFolderList({{"/a", false, true}}));
}

} // namespace

namespace {

// The box acts on the renderer at once but on the configuration only with "OK", so "Cancel" has to
// undo the preview in the renderer.
TEST_F(Preferences, StereoIsPreviewedAndCancelPutsTheRendererBack)
{
    configuration.stereoModeEnable = true;
    configuration.stereoRendering = false;
    configuration.stereoEyeDistance = 0.25f;
    ASSERT_FALSE(app.render.stereo);
    {
        LumStereoscopicDialog dialog(nullptr);
        dialog.findChild<QCheckBox*>()->click();
        EXPECT_TRUE(app.render.stereo) << "previewed at once";
        press(dialog, "Cancel");
    }
    EXPECT_FALSE(app.render.stereo);
    EXPECT_FALSE(configuration.stereoRendering);
    EXPECT_FLOAT_EQ(configuration.stereoEyeDistance, 0.25f);

    LumStereoscopicDialog dialog(nullptr);
    dialog.findChild<QCheckBox*>()->click();
    press(dialog, "OK");
    EXPECT_TRUE(configuration.stereoRendering);
    EXPECT_TRUE(app.render.stereo);
    // Puts the renderer back to the state that the test asserted at its start.
    app.render.setStereo(false, 0.25f);
}

} // namespace
