/*
 * Enters numbers into the numeric widgets by simulated keys or setters, then checks the bound
 * variable, the shown text and the count of change signals. Expressions are checked as a table
 * against the evaluator and validator alone, then typed into a real field. Most widgets write
 * through a pointer to a local variable, which is therefore declared first and outlives its
 * widget. Number texts follow the default locale: United States English is set for the file, and
 * the German tests replace it for their own scope.
 */
#include "desktop/widgets/expression.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/sliders.h"

#include <QDial>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

/// Sets the default locale for the lifetime of the object.
class DefaultLocale {
public:
    explicit DefaultLocale(QLocale::Language language, QLocale::Territory territory = QLocale::AnyTerritory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }
    ~DefaultLocale() { QLocale::setDefault(previous_); }

private:
    // A default-constructed QLocale copies the default in force, and members are built before the
    // constructor's body, so this holds the locale to put back.
    QLocale previous_;
};

/// Types the text into the focused field and commits it with Return, as a user does.
void type(QLineEdit& edit, const QString& text)
{
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

struct ExpressionCase {
    const char* text;
    LumExprResult result;
    double value;
    const char* fixedUp; ///< null: the text stays as typed
};

const DefaultLocale english{QLocale::English, QLocale::UnitedStates};
const double infinity = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;
constexpr auto Expression = LumExprResult::Expression;
constexpr auto Plain = LumExprResult::PlainNumber;
constexpr auto Invalid = LumExprResult::Invalid;

// The rows fix the grammar: powers group from the left, so 2^3^2 is (2^3)^2 = 64, and a sign binds
// before a power, so -2^2 is (-2)^2 = 4. Angles are in degrees, and a semicolon parts arguments.
// Brackets and minus signs around a number leave it plain, while a name or an operator between
// numbers makes an expression.
const ExpressionCase expressions[] = {
    {"2*pi", Expression, 2 * pi, "6.28319"},
    {"sin(30)", Expression, 0.49999999999999994, "0.5"},
    {"asin(1)", Expression, 90, "90"},
    {"atan(1)", Expression, 45, "45"},
    {"abs(-3)", Expression, 3, "3"},
    {"log(1000)", Expression, 3, "3"},
    {"ln(e)", Expression, 1, "1"},
    {"SIN(30)", Expression, 0.49999999999999994, "0.5"},
    {"2^3^2", Expression, 64, "64"},
    {"2**3", Expression, 8, "8"},
    {"-2^2", Expression, 4, "4"},
    {"2+-3", Expression, -1, "-1"},
    {"8-2-1", Expression, 5, "5"},
    {"-pi", Expression, -pi, "-3.14159"},
    {"1e6*2", Expression, 2e6, "2e+06"},
    {"pow(2;10)", Expression, 1024, "1024"},
    {"-2.5", Plain, -2.5, nullptr},
    {"(5)", Plain, 5, nullptr},
    {"--2", Plain, 2, nullptr},
    {"1/0", Expression, infinity, nullptr},
    {"+3", Invalid, 0, nullptr},
    {"2 3", Invalid, 0, nullptr},
    {"2pi", Invalid, 0, nullptr},
    {"(2", Invalid, 0, nullptr},
    {"2)", Invalid, 0, nullptr},
    {"2+", Invalid, 0, nullptr},
    {"sin()", Invalid, 0, nullptr},
    {"foo", Invalid, 0, nullptr},
    {"foo(1)", Invalid, 0, nullptr},
    {"sin(1", Invalid, 0, nullptr},
    {"sqrt(-1)", Invalid, 0, nullptr},
    {"asin(2)", Invalid, 0, nullptr},
    {"", Invalid, 0, nullptr},
    {"1\t+2", Invalid, 0, nullptr},
    {"2\u00b2", Invalid, 0, nullptr},
};

} // namespace

TEST(Expressions, EvaluateAsTheTableSays)
{
    const LumValidator validator;
    for (const ExpressionCase& c : expressions) {
        SCOPED_TRACE(c.text);
        // A marker that no row yields, to show that a failed evaluation leaves the output
        // untouched.
        double value = -1234;
        EXPECT_EQ(LumExpr::evaluateText(QString::fromUtf8(c.text), value), c.result);
        if (c.result == Invalid)
            EXPECT_EQ(value, -1234);
        else
            EXPECT_DOUBLE_EQ(value, c.value);

        QString text = QString::fromUtf8(c.text);
        int position = 0;
        // Invalid text is Intermediate like an expression, so a half-typed formula such as "2+" is
        // not refused while the user goes on.
        EXPECT_EQ(validator.validate(text, position),
                  c.result == Plain ? QValidator::Acceptable : QValidator::Intermediate);
        validator.fixup(text);
        // Without a fixedUp text the typed one must survive; the replacement touches only the 1/0
        // row, whose infinite value is written as "inf".
        EXPECT_EQ(text, c.fixedUp ? QString(c.fixedUp) : QString(c.text).replace("1/0", "inf"));
    }
}

