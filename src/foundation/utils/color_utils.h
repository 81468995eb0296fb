#pragma once

#include <QString>

namespace oblanto {

struct ColorUtils {
    /// 0xfcaf21 gives "#fcaf21".
    [[nodiscard]] static QString colorToHtmlHexString(quint32 color) {
        return "#" + QString::number(color, 16).rightJustified(6, '0');
    }
};

}  // namespace oblanto
