#include "desktop/app/help/hotkey_dialog.h"

#include "desktop/widgets/layout.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QLabel* cell(const QString& text)
{
    return new QLabel("<span style=\"font-size: 10pt;\">" + text.toHtmlEscaped() + "</span>");
}

QLabel* heading(const QString& text)
{
    return new QLabel("<b><span style=\"font-size: 11pt; color: #348ff8;\">" + text.toHtmlEscaped() + "</span></b>");
}

/// As in "Ctrl + ", spaced like the keys that are spelt out.
QString prefixOf(Qt::Modifier modifier)
{
    return QKeySequence(modifier).toString(QKeySequence::NativeText).replace("+", " +") + ' ';
}

} // namespace

struct LumHotkeyDialog::Section {
    QString title;

    /// What is done, and with which keys.
    QList<std::pair<QString, QString>> rows;
};

LumHotkeyDialog::LumHotkeyDialog(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(tr("Lumetra Hotkeys"));

    auto* area = new QScrollArea;
    area->setWidget(LumLayout::panel(table()));
    area->setAlignment(Qt::AlignHCenter);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLayout(LumLayout::column({area}, LumLayout::noMargin));

    const QSize whole = area->widget()->size() + 2 * QSize(area->frameWidth(), area->frameWidth());
    setFixedWidth(whole.width() + area->verticalScrollBar()->sizeHint().width());
    resize(width(), whole.height());
    moveToCorner();
    show();
}

void LumHotkeyDialog::paintEvent(QPaintEvent*)
{
    // Only now has the window manager told the size of the frame.
    if (!std::exchange(painted_, true))
        QMetaObject::invokeMethod(this, &LumHotkeyDialog::moveToCorner, Qt::QueuedConnection);
}

void LumHotkeyDialog::moveToCorner()
{
    const QRect available = screen()->availableGeometry();
    const int frameHeight = frameGeometry().height() - height();
    resize(width(), std::min(height(), available.height() - frameHeight));
    move(available.right() - frameGeometry().width(), available.top());
}

QLayout* LumHotkeyDialog::table()
{
    constexpr int sectionGap = 5;
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(12);
    int row = 0;
    for (const auto& [title, rows] : sections()) {
        grid->addWidget(heading(title), row++, 0, 1, 2, Qt::AlignHCenter);
        for (const auto& [action, keys] : rows) {
            grid->addWidget(cell(action), row, 0, Qt::AlignRight);
            grid->addWidget(cell(keys), row++, 1, Qt::AlignLeft);
        }
        grid->setRowMinimumHeight(row++, sectionGap);
    }
    return grid;
}

QList<LumHotkeyDialog::Section> LumHotkeyDialog::sections()
{
    const QString command = prefixOf(Qt::CTRL);
    const QString shift = prefixOf(Qt::SHIFT);
    return {
        {tr("Camera"),
         {
             {tr("Tumble"), tr("LMB Drag")},
             {tr("Pan"), tr("MMB Drag")},
             {tr("Dolly"), tr("Scroll Mouse Wheel")},
             {tr("Focal Length Zoom"), tr("Alt + Mouse Wheel")},
             {tr("Perspective"), shift + tr("Alt + RMB Drag")},
             {tr("Pick Pivot Point"), "Alt + " + command + tr("RMB")},
             {tr("Tilt"), "Alt + " + command + tr("Mouse Wheel")},
             {tr("Next Camera"), shift + "N"},
         }},
        {tr("Environment"),
         {
             {tr("Brightness Large Change"), tr("Up/Down Arrows")},
             {tr("Brightness Small Change"), tr("Left/Right Arrows")},
             {tr("Rotate Environment"), command + tr("LMB Drag")},
             {tr("Reset Environment Position"), command + "R"},
             {tr("Background Mode: Environment"), tr("E")},
             {tr("Background Mode: Color"), tr("C")},
             {tr("Background Mode: Backplate Image"), tr("B")},
             {tr("Flatten Ground"), tr("G")},
             {tr("Show Light Sources"), tr("L")},
         }},
        {tr("File"),
         {
             {tr("New Project"), command + "N"},
             {tr("Save Project"), command + "S"},
             {tr("Save Project As"), command + "Alt + S"},
             {tr("Open Project"), command + "O"},
             {tr("Quit Application"), command + "Q"},
         }},
        {tr("General"),
         {
             {tr("Undo"), command + "Z"},
             {tr("Import Model"), command + "I"},
             {tr("Open Environment"), command + "E"},
             {tr("Open Backplate"), command + "B"},
             {tr("Screenshot"), tr("P")},
             {tr("Render"), command + "P"},
         }},
        {tr("Interface"),
         {
             {tr("Toggle Project Menu"), tr("Spacebar")},
             {tr("Toggle Library"), tr("M")},
             {tr("Toggle Toolbar"), tr("T")},
             {tr("LumetraVR"), tr("V")},
             {tr("Toggle Hotkey List"), tr("K")},
             {tr("Toggle Heads-Up Display"), tr("H")},
             {tr("Toggle Full Screen"), tr("F")},
             {tr("Toggle Presentation Mode"), shift + "F"},
             {tr("Show Next Model Set"), shift + "M"},
             {tr("Marquee Select"), shift + tr("LMB Drag")},
         }},
        {tr("Materials"),
         {
             {tr("Edit Material"), tr("Double Click LMB")},
             {tr("Select Material"), shift + tr("LMB")},
             {tr("Apply Selected Material"), shift + tr("RMB")},
             {tr("Apply Copy of Material"), shift + command + tr("RMB")},
         }},
        {tr("Realtime"),
         {
             {tr("Performance Mode"), tr("Alt + P")},
             {tr("Toggle Pause"), shift + "P"},
             {tr("Toggle Self Shadows"), tr("S")},
             {tr("Toggle Global Illumination"), tr("I")},
         }},
        {tr("Animation"),
         {
             {tr("Toggle Playback"), shift + tr("Spacebar")},
             {tr("Toggle Timeline"), tr("A")},
         }},
    };
}
