/*
 * Keeps trees of named colours in memory and moves them to and from binary files. Loading turns
 * each readable `.vlq` file of the folders into a top group, and saving streams the same tree
 * back, so the reading and writing operators must stay in step. A group owns its items and
 * sub-groups and the library owns the top groups, so deleting a top group frees its whole tree.
 * Palettes are flat, counted lists of colours with a magic number of their own, read completely
 * before a group receives them. Each stream has to pass through `prepare` before its first byte.
 */
#include "desktop/library/color_library.h"

#include "libs/utility/files.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// These open a file and are checked before anything else is read, so that a palette offered as a
// library, or the reverse, is refused at once.
constexpr quint32 libraryMagic = 0xA0B0F1F1;
constexpr quint32 paletteMagic = 0xF0B0D1FD;
// The reader tests for a literal 3 to decide whether a read-only byte follows. Raising this number
// alone would make it take that byte for the start of the group's name.
constexpr qint16 libraryVersion = 3;
// Unlike the library version, this one must match exactly on import.
constexpr qint16 paletteVersion = 1;
/// An item record takes at least a string length and a colour; a group record a name length and two counts.
constexpr qint64 leastItemBytes = 4 + 28;
constexpr qint64 leastGroupBytes = 4 + 4 + 4;
/// Deeper nesting than this is taken as damage, so that a damaged file cannot exhaust the stack.
constexpr int deepestGroup = 200;

