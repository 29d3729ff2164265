/*
 * Small desktop helpers: they centre a window, show a tray message, and read the preview picture
 * that a scene file holds as hexadecimal text.
 */
#include "libs/utility/desktop_services.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <QWidget>

void centerOnScreen(QWidget* widget)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // A width of 1920 and a widget of 800 leave 1120 spare, so it starts 560 from the left
        // edge.
        const QSize spare = screen->availableSize() - widget->size();
        widget->move(screen->availableGeometry().topLeft() + QPoint(spare.width() / 2, spare.height() / 2));
    }
}

void showTrayMessage(const QString& title, const QString& message, QSystemTrayIcon::MessageIcon icon, int milliseconds)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);

    // The message goes with its icon.
    auto* tray = new QSystemTrayIcon(blank, qApp);
    tray->show();
    tray->showMessage(title, message, icon, milliseconds);
    QTimer::singleShot(milliseconds, tray, &QObject::deleteLater);
}

QImage imageOfIcon(const QByteArray& bytes)
{
    const QImage image = QImage::fromData(bytes);
    // The second try skips one byte and needs at least two to have anything left.
    return image.isNull() && bytes.size() > 1 ? QImage::fromData(bytes.mid(1)) : image;
}

QImage sceneFileImage(const QString& path)
{
    constexpr int linesSearched = 10;
    constexpr QByteArrayView prefix = "icon bX";

    QFile file(path);
    QByteArray digits;
    // The search does not stop at a match, so the last matching line among the first ten counts.
    // An unreadable file leaves no digits and gives a null image.
    if (file.open(QIODevice::ReadOnly))
        for (int i = 0; i < linesSearched && !file.atEnd(); ++i)
            if (const QByteArray line = file.readLine().trimmed(); line.startsWith(prefix))
                digits = line.mid(prefix.size());
    return imageOfIcon(QByteArray::fromHex(digits));
}

QPixmap sceneFileThumbnail(const QString& path)
{
    return QPixmap::fromImage(sceneFileImage(path));
}
