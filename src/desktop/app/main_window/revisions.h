#pragma once

#include <QMap>
#include <QString>

/// The backups of a scene file. Each lies beside it, and is named after the revision that it holds: "car.zsn.7".
class LumRevisions {
public:
    explicit LumRevisions(const QString& sceneFile) : sceneFile_(sceneFile) {}

    /// The paths, by revision.
    QMap<int, QString> list() const;

    /// Keeps the scene file as that revision, and leaves it in its place. False when the name is taken.
    bool keep(int revision) const;
    void remove(int revision) const;

    /// Removes the lowest revisions beyond that count.
    void prune(int depth) const;

    /// Keeps the scene file as `revision` and puts a copy of `backup` in its place. A failure changes nothing.
    bool revertTo(const QString& backup, int revision) const;

private:
    QString pathOf(int revision) const { return sceneFile_ + '.' + QString::number(revision); }

    const QString sceneFile_;
};
