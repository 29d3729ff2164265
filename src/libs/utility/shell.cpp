#include "libs/utility/shell.h"

#include "libs/utility/product.h"

#include <QApplication>
#include <QCompleter>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace {

LumShell* newestShell = nullptr;

QStringList choose(QFileDialog::FileMode mode, QWidget* parent, const QString& title, const QString& start,
                   const QString& filters, QString* selectedFilter = nullptr)
{
    // A semicolon between parentheses separates the patterns of one filter.
    static const QRegularExpression separator(QStringLiteral(R"(\s*;+\s*(?![^(]*\)))"));

    QFileDialog dialog(parent, title, LumShell::startFolder(start),
                       filters.split(separator, Qt::SkipEmptyParts).join(u";;"));
    dialog.setFileMode(mode);
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);

    const QStringList files = LumShell::instance().chooseFiles(dialog);
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return files;
}

/// Keeps a box wide enough for its whole title: it sizes itself to its text, and a short text would cut the title.
void fitTitle(QMessageBox& box)
{
    // The box sets its own fixed size from its layout each time it is shown; a strut across the layout's columns
    // holds that layout, and so the box, to the title's width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(
        new QSpacerItem(LumShell::titleBarWidth(box) - grid->contentsMargins().left() - grid->contentsMargins().right(),
                        0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

LumShell::LumShell() : previous_(std::exchange(newestShell, this)) {}

LumShell::~LumShell()
{
    newestShell = previous_;
}

LumShell& LumShell::instance()
{
    if (!newestShell)
        static const LumShell standard;
    return *newestShell;
}

bool LumShell::hasDisplay()
{
    return QGuiApplication::platformName() != u"offscreen";
}

int LumShell::exec(QDialog& dialog)
{
    if (hasDisplay()) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            fitTitle(*box);
        return dialog.exec();
    }

    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box)
        return QDialog::Rejected;
    std::fprintf(stderr, "%s\n", qUtf8Printable(box->text()));
    return box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Cancel;
}

QString LumShell::startFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QDir::homePath();
    // A relative path, such as a bare file name that a field holds, is taken in the home folder, as a typed one is:
    // the dialog itself would take it in the folder that the program was started in.
    const QString path = QDir::isRelativePath(folder) ? QDir::home().filePath(folder) : folder;
    const QFileInfo start(path);
    if (!start.absoluteDir().exists())
        return start.isDir() ? path : QDir::homePath();
    // A name with a suffix is a file to be chosen or written there; one without, a folder that is gone.
    return start.isDir() || !start.suffix().isEmpty() ? path : start.absolutePath();
}

QStringList LumShell::chooseFiles(QFileDialog& dialog)
{
    nameOwnFileKinds(dialog);
    fitFileDialog(dialog);
    passClicksBesideCompletions(dialog);
    completeTypedPaths(dialog);
    return exec(dialog) == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

namespace {

/// Names files by their suffixes where it knows them, and leaves the rest to the desktop.
class LumFileKinds final : public QFileIconProvider {
public:
    explicit LumFileKinds(QHash<QString, QString> names) : names_(std::move(names)) {}

    QString type(const QFileInfo& info) const override
    {
        const auto found = info.isDir() ? names_.end() : names_.find(info.suffix().toLower());
        return found != names_.end() ? *found : QFileIconProvider::type(info);
    }

private:
    QHash<QString, QString> names_;
};

/// Keeps a dialog's namer for as long as the dialog lives: made after the dialog's list of files, it goes after it.
class LumFileKindsHolder final : public QObject {
public:
    LumFileKindsHolder(QObject* dialog, QHash<QString, QString> names)
        : QObject(dialog), kinds(std::make_unique<LumFileKinds>(std::move(names)))
    {
    }

    std::unique_ptr<LumFileKinds> kinds;
};

} // namespace

void LumShell::nameOwnFileKinds(QFileDialog& dialog)
{
    // A filter of one suffix names that kind; "All Formats" and the like list many. The filter's patterns may come
    // twice, the second time for the dialog alone.
    static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)"));
    const QMimeDatabase types;
    QHash<QString, QString> names;
    for (const QString& filter : dialog.nameFilters()) {
        const qsizetype open = filter.indexOf('(');
        const QString name = filter.left(open).trimmed();
        QSet<QString> suffixes;
        for (auto match = patterns.globalMatch(filter); match.hasNext();)
            for (const QString& pattern :
                 match.next().captured(1).split(QRegularExpression(QStringLiteral("[ ,;]+")), Qt::SkipEmptyParts))
                suffixes.insert(pattern.startsWith(QStringLiteral("*.")) ? pattern.mid(2).toLower() : QString());
        if (open <= 0 || name.isEmpty() || suffixes.size() != 1)
            continue;
        const QString suffix = *suffixes.begin();
        if (suffix.isEmpty() || suffix.contains('*') || names.contains(suffix) ||
            !types.mimeTypeForFile("kind." + suffix, QMimeDatabase::MatchExtension).isDefault())
            continue;
        names.insert(suffix, name);
    }
    if (names.isEmpty())
        return;
    auto* holder = new LumFileKindsHolder(&dialog, std::move(names));
    dialog.setIconProvider(holder->kinds.get());
}

