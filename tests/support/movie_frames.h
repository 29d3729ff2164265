#pragma once

#include <QImage>
#include <QString>

#include <vector>

/// The frames of a movie of that size as the system's own decoder gives them, in 8-bit RGB; none when it cannot be
/// decoded.
std::vector<QImage> decodedMovieFrames(const QString& movie, QSize size);

/// A picture with a straight alpha as a viewer without transparency shows it: over black, each colour weighed by the
/// alpha, in 8 bits.
QImage overBlack(const QImage& straight);

/// The largest difference of any colour channel between two pictures of one size; 256 when their sizes differ.
int largestDifference(const QImage& shown, const QImage& expected);
