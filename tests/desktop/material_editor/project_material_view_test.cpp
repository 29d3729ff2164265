#include "desktop/material_editor/project_material_view.h"

#include "core/scene/shading/material.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_editor/material_edit_page.h"
#include "desktop/material_editor/project_material_model.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/widgets/color.h"
#include "engine_api/api.h"
#include "support/test_application.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMimeData>
#include <QProgressDialog>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

class ProjectMaterialView : public testing::Test {
protected:
    ProjectMaterialView()
    {
        EXPECT_TRUE(app.open(SceneText{.contents = SceneText::square("a", 11, -3, "1 0 0") +
                                                   SceneText::square("b", 12, 0, "0 1 0") +
                                                   SceneText::square("c", 13, 3, "0 0 1")}));
    }

    int idOf(const char* name) { return zev_material_find(*app.api().scene(), name, zevMaterial::InProject)->id; }

    zevColor diffuseOf(const char* name)
    {
        return *app.api().material_parameters(idOf(name))->value_of<zevColor>("diffuse");
    }

    TestApplication app;
    LumProjectMaterialModel model{app.operator->()};
    LumProjectMaterialView view{&model};
};

TEST_F(ProjectMaterialView, ShowsTheMaterialsAndTakesAColourOnAllSelectedOnesInOneStep)
{
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.list()->count() == 3; }, 10'000));
    ASSERT_TRUE(view.itemOf(idOf("b")));
    EXPECT_EQ(view.itemOf(idOf("b"))->text(), "b");

    // The page edits "a" while the colour goes to all three.
    LumMaterialEditPage page(&model);
    page.editMaterial(idOf("a"), 11);
    view.list()->selectAll();
    QMimeData data;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << LumColor::fromRGB(1, 1, 0) << QString("Yellow");
    data.setData(LumProjectMaterialList::colorMimeType, bytes);
    const size_t before = app->undo->size();
    ASSERT_TRUE(view.list()->dropOn(view.itemOf(idOf("c")), data));
    app.api().wait_for_commands();
    for (const char* name : {"a", "b", "c"}) {
        const zevColor colour = diffuseOf(name);
        EXPECT_NEAR(colour.r, 1, 1e-4) << name;
        EXPECT_NEAR(colour.g, 1, 1e-4) << name;
        EXPECT_NEAR(colour.b, 0, 1e-4) << name;
    }
    EXPECT_EQ(app->undo->size(), before + 3);

    // The page opens its own material again before it takes the next edit.
    QCoreApplication::processEvents();
    EXPECT_EQ(app->materialManager->materialId(), idOf("a"));
    EXPECT_EQ(page.materialId(), idOf("a"));

    app->undo->undo();
    app.api().wait_for_commands();
    EXPECT_EQ(diffuseOf("b"), zevColor(0, 1, 0));
    EXPECT_EQ(diffuseOf("a"), zevColor(1, 0, 0));
}

// Each item is found by its material however the rows of the list came, went or changed their material since.
TEST_F(ProjectMaterialView, FindsTheItemOfEachMaterialAfterRowsGoOrChangeTheirMaterial)
{
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.list()->count() == 3; }, 10'000));
    const int a = idOf("a"), b = idOf("b"), c = idOf("c");
    for (const int id : {a, b, c})
        ASSERT_TRUE(view.itemOf(id)) << id;
    EXPECT_EQ(view.itemOf(c)->text(), "c");

    delete view.itemOf(a);
    EXPECT_EQ(view.itemOf(a), nullptr);
    EXPECT_EQ(view.itemOf(b)->text(), "b");
    EXPECT_EQ(view.itemOf(c)->text(), "c");

    // The list is sorted by name, so an item that comes back goes before the others and moves them down a row.
    emit model.materialUpdated(a, QPixmap());
    ASSERT_EQ(view.list()->count(), 3);
    EXPECT_EQ(view.list()->item(0)->text(), "a");
    for (const auto& [id, name] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}}) {
        ASSERT_TRUE(view.itemOf(id)) << name;
        EXPECT_EQ(view.itemOf(id)->text(), name);
    }

    // As a library material dropped on an item gives it the copy's id.
    QListWidgetItem* item = view.itemOf(b);
    item->setData(Qt::UserRole, 999);
    EXPECT_EQ(view.itemOf(b), nullptr);
    EXPECT_EQ(view.itemOf(999), item);

    view.list()->clear();
    EXPECT_EQ(view.itemOf(c), nullptr);
}

// As a user met it: two materials named "T69 Checker" and "T69 Checker #1" both showed as "T69 Chec..." and resting
// the pointer on them told nothing. A name cut under its sphere shows whole as the tip; a name shown whole has none.
TEST_F(ProjectMaterialView, ANameCutUnderItsSphereShowsWholeWhereThePointerRests)
{
    view.iconSizeUpdated(64);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.list()->count() == 3; }, 10'000));
    const int a = idOf("a"), b = idOf("b"), c = idOf("c");
    ASSERT_TRUE(model.renameMaterial(a, "T69 Checker"));
    ASSERT_TRUE(model.renameMaterial(b, "T69 Checker #1"));
    QCoreApplication::processEvents();

    QListWidget& list = *view.list();
    const auto tipOf = [&](int id) {
        QToolTip::hideText();
        (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
        const QPoint at = list.visualItemRect(view.itemOf(id)).center();
        QHelpEvent rest(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &rest);
        return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText() : QString();
    };
    EXPECT_EQ(tipOf(a), "T69 Checker");
    EXPECT_EQ(tipOf(b), "T69 Checker #1");
    EXPECT_EQ(tipOf(c), "");
    QToolTip::hideText();
}

TEST_F(ProjectMaterialView, DragsTheIdsOfItsItemsAndZoomsInSteps)
{
    QListWidgetItem first("a"), second("b");
    first.setData(Qt::UserRole, 7);
    second.setData(Qt::UserRole, 12);
    QByteArray bytes = LumProjectMaterialList::encodeItems({&first, &second});
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    QString a, b;
    stream >> a >> b;
    EXPECT_EQ(a, "7");
    EXPECT_EQ(b, "12");

    view.iconSizeUpdated(64);
    view.iconListResize(120);
    EXPECT_EQ(view.list()->iconSize().height(), 71);
    view.iconSizeUpdated(64);
    view.iconListResize(-960);
    EXPECT_EQ(view.list()->iconSize().height(), 16);
    EXPECT_EQ(view.list()->viewMode(), QListView::ListMode);
    view.iconSizeUpdated(64);
    view.iconListResize(2000);
    EXPECT_EQ(view.list()->iconSize().height(), 128);
}

} // namespace

namespace {

TEST_F(ProjectMaterialView, ShowsTheProgressOfItsSpheresInsideItselfAndGoesOnWhenItIsDismissed)
{
    view.resize(400, 300);
    view.show();
    for (int round = 0; round < 4; ++round) {
        model.startRendering({idOf("a"), idOf("b"), idOf("c")});
        auto* progress = view.findChild<QProgressDialog*>();
        ASSERT_TRUE(progress && progress->isVisible()) << round;
        // Not a window of its own, which the window manager could close.
        EXPECT_FALSE(progress->isWindow());
        EXPECT_TRUE(view.rect().contains(progress->geometry().topLeft()));
        if (round % 2)
            QTest::keyClick(progress, Qt::Key_Escape);
        else
            progress->close();
        EXPECT_FALSE(progress->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.findChild<QProgressDialog*>(); }, 10'000)) << round;
    }
    EXPECT_EQ(view.list()->count(), 3);
}

} // namespace
