#pragma once

#include <QRgb>
#include <QString>
#include <optional>

namespace oblanto {

enum class TextAlign { Left, Center, Right, Justify };

/// How a text is set. A size or colour that is absent is the platform's default.
struct TextFormat {
    static constexpr double kDefaultSize = 12;
    static constexpr QRgb kDefaultColor = 0x000000;

    /// A family name: `kEmbeddedFont`, `kDeviceSansFont` or one of the device's own.
    QString font;
    /// In pixels.
    std::optional<double> size;
    /// 0xRRGGBB.
    std::optional<QRgb> color;
    TextAlign align = TextAlign::Left;
    /// Pixels added after each character.
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace oblanto
