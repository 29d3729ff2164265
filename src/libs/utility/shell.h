#pragma once

#include <QFileDialog>
#include <QMessageBox>

#include <functional>
#include <utility>

class QCompleter;

/// The one way to whatever waits for the user or ends the process: modal dialogs, file choosers, exit and restart.
/// The newest object of the class is the one in use, so a test answers for the user by making one of a subclass.
/// For the GUI thread only.
class LumShell {
public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    LumShell();
    virtual ~LumShell();
    Q_DISABLE_COPY_MOVE(LumShell)

    static LumShell& instance();

    /// Runs a modal dialog. Without a display nobody could answer it: a message box then goes to standard error and
    /// takes its default button, and any other dialog is rejected. A message box is kept wide enough for its title.
    virtual int exec(QDialog& dialog);

    /// Runs a file dialog; empty when it was cancelled.
    virtual QStringList chooseFiles(QFileDialog& dialog);

    /// Gives a file dialog room for the names, sizes and dates of its files.
    static void fitFileDialog(QFileDialog& dialog);

    /// Has a file dialog call a file whose suffix the desktop does not know by the name of the dialog's filter for
    /// that suffix alone, such as "Lumetra Package (*.vsq)", rather than what the desktop guesses from its first bytes.
    static void nameOwnFileKinds(QFileDialog& dialog);

    /// Has a click beside the completions of a file dialog's name field reach what lies under the pointer, such as
    /// the Choose button, as well as close them.
    static void passClicksBesideCompletions(QFileDialog& dialog);
    /// The same for one completer: a click beside its list reaches what lies under the pointer in its field's window.
    /// Every field of the program that completes its text is given it.
    static void passClicksBesideCompletions(QCompleter* completer);

    /// Whether a typed path names a hidden entry: one of its names begins with a dot. Completions then offer hidden
    /// entries, as a shell does; the program's own data lies in a hidden folder.
    static bool namesHiddenEntry(const QString& typed);
    /// Has a field that completes typed paths from a file system model show its completions once the model has
    /// listed them, however late that is, with every folder on the typed path listed, also one that the user typed
    /// or pasted past before it was, and offer hidden entries while the typed path names one. `setFilter`
    /// changes what the model shows (the model's own setter when empty). Every such field of the program is given it.
    static void completeTypedPaths(QCompleter* completer, std::function<void(QDir::Filters)> setFilter = {});
    /// The same for the name field of a file dialog.
    static void completeTypedPaths(QFileDialog& dialog);

    /// Shows a file or page with the desktop's program for it. When that program cannot show it, a box says so later,
    /// with what the program said, and tells a desktop that has no program for the file from one whose program failed:
    /// once in a run for each kind of file (web pages, folders, other files) and each of the two, and in the log after
    /// that. The box shows over `from`, the window that asked for the file, or over the window that is active then when
    /// none is given or it has gone.
    virtual void openUrl(const QUrl& url, QWidget* from = nullptr);
    virtual void startDetached(const QString& program, const QStringList& arguments);

    /// Returns only under test, so a caller must still leave in good order.
    virtual void exit(int status);

    static bool hasDisplay();

    /// Where a file dialog opens that is to start at `folder`: the folder that held it when it is gone, and the home
    /// folder when there is none, never the folder that the program was started in. A file name is kept. A relative
    /// path lies in the home folder.
    static QString startFolder(const QString& folder);

    /// The least width at which a window's title bar shows its whole title beside the window's icon and buttons.
    static int titleBarWidth(const QWidget& window);
    static Button message(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                          Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    static void critical(QWidget* parent, const QString& title, const QString& text);
    static Button question(QWidget* parent, const QString& title, const QString& text,
                           Buttons buttons = QMessageBox::Yes | QMessageBox::No,
                           Button defaultButton = QMessageBox::NoButton);

    // Filters may be joined by ";" or ";;". The results are empty when the user cancels.
    static QString openFile(QWidget* parent, const QString& title, const QString& start, const QString& filters = {});
    static QStringList openFiles(QWidget* parent, const QString& title, const QString& start,
                                 const QString& filters = {});
    static QString saveFile(QWidget* parent, const QString& title, const QString& start, const QString& filters = {},
                            QString* selectedFilter = nullptr);
    static QString chooseFolder(QWidget* parent, const QString& title, const QString& start);
    /// One filter that offers all of `patterns` (joined by ";" or by spaces) at once, under `name`.
    static QString filterOf(const QString& name, const QString& patterns);

private:
    /// What could not be opened, for the words that say why.
    enum class Unopened { WebPage, Folder, File };
    /// Why the desktop did not show it: `reason` says it, or the desktop has no program for it, or its program failed.
    enum class Unshown { Reason, NoProgram, ProgramFailed };

    void tellUnopened(const QUrl& url, const QString& reason, const QString& said, Unshown why, QWidget* from);

    LumShell* previous_;
};

/// Starts another process of this program with one argument ("-first" for an empty one). The caller exits afterwards.
void restartApplication(const QString& argument);
