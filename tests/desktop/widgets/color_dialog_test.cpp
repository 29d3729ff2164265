/*
 * Sends synthetic key, mouse and drag events to the colour dialog and its parts, then checks
 * colours, texts and signal counts. A change in one page goes to the dialog, which passes it on to
 * the other pages and reports it through colorChanged, so the spies are attached only once the
 * starting colour is set. Fixture tests share two pieces of process-wide state, QSettings and the
 * display gamma, and reset both before they start. Where a modal dialog will open, its scripted
 * answer must be queued before the action that opens it, because that action does not return until
 * the dialog is answered.
 */
#include "desktop/widgets/color_dialog.h"

#include "desktop/widgets/color_inputs.h"
#include "desktop/widgets/color_sliders.h"
#include "desktop/widgets/color_triangle.h"
#include "desktop/widgets/eye_dropper.h"
#include "desktop/widgets/rgb_spectrum.h"
#include "desktop/widgets/swatch_library.h"
#include "support/scripted_shell.h"

#include <QComboBox>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// Each test starts with no stored swatches or dialog settings.
class ColorDialogTest : public testing::Test {
protected:
    // The gamma is static in LumColor, so a value left by an earlier test in the same process
    // would shift the colours compared here.
    ColorDialogTest()
    {
        QSettings().clear();
        LumColor::setDisplayGamma(1);
    }
    // Runs even when a failed ASSERT leaves the test body early, so a gamma of 2.2 cannot reach
    // the next test.
    ~ColorDialogTest() override { LumColor::setDisplayGamma(1); }

    /// A shown dialog on the given input page.
    std::unique_ptr<LumColorDialog> open(const QColor& color, int input = LumColorDialog::RGBInput)
    {
        auto dialog = std::make_unique<LumColorDialog>(LumColor(color), nullptr, true, false, false);
        dialog->inputCombo()->setCurrentIndex(input);
        // The page stack is switched by hand along with the combo box, so the wanted page shows
        // whatever the combo box does on a change made by code. The index 1 relies on the order of
        // the dialog's children: the input pages must be the second stacked widget found.
        dialog->findChildren<QStackedWidget*>().at(1)->setCurrentIndex(input);
        dialog->show();
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Replaces the whole text key by key, as a user would. Without selectAll the digits would be
    // added to the old number, and Return is what ends the edit.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // As a fixture member it exists before the test body opens anything, and it outlives the
    // dialogs that are local to the body.
    ScriptedShell shell;
};

// The stream version is pinned so that the bytes do not depend on the Qt in use. One colour takes
// 28 bytes: a four-byte integer and three doubles.
QByteArray streamed(const LumColor& color)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << color;
    return bytes;
}

// Sends an enter and a move at the same point but neither a leave nor a drop, so whatever the
// target previews stays until the next event. The caller keeps ownership of the data, which must
// live through both events.
void hover(QWidget& target, QPoint at, QMimeData* data)
{
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &move);
}

} // namespace

TEST_F(ColorDialogTest, ClampsATypedNumberAndReportsItOnce)
{
    const auto dialog = open(QColor(10, 20, 30));
    QSignalSpy reports(dialog.get(), &LumColorDialog::colorChanged);
    auto* red = static_cast<LumSliderColorInput*>(dialog->input(LumColorDialog::RGBInput))->row(0);
    type(red->edit(), "300");
    // 300 is above the channel's top of 255, so 255 is written back to both the edit and the
    // slider.
    EXPECT_EQ(red->edit()->text(), "255");
    EXPECT_EQ(red->slider()->value(), 255);
    // Writing the clamped number back changes the edit and the slider again; a count of one shows
    // that those changes are not reported as well.
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).value<LumColor>().toQColor(), QColor(255, 20, 30));
    // The second argument tells a listener whether the colour is being restored: false for this
    // edit, true for the Escape further down.
    EXPECT_FALSE(reports.at(0).at(1).toBool());
    EXPECT_TRUE(dialog->isVisible());
    // Every other page follows.
    auto* triangle = static_cast<LumColorTriangle*>(dialog->picker(LumColorDialog::TrianglePicker));
    EXPECT_EQ(triangle->currentColor().rgb(), QColor(255, 20, 30).rgb());

    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // Escape sends a second report with the opening colour, so a listener that followed the edits
    // gets back to where it began.
    ASSERT_EQ(reports.count(), 2);
    EXPECT_EQ(reports.at(1).at(0).value<LumColor>().toQColor(), QColor(10, 20, 30));
    EXPECT_TRUE(reports.at(1).at(1).toBool());
}

