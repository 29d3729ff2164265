#pragma once

#include <QDialog>

class LumAbstractLibrary;
class LumLibraryFolder;
class QTreeWidget;
class QTreeWidgetItem;

/// Lets the user pick the library folder into which a file is to be written, and accepts only one that takes it.
/// Remembers the last choice for the rest of the process.
class LumChooseLibraryFolder : public QDialog {
    Q_OBJECT

public:
    LumChooseLibraryFolder(LumAbstractLibrary* library, QWidget* parent, const QString& fileName);

    /// Null counts as a cancel.
    LumLibraryFolder* chosenFolder();

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addFolder(LumLibraryFolder* folder, QTreeWidgetItem* parentItem);

    const QString fileName_;
    LumLibraryFolder* chosen_ = nullptr;
    QTreeWidget* tree_;
};
