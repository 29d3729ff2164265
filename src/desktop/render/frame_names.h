#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>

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

/// A still's or a movie's file name for the render counter: "base.counter.ext", the base ending at the first dot.
QString lumCountedFileName(const QString& current, int counter, const QString& extension);

/// The first running number from `from` on that `taken` leaves free, so that a name offered from it names no file or
/// folder that is there. Where none of the next ten thousand is free, `from`: the user is then asked about the name.
int lumFreeRunningNumber(int from, const std::function<bool(int)>& taken);

/// The name with the output type's extension appended unless it holds that extension anywhere, in any case.
QString lumWithOutputExtension(const QString& name, int outputType);

/// The frame-name pattern that a typed name gives for an output type: with a number field and the type's extension.
QString lumFramePattern(const QString& typed, int outputType);

/// The names of the files that frames of `pattern` are written as in an output type: the pattern, with the type's
/// suffix appended unless it ends in one of that type's suffixes, in any case, as the image writers name their files.
QString lumWrittenFramePattern(const QString& pattern, int outputType);