TEST_F(ColorDialogTest, KeepsTypedCmykNumbers)
{
    const auto dialog = open(Qt::white, LumColorDialog::CMYKInput);
    auto* cmyk = static_cast<LumSliderColorInput*>(dialog->input(LumColorDialog::CMYKInput));
    QSignalSpy reports(dialog.get(), &LumColorDialog::colorChanged);
    // Three tens make C = M = Y = 0.1 with K = 0, a grey of 0.9. Worked back from that grey the
    // numbers would be 0, 0, 0, 10, so the page must keep what was typed instead of refilling
    // itself from the colour.
    for (int i = 0; i < 3; ++i)
        type(cmyk->row(i)->edit(), "10");
    type(cmyk->row(3)->edit(), "0");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cmyk->row(i)->edit()->text(), "10");
    EXPECT_EQ(cmyk->row(3)->edit()->text(), "0");
    // Four edits give three reports: white already has a key of 0, so typing 0 there changes
    // nothing.
    EXPECT_EQ(reports.count(), 3);
    const LumColor::RGB rgb = dialog->color().toRGB();
    EXPECT_NEAR(rgb.red, 0.9, 1e-3);
}

TEST_F(ColorDialogTest, WarnsOfALightnessOutOfRange)
{
    const auto dialog = open(QColor(100, 100, 100), LumColorDialog::LabInput);
    auto* lab = static_cast<LumCIELABColorInput*>(dialog->input(LumColorDialog::LabInput));
    QSignalSpy reports(dialog.get(), &LumColorDialog::colorChanged);
    // Queued first because the warning opens while Return is being handled, inside type().
    shell.pressNext("OK");
    type(lab->edit(0), "120");
    ASSERT_EQ(shell.shown.size(), 1);
    EXPECT_EQ(shell.shown.at(0), "Value is out of range. Valid range is 0-100");
    // After the warning the limit nearest to 120 replaces it, and only that corrected lightness is
    // reported.
    EXPECT_EQ(lab->edit(0)->text(), "100.00");
    ASSERT_EQ(reports.count(), 1);
    EXPECT_NEAR(dialog->color().toLab().lightness, 100, 0.01);

    // Dragging a* moves the grooves of the others with the colour.
    const QPixmap before = lab->slider(2)->gradient();
    // Setting the slider's value stands for the drag. Its units are those of a*, so 128 appears in
    // the edit as 128.00.
    lab->slider(1)->setValue(128);
    EXPECT_EQ(lab->edit(1)->text(), "128.00");
    EXPECT_NE(lab->slider(2)->gradient().toImage(), before.toImage());
}

