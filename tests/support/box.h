#pragma once

#include <QColor>
#include <QRectF>
#include <memory>

#include "platform/display/stage.h"

namespace oblanto {

/// Puts a plain rectangle that takes touches on top of `parent`.
inline std::shared_ptr<Sprite> addBox(Sprite& parent, const QRectF& area, const QColor& color = Qt::gray) {
    auto box = parent.addChild(std::make_shared<Sprite>());
    box->setPosition(area.topLeft());
    box->drawing().fillRect({{}, area.size()}, color);
    return box;
}

}  // namespace oblanto
