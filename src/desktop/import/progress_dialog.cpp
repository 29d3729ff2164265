/*
 * Polls the renderer five times a second and mirrors its progress and current step in a small
 * window, which closes itself once the renderer is idle. The cancel button and Escape both lead to
 * `on_cancel`, which asks before it gives up the import.
 */
#include "desktop/import/progress_dialog.h"

#include "core/scene/status.h"
#include "desktop/widgets/layout.h"
#include "engine_api/api.h"
#include "libs/utility/product.h"
#include "libs/utility/shell.h"

LumImportProgressDialog::LumImportProgressDialog(zevRT_api* api, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), api_(api),
      modeLabel_(new QLabel(tr("Importing"))), progressBar_(new QProgressBar)
{
    setWindowTitle(QString("Lumetra %1").arg(LumProduct::majorVersion));
    modeLabel_->setTextFormat(Qt::PlainText);
    progressBar_->setMinimumWidth(300);
    progressBar_->setTextVisible(false);
    auto* cancelButton = new QPushButton(tr("Cancel import"));
    connect(cancelButton, &QPushButton::clicked, this, &LumImportProgressDialog::on_cancel);

    using namespace LumLayout;
    setLayout(
        column({aligned(modeLabel_, Qt::AlignHCenter), grow(progressBar_), aligned(cancelButton, Qt::AlignRight)}));

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &LumImportProgressDialog::update_timer);
    connect(this, &QDialog::finished, timer, &QTimer::stop);
    timer->start(std::chrono::milliseconds(200));
}

void LumImportProgressDialog::update_timer()
{
    if (!api_->is_busy())
        return done(Accepted);
    const zevScene& scene = *api_->scene();
    progressBar_->setValue(int(100 * zev_progress_get(scene)));
    // An empty mode keeps the last text, so that the label does not go blank.
    if (const std::string mode = zev_mode_get(scene); !mode.empty())
        modeLabel_->setText(QString::fromStdString(mode));
}

void LumImportProgressDialog::on_cancel()
{
    QMessageBox box(QMessageBox::NoIcon, tr("Cancel Import"), tr("Are you sure you want to cancel import?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    // Ok is the button that cancels the import, and Cancel the one that lets it go on.
    box.button(QMessageBox::Ok)->setText(tr("Cancel import"));
    box.button(QMessageBox::Cancel)->setText(tr("Continue import"));
    LumShell::instance().exec(box);
    if (box.clickedButton() == box.button(QMessageBox::Ok)) {
        // Set before `done`, which lets the caller go on and ask for it. `reject` would not close
        // the window here: it is overridden to ask again.
        cancelled_ = true;
        done(Accepted);
    }
}
