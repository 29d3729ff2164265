/*
 * Settles what happens when a new file would take the place of an existing one. `resolveConflict`
 * answers from the remembered choice or from a byte comparison where it can, and otherwise runs a
 * modal dialog that shows both files side by side. The dialog loads each picture at full size for
 * its dimensions and derives a smaller preview for display. A button click stores the choice and
 * the checkbox in the dialog, and `resolveConflict` copies them into the caller's
 * `LumConflictState`, which carries them to the next conflict.
 */
#include "desktop/app/main_window/file_conflict_dialog.h"

#include "desktop/app/context.h"
#include "desktop/app/pictures/image_cache.h"
#include "desktop/app/render_session/render_context.h"
#include "libs/utility/desktop_services.h"
#include "libs/utility/shell.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int previewSide = 256;

// False also when either file cannot be opened or read, so a doubtful pair counts as different and
// the user is asked. Two empty files are the same.
bool sameContents(const QString& first, const QString& second)
{
    QFile a(first), b(second);
    // Comparing sizes first spares reading files that cannot match, and lets the loop test only
    // the end of `a`.
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 block = 1 << 16;
    while (!a.atEnd()) {
        const QByteArray left = a.read(block);
        // An empty block before the end of `a` means a failed read; without this test the loop
        // might never end.
        if (left.isEmpty() || left != b.read(block))
            return false;
    }
    return true;
}

/// The picture of an image, material or scene file at its full size; null for anything else.
QImage loadPreview(const QString& path, LumContext* context)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "zsn" || suffix == "mat")
        return sceneFileImage(path);
    QImageReader reader(path);
    if (QImage image = reader.read(); !image.isNull())
        return image;

    // High dynamic range formats are read by the renderer.
    zevRT_api* api = context && context->renderContext ? context->renderContext->api : nullptr;
    if (!api || !QFileInfo(path).isFile())
        return {};
    // The thumbnail is scaled back up to the source size, since the caller reads the file's
    // dimensions from the returned image.
    const auto thumbnail = context->imageCache->thumbnail(*api, path, {previewSide, previewSide});
    if (!thumbnail)
        return {};
    return thumbnail->pixmap.toImage().scaled(thumbnail->sourceSize);
}

} // namespace

LumImageCompareDialog::LumImageCompareDialog(const QString& existingFile, const QString& newFile, LumContext* context,
                                             QWidget* parent, int buttons)
    : QDialog(parent), existingFile_(existingFile), newFile_(newFile), oldImage_(loadPreview(existingFile, context)),
      newImage_(loadPreview(newFile, context)), oldPreview_(preview(oldImage_)), newPreview_(preview(newImage_))
{
    auto* columns = new QHBoxLayout;
    columns->addLayout(makeColumn(tr("Old"), existingFile_, oldImage_, oldPreview_));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    columns->addWidget(line);
    columns->addLayout(makeColumn(tr("New"), newFile_, newImage_, newPreview_));

    allItems_ = new QCheckBox(tr("Do this for all items"));
    auto* box = new QDialogButtonBox;
    const std::tuple<int, QString, QDialogButtonBox::ButtonRole> offered[] = {
        {Overwrite, tr("Overwrite"), QDialogButtonBox::AcceptRole},
        {Skip, tr("Skip"), QDialogButtonBox::RejectRole},
        {Rename, tr("Rename"), QDialogButtonBox::YesRole},
    };
    // The bit travels on the button itself, so `buttonClicked` needs neither the text nor the role
    // to tell the choice.
    for (const auto& [bit, text, role] : offered)
        if (buttons & bit)
            box->addButton(text, role)->setProperty("choice", bit);
    connect(box, &QDialogButtonBox::clicked, this, &LumImageCompareDialog::buttonClicked);

    // Adding the columns to the dialog's own layout also gives their labels, created without a
    // parent, to the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(box);
    layout->addWidget(allItems_);
    setWindowTitle(tr("Compare the two items"));
    resize(500, 300);
    centerOnScreen(this);
}

QImage LumImageCompareDialog::preview(const QImage& image)
{
    if (image.isNull())
        return noPreviewImage();
    const int side = image.width() / std::max(image.height(), 1) > 1 ? image.width() : image.height();
    // Whole-number division: a 1024x1024 image gets factor 4 and shows at 256x256, a 1000x1000 one
    // gets 3 and shows at 333x333. Smaller images keep their size.
    const int factor = side < previewSide ? 1 : side / previewSide;
    return image.scaled(image.width() / factor, image.height() / factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage LumImageCompareDialog::noPreviewImage()
{
    QImage image(previewSide, previewSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QString text = tr("No preview available..");
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(previewSide / 2 - metrics.horizontalAdvance(text) / 2, previewSide / 2 - metrics.height() / 2,
                     text);
    return image;
}

// `image` supplies only the dimensions and `shown` the picture: a file without a preview shows the
// placeholder, but reads 0x0 px.
QVBoxLayout* LumImageCompareDialog::makeColumn(const QString& title, const QString& path, const QImage& image,
                                               const QImage& shown) const
{
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(title));
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(shown));
    column->addWidget(picture);
    column->addWidget(new QLabel(tr("Size: %1 bytes").arg(QFileInfo(path).size())));
    column->addWidget(new QLabel(tr("Dimensions: %1x%2 px").arg(image.width()).arg(image.height())));
    auto* file = new QLabel;
    file->setText(tr("File: %1").arg(file->fontMetrics().elidedText(path, Qt::ElideMiddle, previewSide)));
    file->setToolTip(path);
    column->addWidget(file);
    return column;
}

void LumImageCompareDialog::buttonClicked(QAbstractButton* button)
{
    if (const QVariant bit = button->property("choice"); bit.isValid())
        choice_ = bit.toInt();
    applyToAll_ = allItems_->isChecked();
    // Skip accepts the dialog too: the answer lies in `choice_`, not in the dialog's result.
    accept();
}

int resolveConflict(LumConflictState& state, const QString& existingFile, const QString& newFile, QWidget* parent)
{
    // Tested before the contents, so a remembered Overwrite also holds for identical files.
    if (state.applyToAll)
        return state.choice;
    // Keeping a file or overwriting it with the same bytes ends alike: there is nothing to ask.
    if (sameContents(existingFile, newFile))
        return LumImageCompareDialog::Skip;
    LumImageCompareDialog dialog(existingFile, newFile, LumContext::instance(), parent,
                                 LumImageCompareDialog::Overwrite | LumImageCompareDialog::Skip);
    LumShell::instance().exec(dialog);
    state.applyToAll = dialog.applyToAll();
    state.choice = dialog.choice();
    return dialog.choice();
}
