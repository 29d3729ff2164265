/*
 * Sends made-up mouse, key and drag events to Qt widgets and checks what they signal, accept and
 * paint. A drag runs an event loop of its own inside the call that starts it, so the helpers queue
 * the move and the release as timers first, and the press and pull come second. In the reverse
 * order nothing would end the drag. Tests that need a real drop, or the drag's picture, depend on
 * the display's pointer and skip themselves unless LUMETRA_OWN_DISPLAY is set. The others keep to
 * the widgets' own signals, properties and pictures.
 */
#include "desktop/widgets/flip_label.h"
#include "desktop/widgets/icon_list.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/scale_widget.h"
#include "desktop/widgets/sliders.h"
#include "desktop/widgets/swatch_library.h"
#include "desktop/widgets/texture_button.h"

#include <QCheckBox>
#include <QCursor>
#include <QDataStream>
#include <QHBoxLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

namespace {

// One flat colour, so that a single pixel is enough to tell which picture was drawn.
QPixmap filled(const QColor& color, int size = 32)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return pixmap;
}

/// Moves the pointer onto the target and lets go, from inside the drag that the next call starts.
void dropOnceDragging(QWidget& target)
{
    // The delay lets the drag's own loop begin, and it is that loop which fires the timers. As the
    // target is their context object, they lapse if it is destroyed first.
    QTimer::singleShot(100, &target, [&target] {
        QTest::mouseMove(&target, target.rect().center());
        QTimer::singleShot(100, &target, [&target] {
            // One pixel further than before, so that this is a new move, and the release happens
            // at the same point.
            QTest::mouseMove(&target, target.rect().center() + QPoint(1, 1));
            QTest::mouseRelease(&target, Qt::LeftButton, {}, target.rect().center() + QPoint(1, 1));
        });
    });
}

// If the widget starts a drag from its move handler, this returns once the drag is over. From (10,
// 10) to (40, 40) is 60 pixels by Qt's measure, across plus down, well beyond its default drag
// distance of 10.
void pressAndPull(QWidget& source, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), source.mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&source, &press);
    // A move is caused by no button, so the held left button is named only in the set of pressed
    // ones.
    QMouseEvent pull(QEvent::MouseMove, QPointF(40, 40), source.mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                     Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&source, &pull);
}

// The caller owns the result. The path is written as a QString in the Qt 4.8 stream format, and a
// reader has to set the same version to be sure of getting it back.
QMimeData* internalTexture(const QString& path)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << path;
    auto* data = new QMimeData;
    data->setData(LumTextureButton::internalMimeType, bytes);
    return data;
}

// Qt creates a drag event as ignored, so true means that the widget accepted it. The data stays
// with the caller and must outlive the call.
bool accepts(QWidget& target, QMimeData* data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    return enter.isAccepted();
}

class NameList : public LumIconListWidget {
public:
    NameList() : LumIconListWidget(nullptr, "test/one", "test/many") {}

protected:
    // Keeps the order in which the items are passed: Brass and Alu would give "Brass,Alu".
    QByteArray dragData(const QList<QListWidgetItem*>& items) override
    {
        QStringList names;
        for (const QListWidgetItem* item : items)
            names << item->text();
        return names.join(',').toUtf8();
    }
};

} // namespace

// The same source is dragged twice. The plain drag delivers the path and emits clear. The one with
// Alt delivers as well but leaves the count of clear where it was.
TEST(TextureButton, MovesItsTextureByDragAndCopiesWithAlt)
{
    if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY"))
        GTEST_SKIP() << "A drop goes to whatever window lies under the pointer";
    QWidget window;
    auto* source = new LumTextureButton("Color", true, true);
    auto* target = new LumTextureButton("Bump", true, false);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(source);
    layout->addWidget(target);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    source->setTexture(filled(Qt::darkRed), "/textures/brick.png");
    // Created after setTexture, so that nothing the setup emits is counted.
    QSignalSpy cleared(source, &LumTextureButton::clear);
    QStringList droppedPaths;
    QObject::connect(target, &LumTextureButton::gotDropData, target, [&](const QMimeData* data) {
        QDataStream stream(data->data(LumTextureButton::internalMimeType));
        stream.setVersion(QDataStream::Qt_4_8);
        QString path;
        stream >> path;
        droppedPaths << path;
    });

    dropOnceDragging(*target);
    pressAndPull(*source);
    // Can be checked at once, as pressAndPull comes back after the drop has been delivered.
    EXPECT_EQ(droppedPaths, QStringList{"/textures/brick.png"});
    EXPECT_EQ(cleared.count(), 1);

    // This second drag needs a texture in the source, so emitting clear must not have emptied the
    // button by itself.
    dropOnceDragging(*target);
    pressAndPull(*source, Qt::AltModifier);
    EXPECT_EQ(droppedPaths.size(), 2);
    EXPECT_EQ(cleared.count(), 1);
}

