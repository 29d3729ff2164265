#pragma once

#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

/// Checks two rows of `tree` named by long paths from `folder` that differ only at their ends, such as models
/// imported from one folder: each holds its whole name in its tip and shows a picture of its own, not the same cut
/// text. The tree must be shown and too narrow for the names.
inline void expectRowsToldApart(QTreeWidget& tree, const QString& folder, const QStringList& files)
{
    tree.expandAll();
    QList<QImage> pictures;
    for (const QString& file : files) {
        const QList<QTreeWidgetItem*> found = tree.findItems(folder + file, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << file.toStdString();
        EXPECT_EQ(found[0]->toolTip(0), folder + file) << "the tip holds the whole name";
        const QRect place = tree.visualItemRect(found[0]);
        ASSERT_FALSE(place.isEmpty()) << "the row is shown";
        ASSERT_LT(place.right(), tree.fontMetrics().horizontalAdvance(folder + file)) << "the name is cut here";
        pictures
            << tree.viewport()->grab(QRect(place.left(), place.top(), tree.columnWidth(0), place.height())).toImage();
    }
    EXPECT_NE(pictures[0], pictures[1]) << "both rows read the same, cut where the names differ";
}
