#pragma once

#include <QLineEdit>
#include <QValidator>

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
/// A "~" that begins the path stands for the home folder, as in a shell: a finished edit shows the folder it names.
class LumDirEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LumDirEdit(const QString& text = {});

    /// The folder that the text names, with a leading "~" or "~/" read as the home folder.
    QString folder() const;
    static QString expandHome(const QString& path);

private slots:
    void completerActivated(const QString& path);
};
