/*
 * Answers questions about the device from the runtime's DeviceInfo and rewrites the default user
 * agent on iOS and Android. The questions reach DeviceInfo through device(), which calls
 * buildUserAgent first, so asking one completes the agent. buildUserAgent asks the same questions
 * itself, and a flag that it sets beforehand ends the recursion.
 */
#include "foundation/utils/platform.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/logging/console.h"
#include "foundation/utils/ios_device_name.h"
#include "foundation/utils/string_utils.h"
#include "platform/net/user_agent.h"
#include "platform/runtime/application_descriptor.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

constexpr double kSmallestTabletInches = 5;
constexpr qsizetype kPlatformCodeLength = 3;
constexpr qsizetype kBuildIdLength = 6;

struct UserAgentState {
    bool built = false;
};

const DeviceInfo& device() {
    Platform::buildUserAgent();
    return Runtime::current().device();
}

// The pattern is a regular expression, matched without regard to case, but the replacement goes in
// literally. A text without a match comes back unchanged.
QString replaceFirst(QString text, const QString& pattern, const QString& replacement) {
    const auto match = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(text);
    return match.hasMatch() ? text.replace(match.capturedStart(), match.capturedLength(), replacement) : text;
}

QString iosUserAgent(const DeviceInfo& info) {
    // Only the first word is kept: "iPad Air Wi-Fi" gives "(iPad; CPU OS like Mac OS X)". The
    // greedy pattern below replaces up to the last closing parenthesis.
    const QString shortName = iosDeviceName(info.osDescription).section(' ', 0, 0);
    return replaceFirst(defaultUserAgent(), R"(\(ios;.*\))",
                        StringUtils::format("({0}; {1})", shortName, "CPU OS like Mac OS X"));
}

QString androidUserAgent(const DeviceInfo& info) {
    // The replacement ends in a semicolon because the matched text does, so the fields after it
    // stay separated. An empty build id prints as "Build/null;".
    return replaceFirst(
        defaultUserAgent(), "Android;",
        StringUtils::format("{0}; {1} {2}; {3} Build/{4};", "Linux", info.osName, info.osVersion,
                            info.productModel, info.osBuildId.left(kBuildIdLength)));
}

/// Two blanks stand before the app's id; servers know the agent in that form.
QString withApplication(const QString& userAgent) {
    const ApplicationDescriptor app = applicationDescriptor();
    return StringUtils::format("{0} {1}", userAgent, StringUtils::format(" {0}/{1}", app.id, app.version));
}

}  // namespace

QString toString(DeviceType type) {
    return type == DeviceType::Phone ? "phone" : "tablet";
}

QString Platform::getShortPlatformName() {
    return device().runtimeVersion.left(kPlatformCodeLength);
}

DeviceType Platform::getDeviceType() {
    const DeviceInfo& info = device();
    // 1080 by 1920 pixels at 480 dpi make 2.25 by 4 inches, a diagonal of about 4.59: a phone.
    // Exactly five inches make a tablet.
    const QSizeF inches = QSizeF(info.screenResolution) / info.screenDpi;
    return std::hypot(inches.width(), inches.height()) < kSmallestTabletInches ? PHONE : TABLET;
}

QString Platform::getNormalizedPlatformName() {
    const QString code = getShortPlatformName();
    if (code == ANDROID) {
        return "Android " + toString(getDeviceType());
    }
    return code == IOS ? iosDeviceName(device().osDescription) : "Unsupported platform!";
}

QString Platform::getHardwareAddress() {
    const QStringList& addresses = device().hardwareAddresses;
    const auto found = std::ranges::find_if_not(addresses, &QString::isEmpty);
    return found == addresses.end() ? "" : *found;
}

void Platform::buildUserAgent() {
    // The flag has to be set before the first question below, which comes back here through
    // device(). A second pass would also append the application again.
    if (std::exchange(runLocal<UserAgentState>().built, true)) {
        return;
    }
    const QString code = getShortPlatformName();
    if (code == IOS) {
        setDefaultUserAgent(withApplication(iosUserAgent(device())));
    } else if (code == ANDROID) {
        setDefaultUserAgent(withApplication(androidUserAgent(device())));
        Console::current()->write(defaultUserAgent());
    }
}

}  // namespace oblanto
