#pragma once

#include <QImage>
#include <QSize>
#include <QTransform>

namespace oblanto {

class DisplayObject;

/// A new, transparent bitmap of `size` with `object` painted into it, at the stage's quality.
///
/// `matrix` stands in for the object's own transform; pass `object.transform()` to keep that. The object's
/// own visibility and alpha are ignored, those of its children are not. It need not be on the stage.
[[nodiscard]] QImage rasterize(const DisplayObject& object, QSize size, const QTransform& matrix = {});

}  // namespace oblanto
