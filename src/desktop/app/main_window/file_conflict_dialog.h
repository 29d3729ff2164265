#pragma once

#include <QDialog>
#include <QImage>

class QAbstractButton;
class QCheckBox;
class QVBoxLayout;
class LumContext;

/// Shows a file that is about to be replaced beside the one that would replace it, and records what the user wants.
/// The caller runs it, reads `choice` and `applyToAll`, and does the work.
class LumImageCompareDialog : public QDialog {
    Q_OBJECT

public:
    /// Also the mask of the buttons to offer.
    enum Choice { Overwrite = 1, Skip = 2, Rename = 4 };

    LumImageCompareDialog(const QString& existingFile, const QString& newFile, LumContext* context, QWidget* parent,
                          int buttons);

    int choice() const { return choice_; }
    bool applyToAll() const { return applyToAll_; }

    /// An image reduced by a whole factor so that its reference side stays near 256 pixels.
    static QImage preview(const QImage& image);
    static QImage noPreviewImage();

private slots:
    void buttonClicked(QAbstractButton* button);

private:
    QVBoxLayout* makeColumn(const QString& title, const QString& path, const QImage& image, const QImage& shown) const;

    const QString existingFile_;
    const QString newFile_;
    QImage oldImage_;
    QImage newImage_;
    QImage oldPreview_;
    QImage newPreview_;
    int choice_ = Skip;
    QCheckBox* allItems_ = nullptr;
    bool applyToAll_ = false;
};

/// What the user has decided for the rest of one step of file conflicts.
struct LumConflictState {
    bool applyToAll = false;
    int choice = LumImageCompareDialog::Skip;
};

/// Asks about one conflict unless the state already holds the answer or the two files are the same bytes, and
/// returns Overwrite or Skip.
int resolveConflict(LumConflictState& state, const QString& existingFile, const QString& newFile, QWidget* parent);
