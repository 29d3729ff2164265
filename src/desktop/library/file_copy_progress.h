#pragma once

#include <QPair>
#include <QProgressDialog>

#include <functional>

/// Copies files into a library folder with a progress bar, asking what to do where a target exists. A target is
/// replaced only by a complete copy, so a cancel or an unreadable source never costs the old file. Shown modally by
/// its creator; it starts copying once on screen and closes itself at the end.
class LumFileCopyProgress : public QProgressDialog {
    Q_OBJECT

public:
    enum Choice { Overwrite = 1, Skip = 2, Rename = 4 };
    struct Answer {
        Choice choice = Skip;
        bool forAll = false;
    };
    /// Asks what to do with an existing file (`existing`) and the one that would replace it (`incoming`).
    using Resolver = std::function<Answer(const QString& existing, const QString& incoming, QWidget* parent)>;

    LumFileCopyProgress(const QList<QPair<QString, QString>>& pairs, QWidget* parent, Resolver resolver);

    enum CopyResult { Done = 0, SourceUnreadable = 1, TargetUnwritable = 2 };
    CopyResult copyFile(const QString& source, const QString& target);

    /// The targets that were written.
    const QStringList& copied() const { return copied_; }

public slots:
    void start();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// The target to copy to, or empty to skip the pair.
    QString settle(const QString& source, QString target, Answer& remembered);

    QList<QPair<QString, QString>> pairs_;
    Resolver resolver_;
    QStringList copied_;
};
