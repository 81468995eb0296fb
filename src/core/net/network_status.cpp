/*
 * Turns a status into its name or its printed form, and an update into one text with its class
 * name and both statuses.
 */
#include "core/net/network_status.h"

#include "foundation/utils/printed_enum.h"
#include "foundation/utils/string_utils.h"
#include "platform/runtime/type_name.h"

namespace oblanto {

QString nameOf(NetworkStatus status) {
    // A value other than online counts as offline.
    return status == NetworkStatus::online ? "online" : "offline";
}

QString toString(NetworkStatus status) {
    return printedEnum(status, static_cast<int>(status));
}

QString NetworkStatusUpdate::toString() const {
    return StringUtils::format("{ {0} status={1}, previousStatus={2} }", qualifiedClassName(typeid(*this)),
                               status, previousStatus);
}

}  // namespace oblanto
