/*
 * Drives the time field and the ease chooser with key and mouse events, and checks their signals,
 * their tips and the pixels they paint. The typing cases share one field, which is put back to 10
 * seconds before each of them. The chooser tests set the phase of its delegate by hand and grab
 * rows from the open popup, so the pictures do not depend on how far the animation has run.
 */
#include "desktop/app/widgets/ease_chooser.h"
#include "desktop/app/widgets/time_edit.h"
#include "support/active_window.h"
#include "support/shown_tips.h"
#include "support/time_field.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <functional>

TEST(TimeEdit, ShowsMinutesSecondsAndMilliseconds)
{
    // 61.5 seconds are 1 minute, 1 second and 500 milliseconds.
    LumTimeEdit edit(LumTime{61.5f});
    EXPECT_EQ(edit.text(), "01.01.500");
    QSignalSpy changes(&edit, &LumTimeEdit::timeChanged);
    // The value is rounded to whole milliseconds, 1.2346 to 1.235, and seconds() returns the
    // rounded value. The false keeps the change from being reported.
    edit.setSeconds(LumTime{1.2346f}, false);
    EXPECT_EQ(edit.text(), "00.01.235");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FLOAT_EQ(edit.seconds(), 1.235f);

    edit.show();
    edit.setFocus();
    // One step up adds a whole second, from 1.235 to 2.235, and is reported without leaving the
    // field.
    QTest::keyClick(&edit, Qt::Key_Up);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_FLOAT_EQ(changes.at(0).at(0).value<LumTime>().seconds, 2.235f);
    edit.setSeconds(LumTime{3}, true);
    EXPECT_EQ(changes.count(), 2);
}

