#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

namespace oblanto {

/// Turned in parts that start and end on a multiple of this many lines, a picture fills whole lines of the
/// target's cache, which are written the quickest.
inline constexpr int kTurningStep = 16;

/// Writes `rect` of `to` from the opaque `from`, in which `toFrom` finds each of its pixels a quarter turn
/// away, or straight across. Both images hold four bytes to a pixel.
void writeTurned(const QImage& from, const QTransform& toFrom, QImage& to, const QRect& rect);

}  // namespace oblanto