TEST(TextureButton, ShowsAPlaceholderOfAnyLanguageWholeOnItsCard)
{
    // Nothing of the text may touch the card's edges, where a text that is too large for it is cut off.
    const auto touchesTheEdges = [](const QImage& card) {
        // The corner stands for the background, and the outermost rows and columns are compared
        // with it. A single pixel that differs counts as a touch.
        const QRgb background = card.pixel(0, 0);
        for (int x = 0; x < card.width(); ++x)
            if (card.pixel(x, 0) != background || card.pixel(x, card.height() - 1) != background)
                return true;
        for (int y = 0; y < card.height(); ++y)
            if (card.pixel(0, y) != background || card.pixel(card.width() - 1, y) != background)
                return true;
        return false;
    };
    // The lines differ in length and script. Japanese characters are about as wide as they are
    // high, so six of them need more room than six Latin letters.
    for (const QString& text : {QString("No\nTexture\nLoaded"), QString("Keine\nTextur\ngeladen"),
                                QString::fromUtf8("テクスチャが\n読み込まれて\nいません"),
                                QString::fromUtf8("ラベルが\n読み込まれて\nいません")}) {
        LumTextureButton button("Color", false, false);
        button.setPlaceholderText(text);
        // Comes after the text is set, so that the card shown for the empty button can carry it.
        button.clearTexture();
        const QImage card = button.icon().pixmap(button.iconSize()).toImage();
        EXPECT_FALSE(touchesTheEdges(card)) << text.toStdString();
    }
}