TEST(TimeEdit, TakesWhatIsTypedWhenTheTypingEndsOrRefusesItWithAWord)
{
    QWidget window;
    auto* field = new LumTimeEdit(LumTime{10});
    // Gives Tab somewhere to go, so that the field loses the focus, and gives Shift+Tab a place to
    // come from. The layout hands both widgets to the window, which deletes them.
    auto* next = new QLineEdit;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(next);
    ASSERT_TRUE(showActive(window));
    QSignalSpy reports(field, &LumTimeEdit::timeChanged);

    const auto keys = [field](std::initializer_list<Qt::Key> pressed) {
        for (Qt::Key key : pressed)
            QTest::keyClick(field, key);
    };
    const auto type = [field](const char* text) { QTest::keyClicks(field, text); };
    struct Case {
        const char* what;
        std::function<void()> typing;
        // The time expected afterwards. 10 is also the starting time, so it marks the cases in
        // which the typing is refused or given up and nothing may be reported.
        float seconds;
        const char* word; // the start of the tip, or null for none
    };
    const Case cases[] = {
        {"the whole text, selected by three clicks, typed over, then Tab",
         [&] {
             TimeField::tripleClick(*field);
             type("00.04.000");
             keys({Qt::Key_Tab});
         },
         4, nullptr},
        {"the seconds, chosen by a double click, typed over, then Tab",
         [&] {
             TimeField::doubleClickSeconds(*field);
             type("04");
             keys({Qt::Key_Tab});
         },
         4, nullptr},
        {"ten Backspaces from the end, the whole typed again, then Return",
         [&] {
             keys({Qt::Key_End});
             // The field shows 00.10.000, which is nine characters, so the tenth Backspace is
             // pressed with nothing left to delete.
             for (int i = 0; i < 10; ++i)
                 keys({Qt::Key_Backspace});
             type("00.04.000");
             keys({Qt::Key_Return});
         },
         4, nullptr},
        {"the field entered by Shift+Tab at its milliseconds, and a whole time typed there",
         [&] {
             next->setFocus();
             QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
             type("00.04.000");
             keys({Qt::Key_Return});
         },
         4, nullptr},
        {"short fields, the milliseconds as a fraction",
         [&] {
             TimeField::tripleClick(*field);
             // Read as 1 minute, 2 seconds and half a second, which makes 62.5. Taken as 5
             // milliseconds the last part would give 62.005.
             type("1.2.5");
             keys({Qt::Key_Return});
         },
         62.5f, nullptr},
        {"seconds out of range",
         [&] {
             TimeField::tripleClick(*field);
             // Each part has its digits, but 75 is more than the 59 seconds a minute can show, so
             // the earlier 10 seconds come back.
             type("00.75.000");
             keys({Qt::Key_Tab});
         },
         10, "\"00.75.000\" is not a time: type minutes.seconds.milliseconds"},
        {"a time typed in part",
         [&] {
             TimeField::tripleClick(*field);
             type("00.0");
             keys({Qt::Key_Return});
         },
         10, "\"00.0\" is not a time: type minutes.seconds.milliseconds"},
        {"typing given up with Escape",
         [&] {
             TimeField::tripleClick(*field);
             type("00.04");
             // Escape has to end the typing by itself. The Tab after it leaves the field and must
             // find nothing to report or to complain about.
             keys({Qt::Key_Escape, Qt::Key_Tab});
         },
         10, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Set without a report, and reports is cleared further down, so that what is counted comes
        // from this case's typing.
        field->setSeconds(LumTime{10}, false);
        ASSERT_TRUE(showActive(window));
        field->setFocus();
        QToolTip::hideText();
        reports.clear();
        const ShownTips tips;
        each.typing();
        EXPECT_FLOAT_EQ(field->seconds(), each.seconds);
        // The expected text is built from the expected time: 62.5 becomes 62500 milliseconds and
        // so 01.02.500. After a refusal this shows that the typed text is gone as well.
        EXPECT_EQ(field->text().toStdString(),
                  QTime(0, 0).addMSecs(qint64(each.seconds * 1000)).toString("mm.ss.zzz").toStdString());
        if (each.seconds != 10) {
            ASSERT_EQ(reports.count(), 1) << "one report, when the typing ends";
            EXPECT_FLOAT_EQ(reports.at(0).at(0).value<LumTime>().seconds, each.seconds);
        } else {
            EXPECT_EQ(reports.count(), 0);
        }
        if (each.word) {
            // The tip may come up after the key press has returned, so the test waits for it, for
            // two seconds at the longest.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !tips.texts.isEmpty(); }, 2000));
            EXPECT_THAT(tips.texts.first().toStdString(), testing::StartsWith(each.word));
        } else {
            // That no tip comes can be seen only after the event loop has had time to show one.
            QTest::qWait(20);
            EXPECT_TRUE(tips.texts.isEmpty()) << tips.texts.join('|').toStdString();
        }
    }

    // The arrow keys go on changing the time at once.
    field->setSeconds(LumTime{10}, false);
    field->setFocus();
    reports.clear();
    TimeField::doubleClickSeconds(*field);
    for (int i = 0; i < 6; ++i)
        keys({Qt::Key_Down});
    // Six steps from 10 down to 4 give six reports, where typing the same time gives one.
    EXPECT_EQ(reports.count(), 6);
    EXPECT_EQ(field->text().toStdString(), "00.04.000");
}

TEST(EaseChooser, AnimatesItsPreviewsAndReportsChoices)
{
    LumEaseChooser chooser;
    EXPECT_EQ(chooser.currentText(), "Linear");
    QSignalSpy changes(&chooser, &LumEaseChooser::easeChanged);
    chooser.setEase(LumEase::EaseOut);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<LumEase::Kind>(), LumEase::EaseOut);
    EXPECT_EQ(chooser.delegate()->currentKind, LumEase::EaseOut);
    // Choosing the ease that is already set must not be reported again.
    chooser.setEase(LumEase::EaseOut);
    EXPECT_EQ(changes.count(), 1);

    // A phase of 1.2 lies past the end of the slide. Within 60 milliseconds the animation has to
    // start over, and it does so below 0.
    chooser.delegate()->phase = 1.2;
    QTest::qWait(60);
    EXPECT_LT(chooser.delegate()->phase, 0);

    // The highlighted row slides its picture by its own easing.
    chooser.show();
    chooser.showPopup();
    QAbstractItemView* rows = chooser.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rows->window()));
    rows->setCurrentIndex(rows->model()->index(1, 0));
    const QRect row = rows->visualRect(rows->model()->index(1, 0));
    chooser.delegate()->phase = 0.5;
    // Grabbing paints at once without going back to the event loop, so the animation cannot move
    // the phase that was just set.
    const QImage half = rows->viewport()->grab(row).toImage();
    chooser.delegate()->phase = 0;
    const QImage start = rows->viewport()->grab(row).toImage();
    // Finds the left edge of the picture as the first strongly blue pixel with little red at half
    // the row's height, or -1 if there is none.
    auto pictureLeft = [](const QImage& image) {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, image.height() / 2).blue() > 200 &&
                image.pixelColor(x, image.height() / 2).red() < 120)
                return x;
        return -1;
    };
    // The popup lays its rows out at its own width.
    const int travel = std::min(row.width(), rows->viewport()->width()) - 40;
    // At phase 0.5 this row's picture has covered a quarter of its way, where a linear one would
    // have covered half. With a travel of 200 pixels that is 50, give or take 3.
    EXPECT_NEAR(pictureLeft(half) - pictureLeft(start), travel * 0.25, 3);
    chooser.hidePopup();
}

