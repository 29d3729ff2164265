/*
 * Uses the swatch as a user would, by dropping colours on it and clicking it, and checks its
 * colour, its tool tip, its signals and the dialog it opens. The tool tip holds the colour's name,
 * so the two have to change together. An ordinary swatch returns from the click with its dialog
 * still open, and the tests reach that dialog through dialog(). The form built from a LumColor
 * runs the dialog modally inside the click, so its script is queued first. The last two tests
 * measure the dialog's place against the primary screen's available area.
 */
#include "desktop/widgets/color_widget.h"

#include "desktop/widgets/color_dialog.h"
#include "desktop/widgets/window_place.h"
#include "support/scripted_shell.h"

#include <QDataStream>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// The name follows the colour in the same entry, so a reader must take them in that order. The
// caller owns the result.
QMimeData* namedColor(const QColor& color, const QString& name)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << LumColor(color) << name;
    auto* data = new QMimeData;
    data->setData("lumetra/lumcolor", bytes);
    return data;
}

/// Drags the data onto the widget's centre and drops it there.
bool drop(QWidget& target, QMimeData* data)
{
    const QPointF centre = QRectF(target.rect()).center();
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    // A widget that refuses the enter gets no drop, just as in a real drag, so the function
    // returns false for either refusal.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &dropped);
    return dropped.isAccepted();
}

} // namespace

TEST(ColorWidget, TakesADroppedColourWithItsName)
{
    LumColorWidget swatch(QSize(64, 24), Qt::white);
    swatch.show();
    // The signal has two overloads, and each needs a spy of its own.
    QSignalSpy plain(&swatch, qOverload<const QColor&>(&LumColorWidget::colorUpdated));
    QSignalSpy named(&swatch, qOverload<const QColor&, const QString&>(&LumColorWidget::colorUpdated));
    const std::unique_ptr<QMimeData> data(namedColor(QColor(200, 100, 50), "Copper"));
    ASSERT_TRUE(drop(swatch, data.get()));
    ASSERT_EQ(plain.count(), 1);
    // A named drop sends the named signal twice, first with an empty name and then with the real
    // one, but the plain signal once.
    ASSERT_EQ(named.count(), 2);
    EXPECT_EQ(named.at(0).at(1).toString(), "");
    EXPECT_EQ(named.at(1).at(1).toString(), "Copper");
    EXPECT_EQ(plain.at(0).at(0).value<QColor>(), QColor(200, 100, 50));
    EXPECT_EQ(swatch.toolTip(), "Copper");

    QMimeData plainData;
    plainData.setColorData(QColor(Qt::blue));
    ASSERT_TRUE(drop(swatch, &plainData));
    // A colour without a name must clear the old one, or the blue would still be called Copper.
    EXPECT_EQ(named.last().at(1).toString(), "");
    EXPECT_EQ(swatch.toolTip(), "");

    QMimeData text;
    // Text is refused even when it spells a colour.
    text.setText("red");
    EXPECT_FALSE(drop(swatch, &text));
}

TEST(ColorWidget, OpensTheDialogAndRestoresOnCancel)
{
    LumColorWidget swatch(QSize(64, 24), QColor(10, 20, 30));
    swatch.setToolTip("Ink");
    swatch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&swatch));
    QSignalSpy named(&swatch, qOverload<const QColor&, const QString&>(&LumColorWidget::colorUpdated));

    QTest::mouseClick(&swatch, Qt::RightButton);
    EXPECT_EQ(swatch.dialog(), nullptr);

    QTest::mouseClick(&swatch, Qt::LeftButton);
    LumColorDialog* dialog = swatch.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The swatch follows the dialog while it is still open. The name goes at once, because it
    // belonged to the old colour.
    dialog->setColor(LumColor(QColor(Qt::red)));
    EXPECT_EQ(swatch.color().toQColor(), QColor(Qt::red));
    EXPECT_EQ(swatch.toolTip(), "");
    ASSERT_EQ(named.count(), 1);

    // Cancelling brings back the colour together with its name, and listeners are told of both.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(swatch.color().toQColor(), QColor(10, 20, 30));
    EXPECT_EQ(swatch.toolTip(), "Ink");
    EXPECT_EQ(named.last().at(1).toString(), "Ink");

    // A colour set from outside reaches an open dialog without a report.
    QTest::mouseClick(&swatch, Qt::LeftButton);
    QSignalSpy dialogReports(swatch.dialog(), &LumColorDialog::colorChanged);
    // The dialog takes the new colour silently; a report would come back to the swatch as though
    // the user had chosen it.
    swatch.setColor(Qt::green);
    EXPECT_EQ(swatch.dialog()->color().toQColor(), QColor(Qt::green));
    EXPECT_EQ(dialogReports.count(), 0);
}

TEST(ColorWidget, OpensNothingWhileItShowsAPicture)
{
    LumColorWidget swatch(QSize(64, 24), Qt::white);
    swatch.show();
    QPixmap picture(8, 8);
    picture.fill(Qt::darkCyan);
    swatch.setPixmap(picture);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(swatch.dialog(), nullptr);
    // Setting a colour ends the display of the picture, and clicks open the dialog again.
    swatch.setColor(Qt::black);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_NE(swatch.dialog(), nullptr);
}

