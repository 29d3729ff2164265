#pragma once

#include <QList>
#include <QString>

/// A language of the interface.
struct LumLanguage {
    QString key;  ///< as the configuration stores it
    QString name; ///< as the user sees it

    // Our catalogue and Qt's in ":/language"; empty for English
    QString qmFile;
    QString qtQmFile;
};

const QList<LumLanguage>& lumLanguages();

/// A parameter label or progress text of the render core, in the language of the interface.
QString translateApiLabel(const char* label);