TEST_F(ColorDialogTest, KeepsItsSwatchesFromOneRunToTheNext)
{
    const LumColor copper(QColor(184, 115, 51));
    {
        LumColorSwatchLibrary swatches;
        swatches.resize(206, 101);
        swatches.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&swatches));
        // Has the widget painted once before its cell rectangles are read.
        swatches.grab();
        QMimeData data;
        data.setData(LumColorSwatchLibrary::internalMimeType, streamed(copper));
        const QPoint cell = swatches.cellRect(1, 2).center();
        // A hovering colour is shown in the cell below it only for the moment: cell (0, 0) turns
        // copper, then goes back to white when the drag moves on to (1, 2).
        hover(swatches, swatches.cellRect(0, 0).center(), &data);
        EXPECT_EQ(swatches.colorAt(0, 0).toQColor().rgb(), copper.toQColor().rgb());
        hover(swatches, cell, &data);
        EXPECT_EQ(swatches.colorAt(0, 0).toQColor().rgb(), QColor(Qt::white).rgb());
        // The drop makes the preview in (1, 2) lasting. It is the only swatch expected to remain
        // after the block.
        QDropEvent drop(cell, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&swatches, &drop);

        QMimeData leaving;
        leaving.setColorData(QColor(Qt::blue));
        hover(swatches, swatches.cellRect(4, 9).center(), &leaving);
        EXPECT_EQ(swatches.colorAt(4, 9).toQColor().rgb(), QColor(Qt::blue).rgb());
        // A drag that leaves without a drop must put the old white back, or the blue would be
        // stored with the rest.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&swatches, &leave);
        EXPECT_EQ(swatches.colorAt(4, 9).toQColor().rgb(), QColor(Qt::white).rgb());

        QSignalSpy picked(&swatches, &LumColorSwatchLibrary::colorChanged);
        QTest::mouseClick(&swatches, Qt::LeftButton, {}, cell);
        ASSERT_EQ(picked.count(), 1);
        EXPECT_EQ(picked.at(0).at(0).value<LumColor>().toQColor().rgb(), copper.toQColor().rgb());
        // The widget is 101 pixels high, so y = 100 is its last row, and a click there still picks
        // a swatch. Without a new signal, last() would still hold copper and the check would fail.
        QTest::mouseClick(&swatches, Qt::LeftButton, {}, QPoint(1, 100));
        EXPECT_EQ(picked.last().at(0).value<LumColor>().toQColor().rgb(), QColor(Qt::white).rgb());
    }
    // The library has been destroyed at the end of the block, so its swatches must be in the
    // settings by now.
    const QByteArray stored = QSettings().value(LumColorSwatchLibrary::settingsKey).toByteArray();
    // A count of four bytes and 24 bytes for each of 50 swatches: 4 + 50 * 24 = 1204. The count is
    // big-endian, and 0x32 is 50.
    ASSERT_EQ(stored.size(), 1204);
    EXPECT_EQ(stored.left(4), QByteArray::fromHex("00000032"));
    LumColorSwatchLibrary again;
    EXPECT_EQ(again.colorAt(1, 2).toQColor().rgb(), copper.toQColor().rgb());

    QByteArray wrongCount = stored;
    // Lowers the last byte of the count from 50 to 49 and leaves the length alone. Stored data
    // with another count is not used at all, so even the intact copper cell comes up white.
    wrongCount[3] = 49;
    QSettings().setValue(LumColorSwatchLibrary::settingsKey, wrongCount);
    EXPECT_EQ(LumColorSwatchLibrary().colorAt(1, 2).toQColor().rgb(), QColor(Qt::white).rgb());
}

TEST_F(ColorDialogTest, PicksFromTheScreenThroughTheDisplayGamma)
{
    if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY"))
        GTEST_SKIP() << "Other windows could cover the grey one";
    QWidget target;
    target.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    target.setPalette(palette);
    target.setGeometry(100, 100, 120, 120);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    const QPoint grey = target.mapToGlobal(target.rect().center());
    // The eye dropper grabs the screen when it opens: on a busy machine the grey may take a while to get there.
    const auto screenAt = [](QPoint point) {
        return QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenAt(grey) == QColor(128, 128, 128); }, 10000));

    // Set only after the grey has been seen on the screen, and before the dialog opens, so that
    // the pick goes through it.
    LumColor::setDisplayGamma(2.2f);
    const auto dialog = open(QColor(Qt::red));
    // The target covers columns 100 to 219, so at 400 the dialog does not hide the grey from the
    // grab.
    dialog->move(400, 0);
    QSignalSpy reports(dialog.get(), &LumColorDialog::colorChanged);
    QColor hovered;
    // Runs inside pickMode() in place of the user. The captured locals are still alive then, since
    // pickMode() is called in the same scope.
    shell.onNextDialog([&](QDialog& dropper) {
        dropper.show();
        QCursor::setPos(grey);
        (void)QTest::qWaitFor([&] { return dialog->color().toQColor() != QColor(Qt::red); }, 10000);
        hovered = dialog->color().toQColor();
        EXPECT_EQ(reports.count(), 0);
        QTest::keyClick(&dropper, Qt::Key_Escape);
        return dropper.result();
    });
    dialog->pickMode();
    // 0.5 to the power 2.2 is 0.2176. The grey on screen is 128 / 255, slightly more than a half,
    // which gives about 0.2195 and still lies within the tolerance.
    EXPECT_NEAR(hovered.redF(), 0.2176, 0.003);
    EXPECT_EQ(dialog->color().toQColor(), QColor(Qt::red));
    EXPECT_EQ(reports.count(), 0);
    // The screen is grabbed when the eye dropper opens: let the last one leave it first.
    QTest::qWait(300);

    shell.onNextDialog([&](QDialog& dropper) {
        dropper.show();
        QCursor::setPos(grey);
        QTest::qWait(300);
        // The click is given in the eye dropper's own coordinates, so the global point is mapped
        // back. It accepts the colour, which makes the single report; Escape above gave none.
        QTest::mouseClick(&dropper, Qt::LeftButton, {}, dropper.mapFromGlobal(grey));
        return dropper.result();
    });
    dialog->pickMode();
    ASSERT_EQ(reports.count(), 1);
    EXPECT_NEAR(reports.at(0).at(0).value<LumColor>().toRGB().green, 0.2176, 0.003);
}