// Pins the encoding of strings and numbers, whatever Qt version the program runs with. A change to
// one of these settings makes existing files unreadable.
void prepare(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

// Bounds the counts found in a file. Without a device the answer is 0, so a count above zero is
// then refused.
qint64 bytesLeft(const QDataStream& stream)
{
    QIODevice* device = stream.device();
    return device ? device->bytesAvailable() : 0;
}

// Reads in the order name, item count, items, group count, sub-groups, calling itself for each
// sub-group. On failure it returns with the stream status set and the part read so far still
// attached, so deleting the top group frees everything.
void readGroup(QDataStream& stream, LumColorLibraryGroup* group, int depth)
{
    QString name;
    quint32 itemCount = 0;
    stream >> name >> itemCount;
    if (stream.status() != QDataStream::Ok)
        return;
    group->setName(name);
    // With 320 bytes left at most 320 / 32 = 10 items can follow, so a count of 11 is damage and
    // is refused before the loop allocates anything.
    if (itemCount > quint64(bytesLeft(stream)) / leastItemBytes) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (quint32 i = 0; i < itemCount; ++i) {
        auto* item = new LumColorLibraryItem({}, {}, group);
        stream >> item;
        // Attached before the status check, so that a half-read item is freed with its group.
        group->items().append(item);
        if (stream.status() != QDataStream::Ok)
            return;
    }
    quint32 groupCount = 0;
    stream >> groupCount;
    if (stream.status() != QDataStream::Ok)
        return;
    // With 30 bytes left at most 30 / 12 = 2 groups can follow. The top group has depth 0, and a
    // group at depth 200 is still accepted as long as it has no sub-groups.
    if (groupCount > quint64(bytesLeft(stream)) / leastGroupBytes || (groupCount && depth >= deepestGroup)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (quint32 i = 0; i < groupCount; ++i) {
        // The three flags have no effect here, as the child copies those of its parent.
        auto* child = new LumColorLibraryGroup({}, group, false, false, false);
        group->groups().append(child);
        readGroup(stream, child, depth + 1);
        if (stream.status() != QDataStream::Ok)
            return;
    }
}

// Compares paths as text: a relative and an absolute spelling match, but symbolic links are not
// resolved.
bool sameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

void logOpenFailure(const QString& path)
{
    qWarning().noquote() << "Failed to open " + ('"' + path + '"') + " for writing.";
}

} // namespace

// Items

LumColorLibraryItem::LumColorLibraryItem(const QString& name, const LumColor& color, LumColorLibraryGroup* group)
    : name_(name), color_(color), group_(group)
{
}

// The names are escaped because the result is rich text, where a name with `<` would be read as
// markup. An item without a group gives just its name.
QString LumColorLibraryItem::toolTip() const
{
    if (!group_)
        return name_;
    return "<center>" +
           QString("<div style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<br><br><br></div>")
               .arg(color_.toQColor().name()) +
           "<br><b>" + name_.toHtmlEscaped() + "</b><br>" +
           QCoreApplication::translate("LumColorLibraryItem", "Group") + ": " + group_->name().toHtmlEscaped() +
           "</center>";
}

QPixmap LumColorLibraryItem::swatch(QSize size) const
{
    QPixmap pixmap(size);
    pixmap.fill(color_.toQColor());
    return pixmap;
}

// Groups

LumColorLibraryGroup::LumColorLibraryGroup(const QString& name, LumColorLibraryGroup* parent, bool readOnly,
                                           bool fileReadOnly, bool sharedFolder)
    : readOnly(parent ? parent->readOnly : readOnly), fileReadOnly(parent ? parent->fileReadOnly : fileReadOnly),
      sharedFolder(parent ? parent->sharedFolder : sharedFolder), parent_(parent), name_(name)
{
}

// Does not unlink the group from its parent, which `removeGroup` does before deleting.
LumColorLibraryGroup::~LumColorLibraryGroup()
{
    qDeleteAll(items_);
    qDeleteAll(groups_);
}

// Accepts a name that is already in use; `hasGroup` answers that beforehand.
LumColorLibraryGroup* LumColorLibraryGroup::addGroup(const QString& name)
{
    auto* group = new LumColorLibraryGroup(name, this, false, false, false);
    groups_.append(group);
    return group;
}

void LumColorLibraryGroup::moveGroup(LumColorLibraryGroup* group)
{
    // Unlinked first, so that the group has one owner and is deleted once.
    if (group->parent_)
        group->parent_->groups_.removeOne(group);
    groups_.append(group);
    group->parent_ = this;
}

// Works for direct children only; another group is left alone and gives false. After true,
// pointers to the group and to everything below it are invalid.
bool LumColorLibraryGroup::removeGroup(LumColorLibraryGroup* group)
{
    if (!groups_.removeOne(group))
        return false;
    delete group;
    return true;
}

// Looks at direct children only: "Reds" clashes with "reds" beside it, but not with one deeper
// down.
bool LumColorLibraryGroup::hasGroup(const QString& name) const
{
    for (const LumColorLibraryGroup* group : groups_)
        if (group->name_.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The walk starts at the parent, so a group is not its own descendant, and a move of a group into
// itself needs a separate check.
bool LumColorLibraryGroup::isDescendantOf(const LumColorLibraryGroup* group) const
{
    for (const LumColorLibraryGroup* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        if (ancestor == group)
            return true;
    return false;
}

// Checks neither the read-only flag nor the name, which is left to the caller.
LumColorLibraryItem* LumColorLibraryGroup::addItem(const QString& name, const LumColor& color)
{
    auto* item = new LumColorLibraryItem(name, color, this);
    items_.append(item);
    return item;
}

// Callers must go on with the returned pointer, since the argument may have stayed in its old
// group.
LumColorLibraryItem* LumColorLibraryGroup::addItem(LumColorLibraryItem* item)
{
    if (item->group())
        item = item->group()->takeItem(item);
    items_.append(item);
    item->setGroup(this);
    return item;
}

// The caller owns the result in both cases until a group takes it.
LumColorLibraryItem* LumColorLibraryGroup::takeItem(LumColorLibraryItem* item)
{
    if (readOnly)
        return new LumColorLibraryItem(item->name(), item->color(), nullptr);
    items_.removeOne(item);
    item->setGroup(nullptr);
    return item;
}

// An item of another group gives false and is not deleted.
bool LumColorLibraryGroup::removeItem(LumColorLibraryItem* item)
{
    if (!items_.removeOne(item))
        return false;
    delete item;
    return true;
}

QList<LumColorLibraryItem*> LumColorLibraryGroup::allItems() const
{
    QList<LumColorLibraryItem*> all = items_;
    for (const LumColorLibraryGroup* group : groups_)
        all += group->allItems();
    return all;
}

// Gives the group itself when it has no parent. `pathOf` and `removeLibrary` find a library only
// by this pointer.
LumColorLibraryGroup* LumColorLibraryGroup::top()
{
    LumColorLibraryGroup* group = this;
    while (group->parent_)
        group = group->parent_;
    return group;
}

// Stream forms

QDataStream& operator<<(QDataStream& stream, const LumColorLibraryItem* item)
{
    return stream << item->name() << item->color();
}

// Sets the item even when reading failed, so callers test the stream status afterwards.
QDataStream& operator>>(QDataStream& stream, LumColorLibraryItem* item)
{
    QString name;
    LumColor color;
    stream >> name >> color;
    item->setName(name);
    item->setColor(color);
    return stream;
}

// Must match the order in `readGroup`. An unnamed, empty group takes 4 + 4 + 4 bytes, the least
// which that method allows for. The flags are not part of this form.
QDataStream& operator<<(QDataStream& stream, const LumColorLibraryGroup* group)
{
    // The lists have only non-const accessors; nothing is changed through this pointer.
    auto* self = const_cast<LumColorLibraryGroup*>(group);
    stream << group->name() << quint32(self->items().size());
    for (const LumColorLibraryItem* item : self->items())
        stream << item;
    stream << quint32(self->groups().size());
    for (const LumColorLibraryGroup* child : self->groups())
        stream << child;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, LumColorLibraryGroup* group)
{
    readGroup(stream, group, 0);
    return stream;
}

// The library

LumColorLibrary::LumColorLibrary(const QList<Folder>& folders, const QString& defaultFolder)
    : folders_(folders), defaultFolder_(defaultFolder)
{
}

LumColorLibrary::~LumColorLibrary()
{
    // Has to come before the groups are deleted, as it streams them.
    saveAll();
    for (const Library& library : std::as_const(libraries_))
        delete library.second;
}

// Appends to the list without emptying it, so a second call needs the clearing that `reload` does.
// Files that cannot be read are skipped.
void LumColorLibrary::load()
{
    // Set before the early return, so that a setup without folders is not tried again at each show
    // of the page.
    loaded = true;
    if (folders_.isEmpty()) {
        qWarning() << "No color library folder defined.";
        return;
    }
    for (const Folder& folder : std::as_const(folders_)) {
        const QFileInfoList entries = QDir(folder.path)
                                          .entryInfoList({"*.vlq"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                         QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries)
            if (LumColorLibraryGroup* group = readLibraryFile(entry.absoluteFilePath(), folder.readOnly, folder.shared))
                libraries_.append({entry.absoluteFilePath(), group});
    }
    if (libraries_.isEmpty())
        createLibrary("Colors");
}

// Invalidates every group and item pointer handed out before, so views must let go of theirs
// first.
void LumColorLibrary::reload()
{
    saveAll();
    for (const Library& library : std::as_const(libraries_))
        delete library.second;
    libraries_.clear();
    load();
}

bool LumColorLibrary::saveAll()
{
    bool saved = true;
    // The write stands to the left of `&&`, so that one failure does not keep the remaining
    // libraries from being written.
    for (const Library& library : std::as_const(libraries_))
        if (!library.second->readOnly)
            saved = writeLibraryFile(library.first, library.second) && saved;
    return saved;
}

// The caller owns the result, which is not added to the list here.
LumColorLibraryGroup* LumColorLibrary::readLibraryFile(const QString& path, bool folderReadOnly, bool sharedFolder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QDataStream stream(&file);
    prepare(stream);
    // Stays 0 for an empty file, such as `createLibrary` leaves until the first save, so that file
    // is refused.
    quint32 magic = 0;
    stream >> magic;
    if (magic != libraryMagic)
        return nullptr;
    qint16 version = 0;
    stream >> version;
    quint8 readOnlyByte = 0;
    if (version == 3)
        stream >> readOnlyByte;
    const bool fileReadOnly = readOnlyByte != 0;
    // A read-only folder with a 0 byte in the file gives `readOnly` true and `fileReadOnly` false:
    // no edits, but the page still allows an export.
    auto* group = new LumColorLibraryGroup({}, nullptr, folderReadOnly || fileReadOnly, fileReadOnly, sharedFolder);
    stream >> group;
    if (stream.status() != QDataStream::Ok) {
        // A damaged file is left alone on disk: a writable library made from part of it would replace it.
        qWarning().noquote() << "The color library" << QDir::toNativeSeparators(path)
                             << "is damaged and was not loaded.";
        delete group;
        return nullptr;
    }
    return group;
}

bool LumColorLibrary::writeLibraryFile(const QString& path, LumColorLibraryGroup* group)
{
    if (group->fileReadOnly)
        return true;
    // Writes to a temporary file, so each return before the commit leaves the old library in
    // place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        logOpenFailure(path);
        return false;
    }
    QDataStream stream(&file);
    prepare(stream);
    // The operand types set the layout: 4 bytes of magic, 2 of version and 1 flag, so the tree
    // starts at byte 7.
    stream << libraryMagic << libraryVersion << quint8(group->fileReadOnly ? 1 : 0) << group;
    if (stream.status() != QDataStream::Ok || !commitWhole(file)) {
        qWarning().noquote() << "Failed to write" << ('"' + path + '"') + ":" << file.errorString();
        return false;
    }
    return true;
}

// Turns path separators and other special characters into underscores, so that the name cannot
// lead out of the folder. "../x" becomes ".._x", then loses its leading dots and ends as "_x";
// ".." has nothing left and gives "Colors".
QString LumColorLibrary::fileNameFor(const QString& name)
{
    QString plain;
    for (const QChar c : name)
        plain += (c.isLetterOrNumber() || QStringLiteral(" -_()+&,.'").contains(c)) ? c : QChar('_');
    plain = plain.trimmed();
    while (plain.startsWith('.'))
        plain.remove(0, 1);
    if (plain.isEmpty())
        plain = "Colors";
    return plain;
}

LumColorLibraryGroup* LumColorLibrary::createLibrary(const QString& name)
{
    if (folders_.isEmpty() || defaultFolder_.isEmpty())
        return nullptr;
    const QDir folder(defaultFolder_);
    const QString base = fileNameFor(name);
    // A file that holds anything, or that belongs to a listed library, is never taken over.
    const auto isFree = [this](const QString& path) {
        // The size test below is not enough, as a listed library has an empty file until it is
        // first saved.
        for (const Library& library : std::as_const(libraries_))
            if (sameFile(library.first, path))
                return false;
        const QFileInfo info(path);
        return !info.exists() || (info.isFile() && info.size() == 0);
    };
    QString path = folder.absoluteFilePath(base + ".vlq");
    // Tries "Reds.vlq", then "Reds 2.vlq", "Reds 3.vlq" and so on.
    for (int n = 2; !isFree(path); ++n)
        path = folder.absoluteFilePath(QString("%1 %2.vlq").arg(base).arg(n));
    // Creating the empty file now claims the name and shows at once whether the folder can be
    // written. The content follows with `saveAll`.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        logOpenFailure(path);
        return nullptr;
    }
    file.close();
    auto* group = new LumColorLibraryGroup(name, nullptr, false, false, false);
    libraries_.append({path, group});
    return group;
}

bool LumColorLibrary::removeLibrary(LumColorLibraryGroup* top)
{
    for (qsizetype i = 0; i < libraries_.size(); ++i)
        if (libraries_[i].second == top) {
            // Copied because the list entry is gone by the time the file is deleted.
            const QString path = libraries_[i].first;
            libraries_.removeAt(i);
            delete top;
            QFile::remove(path);
            return true;
        }
    return false;
}

// Compares the names stored in the top groups, not the file names.
bool LumColorLibrary::hasLibrary(const QString& name) const
{
    for (const Library& library : libraries_)
        if (library.second->name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString LumColorLibrary::pathOf(const LumColorLibraryGroup* top) const
{
    for (const Library& library : libraries_)
        if (library.second == top)
            return library.first;
    return {};
}

// The result holds the items now owned by the group. It is empty on failure, but also for a
// palette without colours.
QList<LumColorLibraryItem*> LumColorLibrary::importPalette(const QString& path, LumColorLibraryGroup* group)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << tr("Could not open file: %1").arg(QDir::toNativeSeparators(path));
        return {};
    }
    QDataStream stream(&file);
    prepare(stream);
    quint32 magic = 0;
    stream >> magic;
    if (magic != paletteMagic) {
        qWarning().noquote() << tr("Invalid Lumetra color library type.");
        return {};
    }
    qint16 version = 0;
    stream >> version;
    if (version != paletteVersion) {
        qWarning().noquote() << tr("Invalid Lumetra color library version.");
        return {};
    }
    quint16 count = 0;
    stream >> count;
    // Read everything first, so that a damaged palette adds nothing.
    QList<LumColorLibraryItem*> read;
    // Stops at the first failure, with the failed item already in the list and so freed with the
    // others.
    for (quint16 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        auto* item = new LumColorLibraryItem({}, {}, nullptr);
        stream >> item;
        read.append(item);
    }
    if (stream.status() != QDataStream::Ok) {
        qWarning().noquote() << "The color palette" << QDir::toNativeSeparators(path) << "is damaged.";
        qDeleteAll(read);
        return {};
    }
    QList<LumColorLibraryItem*> added;
    for (LumColorLibraryItem* item : std::as_const(read))
        added.append(group->addItem(item));
    return added;
}

bool LumColorLibrary::exportPalette(const QString& path, const QList<LumColorLibraryItem*>& items)
{
    // The count is stored in 16 bits, where 65536 colours would be written as 0.
    if (items.size() > 0xFFFF)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    prepare(stream);
    stream << paletteMagic << paletteVersion << quint16(items.size());
    for (const LumColorLibraryItem* item : items)
        stream << item;
    // A failed stream skips the commit, so an existing file at that path keeps its content.
    return stream.status() == QDataStream::Ok && commitWhole(file);
}

QList<QPair<float, LumColorLibraryItem*>> LumColorLibrary::colorDistances(const LumColor& color,
                                                                          LumColorLibraryGroup* group)
{
    QList<QPair<float, LumColorLibraryItem*>> distances;
    for (LumColorLibraryItem* item : group->allItems())
        distances.append({item->color().deltaE(color), item});
    return distances;
}

// Only passes the colour on; whoever listens to the signal asks for a name and stores it.
void LumColorLibrary::saveColorToLibrary(const LumColor& color)
{
    qDebug() << "Save color to library";
    emit addColorToLibrary(color);
}
