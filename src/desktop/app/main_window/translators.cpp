#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/languages.h"
#include "desktop/app/main_window/main_window.h"

#include <QApplication>
#include <QFileInfo>

namespace {

/// The first start speaks the system's language, if there is a catalogue for it. Czech and traditional Chinese are
/// only chosen by the user.
QString languageOfLocale(QLocale::Language language)
{
    static const QMap<QLocale::Language, QString> keys = {
        {QLocale::Chinese, "chinese"}, {QLocale::French, "french"},     {QLocale::German, "german"},
        {QLocale::Italian, "italian"}, {QLocale::Japanese, "japanese"}, {QLocale::Korean, "korean"},
        {QLocale::Polish, "polish"},   {QLocale::Spanish, "spanish"},
    };
    return keys.value(language, "english");
}

void use(QTranslator& translator, const QString& catalogue)
{
    if (!catalogue.isEmpty() && translator.load(catalogue)) {
        QApplication::installTranslator(&translator);
        return;
    }
    QApplication::removeTranslator(&translator);
}

} // namespace

void LumMainWindow::loadTranslators()
{
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    if (configuration_.language.isEmpty())
        configuration_.language = languageOfLocale(QLocale::system().language());
    setLanguage(LumInput::SetLanguage, configuration_.language);
}

void LumMainWindow::setLanguage(LumInput::Action, const QString& key)
{
    configuration_.language = key;
    QString qtCatalogue, ownCatalogue;
    const QList<LumLanguage>& languages = lumLanguages();
    const auto found = std::ranges::find(languages, key, &LumLanguage::key);
    if (!key.isEmpty() && found != languages.end()) {
        if (!found->qtQmFile.isEmpty())
            qtCatalogue = ":/language/" + found->qtQmFile;
        if (!found->qmFile.isEmpty()) {
            const QString beside = QCoreApplication::applicationDirPath() + "/" + found->qmFile;
            ownCatalogue = QFileInfo(beside).isFile() ? beside : ":/language/" + found->qmFile;
        }
    }
    use(qtTranslator_, qtCatalogue);
    use(ownTranslator_, ownCatalogue);
}