TEST_F(ColorDialogTest, OpensOnKelvinWithoutStoringIt)
{
    // A dialog that its arguments open on Kelvin must leave the user's stored page alone, so the 2
    // has to be there afterwards.
    QSettings().setValue("colordialog/slider", 2);
    LumColorDialog dialog(LumColor(QColor(Qt::gray)), nullptr, false, true, true);
    EXPECT_EQ(dialog.inputCombo()->currentIndex(), LumColorDialog::KelvinInput);
    EXPECT_EQ(QSettings().value("colordialog/slider").toInt(), 2);
    EXPECT_NE(dialog.saveButton(), nullptr);
    QSignalSpy saved(&dialog, &LumColorDialog::saveColorToLibrary);
    dialog.saveButton()->click();
    EXPECT_EQ(saved.count(), 1);
}

TEST_F(ColorDialogTest, ReturnsToTheInitialColourFromTheViewer)
{
    const auto dialog = open(QColor(0, 0, 200));
    dialog->setColor(LumColor(QColor(Qt::yellow)));
    QSignalSpy reports(dialog.get(), &LumColorDialog::colorChanged);
    LumColorViewer* viewer = dialog->viewer();
    // The right end of the viewer holds the opening colour, and a click there takes it back. It
    // counts as an ordinary edit, so the second argument is false, unlike after Escape.
    QTest::mouseClick(viewer, Qt::LeftButton, {}, QPoint(viewer->width() - 5, 10));
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(dialog->color().toQColor(), QColor(0, 0, 200));
    EXPECT_FALSE(reports.at(0).at(1).toBool());

    // A double click at the left end accepts the dialog.
    QTest::mouseDClick(viewer, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST(ColorTriangle, PicksHueOnTheRingAndColourInTheTriangle)
{
    LumColorTriangle triangle(LumColor(QColor(Qt::blue)), nullptr);
    triangle.resize(201, 201);
    triangle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&triangle));
    QSignalSpy changes(&triangle, &LumSpectrumDisplay::colorChanged);
    const int r = triangle.ringRadius();
    ASSERT_EQ(r, 100);

    // With a side of 201 the centre is (100, 100) and the radius 100, so (100, 5) lies on the ring
    // straight above the centre, where the hue is 0.
    QTest::mouseClick(&triangle, Qt::LeftButton, {}, QPoint(100, 100 - r + 5));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(triangle.currentColor().rgb(), QColor(Qt::red).rgb());
    // A click is reported even when it picks the same colour again.
    QTest::mouseClick(&triangle, Qt::LeftButton, {}, QPoint(100, 100 - r + 5));
    EXPECT_EQ(changes.count(), 2);

    // Far beyond the black corner the marker stays on it.
    const QPointF black = triangle.blackCorner();
    const QPointF outward = black + (black - QPointF(100, 100)) * 0.1;
    // The press must fall inside the triangle for the drag to move the marker; the release point
    // is a tenth of the centre-to-corner distance past the corner.
    QTest::mousePress(&triangle, Qt::LeftButton, {}, QPointF(100, 100).toPoint());
    QTest::mouseMove(&triangle, outward.toPoint());
    QTest::mouseRelease(&triangle, Qt::LeftButton, {}, outward.toPoint());
    EXPECT_LT(std::hypot(triangle.markerPosition().x() - black.x(), triangle.markerPosition().y() - black.y()), 1.5);
    EXPECT_EQ(triangle.currentColor().value(), 0);

    // The marker stands on a pixel of the colour chosen.
    const QPoint inside = ((triangle.hueCorner() + triangle.whiteCorner() + triangle.blackCorner()) / 3).toPoint();
    QTest::mouseClick(&triangle, Qt::LeftButton, {}, inside);
    const QImage picture = triangle.grab().toImage();
    const QColor under = picture.pixelColor(triangle.markerPosition().toPoint());
    const QColor chosen = triangle.currentColor();
    // The three channel differences are added up, so 9 allows about 3 for each channel.
    EXPECT_LE(std::abs(under.red() - chosen.red()) + std::abs(under.green() - chosen.green()) +
                  std::abs(under.blue() - chosen.blue()),
              9);
}