TEST(EaseChooser, RowsKeepTheirNamesReadableUnderTheirSlidingPictures)
{
    LumEaseChooser chooser;
    chooser.show();
    chooser.showPopup();
    QAbstractItemView* rows = chooser.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rows->window()));
    LumEaseChooserItemDelegate& delegate = *chooser.delegate();
    // At the start of its slide the picture lies over the name at the row's left.
    delegate.phase = 0;
    // Paints one row while a given row is highlighted and a given kind is current. A current of -1
    // matches no row.
    const auto shown = [&](int row, int highlighted, int current) {
        delegate.currentKind = current;
        rows->setCurrentIndex(rows->model()->index(highlighted, 0));
        return rows->viewport()->grab(rows->visualRect(rows->model()->index(row, 0))).toImage();
    };
    for (int row = 0; row < chooser.count(); ++row) {
        // Some other row takes the highlight, so that the plain name can be painted first. The
        // last row wraps round to row 0.
        const int other = (row + 1) % chooser.count();
        const QImage name = shown(row, other, -1);
        const std::pair<const char*, QImage> animated[] = {{"highlighted", shown(row, row, -1)},
                                                           {"current", shown(row, other, row)}};
        for (const auto& [how, image] : animated) {
            // ink counts the dark pixels of the plain name, and kept counts those still dark in
            // the animated row. The limit for kept is looser, 110 against 80, so a slight
            // lightening is allowed.
            int ink = 0, kept = 0;
            // The line along the foot of every row is no part of the name.
            for (int y = 0; y < name.height() - 1; ++y)
                for (int x = 0; x < name.width(); ++x)
                    if (name.pixelColor(x, y).lightness() < 80) {
                        ++ink;
                        kept += image.pixelColor(x, y).lightness() < 110;
                    }
            // Without enough dark pixels there would be no name to compare, and the share below
            // would mean nothing.
            ASSERT_GT(ink, 20) << chooser.itemText(row).toStdString();
            // The division drops the remainder: of 25 dark pixels, 25 * 9 / 10 gives 22, so at
            // least 23 must be kept.
            EXPECT_GT(kept, ink * 9 / 10) << "the " << how << " row " << chooser.itemText(row).toStdString()
                                          << " keeps " << kept << " of its name's " << ink << " dark pixels";
        }
    }
    chooser.hidePopup();
}
