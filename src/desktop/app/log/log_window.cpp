/*
 * Shows the log as coloured rows in a tool window, from which they can be copied or saved. The
 * constructor subscribes the slots to the bus by name and then fills the list from the log's
 * history. From then on each announced entry adds at most one row, and a changed limit fills the
 * list anew or empties it. Copying and saving take the text of the rows, not the log file, so
 * entries below the threshold are left out.
 */
#include "desktop/app/log/log_window.h"

#include "desktop/app/context.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/window_place.h"
#include "libs/utility/files.h"
#include "libs/utility/installation.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* geometryKey = "LumLogWindow.geometry";
constexpr int rowHeight = 15;

QColor backgroundOf(int level)
{
    // Indexed by LogEntry::Level; a level outside the list gets white.
    return QList<QColor>{Qt::gray, Qt::white, Qt::yellow, Qt::red, Qt::black}.value(level, Qt::white);
}

QString fileHeader()
{
    qint32 version = 0;
    const qint32 family = osVersionCode(&version);
    return QString("Lumetra %1 Log File - %2\n OS: %3\n%4\n")
        .arg(LumProduct::versionText(), QDateTime::currentDateTime().toString(),
             osFullName(family, version, programBitness()), QString(50, '='));
}

/// Lays a row's text out in lines of `width`, breaking between words and, where one word is wider than the row (a long
/// path), inside it. Returns the height of all lines.
qreal layOutRow(QTextLayout& layout, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    // Each line is placed below the one before: three lines of height 12 stand at 0, 12 and 24,
    // and the result is 36. An invalid line means that the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();
    return height;
}

/// Draws each row in full, wrapped to the width of the list, so that no entry is cut at the window's edge however
/// long it is; a row of one line keeps its usual height.
class LumLogRowDelegate : public QStyledItemDelegate {
public:
    explicit LumLogRowDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The viewport's width makes the row as wide as the list shows. The text must break here
        // as it does in paint, or the height would not fit what is drawn; both therefore use
        // layOutRow and textWidth.
        const int width = list_->viewport()->width();
        QTextLayout layout(index.data(Qt::DisplayRole).toString(), option.font);
        // One line of height 12 gives 14 with the margins and is raised to the usual 15; two lines
        // give 26. Rounding up keeps the last line from losing a fraction of a pixel.
        const int height = int(std::ceil(layOutRow(layout, textWidth(width)))) + 2 * margin;
        return {width, std::max(rowHeight, height)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // The brushes are those that appendEntry set for the level. A selected row shows the
        // palette's highlight colours instead.
        painter->fillRect(option.rect,
                          selected ? option.palette.highlight() : index.data(Qt::BackgroundRole).value<QBrush>());
        painter->setPen(selected ? option.palette.highlightedText().color()
                                 : index.data(Qt::ForegroundRole).value<QBrush>().color());
        QTextLayout layout(index.data(Qt::DisplayRole).toString(), option.font);
        layOutRow(layout, textWidth(option.rect.width()));
        layout.draw(painter, option.rect.topLeft() + QPointF(margin, margin));
        painter->restore();
    }

private:
    static constexpr int margin = 1;
    // At least 1, so that a very narrow list still gives the layout a positive width.
    static qreal textWidth(int rowWidth) { return std::max(1, rowWidth - 2 * margin); }

    QListWidget* const list_;
};

} // namespace

LumLogWindow::LumLogWindow(LumContext* context, QWidget* parent)
    : QDialog(parent, Qt::Tool), log_(*context->logContext), legend_(new QLabel), list_(new QListWidget),
      showCritical_(new QCheckBox), copy_(new QPushButton), save_(new QPushButton), close_(new QPushButton)
{
    // The slots are found by name at run time, so renaming one means changing its string here too;
    // the compiler does not notice a mismatch.
    LumInputContext& bus = *context->inputContext;
    bus.subscribe(LumInput::ShowLogWindow, this, "onSetVisibility");
    bus.subscribe(LumInput::HideLogWindow, this, "onSetVisibility");
    bus.subscribe(LumInput::LogEntryAdded, this, "onEntry");
    bus.subscribe(LumInput::LogThresholdChanged, this, "onLimitChanged");
    bus.subscribe(LumInput::LogHistoryTrimmed, this, "onLimitChanged");
    bus.subscribe(LumInput::LogEntriesCleared, this, "onClearEntries");

    QFont font = list_->font();
    font.setPixelSize(10);
    list_->setFont(font);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows wrap to the list's width and are laid out again when it changes.
    list_->setItemDelegate(new LumLogRowDelegate(list_));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setResizeMode(QListView::Adjust);
    // Set before the connection below, so that showing the stored choice does not write it to the
    // settings again.
    showCritical_->setChecked(log_.showCritical());

    connect(showCritical_, &QCheckBox::toggled, this, [this](bool show) { log_.setShowCritical(show); });
    connect(copy_, &QPushButton::clicked, this, &LumLogWindow::onCopy);
    connect(save_, &QPushButton::clicked, this, &LumLogWindow::onSave);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    using namespace LumLayout;
    setLayout(column({legend_, list_, showCritical_, row({stretch, copy_, save_, close_, stretch})}));
    retranslateUi();
    if (!lumRestorePlace(*this, QSettings(), geometryKey))
        resize(310, 700);
    close_->setFocus();
    // Brings in the entries that were logged before this window existed.
    rebuild();
}

