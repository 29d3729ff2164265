#pragma once

#include "desktop/widgets/color.h"

#include <QDialog>

class LumColorDialog;
class LumColorGroupTree;
class LumColorLibraryGroup;
class QLineEdit;

/// Asks for the name and value of a new colour of a group, or of a colour being edited.
class LumAddColorDialog : public QDialog {
    Q_OBJECT

public:
    LumAddColorDialog(QWidget* parent, LumColorLibraryGroup* group, const LumColor& color, bool edit);

    QString name() const;
    void setName(const QString& name);
    /// As the screen shows it.
    LumColor color() const;

public slots:
    void accept() override;

private:
    QLineEdit* nameField_;
    LumColorDialog* picker_;
    LumColorLibraryGroup* group_;
    bool edit_;
};

/// Asks where to keep a colour that a colour editor offered, and under which name. Lists writable groups only.
class LumSaveColorToLibraryDialog : public QDialog {
    Q_OBJECT

public:
    LumSaveColorToLibraryDialog();

    LumColorLibraryGroup* selectedGroup() const;
    QString name() const;
    LumColorGroupTree* tree() const { return tree_; }

public slots:
    void accept() override;

private:
    QLineEdit* nameField_;
    LumColorGroupTree* tree_;
};
