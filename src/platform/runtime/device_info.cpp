/*
 * Formats the device's details as a single line of text.
 */
#include "platform/runtime/device_info.h"

namespace oblanto {

QString DeviceInfo::summary() const {
    const auto sizeText = [](QSize size) { return QString("%1x%2").arg(size.width()).arg(size.height()); };
    // The texts go in through one `arg` call, which replaces all places at once, so a "%1" inside
    // a device's own text is not taken for a placeholder.
    return QString("runtime=%1, os=%2, model=%3, screen=%4, visible=%5, dpi=%6, depth=%7, languages=%8")
        .arg(runtimeVersion, osDescription, productModel, sizeText(screenResolution), sizeText(visibleBounds),
             QString::number(screenDpi), QString::number(colorDepth), languages.join(' '));
}

}  // namespace oblanto
