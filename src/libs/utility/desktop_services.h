#pragma once

#include <QImage>
#include <QSystemTrayIcon>

void centerOnScreen(QWidget* widget);

/// Does nothing on a desktop without such messages.
void showTrayMessage(const QString& title, const QString& message, QSystemTrayIcon::MessageIcon icon, int milliseconds);

/// The preview stored in a scene or material file; null without one. Any thread may ask for the image.
QImage sceneFileImage(const QString& path);
QPixmap sceneFileThumbnail(const QString& path);

/// Decodes the bytes of such a preview, which in a material may follow a leading byte.
QImage imageOfIcon(const QByteArray& bytes);
