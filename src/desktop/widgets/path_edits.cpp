#include "desktop/widgets/path_edits.h"

#include <QCompleter>
#include <QFileSystemModel>

namespace {

QValidator::State refuse(const QString& input, QStringView forbidden)
{
    for (const QChar c : input)
        if (forbidden.contains(c))
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

} // namespace

QValidator::State FileValidator::validate(QString& input, int&) const
{
    return refuse(input, u"/\\?*\"|:<>");
}

QValidator::State DirValidator::validate(QString& input, int&) const
{
    return refuse(input, u"\\?*\"|:<>");
}

LumFileEdit::LumFileEdit(const QString& text)
{
    setValidator(new FileValidator(this));
    setText(text);
}

LumDirEdit::LumDirEdit(const QString& text)
{
    setValidator(new DirValidator(this));
    auto* completer = new QCompleter(this);
    auto* model = new QFileSystemModel(completer);
    model->setRootPath(QString());
    completer->setModel(model);
    setCompleter(completer);
    setText(text);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this, &LumDirEdit::completerActivated);
}

void LumDirEdit::completerActivated(const QString&)
{
    emit editingFinished();
}
