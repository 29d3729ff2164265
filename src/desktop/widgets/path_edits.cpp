#include "desktop/widgets/path_edits.h"

#include <QCompleter>
#include <QDir>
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
    // Connected first, so that whoever reads the text when the edit is finished reads the folder it names.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (const QString named = folder(); named != QLineEdit::text())
            setText(named);
    });
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this, &LumDirEdit::completerActivated);
}

QString LumDirEdit::folder() const
{
    return expandHome(text());
}

QString LumDirEdit::expandHome(const QString& path)
{
    if (path == "~")
        return QDir::homePath();
    if (path.startsWith("~/"))
        return QDir::homePath() + path.mid(1);
    return path;
}

void LumDirEdit::completerActivated(const QString&)
{
    emit editingFinished();
}
