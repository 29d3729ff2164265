/*
 * Checks who gets a turn of the mouse wheel: the scrolling page or the control under the pointer.
 * The fixture installs LumPageWheel as a filter on the whole application, builds a page much
 * taller than its window, and turns the wheel with xdotool so that the events arrive through the
 * window system. The tests bring a control into view, set the focus, turn the wheel, and compare
 * the control's value and the scroll position. Both need a display of their own and are skipped
 * elsewhere.
 */
#include "desktop/widgets/page_wheel.h"

#include "desktop/widgets/layout.h"
#include "desktop/widgets/sliders.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

/// A window like the render options' pages, turned by the real wheel through the window system: a scrolling page of
/// controls, and a spin box beside the page.
class WheelPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here also skips the test's body, so the widget pointers, still null, are not
        // touched.
        if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY") || QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "The wheel is turned with the real pointer, which someone else could move";
        // A filter on the application sees an event before the widget it is meant for. It goes
        // with the fixture, since destroying a QObject removes it as a filter.
        qApp->installEventFilter(&filter_);
        auto* content = new QWidget;
        auto* rows = new QVBoxLayout(content);
        rows->addWidget(gap(500));
        frames_ = new LumIntegerSliderEdit("Frames", 1, 36, &framesValue_, 1, 360);
        quality_ = new QSlider(Qt::Horizontal);
        quality_->setRange(0, 100);
        quality_->setValue(77);
        angle_ = new LumDoubleSliderEdit("Angle", &angleValue_, nullptr, -180, 180, -180, 180);
        count_ = new QSpinBox;
        count_->setValue(10);
        choice_ = new QComboBox;
        choice_->addItems({"First", "Second", "Third"});
        // The middle entry, so that a stray turn either way would show; the other controls also
        // start inside their ranges.
        choice_->setCurrentIndex(1);
        for (QWidget* control : std::initializer_list<QWidget*>{frames_, quality_, angle_, count_, choice_}) {
            rows->addWidget(control);
            rows->addWidget(gap(300));
        }
        page_ = LumLayout::downward(content);
        outside_ = new QSpinBox;
        outside_->setValue(10);
        // The layouts make the page and the spin box children of the window, which deletes them.
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(page_);
        layout->addWidget(outside_);
        window_.resize(400, 360);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        window_.activateWindow();
        QTest::qWait(100);
    }

    QWidget* gap(int height)
    {
        auto* gap = new QWidget;
        gap->setFixedHeight(height);
        // Kept, without ownership, so that a test can hide the gaps and make the page fit its
        // window.
        gaps_.push_back(gap);
        return gap;
    }

    int scrolled() const { return page_->verticalScrollBar()->value(); }

    /// Brings the widget into the middle of the page, with room to scroll both ways.
    void showInPage(QWidget* widget)
    {
        page_->ensureWidgetVisible(widget, 0, 100);
        QTest::qWait(50);
    }

    /// Turns the real pointer's wheel by notches (negative: down) with the pointer on the middle of the widget.
    static void turnWheelOver(QWidget* widget, int notches)
    {
        const QPoint global = widget->mapToGlobal(widget->rect().center());
        QStringList steps = {"mousemove", QString::number(global.x()), QString::number(global.y()), "sleep", "0.2"};
        // X11 reports the wheel as button 4 for up and 5 for down, with one click for a notch.
        for (int notch = 0; notch < std::abs(notches); ++notch)
            steps << "click" << (notches > 0 ? "4" : "5") << "sleep"
                  << "0.1";
        QProcess pointer;
        pointer.start("xdotool", steps);
        // Events are handled while xdotool runs; blocking until it ends would leave the turns
        // queued in this process.
        while (!pointer.waitForFinished(20))
            QApplication::processEvents();
        QTest::qWait(200);
    }

    LumPageWheel filter_;
    std::vector<QWidget*> gaps_;
    QWidget window_;
    QScrollArea* page_ = nullptr;
    int framesValue_ = 12;
    float angleValue_ = 0;
    LumIntegerSliderEdit* frames_ = nullptr;
    QSlider* quality_ = nullptr;
    LumDoubleSliderEdit* angle_ = nullptr;
    QSpinBox* count_ = nullptr;
    QComboBox* choice_ = nullptr;
    QSpinBox* outside_ = nullptr;
};

TEST_F(WheelPage, ScrollsThePageOverControlsNotAimedAtAndLeavesTheirValues)
{
    struct Case {
        const char* name;
        // For a row this gives its inner slider or field, since that is the widget that lies under
        // the pointer.
        std::function<QWidget*()> under;
        std::function<double()> value;
    };
    const Case cases[] = {
        {"whole-number row", [&] { return frames_->findChild<QSlider*>(); }, [&] { return double(framesValue_); }},
        {"plain slider", [&] { return quality_; }, [&] { return double(quality_->value()); }},
        {"field of a number row", [&] { return angle_->findChild<QLineEdit*>(); }, [&] { return double(angleValue_); }},
        {"spin box", [&] { return count_; }, [&] { return double(count_->value()); }},
        {"list", [&] { return choice_; }, [&] { return double(choice_->currentIndex()); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Takes the focus from the controls, as a focused one would keep the wheel.
        window_.setFocus();
        showInPage(test.under());
        const double before = test.value();
        const int top = scrolled();
        turnWheelOver(test.under(), -2);
        EXPECT_EQ(test.value(), before);
        EXPECT_GT(scrolled(), top);
        const int down = scrolled();
        turnWheelOver(test.under(), 1);
        EXPECT_EQ(test.value(), before);
        EXPECT_LT(scrolled(), down);
    }
}

TEST_F(WheelPage, AControlWithTheFocusOrOffAPageThatScrollsKeepsItsWheel)
{
    showInPage(count_);
    count_->setFocus();
    int top = scrolled();
    turnWheelOver(count_, 2);
    // Two notches take the spin box from 10 to 12, and the last check of this test counts on from
    // there.
    EXPECT_EQ(count_->value(), 12);
    EXPECT_EQ(scrolled(), top);

    // The field of a number row that has the focus steps the row's value, as its own wheel handling says.
    showInPage(angle_);
    QLineEdit* field = angle_->findChild<QLineEdit*>();
    QTest::mouseMove(field);
    field->setFocus();
    top = scrolled();
    turnWheelOver(field, 1);
    EXPECT_GT(angleValue_, 0);
    EXPECT_EQ(scrolled(), top);

    window_.setFocus();
    // This spin box lies outside the scroll area, so it takes the wheel without being given the
    // focus first.
    turnWheelOver(outside_, 1);
    EXPECT_EQ(outside_->value(), 11);

    // On a page that shows all of itself there is nothing to scroll, and the control keeps its own wheel.
    for (QWidget* hidden : gaps_)
        hidden->hide();
    for (QWidget* hidden : std::initializer_list<QWidget*>{frames_, quality_, angle_, choice_})
        hidden->hide();
    QTest::qWait(100);
    // Guards the last check: with anything left to scroll, the page could take the turn instead of
    // the spin box.
    ASSERT_EQ(page_->verticalScrollBar()->maximum(), 0);
    turnWheelOver(count_, 1);
    EXPECT_EQ(count_->value(), 13);
}

} // namespace
