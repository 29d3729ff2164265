/*
 * Turns a text file with one colour per line into named colours, with the separator and the colour
 * format chosen by the user. On the first show it reads a few lines, guesses both settings from
 * the first one and fills the preview; a click on a radio button parses the kept lines anew.
 * colors() reads the whole file again and runs it through the same parseLines(), so preview and
 * result follow the same rules.
 */
#include "desktop/library/color_import_dialog.h"

#include "libs/utility/shell.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int previewLines = 10;

/// White space as the cleaning of a line knows it; tabs are not.
bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Cuts the line at a zero byte, drops blanks at both ends and joins inner runs into one space, so
// "  Dark   red,10 \r\n" gives "Dark red,10". Tabs stay, as they may separate fields. Each byte is
// read as one Latin-1 character.
QString cleaned(const QByteArray& line)
{
    QByteArray text = line.left(line.indexOf('\0') < 0 ? line.size() : line.indexOf('\0'));
    QByteArray result;
    bool blank = false;
    for (const char c : std::as_const(text)) {
        if (isBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !result.isEmpty())
            result += ' ';
        blank = false;
        result += c;
    }
    return QString::fromLatin1(result);
}

// Reads with the C locale, so a decimal point works whatever the user's language is.
bool number(const QString& field, float& value)
{
    bool ok = false;
    value = QLocale::c().toFloat(field.trimmed(), &ok);
    return ok;
}

} // namespace

LumColorImportDialog::LumColorImportDialog(const QString& file, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      path_(QDir::toNativeSeparators(file)), separators_(new QButtonGroup(this)), formats_(new QButtonGroup(this)),
      preview_(new QTableWidget)
{
    setWindowTitle(tr("Import Colors"));

    auto* separatorBox = new QGroupBox(tr("Separated by"));
    auto* separatorRow = new QHBoxLayout(separatorBox);
    const QString separatorNames[] = {tr("Comma"), tr("Semicolon"), tr("Tab")};
    for (int id = 0; id < 3; ++id) {
        auto* button = new QRadioButton(separatorNames[id]);
        separators_->addButton(button, id);
        separatorRow->addWidget(button);
    }

    auto* formatBox = new QGroupBox(tr("Color Formats"));
    auto* formatGrid = new QGridLayout(formatBox);
    const QString formatNames[] = {tr("RGB"), tr("RGB (0-1)"), tr("HEX"), tr("CMYK"), tr("HSV"), tr("CIE-L*ab")};
    // The ids are the format numbers: parseLines() indexes fieldsNeeded with them and switches on
    // them, so their order must not change here alone. They fill rows of three, id 4 landing in
    // row 1, column 1.
    for (int id = 0; id < 6; ++id) {
        auto* button = new QRadioButton(formatNames[id]);
        formats_->addButton(button, id);
        formatGrid->addWidget(button, id / 3, id % 3);
    }

    auto* previewBox = new QGroupBox(tr("Formatting"));
    auto* previewLayout = new QVBoxLayout(previewBox);
    preview_->setIconSize({32, 32});
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewLayout->addWidget(preview_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Import"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(separatorBox);
    layout->addWidget(formatBox);
    layout->addWidget(previewBox);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(separators_, &QButtonGroup::idClicked, this, &LumColorImportDialog::buttonClicked);
    connect(formats_, &QButtonGroup::idClicked, this, &LumColorImportDialog::buttonClicked);
}

// A negative limit reads to the end. Otherwise the limit counts lines read, not lines kept: ten
// lines with three blank ones yield seven. False means the file could not be opened; an empty file
// gives true and no lines.
bool LumColorImportDialog::readLines(const QString& path, QStringList& lines, int limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (int read = 0; (limit < 0 || read < limit) && !file.atEnd(); ++read) {
        const QString line = cleaned(file.readLine());
        if (!line.isEmpty())
            lines.append(line);
    }
    return true;
}

void LumColorImportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!lines_.isEmpty())
        return;
    const auto refuse = [this](const QString& text) {
        LumShell::warning(this, tr("Import"), text);
        // Closing from within the show would leave the dialog's own event loop running.
        QTimer::singleShot(0, this, &QDialog::reject);
    };
    if (!readLines(path_, lines_, previewLines))
        return refuse(tr("Could not open %1 for import.").arg(path_));
    if (lines_.isEmpty())
        return refuse(tr("Import file %1 is empty.").arg(path_));

    const QString& first = lines_.first();
    // Counts the fields of the first line for each separator; a tie for the most goes to the
    // comma. "Red;255;0;0" gives 1, 4 and 1, so the semicolon wins with four fields and RGB is
    // checked below.
    const qsizetype commas = first.split(',').size();
    const qsizetype semicolons = first.split(';').size();
    const qsizetype tabs = first.split('\t').size();
    qsizetype fields = commas;
    if (semicolons > commas && semicolons > tabs) {
        separators_->button(1)->setChecked(true);
        fields = semicolons;
    } else if (tabs > commas && tabs > semicolons) {
        separators_->button(2)->setChecked(true);
        fields = tabs;
    } else {
        separators_->button(0)->setChecked(true);
    }
    // Two fields suggest a name and a hex value, five or more suggest CMYK. Other counts start as
    // RGB, and the remaining formats are left to the user.
    formats_->button(fields == 2 ? Hex : fields > 4 ? CMYK : RGB)->setChecked(true);
    // setChecked() does not emit idClicked, so the first preview has to be asked for here.
    buttonClicked(0);
}

