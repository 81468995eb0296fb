/*
 * Puts the body of a hit together from three parts: who sends it, on what device, and what
 * happened. The content is worked out first, as a hit of an unknown kind gets no body at all. The
 * later parts begin with "&", so they can simply be appended.
 */
#include "core/service/analytics/hit_body.h"

#include <QUrl>

#include "core/app/app_config.h"
#include "foundation/utils/string_utils.h"
#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

/// `pattern`, filled with the percent-encoded `values`.
template <class... Values>
QString form(const QString& pattern, const Values&... values) {
    // Encoding each value on its own keeps a "&" or "=" inside it from starting a new field: the
    // title "A & B" becomes "A%20%26%20B". The separators in the pattern itself stay as they are.
    return StringUtils::format(pattern,
                               QString::fromLatin1(QUrl::toPercentEncoding(printedForm(values), "!*'()"))...);
}

QString senderPart(const QString& clientId) {
    const AppConfig& config = AppConfig::current();
    QString part = form("v=1&tid={0}&cid={1}", config.googleAnalyticsExternalPropertyId, clientId);
    if (config.googleAnalyticsIsAppPropertyType) {
        part += form("&an={0}&av={1}/{2}", config.appName, config.appId, config.appVersion);
    }
    return part;
}

QString devicePart() {
    const DeviceInfo& device = Runtime::current().device();
    // `value(0)` gives an empty string when the device lists no language, where an index would be
    // out of range. A screen of 1920 by 1080 is written as "1920x1080".
    return form("&sd={0}&sr={1}x{2}&ul={3}&vp={4}x{5}", device.colorDepth, device.screenResolution.width(),
                device.screenResolution.height(), device.languages.value(0).toLower(),
                device.visibleBounds.width(), device.visibleBounds.height());
}

// The casts also accept derived classes, and the first match wins, so a hit that implemented two
// of these interfaces would be reported as the earlier one.
std::optional<QString> contentPart(const IGoogleAnalyticsData& hit) {
    if (const auto* view = dynamic_cast<const IGoogleAnalyticsAppViewData*>(&hit)) {
        return form("&t={0}&cd={1}", valueOf(GoogleAnalyticsType::appView), view->contentDescription);
    }
    if (const auto* event = dynamic_cast<const IGoogleAnalyticsEventData*>(&hit)) {
        return form("&t={0}&ec={1}&ea={2}&el={3}&ev={4}", valueOf(GoogleAnalyticsType::event),
                    event->category, event->action, event->label, event->value);
    }
    if (const auto* view = dynamic_cast<const IGoogleAnalyticsPageViewData*>(&hit)) {
        return form("&t={0}&dh={1}&dp={2}&dt={3}", valueOf(GoogleAnalyticsType::pageView), view->documentHost,
                    view->documentPath, view->documentTitle);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QByteArray> hitBody(const IGoogleAnalyticsData& hit, const QString& clientId) {
    const std::optional<QString> content = contentPart(hit);
    if (!content) {
        return std::nullopt;
    }
    // Latin-1 loses nothing here: the patterns are plain ASCII, and so are percent-encoded values.
    return (senderPart(clientId) + devicePart() + *content).toLatin1();
}

}  // namespace oblanto
