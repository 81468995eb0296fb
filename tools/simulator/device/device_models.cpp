/*
 * Describes each simulated device as the app would see it, with fixed values, so that runs do not
 * depend on the host.
 */
#include "simulator/device/device_models.h"

namespace oblanto::sim {

QString nameOf(DeviceModel model) {
    switch (model) {
        case DeviceModel::Phone: return "phone";
        case DeviceModel::Tablet: return "tablet";
        case DeviceModel::TabletHd: return "tablet-hd";
    }
    return {};
}

DeviceInfo deviceInfoOf(DeviceModel model) {
    DeviceInfo info{.languages = {"sv-SE", "en-US"}, .hardwareAddresses = {"", "02:00:00:00:00:01"}};
    if (model == DeviceModel::Phone) {
        info.runtimeVersion = "AND " QT_VERSION_STR;
        info.osDescription = "Android 13";
        info.osName = "Android";
        info.osVersion = "13";
        info.osBuildId = "SIM001.1";
        info.productModel = "Simulator";
        info.screenResolution = {360, 640};
        info.screenDpi = 160;
    } else {
        // The two tablets differ only in model and screen: the HD one has twice the pixels each
        // way at twice the density, 2048 at 264 dpi against 1024 at 132, so both are equally
        // large.
        const bool hd = model == DeviceModel::TabletHd;
        info.runtimeVersion = "IOS " QT_VERSION_STR;
        info.productModel = hd ? "iPad4,1" : "iPad2,1";
        // This ends in the product model, which must therefore be set first.
        info.osDescription = "iPhone OS 9.3 " + info.productModel;
        info.osName = "iPhone OS";
        info.osVersion = "9.3";
        info.screenResolution = hd ? QSize(1536, 2048) : QSize(768, 1024);
        info.screenDpi = hd ? 264 : 132;
    }
    info.visibleBounds = info.screenResolution;
    return info;
}

}  // namespace oblanto::sim
