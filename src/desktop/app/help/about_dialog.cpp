#include "desktop/app/help/about_dialog.h"

#include "desktop/widgets/icons.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

/// Rendered by scripts/render_splash_pictures.sh.
const QString aboutPicture = QStringLiteral(":/ui/splash/about_splashscreen.png");

struct Notice {
    const char* logo;
    const char* text;
};

constexpr Notice notices[] = {
    {"splash/color_system_1",
     QT_TRANSLATE_NOOP("LumDisclaimerDialog",
                       "Colors shown on screen may not match the printed standards of their color system. "
                       "Consult those standards for accurate color.")},
    {"splash/color_system_2",
     QT_TRANSLATE_NOOP("LumDisclaimerDialog",
                       "A monitor can only approximate registered color samples. Neither the software nor the "
                       "hardware is responsible for the difference.")},
    {"splash/texture_patterns",
     QT_TRANSLATE_NOOP(
         "LumDisclaimerDialog",
         "Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or "
         "fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for "
         "any "
         "loss or damage arising from them.")},
};

} // namespace

LumAboutDialog::LumAboutDialog(const QWidget* centreOn)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(QPixmap(aboutPicture).size());
    move(centreOn->geometry().center() - rect().center());

    auto* button = new QPushButton(tr("Disclaimers"), this);
    button->move(46, height() - 135);
    connect(button, &QPushButton::clicked, this, &LumAboutDialog::disclaimers);
}

void LumAboutDialog::paintEvent(QPaintEvent*)
{
    using namespace LumProduct;
    constexpr int cornerRadius = 14;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.setClipPath(outline);
    painter.drawPixmap(0, 0, QPixmap(aboutPicture));
    painter.setClipping(false);
    painter.setPen(QColor(0xc3cad6));
    painter.drawPath(outline);

    QFont font = painter.font();
    font.setPixelSize(52);
    painter.setFont(font);
    painter.setPen(QColor(0x141a26));
    painter.drawText(44, 150, "Lumetra");
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(QColor(0x566074));
    painter.drawText(48, 180, tr("Light for your products"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::gray);
    painter.drawText(48, height() - 34, organization);

    painter.setPen(Qt::darkGray);
    painter.drawText(48, height() - 95, tr("Version %1.%2.%3").arg(majorVersion).arg(minorVersion).arg(buildNumber));
}

void LumAboutDialog::disclaimers()
{
    LumDisclaimerDialog dialog(this);
    LumShell::instance().exec(dialog);
}

LumDisclaimerDialog::LumDisclaimerDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(tr("Lumetra Disclaimers"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(16);
    constexpr int textWidth = 400;
    grid->setColumnMinimumWidth(1, textWidth);

    int row = 0;
    for (const Notice& notice : notices) {
        auto* logo = new QLabel;
        logo->setPixmap(lumIcon(notice.logo).pixmap(48));
        auto* text = new QLabel(tr(notice.text));
        text->setWordWrap(true);
        // A window's first size takes no account of wrapped lines on every platform: the text asks for the height
        // that its lines take at the narrowest the column may be.
        text->setMinimumHeight(text->heightForWidth(textWidth));
        grid->addWidget(logo, row, 0, Qt::AlignRight);
        grid->addWidget(text, row++, 1);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::clicked, this, &QDialog::accept);
    grid->addWidget(buttons, row, 0, 1, 2);
}
