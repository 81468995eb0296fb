#include "foundation/utils/ios_device_name.h"

#include <algorithm>
#include <iterator>

namespace oblanto {
namespace {

struct Model {
    const char* identifier;
    const char* name;
};

// The back end and the analytics reports know these spellings, uneven as they are.
constexpr Model kModels[] = {
    {"iphone1,1", "iPhone 1G"},        {"iphone1,2", "iPhone 3G"},     {"iphone2,1", "iPhone 3GS"},
    {"iphone3,1", "iPhone 4"},         {"iphone3,2", "iPhone 4 CDMA"}, {"iphone4,1", "iPhone 4S"},
    {"iphone5,1", "iPhone 5"},         {"iphone5,2", "iPhone 5"},      {"iphone5,3", "iPhone 5c"},
    {"iphone5,4", "iPhone 5c"},        {"iphone6,1", "iPhone 5s"},     {"iphone6,2", "iPhone 5s"},
    {"ipod1,1", "iPod Touch 1G"},      {"ipod2,1", "iPod Touch 2G"},   {"ipod3,1", "iPod Touch 3G"},
    {"ipod4,1", "iPod Touch 4G"},      {"ipod5,1", "iPod Touch 5G"},   {"ipad1,1", "iPad 1"},
    {"ipad2,1", "iPad 2 WiFi"},        {"ipad2,2", "iPad 2 GSM"},      {"ipad2,3", "iPad 2 CDMA"},
    {"ipad2,4", "iPad 2 CDMAS"},       {"ipad2,5", "iPad Mini Wifi"},  {"ipad2,6", "iPad Mini GSM"},
    {"ipad2,7", "iPad Mini GSM+CDMA"}, {"ipad3,1", "iPad 3 WiFi"},     {"ipad3,2", "iPad 3 CDMA"},
    {"ipad3,3", "iPad 3 GSM"},         {"ipad3,4", "iPad 4 Wifi"},     {"ipad3,5", "iPad 4 GSM"},
    {"ipad3,6", "iPad 4 GSM+CDMA"},    {"ipad4,1", "iPad Air Wi-Fi"},  {"ipad4,2", "iPad Air Cellular"},
    {"ipad4,4", "iPad mini 2G WiFi"},  {"ipad4,5", "iPad mini 2G"},    {"i386", "Simulator"},
    {"x86_64", "Simulator"},
};

}  // namespace

QString iosDeviceName(const QString& osDescription) {
    const QString identifier = osDescription.toLower().section(' ', -1);
    const auto* model = std::ranges::find(kModels, identifier, &Model::identifier);
    return model == std::end(kModels) ? "Unknown iOS Device" : model->name;
}

}  // namespace oblanto
