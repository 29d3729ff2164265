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

/// A text with Qt's plural forms (`%n`) as tr() gave it for the count n. Catalogues give each language its forms; the
/// English source writes the plural as "(s)", which becomes "" for one and "s" for any other count.
QString lumPlural(QString translated, qint64 n);

/// A parameter label or progress text of the render core, in the language of the interface.
QString translateApiLabel(const char* label);
