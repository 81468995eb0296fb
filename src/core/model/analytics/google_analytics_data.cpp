/*
 * Builds the three kinds of hit and gives their text forms. Each constructor with arguments copies
 * them into fields inherited from the hit's interface and stamps the current time, so a hit's
 * timestamp is that of its creation, not of its sending. Each toString puts the stored class name
 * before the field values.
 */
#include "core/model/analytics/google_analytics_data.h"

#include "foundation/utils/string_utils.h"
#include "platform/runtime/clock.h"

namespace oblanto {
namespace {

// A double holds whole milliseconds exactly up to 2^53, far beyond present dates.
double now() {
    return static_cast<double>(runClock().now().toMSecsSinceEpoch());
}

}  // namespace

QString nameOf(GoogleAnalyticsType type) {
    switch (type) {
        case GoogleAnalyticsType::pageView: return "pageView";
        case GoogleAnalyticsType::event: return "event";
        case GoogleAnalyticsType::appView: return "appView";
    }
    // Reached only by a value outside the three enumerators, for which valueOf is empty as well.
    return {};
}

// Lower-cases the name, so pageView becomes "pageview" while event stays as it is.
QString valueOf(GoogleAnalyticsType type) {
    return nameOf(type).toLower();
}

GoogleAnalyticsEventData::GoogleAnalyticsEventData(const QString& category, const QString& action,
                                                   const QString& label, int value) {
    // Inherited fields can't stand in a constructor's initializer list, so they are assigned in
    // the body; this-> tells them from the parameters of the same name.
    this->category = category;
    this->action = action;
    this->label = label;
    this->value = value;
    timestamp = now();
}

QString GoogleAnalyticsEventData::toString() const {
    return StringUtils::format("{ {0} category={1}, action={2}, label={3}, value={4}, timestamp={5} }",
                               kStoredName, category, action, label, value, timestamp);
}

// The order is host, path, title, unlike the fields' declaration; all three are strings, so
// swapped arguments would still compile.
GoogleAnalyticsPageViewData::GoogleAnalyticsPageViewData(const QString& documentHost,
                                                         const QString& documentPath,
                                                         const QString& documentTitle) {
    this->documentHost = documentHost;
    this->documentPath = documentPath;
    this->documentTitle = documentTitle;
    timestamp = now();
}

QString GoogleAnalyticsPageViewData::toString() const {
    return StringUtils::format("{ {0} documentHost={1}, documentPath={2}, documentTitle={3}, timestamp={4} }",
                               kStoredName, documentHost, documentPath, documentTitle, timestamp);
}

GoogleAnalyticsAppViewData::GoogleAnalyticsAppViewData(const QString& contentDescription) {
    this->contentDescription = contentDescription;
    timestamp = now();
}

QString GoogleAnalyticsAppViewData::toString() const {
    return StringUtils::format("{ {0} contentDescription={1}, timestamp={2} }", kStoredName,
                               contentDescription, timestamp);
}

}  // namespace oblanto