TEST(ColorTriangle, ReportsWhatTheArrowKeysChange)
{
    LumColorTriangle triangle(LumColor(QColor::fromHsv(0, 255, 255)), nullptr);
    triangle.resize(100, 100);
    triangle.show();
    QSignalSpy changes(&triangle, &LumSpectrumDisplay::colorChanged);
    triangle.setFocus();
    // The hue wraps round: one step left of 0 is 359, and one step right of that is 0 again.
    QTest::keyClick(&triangle, Qt::Key_Left);
    EXPECT_EQ(triangle.hue(), 359);
    EXPECT_EQ(changes.count(), 1);
    QTest::keyClick(&triangle, Qt::Key_Right);
    EXPECT_EQ(triangle.hue(), 0);
    QTest::keyClick(&triangle, Qt::Key_Up);
    // One step up takes 5 off the value, from 255 to 250.
    EXPECT_EQ(triangle.currentColor().value(), 250);
    QTest::keyClick(&triangle, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(triangle.currentColor().hsvSaturation(), 255);
    // Left, Right and Up make the three reports. Shift with Down leaves the saturation at 255, and
    // a key that changes nothing is not reported.
    EXPECT_EQ(changes.count(), 3);

    // A grey keeps the hue.
    triangle.setColor(LumColor(QColor(90, 90, 90)));
    EXPECT_EQ(triangle.hue(), 0);
}

TEST(RgbSpectrum, DrawsSaturationAcrossAndValueDown)
{
    const QImage field = LumRGBSpectrum::spectrumImage(120);
    // Column 0 has no saturation and column 255 has all of it; row 0 is brightest and row 255
    // black. At hue 120 the top right pixel is therefore pure green.
    EXPECT_EQ(field.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(field.pixelColor(128, 255), QColor(Qt::black));
    EXPECT_EQ(field.pixelColor(255, 0), QColor(Qt::green));

    LumRGBSpectrumDisplay view(LumColor(QColor::fromHsv(200, 200, 200)), nullptr);
    view.resize(220, 200);
    // Shown first with a hue at which the strip already stands.
    view.setColor(LumColor::fromHSV({0.3f, 1, 1}));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.spectrum()->hue(), 0);
    // The picture follows once the hue has rested.
    QTest::qWait(300);
    const QImage shown = view.spectrum()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, 0), QColor(Qt::red));

    QSignalSpy changes(&view, &LumSpectrumDisplay::colorChanged);
    // A grey has no hue of its own, so the strip stays at 0, and a colour set by code is not
    // reported.
    view.setColor(LumColor(QColor(128, 128, 128)));
    EXPECT_EQ(view.hueSlider()->value(), 0);
    EXPECT_EQ(changes.count(), 0);
    // The top of the strip is its highest hue, 359.
    QTest::mouseClick(view.hueSlider(), Qt::LeftButton, {}, QPoint(3, 0));
    EXPECT_EQ(view.hueSlider()->value(), 359);
    EXPECT_EQ(changes.count(), 1);
}
