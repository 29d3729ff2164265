#pragma once

#include "desktop/app/config/settings.h"
#include "desktop/preferences/preferences_page.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

/// The folders of the resources: all below one folder, or each where the user wants it, with shared folders for the
/// kinds that have lists. A change asks whether to restart, as the libraries read their folders at the start.
class LumFolderPage : public LumPreferencesPage {
    Q_OBJECT

public:
    LumFolderPage();

    void apply() override;
    void cancel() override {}
    QString title() const override { return tr("Folders"); }

    /// Creates a missing folder, and says so when it cannot.
    void ensureFolderExists(const QString& path);

private slots:
    void folderClicked();
    void radioClicked();

private:
    struct Row {
        QLineEdit* field;
        QPushButton* button;
        QString* folder;
        QString kind;
        LumFolderList* list;
        LumFolderList snapshot;
    };

    QLayout* addFolderRow(const QString& kind, QString* folder, LumFolderList* list);
    void show(Row& row, const QString& text);
    static QString joined(const QString& folder, const QString& kind);

    QList<Row> rows_;
    QRadioButton* common_;
    QRadioButton* custom_;
};

/// Edits the folder list of one kind; OK replaces the list when exactly one folder is the default.
class LumConfigureFolders : public QDialog {
    Q_OBJECT

public:
    LumConfigureFolders(LumFolderList* list, QWidget* parent);

public slots:
    void accept() override;

private slots:
    void itemDoubleClicked(QTreeWidgetItem* item, int column);
    void itemSelectionChanged();
    void editClicked();
    void addClicked();
    void removeClicked();

private:
    void setRow(QTreeWidgetItem* item, const LumFolderEntry& entry) const;

    LumFolderList* list_;
    QTreeWidget* table_;
    QToolButton* edit_;
};

/// One folder of a list: its path, and whether it is read only or the default.
class LumEditFolder : public QDialog {
    Q_OBJECT

public:
    LumEditFolder(const QString& path, bool readOnly, bool isDefault, QWidget* parent);

    QString path() const;
    bool readOnly() const;
    bool isDefault() const;

public slots:
    void accept() override;

private slots:
    void editClicked();
    void defaultClicked();

private:
    /// A folder that the user may not write is read only and cannot be the default; once the field names one that
    /// the user may write, the two boxes are free again, as they were before.
    void followWhetherWritable();

    QLineEdit* path_;
    QCheckBox* readOnly_;
    QCheckBox* default_;
    bool forced_ = false;
    bool chosenReadOnly_ = false, chosenDefault_ = false;
};
