#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

/// What the scene is: its file, which can be renamed here, its unit and its size.
class LumModelProperties : public QWidget {
    Q_OBJECT

public:
    LumModelProperties();
    void refresh();
    QLineEdit* nameEdit() const { return name_; }
    QLabel* partsLabel() const { return parts_; }
    QLabel* trianglesLabel() const { return triangles_; }

public slots:
    void nameEditingFinished();

private:
    void showName();
    /// The counts of parts and triangles, and the unit as yet unknown.
    void showCounts();
    void showSize();
    /// Puts the present name back and says why the new one was refused.
    void refuse(const QString& message);

    QLineEdit* name_;
    QLabel* triangles_;
    QLabel* parts_;
    QLabel* units_;
    bool countsDue_ = false;
};
