#pragma once

#include "desktop/library/file_copy_progress.h"

/// Asks the user whether an existing file is to be overwritten by a new one, skipped, or the new one renamed, with
/// "Do this for all items". `buttons` is a mask of the choices offered.
LumFileCopyProgress::Answer lumAskFileConflict(const QString& existing, const QString& incoming, QWidget* parent,
                                               int buttons = LumFileCopyProgress::Overwrite |
                                                             LumFileCopyProgress::Skip | LumFileCopyProgress::Rename);

/// Asks for a line of text through the shell, so that tests can answer; false when the user cancels.
bool lumAskText(QWidget* parent, const QString& title, const QString& label, QString& text,
                Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
