#pragma once

#include "desktop/widgets/color.h"

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QTableWidget;

/// One colour read from a text file.
struct LumColorImportEntry {
    QString name;
    int format = 0;
    /// The numbers of the line; for hexadecimal names the red, green and blue fractions.
    float values[4] = {};
    LumColor color;
};

/// Reads named colours from a file of separated values: the user confirms the separator and the notation on a
/// preview of the first lines. The dialog changes nothing itself.
class LumColorImportDialog : public QDialog {
    Q_OBJECT

public:
    enum Format { RGB = 0, RGBFraction = 1, Hex = 2, CMYK = 3, HSV = 4, Lab = 5 };

    LumColorImportDialog(const QString& file, QWidget* parent);

    static QList<LumColorImportEntry> parseLines(int format, QChar separator, const QStringList& lines);
    /// The whole file in the checked separator and notation.
    QList<LumColorImportEntry> colors() const;

    /// The non-empty cleaned lines; with a limit, of that many lines read. False when the file does not open.
    static bool readLines(const QString& path, QStringList& lines, int limit = -1);

    QButtonGroup* separators() const { return separators_; }
    QButtonGroup* formats() const { return formats_; }
    QTableWidget* preview() const { return preview_; }

public slots:
    void buttonClicked(int);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QChar separator() const;

    QString path_;
    QStringList lines_;
    QButtonGroup* separators_;
    QButtonGroup* formats_;
    QTableWidget* preview_;
};
