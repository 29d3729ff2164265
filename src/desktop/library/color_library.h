#pragma once

#include "desktop/widgets/color.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QString>

class QDataStream;
class LumColorLibraryGroup;

/// One named colour of a colour library; its group owns it.
class LumColorLibraryItem : public QObject {
    Q_OBJECT

public:
    LumColorLibraryItem(const QString& name, const LumColor& color, LumColorLibraryGroup* group);

    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    LumColor color() const { return color_; }
    void setColor(const LumColor& color) { color_ = color; }
    LumColorLibraryGroup* group() const { return group_; }
    void setGroup(LumColorLibraryGroup* group) { group_ = group; }

    QString toolTip() const;
    QPixmap swatch(QSize size) const;

private:
    QString name_;
    LumColor color_;
    LumColorLibraryGroup* group_;
};

/// A group of named colours and further groups. The top group of a library is its library.
class LumColorLibraryGroup {
public:
    /// The flags count only for a group without a parent; a sub-group takes its parent's.
    LumColorLibraryGroup(const QString& name, LumColorLibraryGroup* parent, bool readOnly, bool fileReadOnly,
                         bool sharedFolder);
    ~LumColorLibraryGroup();
    LumColorLibraryGroup(const LumColorLibraryGroup&) = delete;
    LumColorLibraryGroup& operator=(const LumColorLibraryGroup&) = delete;

    LumColorLibraryGroup* parent() const { return parent_; }
    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    QList<LumColorLibraryItem*>& items() { return items_; }
    QList<LumColorLibraryGroup*>& groups() { return groups_; }

    /// Refuses every edit: views offer none, and its library is never written.
    bool readOnly = false;
    /// The read-only byte of the library file.
    bool fileReadOnly = false;
    bool sharedFolder = false;

    LumColorLibraryGroup* addGroup(const QString& name);
    /// Does not look for cycles: callers ask `isDescendantOf` first.
    void moveGroup(LumColorLibraryGroup* group);
    bool removeGroup(LumColorLibraryGroup* group);
    bool hasGroup(const QString& name) const;
    /// The group is a strict ancestor of this one.
    bool isDescendantOf(const LumColorLibraryGroup* group) const;

    LumColorLibraryItem* addItem(const QString& name, const LumColor& color);
    /// Takes the item from its group first; the result is a copy when that group is read-only.
    LumColorLibraryItem* addItem(LumColorLibraryItem* item);
    /// A copy without a group for a read-only group, which keeps its item; else the item itself, taken out.
    LumColorLibraryItem* takeItem(LumColorLibraryItem* item);
    bool removeItem(LumColorLibraryItem* item);
    /// The own items, then those of each sub-group, depth first.
    QList<LumColorLibraryItem*> allItems() const;

    /// The top group.
    LumColorLibraryGroup* top();

private:
    LumColorLibraryGroup* parent_;
    QString name_;
    QList<LumColorLibraryItem*> items_;
    QList<LumColorLibraryGroup*> groups_;
};

/// The user's named colours: one library a `.vlq` file in the colour folders, kept in memory while the program
/// runs and written back after each edit. Also the hub through which colour editors offer a colour for saving.
class LumColorLibrary : public QObject {
    Q_OBJECT

public:
    struct Folder {
        QString path;
        bool readOnly = false;
        bool shared = false;
    };
    using Library = QPair<QString, LumColorLibraryGroup*>;

    /// New libraries are made in the default folder. Nothing is read until `load`.
    LumColorLibrary(const QList<Folder>& folders, const QString& defaultFolder);
    ~LumColorLibrary() override;

    bool loaded = false;

    void load();
    /// Saves first, so that a refresh loses no edit.
    void reload();
    /// Writes every writable library; false when one could not be written.
    bool saveAll();

    QList<Library>& libraries() { return libraries_; }
    const QList<Folder>& folders() const { return folders_; }

    /// Null when the file does not open, is not a colour library or is damaged.
    LumColorLibraryGroup* readLibraryFile(const QString& path, bool folderReadOnly, bool sharedFolder);
    /// Replaces the file only once the new one is complete; true when it was written or is read-only.
    bool writeLibraryFile(const QString& path, LumColorLibraryGroup* group);
    /// Made in the default folder under a file name of its own, which never replaces another file. Null without
    /// a colour folder or when the file cannot be made.
    LumColorLibraryGroup* createLibrary(const QString& name);
    /// Deletes the group and its file.
    bool removeLibrary(LumColorLibraryGroup* top);
    bool hasLibrary(const QString& name) const;
    /// The file of that top group, or an empty string.
    QString pathOf(const LumColorLibraryGroup* top) const;

    QList<LumColorLibraryItem*> importPalette(const QString& path, LumColorLibraryGroup* group);
    /// False when the file could not be written completely or the palette holds more than 65535 colours.
    bool exportPalette(const QString& path, const QList<LumColorLibraryItem*>& items);

    /// The delta E of every colour of the group and its sub-groups to the colour, unsorted.
    QList<QPair<float, LumColorLibraryItem*>> colorDistances(const LumColor& color, LumColorLibraryGroup* group);

    /// The file name that a library of that name gets: the name made into one plain file name.
    static QString fileNameFor(const QString& name);

public slots:
    void saveColorToLibrary(const LumColor& color);

signals:
    void addColorToLibrary(const LumColor& color);

private:
    QList<Folder> folders_;
    QString defaultFolder_;
    QList<Library> libraries_;
};

QDataStream& operator<<(QDataStream& stream, const LumColorLibraryItem* item);
QDataStream& operator>>(QDataStream& stream, LumColorLibraryItem* item);
QDataStream& operator<<(QDataStream& stream, const LumColorLibraryGroup* group);
/// Stops at the end of the data or at damage, leaving the stream's status set.
QDataStream& operator>>(QDataStream& stream, LumColorLibraryGroup* group);
