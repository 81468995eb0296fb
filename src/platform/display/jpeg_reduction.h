#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

namespace oblanto {

/// Decodes a JPEG straight to `size`, which is smaller than the picture on both sides, with spaced rows.
///
/// Qt's reader, told to scale, has the codec reduce the picture by eighths to at least `size`, and then
/// averages that copy down to `size`: for a page, a copy a third larger than the result, besides it. Here the
/// same averages are taken of the codec's rows as they come, so only a few of them are held, and the pixels
/// are those of Qt's reader. Gives nothing where the reduction would differ from Qt's (no colour picture, an
/// embedded colour profile, a reduction by eighths that leaves a side at `size`), for data that the codec
/// refuses and where memory runs out: the caller then decodes as usual.
[[nodiscard]] std::optional<QImage> decodeReducedJpeg(const QByteArray& bytes, QSize size);

}  // namespace oblanto
