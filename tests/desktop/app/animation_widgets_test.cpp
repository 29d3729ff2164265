#include "desktop/app/widgets/ease_chooser.h"
#include "desktop/app/widgets/time_edit.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(TimeEdit, ShowsMinutesSecondsAndMilliseconds)
{
    LumTimeEdit edit(LumTime{61.5f});
    EXPECT_EQ(edit.text(), "01.01.500");
    QSignalSpy changes(&edit, &LumTimeEdit::timeChanged);
    edit.setSeconds(LumTime{1.2346f}, false);
    EXPECT_EQ(edit.text(), "00.01.235");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FLOAT_EQ(edit.seconds(), 1.235f);

    edit.show();
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Up);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_FLOAT_EQ(changes.at(0).at(0).value<LumTime>().seconds, 2.235f);
    edit.setSeconds(LumTime{3}, true);
    EXPECT_EQ(changes.count(), 2);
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
    chooser.setEase(LumEase::EaseOut);
    EXPECT_EQ(changes.count(), 1);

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
    const QImage half = rows->viewport()->grab(row).toImage();
    chooser.delegate()->phase = 0;
    const QImage start = rows->viewport()->grab(row).toImage();
    auto pictureLeft = [](const QImage& image) {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, image.height() / 2).blue() > 200 &&
                image.pixelColor(x, image.height() / 2).red() < 120)
                return x;
        return -1;
    };
    // The popup lays its rows out at its own width.
    const int travel = std::min(row.width(), rows->viewport()->width()) - 40;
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
    const auto shown = [&](int row, int highlighted, int current) {
        delegate.currentKind = current;
        rows->setCurrentIndex(rows->model()->index(highlighted, 0));
        return rows->viewport()->grab(rows->visualRect(rows->model()->index(row, 0))).toImage();
    };
    for (int row = 0; row < chooser.count(); ++row) {
        const int other = (row + 1) % chooser.count();
        const QImage name = shown(row, other, -1);
        const std::pair<const char*, QImage> animated[] = {{"highlighted", shown(row, row, -1)},
                                                           {"current", shown(row, other, row)}};
        for (const auto& [how, image] : animated) {
            int ink = 0, kept = 0;
            // The line along the foot of every row is no part of the name.
            for (int y = 0; y < name.height() - 1; ++y)
                for (int x = 0; x < name.width(); ++x)
                    if (name.pixelColor(x, y).lightness() < 80) {
                        ++ink;
                        kept += image.pixelColor(x, y).lightness() < 110;
                    }
            ASSERT_GT(ink, 20) << chooser.itemText(row).toStdString();
            EXPECT_GT(kept, ink * 9 / 10) << "the " << how << " row " << chooser.itemText(row).toStdString()
                                          << " keeps " << kept << " of its name's " << ink << " dark pixels";
        }
    }
    chooser.hidePopup();
}
