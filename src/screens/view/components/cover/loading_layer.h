#pragma once

#include <QSizeF>
#include <cmath>
#include <memory>

#include "core/app/resources.h"
#include "platform/display/sprite.h"
#include "toolkit/components/label.h"

namespace oblanto {

/// What a list cell shows until its cover has come: "laddar..." in the middle of an invisible box.
[[nodiscard]] inline std::shared_ptr<Sprite> loadingLayerOf(
    QSizeF size, const TextFormat& format = LabelFormat::normal()) {
    auto layer = std::make_shared<Sprite>();
    layer->drawing().fillRect({{0, 0}, size}, Qt::transparent);
    const auto label = layer->addChild(oneLine(messageFor(DictionaryKeys::loading), format));
    label->setPosition(
        {std::floor((size.width() - label->width()) / 2), std::floor((size.height() - label->height()) / 2)});
    return layer;
}

}  // namespace oblanto
