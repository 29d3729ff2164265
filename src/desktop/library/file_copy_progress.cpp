#include "desktop/library/file_copy_progress.h"

#include "desktop/library/file_conflict.h"
#include "libs/utility/files.h"
#include "libs/utility/shell.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QSaveFile>

namespace {

constexpr QEvent::Type startEvent = QEvent::User;
constexpr qint64 blockSize = 65536;

} // namespace

LumFileCopyProgress::LumFileCopyProgress(const QList<QPair<QString, QString>>& pairs, QWidget* parent,
                                         Resolver resolver)
    : QProgressDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), pairs_(pairs),
      resolver_(std::move(resolver))
{
    setAutoClose(false);
    setAutoReset(false);
}

void LumFileCopyProgress::showEvent(QShowEvent*)
{
    QCoreApplication::postEvent(this, new QEvent(startEvent));
}

bool LumFileCopyProgress::event(QEvent* event)
{
    if (event->type() == startEvent) {
        start();
        return true;
    }
    return QWidget::event(event);
}

QString LumFileCopyProgress::settle(const QString& source, QString target, Answer& remembered)
{
    while (QFileInfo::exists(target)) {
        // A file imported onto itself is already where it should be.
        if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
            return {};
        if (!remembered.forAll)
            remembered = resolver_(QFileInfo(target).absoluteFilePath(), QFileInfo(source).absoluteFilePath(), this);
        if (remembered.choice == Skip)
            return {};
        if (remembered.choice == Overwrite)
            return target;

        QString name = QFileInfo(source).fileName();
        const bool ok = lumAskText(this, tr("Rename"), tr("Rename file"), name);
        remembered.forAll = false;
        if (!ok || name.simplified().isEmpty())
            return {};
        target = QFileInfo(target).dir().filePath(name);
    }
    return target;
}

void LumFileCopyProgress::start()
{
    const int n = int(pairs_.size());
    Answer remembered;
    for (int i = 0; i < n && !wasCanceled(); ++i) {
        const QString source = pairs_[i].first;
        if (!QFileInfo::exists(source))
            continue;
        const QString target = settle(source, pairs_[i].second, remembered);
        if (target.isEmpty())
            continue;

        setRange(0, int(QFileInfo(source).size()));
        setLabelText(tr("Importing %1 out of %2 files\n%3 to %4")
                         .arg(i + 1)
                         .arg(n)
                         .arg(QFileInfo(source).fileName(), QFileInfo(target).absolutePath()));
        if (QWidget* owner = parentWidget())
            move(owner->mapToGlobal(QPoint()) +
                 QPoint((owner->width() - width()) / 2, (owner->height() - height()) / 2));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const CopyResult result = copyFile(source, target);
        QApplication::restoreOverrideCursor();
        if (result == Done && !wasCanceled())
            copied_.append(target);
        else if (result == TargetUnwritable)
            LumShell::warning(this, tr("Overwrite"),
                              tr("Could not overwrite %1.\nPlease check permissions.")
                                  .arg(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath())));
    }
    close();
}

LumFileCopyProgress::CopyResult LumFileCopyProgress::copyFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return SourceUnreadable;
    // The target is replaced only when the whole copy has been written.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return TargetUnwritable;
    qint64 total = 0;
    while (!in.atEnd() && !wasCanceled()) {
        const QByteArray block = in.read(blockSize);
        if (block.isEmpty() && in.error() != QFile::NoError)
            break;
        if (out.write(block) != block.size())
            break;
        total += block.size();
        setValue(int(total));
    }
    if (wasCanceled() || total != in.size()) {
        out.cancelWriting();
        out.commit();
        if (wasCanceled())
            close();
        return wasCanceled() ? Done : SourceUnreadable;
    }
    return commitWhole(out) ? Done : TargetUnwritable;
}