LumLogWindow::~LumLogWindow()
{
    storeWindowGeometry();
}

void LumLogWindow::storeWindowGeometry() const
{
    if (shown_)
        lumStorePlace(QSettings(), geometryKey, *this);
}

void LumLogWindow::showEvent(QShowEvent* event)
{
    shown_ = true;
    QDialog::showEvent(event);
}

void LumLogWindow::retranslateUi()
{
    setWindowTitle(tr("Lumetra Log Window"));
    legend_->setText(tr("The entries of the log will be colored according to their importance:\n"
                        "warning messages are yellow, critical messages are red\nand fatal messages are black."));
    showCritical_->setText(tr("Show this window on critical errors"));
    copy_->setText(tr("Copy to clipboard"));
    save_->setText(tr("Save to file"));
    close_->setText(tr("Close"));
}

void LumLogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Another width wraps the rows anew and changes their heights, so the newest entry is brought
    // back into view.
    list_->scrollToBottom();
}

void LumLogWindow::onSetVisibility(LumInput::Action action)
{
    // The log announces no change of this choice on the bus, so the box reads it again each time.
    // If it differs, the toggled signal stores the same value once more.
    showCritical_->setChecked(log_.showCritical());
    // One slot serves both actions; the argument tells showing from hiding.
    setVisible(action == LumInput::ShowLogWindow);
    if (isVisible()) {
        list_->scrollToBottom();
        activateWindow();
    }
}

void LumLogWindow::onClearEntries(LumInput::Action)
{
    list_->clear();
}

void LumLogWindow::rebuild()
{
    list_->clear();
    for (const LogEntry& entry : log_.entries())
        appendEntry(entry);
}

void LumLogWindow::appendEntry(const LogEntry& entry)
{
    if (entry.level < log_.threshold())
        return;
    // With a limit of 200, the 201st row pushes out the oldest. Deleting an item also takes it out
    // of the list. Only rows that passed the threshold count here, so the list can reach further
    // back than the log's own history.
    if (quint64(list_->count()) >= log_.historyThreshold())
        delete list_->item(0);

    // One row for each entry: the line breaks of a message become spaces, and the row wraps it to the list's width.
    auto* item = new QListWidgetItem(
        QString("(%1) %2").arg(entry.time.toString("hh:mm:ss"), entry.text.trimmed().replace('\n', ' ')));
    item->setBackground(backgroundOf(entry.level));
    item->setForeground(entry.level == LogEntry::Fatal ? Qt::red : Qt::black);
    // The conversion escapes markup characters, so a message that contains tags is shown as it was
    // written, and it keeps the line breaks that the row gives up.
    item->setToolTip(Qt::convertFromPlainText(entry.text.trimmed(), Qt::WhiteSpaceNormal));
    list_->addItem(item);
    // A hidden window need not scroll for each entry; onSetVisibility does it when the window
    // comes up.
    if (isVisible())
        list_->scrollToBottom();
}

QString LumLogWindow::textFrom(int first) const
{
    QString text;
    // onCopy may ask for a negative row when the list is short, which means from the start.
    for (int row = std::max(0, first); row < list_->count(); ++row)
        text += list_->item(row)->text() + '\n';
    return text;
}

void LumLogWindow::onCopy()
{
    QString text;
    for (const QListWidgetItem* item : list_->selectedItems())
        text += item->text() + '\n';
    // Without a selection the last rows are copied, as many as would fit at the usual height. With
    // 100 rows in a list 600 high, 600 / 15 = 40, so copying starts at row 60. Where rows wrap,
    // this is more than the list shows.
    if (text.isEmpty())
        text = textFrom(list_->count() - list_->height() / rowHeight);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void LumLogWindow::onSave()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = LumShell::saveFile(this, tr("Save log to file"), documents, "Log file (*.txt)");
    // An empty name means that no file was chosen, which is not an error.
    if (name.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so after a
    // failed open or a short write an earlier file of that name is still whole.
    QSaveFile file(name);
    const QByteArray contents = (fileHeader() + textFrom(0)).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !commitWhole(file))
        LumShell::warning(this, "Lumetra", tr("Could not write log to file %1.").arg(name));
}
