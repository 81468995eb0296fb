#pragma once

#include <QString>

#include "foundation/serialization/i_serializable.h"

// Hits, as they are sent or buffered. Each interface says what a kind of hit carries; its class adds how it
// is made, stored and printed. A record that is created empty has the timestamp 0, to be restored from the
// buffer.

namespace oblanto {

enum class GoogleAnalyticsType { pageView, event, appView };

[[nodiscard]] QString nameOf(GoogleAnalyticsType type);

/// What a hit states as its type.
[[nodiscard]] QString valueOf(GoogleAnalyticsType type);

struct IGoogleAnalyticsData : ISerializable {
    /// When the hit was made, in milliseconds since the Unix epoch.
    double timestamp = 0;

    [[nodiscard]] virtual QString toString() const = 0;
};

struct IGoogleAnalyticsEventData : IGoogleAnalyticsData {
    QString category;
    QString action;
    QString label;
    int value = 0;
};

struct IGoogleAnalyticsPageViewData : IGoogleAnalyticsData {
    QString documentTitle;
    QString documentPath;
    QString documentHost;
};

struct IGoogleAnalyticsAppViewData : IGoogleAnalyticsData {
    QString contentDescription;
};

struct GoogleAnalyticsEventData final : IGoogleAnalyticsEventData {
    static constexpr const char* kStoredName = "se.zentrov.app.model.analytics::GoogleAnalyticsEventData";

    GoogleAnalyticsEventData() = default;
    explicit GoogleAnalyticsEventData(const QString& category, const QString& action = {},
                                      const QString& label = {}, int value = 0);

    static void forEachField(auto& self, auto visit) {
        visit("action", self.action);
        visit("category", self.category);
        visit("label", self.label);
        visit("timestamp", self.timestamp);
        visit("value", self.value);
    }

    [[nodiscard]] QString toString() const override;
};

struct GoogleAnalyticsPageViewData final : IGoogleAnalyticsPageViewData {
    static constexpr const char* kStoredName = "se.zentrov.app.model.analytics::GoogleAnalyticsPageViewData";

    GoogleAnalyticsPageViewData() = default;
    GoogleAnalyticsPageViewData(const QString& documentHost, const QString& documentPath,
                                const QString& documentTitle);

    static void forEachField(auto& self, auto visit) {
        visit("documentHost", self.documentHost);
        visit("documentPath", self.documentPath);
        visit("documentTitle", self.documentTitle);
        visit("timestamp", self.timestamp);
    }

    [[nodiscard]] QString toString() const override;
};

struct GoogleAnalyticsAppViewData final : IGoogleAnalyticsAppViewData {
    static constexpr const char* kStoredName = "se.zentrov.app.model.analytics::GoogleAnalyticsAppViewData";

    GoogleAnalyticsAppViewData() = default;
    explicit GoogleAnalyticsAppViewData(const QString& contentDescription);

    static void forEachField(auto& self, auto visit) {
        visit("contentDescription", self.contentDescription);
        visit("timestamp", self.timestamp);
    }

    [[nodiscard]] QString toString() const override;
};

}  // namespace oblanto
