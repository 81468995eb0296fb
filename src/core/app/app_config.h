#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

#include "platform/net/http_request.h"

namespace oblanto {

/// The settings of one deployment, from the configuration document, and the app's identity. They don't change
/// while the app runs. A missing setting is empty, zero or off; only `newsFeature` is on unless it says
/// otherwise.
struct AppConfig {
    /// Reads `Environment::configFile` on first use. Throws an Error that says what is wrong if the document
    /// is missing or malformed.
    [[nodiscard]] static const AppConfig& current();

    /// Throws an Error if `document` is malformed.
    [[nodiscard]] static AppConfig parse(const QByteArray& document);

    /// Keeps the storage directory out of the device's backups. `current` calls it once it has read the
    /// settings.
    static void setup();

    /// Sent only if it has a name.
    HttpHeader apiVersionHeader;

    /// The back end; the addresses below it are whole.
    QString mainUriPrefix;
    QString searchServiceUri;
    QString newsServiceUri;
    QString fullSyncServiceUri;
    QString incrementalSyncServiceUri;
    QString authenticationServiceUri;
    QString pingUri;

    /// The publishing platform; in the cover addresses, "{0}" stands for the issue key.
    QString oblantoUriPrefix;
    QString bundleDownloadServiceUri;
    QString coverImageBaseUriSmall;
    QString coverImageBaseUriLarge;

    std::chrono::milliseconds invocationTimeout{};
    std::chrono::milliseconds downloadBundleTimeout{};
    std::chrono::milliseconds searchTimeout{};
    std::chrono::milliseconds pingIntervalInMs{};

    /// The width of a page or cover, divided by its height.
    double pageDimensionRatio = 0;
    QString subscriptionPageUri;

    bool newsFeature = true;
    bool newsFeatureOpenInWebBrowser = false;

    /// As 0xRRGGBB. "Normal" stands on the light ground, "boxed" on the dark boxes.
    quint32 textColorNormal = 0;
    quint32 textColorNormalHeading = 0;
    quint32 textColorBoxed = 0;
    quint32 textColorBoxedHeading = 0;
    quint32 textColorBoxedPreamble = 0;
    quint32 textColorSearchMatch = 0;

    struct Views {
        /// "number" asks for a numeric keyboard.
        struct Login {
            QString usernameKeyboardType;
            QString passwordKeyboardType;
        } login;
    } views;

    /// Analytics sends nothing while it is empty.
    QString googleAnalyticsExternalPropertyId;
    QString googleAnalyticsHostName;
    /// The whole address to which hits are posted.
    QString googleAnalyticsCollectUri;
    bool googleAnalyticsIsAppPropertyType = false;

    QString appName;
    QString appId;
    QString appVersion;
};

}  // namespace oblanto