TEST(Expressions, AreCommittedAsTheirValueWhenTyped)
{
    struct Typed {
        const char* keys;
        float stored;
        const char* shown;
    };
    // What does not evaluate stays uncommitted, so the previous value stands.
    const Typed typed[] = {{"2*pi", 6.28319f, "6.28319"}, {"2^3^2", 64, "64"}, {"-2^2", 4, "4"}, {"2pi", 4, "2pi"},
                           {"sqrt(-1)", 4, "sqrt(-1)"},   {"(5)", 5, "5"},     {"--2", 2, "2"},  {"- 2", -2, "-2"}};
    float value = 0;
    // One field serves all rows, so their order matters: "2pi" is refused and must leave the 4
    // that "-2^2" stored. Unlike fixup alone, committing also rewrites plain numbers, so "(5)"
    // shows as 5.
    LumDoubleEdit edit(nullptr, &value, -1000, 1000);
    edit.show();
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.keys);
        type(edit, t.keys);
        EXPECT_FLOAT_EQ(value, t.stored);
        EXPECT_EQ(edit.text(), t.shown);
    }
}

TEST(DoubleEdit, ClampsAndReportsOnlyChanges)
{
    float value = 1;
    LumDoubleEdit edit(nullptr, &value, 0, 10);
    edit.show();
    QSignalSpy updates(&edit, &LumDoubleEdit::valueUpdated);

    type(edit, "15");
    EXPECT_EQ(value, 10);
    EXPECT_EQ(edit.text(), "10");
    EXPECT_EQ(updates.count(), 1);

    type(edit, "10");
    EXPECT_EQ(updates.count(), 1);

    type(edit, "1.23456");
    EXPECT_FLOAT_EQ(value, 1.23456f);
    value = 2;
    edit.updateValue();
    EXPECT_EQ(edit.text(), "2");
    value = 1.5f;
    edit.updateValue();
    EXPECT_EQ(edit.text(), "1.5");

    // Puts back the 1 that the variable held when the field was built, but leaves the text at 1.5.
    edit.resetValue();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(edit.text(), "1.5");
}

TEST(DoubleEdit, ShowsNumbersOfTheSystemLocale)
{
    // Set before the field is built, because the constructor already formats the value: a decimal
    // comma and no thousands separator.
    const DefaultLocale german(QLocale::German, QLocale::Germany);
    float value = 1234.5f;
    LumDoubleEdit edit(nullptr, &value, -1e6, 1e6);
    EXPECT_EQ(edit.text(), "1234,5");
    // Values too small for the shown precision become a bare 0 without a minus sign, while 100
    // keeps the zeros of its whole part.
    for (const auto& [shown, text] : {std::pair{0.0004f, "0"}, {-0.0001f, "0"}, {100.0f, "100"}}) {
        value = shown;
        edit.updateValue();
        EXPECT_EQ(edit.text(), text);
    }
    edit.show();
    type(edit, "2,5*2");
    EXPECT_FLOAT_EQ(value, 5);
}

TEST(IntegerEdit, ClampsToItsRange)
{
    int value = 12;
    LumIntegerEdit edit(nullptr, 10, 20, &value);
    edit.show();
    QSignalSpy updates(&edit, &LumIntegerEdit::valueUpdated);
    type(edit, "5");
    EXPECT_EQ(value, 10);
    EXPECT_EQ(edit.text(), "10");
    EXPECT_EQ(updates.count(), 1);
}

TEST(DoubleSpinBox, DropsTrailingZeros)
{
    LumDoubleSpinBox box;
    EXPECT_EQ(box.textFromValue(0.25), "0.25");
    EXPECT_EQ(box.textFromValue(3), "3");
    box.setDecimals(2);
    EXPECT_EQ(box.textFromValue(100), "100");
}

TEST(DoubleSlider, MapsItsRangeOntoAThousandPositions)
{
    float value = 2.5f;
    LumDoubleSlider slider(nullptr, &value, 0, 5);
    // A position is (value - minimum) / range * 1000: 2.5 in 0 to 5 gives 500, and position 250
    // gives back 1.25.
    EXPECT_EQ(slider.value(), 500);
    QSignalSpy updates(&slider, &LumDoubleSlider::valueUpdated);
    slider.setValue(250);
    EXPECT_FLOAT_EQ(value, 1.25f);
    EXPECT_EQ(updates.count(), 1);
    value = 99;
    // A value beyond the range puts the handle at the end, and a refresh from the variable is not
    // reported.
    slider.updateValue();
    EXPECT_EQ(slider.value(), 1000);
    EXPECT_EQ(updates.count(), 1);
}

