#pragma once

#include "desktop/app/widgets/time_edit.h"

#include <QLineEdit>
#include <QTest>

/// Clicks on a time field as a user gives them.
namespace TimeField {

inline QLineEdit& text(LumTimeEdit& field)
{
    return *field.findChild<QLineEdit*>();
}

/// Three clicks in a row in the middle of the field.
inline void tripleClick(LumTimeEdit& field)
{
    QLineEdit& line = text(field);
    const QPoint middle = line.rect().center();
    QTest::mouseDClick(&line, Qt::LeftButton, {}, middle);
    QTest::mouseClick(&line, Qt::LeftButton, {}, middle);
}

/// A double click on the seconds.
inline void doubleClickSeconds(LumTimeEdit& field)
{
    QLineEdit& line = text(field);
    const int x = line.fontMetrics().horizontalAdvance(line.text().left(3)) + line.fontMetrics().averageCharWidth();
    QTest::mouseDClick(&line, Qt::LeftButton, {}, QPoint(x, line.height() / 2));
}

} // namespace TimeField