TEST(ColorWidget, FillsItsRoundedArea)
{
    LumColorWidget swatch(QSize(64, 24), QColor(0, 200, 0));
    const QImage picture = swatch.grab().toImage();
    // The centre and a point close to the corner have the fill, which keeps the rounding small.
    // Column 2 at mid-height does not, so the fill starts between there and column 4.
    EXPECT_EQ(picture.pixelColor(32, 12), QColor(0, 200, 0));
    EXPECT_EQ(picture.pixelColor(4, 4), QColor(0, 200, 0));
    EXPECT_NE(picture.pixelColor(2, 12), QColor(0, 200, 0));
}

TEST(ColorWidget, RunsItsDialogModallyInTheThirdForm)
{
    ScriptedShell shell;
    LumColorWidget swatch(LumColor(QColor(Qt::gray)), QSize(64, 24));
    swatch.show();
    QSignalSpy plain(&swatch, qOverload<const QColor&>(&LumColorWidget::colorUpdated));
    // The script runs while the click is being handled. The cast relies on the swatch opening no
    // other kind of dialog.
    shell.onNextDialog([](QDialog& dialog) {
        static_cast<LumColorDialog&>(dialog).setColor(LumColor(QColor(Qt::cyan)));
        dialog.accept();
        return dialog.result();
    });
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(shell.shown, QStringList{"Select Color"});
    // Choosing a colour and then accepting makes one update, not one for each step.
    ASSERT_EQ(plain.count(), 1);
    EXPECT_EQ(swatch.color().toQColor().rgb(), QColor(Qt::cyan).rgb());
}

TEST(ColorWidget, OpensTheDialogWhollyOnTheScreenFromASwatchAtItsEdge)
{
    // A swatch in the top right corner of the screen, as in a floating window pushed against it: the dialog centred
    // on the swatch would lie partly off the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    // The window becomes the parent and deletes the swatch, hence the plain new.
    auto* swatch = new LumColorWidget(QSize(64, 24), QColor(10, 20, 30));
    swatch->setParent(&window);
    // QRect::right() is the last column inside the area, so a width of 64 that starts at right() -
    // 63 ends exactly on it.
    window.setGeometry(area.right() - 63, area.top(), 64, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(swatch, Qt::LeftButton);
    LumColorDialog* dialog = swatch->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(area.contains(QRect(dialog->pos(), dialog->size())))
        << "dialog at " << dialog->pos().x() << "," << dialog->pos().y() << " of size " << dialog->width() << "x"
        << dialog->height();
    // Closes the first dialog before the window moves, so that the next click places one afresh.
    QTest::keyClick(dialog, Qt::Key_Escape);

    // Where there is room, it stays centred on the swatch.
    window.move(area.center() - QPoint(32, 12));
    QTest::mouseClick(swatch, Qt::LeftButton);
    dialog = swatch->dialog();
    ASSERT_NE(dialog, nullptr);
    // For a 64 by 24 rectangle QRect::center() rounds down to (31, 11). The distance of 2 leaves
    // room for such rounding in both rectangles.
    const QPoint centre = swatch->mapToGlobal(QPoint(31, 11));
    EXPECT_LE((QRect(dialog->pos(), dialog->size()).center() - centre).manhattanLength(), 2);
    QTest::keyClick(dialog, Qt::Key_Escape);
}

TEST(ColorWidget, OpensTheDialogBelowTheTitleBarAndMenusOfAMaximizedMainWindow)
{
    // A swatch near the top right of a main window that fills the screen, as in a Project window docked at its right:
    // the dialog centred on the swatch and kept on the screen would lie over the title bar and menus.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.addToolBar("Tools")->addAction("Render");
    auto* view = new QWidget;
    auto* swatch = new LumColorWidget(QSize(40, 20), QColor(10, 20, 30));
    swatch->setParent(view);
    window.setCentralWidget(view);
    window.setGeometry(area);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(200); // for a window manager's frame
    const int belowMenus = lumBelowMenus(window);
    // Ten pixels are left to the right of the swatch, and its middle lies 190 rows below the
    // menus. A dialog more than 380 rows high would reach over them if it were only centred.
    swatch->move(view->width() - 50, view->mapFromGlobal(QPoint(0, belowMenus + 180)).y());

    QTest::mouseClick(swatch, Qt::LeftButton);
    LumColorDialog* dialog = swatch->dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QTest::qWait(200);
    // The frame is measured, unlike in the test above, because the dialog's own title bar must
    // also stay clear of the menus.
    const QRect placed = dialog->frameGeometry();
    // If the dialog were higher than the space between the menus and the bottom of the screen, the
    // two checks below could not both hold.
    ASSERT_LT(placed.height(), area.bottom() + 1 - belowMenus) << "the screen is too low for the test";
    EXPECT_GE(placed.top(), belowMenus) << "the dialog lies at rows " << placed.top() << " to " << placed.bottom()
                                        << "; the menus end above row " << belowMenus;
    EXPECT_TRUE(area.contains(placed)) << "dialog at " << placed.x() << "," << placed.y() << ", " << placed.width()
                                       << "x" << placed.height();
    QTest::keyClick(dialog, Qt::Key_Escape);
}