namespace {

/// Watches the list of a completer. The toolkit's completer closes the list at a press beside it and drops the
/// press, and the toolkit drops the release that follows, so that a folder typed and then a button clicked at once
/// (Choose, the field's folder button, Render) only closed the list. Both are handed on to what lies under the pointer
/// in the window of the completer's field.
class LumCompletionClicks final : public QObject {
public:
    LumCompletionClicks(QCompleter* completer, QWidget* list) : QObject(completer), completer_(completer), list_(list)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && pressed_) {
            qApp->removeEventFilter(this);
            handOn(std::exchange(pressed_, nullptr), *static_cast<QMouseEvent*>(event));
            return true;
        }
        if (watched != list_ || event->type() != QEvent::MouseButtonPress || !list_->isVisible())
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint global = press->globalPosition().toPoint();
        if (list_->rect().contains(list_->mapFromGlobal(global)))
            return false;
        list_->hide();
        // Only what lies in the field's own window: another window may be one that a modal dialog holds back.
        const QWidget* field = completer_->widget();
        if (QWidget* under = QApplication::widgetAt(global); field && under && under->window() == field->window()) {
            pressed_ = under;
            handOn(under, *press);
            // The release may come to any window; it is taken before the toolkit drops it.
            qApp->installEventFilter(this);
        }
        return true;
    }

private:
    static void handOn(QWidget* target, const QMouseEvent& mouse)
    {
        if (!target)
            return;
        QMouseEvent again(mouse.type(), target->mapFromGlobal(mouse.globalPosition()),
                          target->window()->mapFromGlobal(mouse.globalPosition()), mouse.globalPosition(),
                          mouse.button(), mouse.buttons(), mouse.modifiers());
        QApplication::sendEvent(target, &again);
    }

    QCompleter* completer_;
    QWidget* list_;
    QPointer<QWidget> pressed_;
};

} // namespace

void LumShell::passClicksBesideCompletions(QFileDialog& dialog)
{
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        passClicksBesideCompletions(completer);
}

void LumShell::passClicksBesideCompletions(QCompleter* completer)
{
    if (QAbstractItemView* list = completer->popup())
        list->installEventFilter(new LumCompletionClicks(completer, list));
}

bool LumShell::namesHiddenEntry(const QString& typed)
{
    const QStringList names = QDir::fromNativeSeparators(typed).split('/');
    return std::ranges::any_of(names,
                               [](const QString& name) { return name.startsWith('.') && name != "." && name != ".."; });
}

namespace {

/// Keeps a field's completions of typed paths in step with the file system model under them. The model lists a
/// folder on a thread of its own and applies a changed filter at its next turn, so the completer often looks before
/// the entries of the typed folder are there, finds none and leaves its list closed; the toolkit looks again only
/// when a folder's listing ends, not when a filter is applied or entries come later. Whenever the model gains
/// entries or changes what it shows, the completion runs again, as long as the field has the keyboard and holds what
/// the user typed last, with no list open: so the list shows whenever the entries exist, however late. A list that
/// was closed (by a key, a click beside it or a choice) stays closed until the next key.
/// The completer has only the folder listed that the last name of the typed path lies in, and only once it finds
/// every folder above it: a folder that the user typed past before its entry was listed, as on a busy machine or
/// with a pasted path, would never be. So the first folder of the typed path that is not listed yet is asked for
/// each time, and its entries bring the next one.
class LumListedPaths final : public QObject {
public:
    LumListedPaths(QCompleter* completer, QFileSystemModel* files, std::function<void(QDir::Filters)> setFilter)
        : QObject(completer), completer_(completer), files_(files),
          field_(qobject_cast<QLineEdit*>(completer->widget())), given_(files->filter()),
          setFilter_(std::move(setFilter))
    {
        connect(field_, &QLineEdit::textEdited, this, &LumListedPaths::typed);
        connect(field_, &QLineEdit::textChanged, this, &LumListedPaths::showHiddenWhenNamed);
        connect(field_, &QLineEdit::editingFinished, this, [this] { typed_.reset(); });
        connect(completer, qOverload<const QString&>(&QCompleter::activated), this, [this] { typed_.reset(); });
        again_.setSingleShot(true);
        connect(&again_, &QTimer::timeout, this, &LumListedPaths::completeAgain);
        const auto listed = [this] {
            if (typed_)
                again_.start(0);
        };
        connect(files, &QFileSystemModel::directoryLoaded, this, listed);
        connect(files, &QAbstractItemModel::rowsInserted, this, listed);
        connect(files, &QAbstractItemModel::layoutChanged, this, listed);
        connect(files, &QAbstractItemModel::modelReset, this, listed);
        if (QAbstractItemView* list = completer->popup())
            list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A list closed with entries in it was closed by the user; one that the completer closes for want of a
        // match is the one to open again.
        if (event->type() == QEvent::Hide && completer_->completionCount() > 0)
            typed_.reset();
        return false;
    }

private:
    void typed(const QString& text)
    {
        if (text.isEmpty()) {
            typed_.reset();
            return;
        }
        typed_ = text;
        listTypedFolders();
    }

