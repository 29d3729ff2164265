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
class LumDirEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LumDirEdit(const QString& text = {});

private slots:
    void completerActivated(const QString& path);
};
