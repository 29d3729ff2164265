#pragma once

#include "desktop/widgets/icon_list.h"

class LumAbstractLibraryItem;

/// The icon list of a library page. Each entry keeps its library item under `Qt::UserRole`. A drag carries the
/// items' drag identifiers under the page's MIME types; drops are handed to the page by signal.
class LumLibraryListWidget : public LumIconListWidget {
    Q_OBJECT

public:
    LumLibraryListWidget(QWidget* parent, const QString& mimeType, const QString& multiMimeType);

    static LumAbstractLibraryItem* itemOf(const QListWidgetItem* entry);

    /// The payload of a drag of these entries: one string for each, in order.
    static QByteArray payload(const QList<QListWidgetItem*>& entries);
    /// The strings of a payload; an empty payload gives none.
    static QStringList readPayload(const QByteArray& data);

signals:
    void dragEnter(QDragEnterEvent* event);
    void dragLeave(QDragLeaveEvent* event);
    void dragMove(QDragMoveEvent* event);
    void drop(QDropEvent* event);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& entries) const override;
    QByteArray dragData(const QList<QListWidgetItem*>& entries) override { return payload(entries); }
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const QString mimeType_;
    const QString multiMimeType_;
};
