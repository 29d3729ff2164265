/*
 * Restyles the whole running application, pairing the dark style sheet with a dark palette and
 * other paths with the palette found on the first call.
 */
#include "desktop/app/main_window/theme.h"

#include <QApplication>
#include <QFile>
#include <QPalette>

namespace {

QPalette darkPalette()
{
    constexpr std::pair<QPalette::ColorRole, QRgb> colors[] = {
        {QPalette::WindowText, 0xdfe3ea},    {QPalette::Text, 0xdfe3ea},
        {QPalette::ButtonText, 0xdfe3ea},    {QPalette::Base, 0x191b20},
        {QPalette::AlternateBase, 0x1f2228}, {QPalette::ToolTipBase, 0x2d313a},
        {QPalette::ToolTipText, 0xdfe3ea},   {QPalette::PlaceholderText, 0x7d8593},
        {QPalette::Highlight, 0x2f8fff},     {QPalette::HighlightedText, 0xffffff},
        {QPalette::Link, 0x66adff},
    };
    QPalette palette(QColor(0x343943), QColor(0x23262d));
    for (const auto& [role, color] : colors)
        palette.setColor(role, color);
    // The loop above sets its colors for all color groups, disabled included, so the dimmed text
    // has to come after it.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x6b7280));
    return palette;
}

} // namespace

void LumTheme::apply(const QString& path)
{
    // Initialised once, on the first call and before setPalette below has run, so it keeps the
    // application's own palette for later returns from dark. The QApplication must exist by then.
    static const QPalette lightPalette = QApplication::palette();

    QFile file(path);
    const QByteArray sheet = !path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QApplication::setPalette(path == dark ? darkPalette() : lightPalette);
    qApp->setStyleSheet(QString::fromLatin1(sheet.constData()));
}
