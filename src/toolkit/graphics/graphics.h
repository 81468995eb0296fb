#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include "core/app/i_graphics_provider.h"

namespace oblanto {

class Stage;

/// The picture provider: rasterises display objects at the best quality, and keeps the shared bitmaps for the
/// rest of the run. Each bitmap has one spare column and row.
class Graphics final : public IGraphicsProvider {
public:
    explicit Graphics(Stage& stage) : stage_(stage) {}

    [[nodiscard]] QImage drawDisplayObject(DisplayObject& object) override;

private:
    [[nodiscard]] QImage cachedBitmapOf(DisplayObject& object, const QStringList& keyParts) override;

    Stage& stage_;
    QHash<QString, QImage> drawableCache_;
};

}  // namespace oblanto