TEST(TextureButton, RefusesWhatItCannotTake)
{
    // Of the two flags both buttons share the first and differ in the last. The one with false
    // refuses the path that starts with "procedural:", the one with true takes it.
    LumTextureButton plain("Bump", true, false), procedural("Color", true, true);
    const std::unique_ptr<QMimeData> generated(internalTexture("procedural:checker"));
    EXPECT_FALSE(accepts(plain, generated.get()));
    EXPECT_TRUE(accepts(procedural, generated.get()));
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile("/textures/wood.jpg")});
    EXPECT_TRUE(accepts(plain, &file));
    // The same path as in the file above, but as plain text: it is the kind of data that decides,
    // not what the path looks like.
    QMimeData text;
    text.setText("/textures/wood.jpg");
    EXPECT_FALSE(accepts(plain, &text));

    // No drag starts from an empty button.
    plain.show();
    QSignalSpy cleared(&plain, &LumTextureButton::clear);
    // No drop is queued here, so a drag that did start would have nothing to end it and the test
    // would hang instead of failing.
    pressAndPull(plain);
    EXPECT_EQ(cleared.count(), 0);

    QSignalSpy doubleClicks(&plain, &LumTextureButton::doubleClicked);
    QTest::mouseDClick(&plain, Qt::LeftButton);
    EXPECT_EQ(doubleClicks.count(), 1);
    // Setting the check from code must stay silent. The click on the box emits once and turns the
    // check off again, as it was on before.
    QSignalSpy checks(&plain, &LumTextureButton::checkClicked);
    plain.setChecked(true);
    EXPECT_EQ(checks.count(), 0);
    // Near the corner, where the box itself is drawn, rather than in the middle of a check box
    // that may be wider than its box.
    QTest::mouseClick(plain.findChild<QCheckBox*>(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(checks.count(), 1);
    EXPECT_FALSE(plain.isChecked());
}

TEST(IconList, DragsItsItemsAsItsSubclassWritesThem)
{
    if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY"))
        GTEST_SKIP() << "A drop goes to whatever window lies under the pointer";
    QWidget window;
    auto* list = new NameList;
    auto* target = new LumListWidget;
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(list);
    layout->addWidget(target);
    for (const char* name : {"Chrome", "Brass", "Alu"})
        list->addItem(new QListWidgetItem(QIcon(filled(Qt::gray)), name));
    window.resize(600, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(list->item(0)->text(), "Alu");

    QByteArray payload;
    // Takes its own copy of the bytes, since the mime data need not outlive the drag.
    QObject::connect(target, &LumListWidget::gotDropData, target,
                     [&](const QMimeData* data) { payload = data->data("test/one"); });
    // The list shows Alu, Brass, Chrome, the reverse of the order in which they were added, so row
    // 1 is Brass.
    list->setCurrentItem(list->item(1));
    dropOnceDragging(*target);
    const QPoint at = list->visualItemRect(list->item(1)).center();
    // Item views get their mouse events through the viewport, and visualItemRect gives its
    // coordinates too.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    // Qt's item views use the first move to enter the dragging state and start the drag on the
    // next one, so a single move would not do.
    QTest::mouseMove(list->viewport(), at + QPoint(15, 15));
    QTest::mouseMove(list->viewport(), at + QPoint(30, 30));
    EXPECT_EQ(payload, "Brass");

    QSignalSpy zooms(list, &LumIconListWidget::resizeRequested);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_EQ(zooms.count(), 2);
    // The sign tells the direction: plus reports 120, minus reports -120.
    EXPECT_EQ(zooms.at(0).at(0).toInt(), 120);
    EXPECT_EQ(zooms.at(1).at(0).toInt(), -120);

    QSignalSpy copies(list, &LumIconListWidget::copyItem);
    QSignalSpy doubles(list, &LumIconListWidget::doubleClickItem);
    const QPoint alu = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, alu);
    // The count of 1 is for this click with Shift; the plain click before it must not ask for a
    // copy. The selection stays on the one item.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, alu);
    EXPECT_EQ(copies.count(), 1);
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, alu);
    EXPECT_EQ(doubles.count(), 1);
}

