#pragma once

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStringList>

/// Keeps the text of every tool tip that the application shows, which a change of the active window elsewhere on the
/// display may hide again at once.
class ShownTips : public QObject {
public:
    ShownTips() { qApp->installEventFilter(this); }
    ~ShownTips() override { qApp->removeEventFilter(this); }

    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == "qtooltip_label")
            if (const auto* label = qobject_cast<const QLabel*>(watched))
                texts << label->text();
        return false;
    }
};
