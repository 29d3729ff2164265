#pragma once

#include <QRegularExpression>
#include <QString>

// Names of rendered files. A frame pattern holds one number field, "%d" or "%0Nd"; every other character of it is
// literal.

/// Matches a number field: "%d", or "%0" with one digit and "d".
const QRegularExpression& lumFrameNumberField();

/// The file name of one frame, as the renderer writes it.
QString lumFrameFileName(const QString& pattern, int frame);

/// Every number field replaced by the plain decimal number.
QString lumReplaceFrameNumbers(const QString& pattern, int number);

/// A whole file name that the pattern could have made; the first capture is the number.
QRegularExpression lumFrameNameMatcher(const QString& pattern);

/// The extension, with its dot, that an output type gives a still or a frame.
QString lumOutputExtension(int outputType);

/// The name up to its first dot.
QString lumBaseName(const QString& name);