QChar LumColorImportDialog::separator() const
{
    switch (separators_->checkedId()) {
    case 1:
        return ';';
    case 2:
        return '\t';
    default:
        return ',';
    }
}

void LumColorImportDialog::buttonClicked(int)
{
    preview_->clear();
    preview_->setRowCount(int(lines_.size()));
    const int format = formats_->checkedId();
    if (format < 0 || format > 5) {
        preview_->setColumnCount(0);
        return;
    }
    // Swatch and name come first, followed by one column for hex, four for CMYK or three for the
    // other formats.
    const int columns = format == Hex ? 3 : format == CMYK ? 6 : 5;
    const int shownValues = format == CMYK ? 4 : 3;
    preview_->setColumnCount(columns);
    const QList<LumColorImportEntry> entries = parseLines(format, separator(), lines_);
    for (int row = 0; row < entries.size(); ++row) {
        const LumColorImportEntry& entry = entries[row];
        QPixmap swatch(32, 32);
        swatch.fill(entry.color.toQColor());
        preview_->setItem(row, 0, new QTableWidgetItem(QIcon(swatch), QString()));
        preview_->setItem(row, 1, new QTableWidgetItem(entry.name));
        if (format == Hex)
            preview_->setItem(row, 2, new QTableWidgetItem(entry.color.toQColor().name()));
        else
            for (int i = 0; i < shownValues; ++i)
                preview_->setItem(row, 2 + i, new QTableWidgetItem(QString::number(entry.values[i], 'g', 6)));
    }
    preview_->resizeColumnsToContents();
}

// Gives an entry for each line that fits the format and drops the rest without a message. A
// heading such as "Name,R,G,B" has enough fields for RGB but fails as a number. Fields beyond
// those needed are ignored.
QList<LumColorImportEntry> LumColorImportDialog::parseLines(int format, QChar separator, const QStringList& lines)
{
    static constexpr int fieldsNeeded[] = {4, 4, 2, 5, 4, 4};
    QList<LumColorImportEntry> entries;
    if (format < 0 || format > 5)
        return entries;
    for (const QString& line : lines) {
        // Empty parts are kept so that later fields hold their positions.
        const QStringList fields = line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (fields.size() < fieldsNeeded[format])
            continue;
        LumColorImportEntry entry;
        entry.name = fields[0];
        entry.format = format;
        if (format == Hex) {
            const QColor color = QColor::fromString(fields[1].trimmed());
            if (!color.isValid())
                continue;
            entry.values[0] = float(color.redF());
            entry.values[1] = float(color.greenF());
            entry.values[2] = float(color.blueF());
        } else {
            const int count = format == CMYK ? 4 : 3;
            bool ok = true;
            for (int i = 0; i < count && ok; ++i)
                ok = number(fields[i + 1], entry.values[i]);
            if (!ok)
                continue;
        }
        const float* v = entry.values;
        switch (format) {
        case RGB:
            // Brings 0 to 255 down to 0 to 1, so 51 becomes 0.2. The entry's values keep the
            // numbers as read, and the preview shows those.
            entry.color = LumColor::fromRGB(v[0] / 255, v[1] / 255, v[2] / 255);
            break;
        case RGBFraction:
        case Hex:
            entry.color = LumColor::fromRGB(v[0], v[1], v[2]);
            break;
        case CMYK:
            entry.color = LumColor::fromCMYK({v[0] / 255, v[1] / 255, v[2] / 255, v[3] / 255});
            break;
        case HSV:
            // Hue is passed on as read; saturation and value are divided by 255.
            entry.color = LumColor::fromHSV({v[0], v[1] / 255, v[2] / 255});
            break;
        case Lab:
            entry.color = LumColor::fromLab({v[0], v[1], v[2]});
            break;
        }
        entries.append(entry);
    }
    return entries;
}

QList<LumColorImportEntry> LumColorImportDialog::colors() const
{
    QStringList all;
    // lines_ holds just the preview, so the file is read anew. An empty list can mean a failed
    // open as well as no line that fits.
    if (!readLines(path_, all))
        return {};
    return parseLines(formats_->checkedId(), separator(), all);
}