TEST(DoubleSliderEdit, FollowsTheSliderWithOneReportAStep)
{
    float value = 0;
    LumDoubleSliderEdit row("Size", &value, nullptr, 0, 10, 0, 10);
    row.resize(200, 50);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    auto* slider = row.findChild<LumDoubleSlider*>();
    auto* edit = row.findChild<LumDoubleEdit*>();
    QSignalSpy updates(&row, &LumDoubleSliderEdit::valueUpdated);
    // The owner refreshes the row from inside the report; that must not echo.
    QObject::connect(&row, &LumDoubleSliderEdit::valueUpdated, &row, qOverload<>(&LumDoubleSliderEdit::updateValue));

    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(edit->text(), "10");
    QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_EQ(updates.count(), 2);
    // Three decimals with the trailing zeros cut: "9.900" becomes "9.9" and "10.000" becomes "10".
    EXPECT_EQ(edit->text(), QLocale().toString(value, 'f', 3).remove(QRegularExpression("\\.?0+$")));
}

TEST(DoubleSliderEdit, GrowsOrCentresItsRange)
{
    float value = 1;
    LumDoubleSliderEdit row("Power", &value, nullptr, 0, 5, 0, 1000);
    row.autoRange = true;
    row.show();
    auto* edit = row.findChild<LumDoubleEdit*>();
    auto* slider = row.findChild<LumDoubleSlider*>();
    type(*edit, "37");
    EXPECT_EQ(row.sliderMaximum(), 80);
    EXPECT_EQ(row.sliderMinimum(), 0);
    // The handle follows the grown range: 37 / 80 * 1000 = 462.5, cut to 462.
    EXPECT_EQ(slider->value(), 462);
    type(*edit, "260");
    EXPECT_EQ(row.sliderMaximum(), 600);

    // Without growth the range is refitted to the value and can shrink: 5 gets 0 to 10 and so sits
    // in the middle, and 0 still gets a maximum of 2 instead of an empty range.
    row.autoRangeGrow = false;
    type(*edit, "5");
    EXPECT_EQ(row.sliderMinimum(), 0);
    EXPECT_EQ(row.sliderMaximum(), 10);
    type(*edit, "0");
    EXPECT_EQ(row.sliderMaximum(), 2);
}

TEST(DoubleSliderEdit, TakesOneRowFromThreeHundredPixels)
{
    // A static setting shared by all rows, so the test turns it off again at its end for those
    // that follow.
    LumDoubleSliderEdit::setAdaptiveLayout(true);
    float value = 0;
    LumDoubleSliderEdit row("Size", &value, nullptr, 0, 1, 0, 1);
    row.show();
    // A window's new size comes back from the window system a while later, on a busy machine later still: each size
    // is given that while to lay the row out as it asks.
    const auto laidOut = [&](int width, bool singleRow) {
        row.resize(width, 60);
        return QTest::qWaitFor([&] { return row.width() == width && row.isSingleRow() == singleRow; }, 5000);
    };
    EXPECT_TRUE(laidOut(299, false));
    EXPECT_TRUE(laidOut(300, true));
    // From here two rows are kept even at 500 pixels, well past the 300 where the width alone gave
    // one.
    row.setSingleRow(false, true);
    EXPECT_TRUE(laidOut(500, false));
    LumDoubleSliderEdit::setAdaptiveLayout(false);
}

TEST(DialWidget, CountsOnPastAFullTurn)
{
    LumDialWidget dial(QSize(50, 50), true);
    auto* knob = dial.findChild<QDial*>();
    auto* edit = dial.findChild<QLineEdit*>();
    dial.setValue(350);
    QSignalSpy changes(&dial, &LumDialWidget::valueChanged);
    // A knob position of 10 fits 370 as well as 10; the one nearer to 350 wins, so the value goes
    // 20 degrees forward instead of 340 back.
    knob->setValue(10);
    EXPECT_EQ(dial.value(), 370);
    EXPECT_EQ(edit->text(), "370");
    EXPECT_EQ(changes.count(), 1);

    // Without wrapping the value is held to one turn: -360 to 360 with negatives allowed, and no
    // lower than 0 without.
    dial.setWrapping(false);
    dial.setAllowNegative(true);
    dial.setValue(400);
    EXPECT_EQ(dial.value(), 360);
    dial.setValue(-400);
    EXPECT_EQ(dial.value(), -360);
    dial.setAllowNegative(false);
    dial.setValue(-400);
    EXPECT_EQ(dial.value(), 0);

    dial.show();
    type(*edit, "45*2");
    EXPECT_EQ(dial.value(), 90);
    // Typed values obey the same limits, and negatives are still off, so -90 ends at 0.
    type(*edit, "-90");
    EXPECT_EQ(dial.value(), 0);
}

TEST(DialWidget, ReadsDecimalCommas)
{
    const DefaultLocale german(QLocale::German, QLocale::Germany);
    LumDialWidget dial(QSize(50, 50), false);
    dial.show();
    type(*dial.findChild<QLineEdit*>(), "1,5");
    EXPECT_DOUBLE_EQ(dial.value(), 1.5);
}
