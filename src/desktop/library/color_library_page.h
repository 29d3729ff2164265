#pragma once

#include "desktop/widgets/color.h"

#include <QWidget>

class LumColorGroupTree;
class LumColorLibrary;
class LumColorLibraryGroup;
class LumColorLibraryItem;
class LumColorListWidget;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class LumSplitter;

/// The colours tab of the library: the group tree above the colour swatches. It carries out every colour command
/// of the list, asks the user and saves the libraries after each edit.
class LumColorLibraryPage : public QWidget {
    Q_OBJECT

public:
    LumColorLibraryPage();

    LumColorGroupTree* tree() const { return tree_; }
    LumColorListWidget* list() const { return list_; }
    QLineEdit* search() const { return search_; }

signals:
    void showMe();

public slots:
    void addFolder();
    void importAction();
    void importAction(const QString& file, LumColorLibraryGroup* group);
    void exportAction();
    void searchTextChanged(const QString& text);
    void folderChanged();
    void dropColor(const LumColor& color);
    void refresh();
    void addColor();
    void renameItem(QListWidgetItem* entry);
    void editItem(QListWidgetItem* entry);
    void removeItems(const QList<QListWidgetItem*>& entries);
    void newItem(LumColorLibraryItem* item);
    void saveColorToLibrary(const LumColor& color);
    void findNearestColor();
    void initializeViews();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListWidgetItem* addEntry(LumColorLibraryItem* item);
    /// Takes the entries of the group's colours out of the list before the group goes.
    void dropEntriesOf(LumColorLibraryGroup* group);
    bool refuseReadOnly(const LumColorLibraryGroup* group);

    LumColorLibrary* library_;
    QLabel* gammaNote_;
    LumSplitter* splitter_;
    LumColorListWidget* list_;
    LumColorGroupTree* tree_;
    QLineEdit* search_;
};