    void showHiddenWhenNamed(const QString& text)
    {
        const QDir::Filters wanted = LumShell::namesHiddenEntry(text) ? given_ | QDir::Hidden : given_;
        if (files_->filter() != wanted)
            setFilter_(wanted);
    }

    /// Asks the model for the first folder on the typed path whose entries it has not listed.
    void listTypedFolders()
    {
        const QStringList names = completer_->splitPath(*typed_);
        QModelIndex folder;
        for (qsizetype i = 0; i + 1 < names.size(); ++i) {
            const QModelIndex next = entryNamed(folder, names[i]);
            if (!next.isValid())
                break;
            folder = next;
        }
        if (folder.isValid() && files_->isDir(folder) && files_->canFetchMore(folder))
            files_->fetchMore(folder);
    }

    QModelIndex entryNamed(const QModelIndex& folder, const QString& name) const
    {
        const int role = completer_->completionRole();
        const Qt::CaseSensitivity sensitivity = completer_->caseSensitivity();
        for (int row = 0, rows = files_->rowCount(folder); row < rows; ++row)
            if (const QModelIndex entry = files_->index(row, 0, folder);
                entry.data(role).toString().compare(name, sensitivity) == 0)
                return entry;
        return {};
    }

    void completeAgain()
    {
        if (!typed_ || !field_ || field_->text() != *typed_)
            return;
        listTypedFolders();
        QAbstractItemView* list = completer_->popup();
        if (!field_->hasFocus() || list->isVisible())
            return;
        // A new prefix makes the completer look again, and ask the model for the folder it now reaches.
        completer_->setCompletionPrefix(*typed_);
        completer_->complete();
    }

    QCompleter* completer_;
    QFileSystemModel* files_;
    QPointer<QLineEdit> field_;
    const QDir::Filters given_;
    std::function<void(QDir::Filters)> setFilter_;
    std::optional<QString> typed_;
    QTimer again_;
};

} // namespace

void LumShell::completeTypedPaths(QCompleter* completer, std::function<void(QDir::Filters)> setFilter)
{
    auto* files = qobject_cast<QFileSystemModel*>(completer->model());
    if (!files || !qobject_cast<QLineEdit*>(completer->widget()))
        return;
    if (!setFilter)
        setFilter = [files](QDir::Filters filter) { files->setFilter(filter); };
    new LumListedPaths(completer, files, std::move(setFilter));
}

void LumShell::completeTypedPaths(QFileDialog& dialog)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name && name->completer())
        completeTypedPaths(name->completer(), [&dialog](QDir::Filters filter) { dialog.setFilter(filter); });
}

