/*
 * Keeps the run's user agent text, which starts out built from the device's details until a caller
 * replaces it.
 */
#include "platform/net/user_agent.h"

#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

QString initialUserAgent() {
    const DeviceInfo& device = Runtime::current().device();
    const QString code = device.runtimeVersion.left(3);
    // Any code but these two, such as "LNX", falls back to the system's own name.
    const QString system = code == "IOS" ? "iOS" : code == "AND" ? "Android" : device.osName;
    return QString("Mozilla/5.0 (%1; U; %2) Qt/%3").arg(system, device.languages.value(0, "en"), qVersion());
}

struct UserAgent {
    QString text = initialUserAgent();
};

}  // namespace

QString defaultUserAgent() {
    return runLocal<UserAgent>().text;
}

void setDefaultUserAgent(const QString& userAgent) {
    runLocal<UserAgent>().text = userAgent;
}

}  // namespace oblanto
