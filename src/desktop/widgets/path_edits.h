#pragma once

#include <QDir>
#include <QLineEdit>
#include <QValidator>

#include <functional>

/// A leading "~" alone or "~/" of a typed path made the user's home; any other text is returned as it stands.
QString lumExpandHome(const QString& typed);

/// The path that a typed folder or file stands for. A leading "~" alone or "~/" is the user's home, as in the file
/// dialogs and the shell; any other relative path lies in `base`, the folder that the field offers by default, and
/// never in the working folder of the process (a relative or empty base is itself taken from the home). The result
/// is absolute and cleaned; an empty text stays empty, so that a caller can still tell that nothing was typed.
QString lumTypedPath(const QString& typed, const QString& base);

/// Resolves what the user types into `edit` when the edit is finished: the field then shows the whole path that
/// will be written to or read from. `base` is asked each time, for a default folder can change while the field
/// lives. Call it before connecting anything else to the edit's editingFinished, so that those see the whole path.
void lumResolveTypedPaths(QLineEdit* edit, std::function<QString()> base);

/// Completes what is typed into `edit` from the file system, entries of `filter` only, as soon as they are listed;
/// a leading "~" is the home folder there too (see lumExpandHome).
/// Hidden entries are offered once a name of the typed path begins with a dot, as in a shell: the program's own data
/// lies in a hidden folder, where a user types on from its name. A click beside the completions reaches what lies
/// under the pointer.
void lumCompletePaths(QLineEdit* edit, QDir::Filters filter = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);

/// Refuses any text with a character that cannot stand in a file name: / \ ? * " | : < >
class FileValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

/// The same, but slashes are allowed: a folder path.
class DirValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

/// The output name of a render page.
class LumFileEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LumFileEdit(const QString& text = {});
};

/// The output folder of a render page, completed from the file system. Choosing a completion finishes the edit.
/// A typed "~" or relative folder is shown as the whole folder once the edit is finished (see lumTypedPath); a
/// relative one lies in the base folder, which is the text the edit was made with unless set otherwise.
class LumDirEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LumDirEdit(const QString& text = {});

    void setBaseFolder(const QString& folder);
    /// A base that follows another setting or field.
    void setBaseFolder(std::function<QString()> folder) { base_ = std::move(folder); }
    QString baseFolder() const { return base_(); }
    /// The whole folder that the text stands for; the base folder when the text is empty.
    QString folder() const;

private slots:
    void completerActivated(const QString& path);

private:
    std::function<QString()> base_;
};