void LumShell::fitFileDialog(QFileDialog& dialog)
{
    // Qt's own sizes of the dialog and its columns cut names, sizes, types and dates short. The places beside the list
    // of files take about `sidebar` pixels.
    const QSize wanted(880, 540);
    constexpr int sidebar = 240;
    if (const QScreen* screen = dialog.screen())
        dialog.resize(wanted.boundedTo(screen->availableSize() * 9 / 10).expandedTo(dialog.size()));
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    const QFontMetrics metrics(details->font());
    const QString samples[] = {QStringLiteral("1023.9 MiB"), QStringLiteral("JPEG Image File"),
                               QLocale().toString(QDateTime(QDate(2026, 12, 29), QTime(23, 59)), QLocale::ShortFormat)};
    // The size, type and date columns are as wide as the longest of their texts in the folder shown, and at least as
    // wide as the samples; the names take what is left. A folder of very many files is measured by its first ones.
    static constexpr int measuredRows = 1000;
    // The names keep at least the width of this many characters, or the header's first width where that is less.
    static constexpr int leastNameCharacters = 20;
    const auto fit =
        [details, metrics, samples, room = wanted.width() - sidebar,
         least = std::min(details->header()->sectionSize(0), leastNameCharacters * metrics.averageCharWidth())] {
            QHeaderView& header = *details->header();
            const QAbstractItemModel* files = details->model();
            const QModelIndex folder = details->rootIndex();
            // Until the dialog is shown, its list has the room that the dialog's size leaves it.
            int rest = details->isVisible() ? details->viewport()->width() : room;
            for (int column = 1; column <= int(std::size(samples)); ++column) {
                int width = std::max(metrics.horizontalAdvance(samples[column - 1]) + 3 * metrics.averageCharWidth(),
                                     header.sectionSizeHint(column));
                for (int row = 0; files && row < std::min(files->rowCount(folder), measuredRows); ++row)
                    width = std::max(width, details->sizeHintForIndex(files->index(row, column, folder)).width());
                header.resizeSection(column, width);
                rest -= width;
            }
            header.resizeSection(0, std::max(rest, least));
        };
    fit();
    // The places beside the list are as wide as their longest name, within the room that was left for them.
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (places && splitter && splitter->count() == 2) {
        const int needs = places->sizeHintForColumn(0) + 2 * places->frameWidth() + metrics.averageCharWidth();
        const QList<int> sizes = splitter->sizes();
        const int width = std::min(std::max(needs, sizes.value(0)), sidebar);
        splitter->setSizes({width, std::max(0, sizes.value(0) + sizes.value(1) - width)});
    }
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, details, fit, Qt::QueuedConnection);
}

namespace {

/// What an opener said last, for the box that tells why it could not open a file.
constexpr qint64 mostOpenerOutput = 4000;

/// The desktop opener's statuses for a file that no program of the desktop could show: none was found for its kind,
/// or the one that was tried failed.
constexpr int openerFoundNoTool = 3;
constexpr int openerActionFailed = 4;

QString shownPath(const QUrl& url)
{
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

} // namespace

void LumShell::tellUnopened(const QUrl& url, const QString& reason, const QString& said, Unshown why, QWidget* from)
{
    const QString text = QCoreApplication::translate("LumShell", "Could not open %1.").arg(shownPath(url));
    QString told = reason;
    if (why != Unshown::Reason) {
        const QString suffix = QFileInfo(url.path()).suffix().toLower();
        const Unopened kind = !url.isLocalFile() || suffix == u"html" || suffix == u"htm" ? Unopened::WebPage
                              : QFileInfo(url.toLocalFile()).isDir()                      ? Unopened::Folder
                                                                                          : Unopened::File;
        const bool none = why == Unshown::NoProgram;
        switch (kind) {
        case Unopened::WebPage:
            told = none ? QCoreApplication::translate("LumShell", "No program to show web pages was found on this "
                                                                  "computer. Open the page by hand in a web browser.")
                        : QCoreApplication::translate("LumShell", "The web browser of this computer could not show "
                                                                  "the page. Open the page by hand in a web browser.");
            break;
        case Unopened::Folder:
            told =
                none ? QCoreApplication::translate("LumShell", "No program to show folders was found on this computer.")
                     : QCoreApplication::translate("LumShell",
                                                   "The program that shows folders on this computer could not "
                                                   "show the folder.");
            break;
        case Unopened::File:
            told = none ? QCoreApplication::translate(
                              "LumShell", "No program to open this kind of file was found on this computer.")
                        : QCoreApplication::translate("LumShell", "The program that opens this kind of file on this "
                                                                  "computer could not open it.");
            break;
        }
    }
    // Each time in the same words, in the log and in the box: every page, folder or file is one the user asked for.
    qWarning("%s %s", qUtf8Printable(text), qUtf8Printable(told));
    QMessageBox box(QMessageBox::Warning, LumProduct::boxTitle(), text, QMessageBox::Ok,
                    from ? from->window() : QApplication::activeWindow());
    box.setInformativeText(told);
    box.setDetailedText(said);
    exec(box);
}

void LumShell::openUrl(const QUrl& url, QWidget* from)
{
    // The desktop's opener runs the program that shows the file for as long as that program runs, and only its end
    // tells whether it could: it is watched, not waited for. One that is still at work when this program ends is left
    // running, so the page or folder stays open.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!url.isLocalFile() || opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            tellUnopened(url, {}, {}, Unshown::NoProgram, from);
        return;
    }
    auto said = std::make_shared<QTemporaryFile>();
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toLocalFile()});
    process->setStandardInputFile(QProcess::nullDevice());
    // Into a file rather than a pipe, which a program that outlives this one could no longer write to.
    process->setProcessChannelMode(QProcess::MergedChannels);
    if (said->open())
        process->setStandardOutputFile(said->fileName());
    const QString name = QFileInfo(opener).fileName();
    // The opener ends later, when the window that asked may have gone.
    const auto ended = [process, said, url, from = QPointer(from)](const QString& reason,
                                                                   Unshown why = Unshown::Reason) {
        process->deleteLater();
        if (reason.isEmpty() && why == Unshown::Reason)
            return;
        said->seek(std::max<qint64>(0, said->size() - mostOpenerOutput));
        LumShell::instance().tellUnopened(url, reason, QString::fromLocal8Bit(said->readAll()).trimmed(), why, from);
    };
    QObject::connect(process, &QProcess::finished, process, [ended, name](int status, QProcess::ExitStatus how) {
        if (how == QProcess::NormalExit && status == openerFoundNoTool)
            ended({}, Unshown::NoProgram);
        else if (how == QProcess::NormalExit && status == openerActionFailed)
            ended({}, Unshown::ProgramFailed);
        else if (how != QProcess::NormalExit || status != 0)
            ended(QCoreApplication::translate("LumShell", "%1 ended with status %2.").arg(name).arg(status));
        else
            ended({});
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [ended, name](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended(QCoreApplication::translate("LumShell", "%1 could not be started.").arg(name));
    });
    process->start();
    // The file is opened for the opener before it starts, and this program reads it through its own handle: its name
    // goes at once, so that nothing is left behind by an opener that outlives a program ending straight after, as a
    // batch run that opens its set's page does.
    QFile::remove(said->fileName());
}

