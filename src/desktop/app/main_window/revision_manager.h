#pragma once

#include "desktop/app/main_window/revisions.h"

#include <QDialog>

class QLabel;
class QListWidget;

/// Lists the backups of a scene file with their icons. It is accepted when the user wants one of them back.
class LumRevisionManager : public QDialog {
    Q_OBJECT

public:
    LumRevisionManager(const QString& sceneFile, QWidget* parent);

    QString selectedFile() const;
    void accept() override;

private:
    void populateRevisions(const QString& sceneFile);
    void selectionChanged();
    void deleteAllRevisions();

    const LumRevisions revisions_;
    QListWidget* const list_;
    QLabel* const preview_;
};