TEST(IconList, HangsTheDragsPictureOffThePointerSoThatWhatLiesUnderItStaysInSight)
{
    if (!qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY"))
        GTEST_SKIP() << "The drag's picture is a window at the pointer of the display";
    QWidget window;
    auto* list = new NameList;
    auto* target = new LumListWidget;
    // A bare QWidget that has no drag of its own, so the test starts the colour drag for it.
    auto* swatch = new QWidget;
    auto* layout = new QHBoxLayout(&window);
    for (QWidget* widget : {static_cast<QWidget*>(list), static_cast<QWidget*>(target), swatch})
        layout->addWidget(widget);
    list->addItem(new QListWidgetItem(QIcon(filled(Qt::gray, 128)), "Chrome"));
    window.resize(600, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The picture as it hangs from the pointer, looked at from inside the drag, which then drops on the target.
    const auto pictureWhileDragging = [&](const std::function<void()>& startDrag) {
        // A press soon after the last drop would be a double click, which starts no drag.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // Stays empty if no picture window is found, which a default rectangle could not tell from
        // a picture at the pointer.
        std::optional<QRect> picture;
        // Queued before the timers of dropOnceDragging, so the look comes before the pointer moves
        // to the target and the release ends the picture.
        QTimer::singleShot(100, target, [&] {
            const QPoint pointer = QCursor::pos();
            // Qt shows a drag's pixmap in a window of a private class, so it is found by its class
            // name. Subtracting the pointer makes the pointer the origin: a picture at (330, 230)
            // with the pointer at (300, 200) becomes (30, 30).
            for (const QWindow* shown : QGuiApplication::allWindows())
                if (shown->isVisible() && std::string_view(shown->metaObject()->className()) == "QShapedPixmapWindow")
                    picture = shown->geometry().translated(-pointer);
        });
        dropOnceDragging(*target);
        startDrag();
        return picture;
    };
    const auto fromTheList = [&] {
        const QPoint at = list->visualItemRect(list->item(0)).center();
        // The picture follows the display's pointer, which a press sent to the viewport does not
        // move, so the pointer is put on the item first.
        QCursor::setPos(list->viewport()->mapToGlobal(at));
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseMove(list->viewport(), at + QPoint(15, 15));
        QTest::mouseMove(list->viewport(), at + QPoint(30, 30));
    };
    const auto aColour = [&] {
        QCursor::setPos(swatch->mapToGlobal(swatch->rect().center()));
        // A drag goes on only while a button is held.
        QTest::mousePress(swatch, Qt::LeftButton, {}, swatch->rect().center());
        lumStartColorDrag(swatch, LumColor(QColor(Qt::red)));
    };
    // The two lambdas have different types, and std::function lets one array hold both.
    const std::pair<const char*, std::function<void()>> drags[] = {{"a material", fromTheList}, {"a colour", aColour}};
    for (const auto& [what, start] : drags) {
        const std::optional<QRect> picture = pictureWhileDragging(start);
        // Must end the test, as the checks below read the rectangle inside the optional.
        ASSERT_TRUE(picture) << what << ": no picture";
        // A square around the pointer, larger than the pointer's own arrow, is left free.
        EXPECT_FALSE(picture->intersects(QRect(-24, -24, 48, 48)))
            << what << ": the picture lies at " << picture->x() << ", " << picture->y() << " from the pointer";
        EXPECT_LT(picture->left(), 64) << what << ": the picture is far from the pointer";
    }
}

TEST(IconList, FansOutTheIconsOfADragOfSeveral)
{
    QList<QListWidgetItem*> items;
    // Thirty icons of 100 pixels must share a width of 128, which leaves 28 pixels for 29 steps,
    // less than one each. The blue one comes last, so its place shows where the fan ends.
    for (int i = 0; i < 30; ++i)
        items << new QListWidgetItem(QIcon(filled(i == 29 ? Qt::blue : Qt::red, 100)), QString::number(i));
    const QImage fan = LumIconListWidget::dragPixmap(items).toImage();
    EXPECT_EQ(fan.size(), QSize(128, 128));
    // The first icon reaches the left edge and the last one the right edge. Row 5 stays
    // transparent: an icon of 100 centred in 128 would begin at row 14.
    EXPECT_EQ(fan.pixelColor(0, 64).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(fan.pixelColor(127, 64).rgb(), QColor(Qt::blue).rgb());
    EXPECT_EQ(fan.pixelColor(64, 5).alpha(), 0);
    // A single item is not fanned out and keeps the size of its icon.
    EXPECT_EQ(LumIconListWidget::dragPixmap({items.first()}).size(), QSize(100, 100));
    // The items were never put in a list, so the test has to delete them.
    qDeleteAll(items);
}

TEST(ScaleWidget, ReportsTheRealFactors)
{
    LumScaleWidget scale(200, 100);
    scale.show();
    QSignalSpy reports(&scale, qOverload<float, float>(&LumScaleWidget::scaleUpdated));
    // Children come in the order in which they were added, and the first row is the uniform one.
    auto rows = scale.findChildren<LumDoubleSliderEdit*>();
    ASSERT_EQ(rows.size(), 3);
    LumDoubleEdit* uniform = rows.at(0)->findChild<LumDoubleEdit*>();
    uniform->setFocus();
    // Selected first, so that the typed digit replaces the old value instead of joining it.
    uniform->selectAll();
    QTest::keyClicks(uniform, "2");
    QTest::keyClick(uniform, Qt::Key_Return);
    ASSERT_EQ(reports.count(), 1);
    // The 200 and 100 given to the constructor stand 2 to 1, and so do the reported factors:
    // typing 2 gives 2 and 1.
    EXPECT_FLOAT_EQ(reports.at(0).at(0).toFloat(), 2);
    EXPECT_FLOAT_EQ(reports.at(0).at(1).toFloat(), 1);

    // Equal second and third values close the widget, different ones open it. The count further
    // down still being 1 shows that values set from code are not reported.
    scale.setScale(1, 0.5f, 0.5f);
    EXPECT_FALSE(scale.isOpen());
    scale.setScale(1, 1, 0.5f);
    EXPECT_TRUE(scale.isOpen());
    scale.setScale(1, 1, 0.5f);
    EXPECT_EQ(reports.count(), 1);

    // Closed again, the uniform row keeps the proportion that X and Y had.
    auto labels = scale.findChildren<LumFlipLabel*>();
    // Which of the two labels is flipped depends on the state, so the one to click is looked up
    // rather than taken by position.
    LumFlipLabel* open = labels.at(0)->isFlipped() ? labels.at(0) : labels.at(1);
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_FALSE(scale.isOpen());
    uniform->selectAll();
    QTest::keyClicks(uniform, "3");
    QTest::keyClick(uniform, Qt::Key_Return);
    // Both factors are 3 now, where the first report had 2 to 1, so the proportion follows the
    // last setScale and not the constructor. The last report is read because closing may have sent
    // one as well.
    EXPECT_FLOAT_EQ(reports.last().at(0).toFloat(), 3);
    EXPECT_FLOAT_EQ(reports.last().at(1).toFloat(), 3);
}

TEST(ScaleWidget, EverySliderIsCentredOnTheScaleFromTheStart)
{
    LumScaleWidget scale(200, 100);
    scale.show();
    const auto rows = scale.findChildren<LumDoubleSliderEdit*>();
    ASSERT_EQ(rows.size(), 3);
    const auto tip = [](LumDoubleSliderEdit* row) { return row->findChild<LumDoubleSlider*>()->toolTip(); };
    for (LumDoubleSliderEdit* row : rows) {
        // 1 in the middle, as the range reaches from the smallest scale to twice the value.
        EXPECT_NEAR(row->sliderMinimum(), 1e-5, 1e-9);
        // The middle of 0.00001 and 2.00001 is 1.00001, which is the starting scale of 1 within
        // rounding.
        EXPECT_NEAR(row->sliderMaximum(), 2 + 1e-5, 1e-6);
        EXPECT_FALSE(tip(row).isEmpty());
    }
    LumDoubleEdit* uniform = rows.at(0)->findChild<LumDoubleEdit*>();
    const QString before = tip(rows.at(0));
    uniform->setFocus();
    uniform->selectAll();
    QTest::keyClicks(uniform, "2");
    QTest::keyClick(uniform, Qt::Key_Return);
    // Typing 2 moves the end to about 4, so 2 is in the middle again. The tip must not change with
    // the range.
    EXPECT_NEAR(rows.at(0)->sliderMaximum(), 4, 1e-4);
    EXPECT_EQ(tip(rows.at(0)), before);
}

TEST(PixmapLabel, RepaintsWithANewPicture)
{
    // The material's preview is replaced while the label is shown: the label must paint again by itself, with the new
    // picture. Its paints are counted rather than read from the screen, where another window may lie over it.
    QPixmap red(128, 128);
    red.fill(Qt::red);
    LumPixmapLabel label(red);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    // Handles the paints left over from showing the label before counting starts, so that they are
    // not taken for the new picture's.
    QCoreApplication::processEvents();
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Adds 1 for a paint and 0 for other events. Returning false lets the label still
            // handle them.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    label.installEventFilter(&count);

    QPixmap blue(128, 128);
    blue.fill(Qt::blue);
    label.setPixmap(blue);
    // A repaint is usually only scheduled, so the loop waits for it, for about a second at most:
    // 50 times 20 ms.
    for (int attempt = 0; attempt < 50 && count.paints == 0; ++attempt)
        QTest::qWait(20);
    EXPECT_GT(count.paints, 0);
    // Grabbing makes the label paint as well, so it has to come after the count is checked.
    EXPECT_EQ(label.grab().toImage().pixelColor(49, 49), QColor(Qt::blue));
}