void LumShell::startDetached(const QString& program, const QStringList& arguments)
{
    if (!QProcess::startDetached(program, arguments))
        qWarning("Cannot start \"%s\"", qUtf8Printable(program));
}

void LumShell::exit(int status)
{
    // Render threads may still be running, so static objects must stay as they are.
    std::fflush(nullptr);
    std::quick_exit(status);
}

int LumShell::titleBarWidth(const QWidget& window)
{
    // The icon and the three buttons of a title bar, with their margins.
    constexpr int titleBarControls = 140;
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + titleBarControls;
}

LumShell::Button LumShell::message(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                                   Buttons buttons, Button defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return Button(instance().exec(box));
}

void LumShell::information(QWidget* parent, const QString& title, const QString& text)
{
    message(QMessageBox::Information, parent, title, text);
}

void LumShell::warning(QWidget* parent, const QString& title, const QString& text)
{
    message(QMessageBox::Warning, parent, title, text);
}

void LumShell::critical(QWidget* parent, const QString& title, const QString& text)
{
    message(QMessageBox::Critical, parent, title, text);
}

LumShell::Button LumShell::question(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                    Button defaultButton)
{
    return message(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QString LumShell::openFile(QWidget* parent, const QString& title, const QString& start, const QString& filters)
{
    return choose(QFileDialog::ExistingFile, parent, title, start, filters).value(0);
}

QStringList LumShell::openFiles(QWidget* parent, const QString& title, const QString& start, const QString& filters)
{
    return choose(QFileDialog::ExistingFiles, parent, title, start, filters);
}

QString LumShell::saveFile(QWidget* parent, const QString& title, const QString& start, const QString& filters,
                           QString* selectedFilter)
{
    return choose(QFileDialog::AnyFile, parent, title, start, filters, selectedFilter).value(0);
}

QString LumShell::chooseFolder(QWidget* parent, const QString& title, const QString& start)
{
    return choose(QFileDialog::Directory, parent, title, start, {}).value(0);
}

QString LumShell::filterOf(const QString& name, const QString& patterns)
{
    QStringList list = patterns.split(QRegularExpression(QStringLiteral("[; ]+")), Qt::SkipEmptyParts);
    list.removeDuplicates();
    return name + " (" + list.join(' ') + ")";
}

void restartApplication(const QString& argument)
{
    LumShell::instance().startDetached(QCoreApplication::applicationFilePath(),
                                       {argument.isEmpty() ? QStringLiteral("-first") : argument});
}
