#pragma once

#include <QCoreApplication>
#include <QMessageBox>

/// The questions that the main window's file commands ask.
class LumPrompts {
    Q_DECLARE_TR_FUNCTIONS(LumMainWindow)

public:
    static bool quit(QWidget* parent);

    /// Save, Discard or Cancel.
    static int saveChanges(QWidget* parent, const QString& question);

    // The results are empty when the user cancels. A chosen file's folder becomes `folder`.
    static QString sceneOrModelFile(QWidget* parent, const QString& title, QString& folder);
    static QString imageFile(QWidget* parent, const QString& title, QString& folder, const QString& patterns);

    /// A name without a suffix gets `suffix`.
    static QString fileToWrite(QWidget* parent, const QString& title, QString& folder, const QString& filter,
                               const QString& suffix);
};
