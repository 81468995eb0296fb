/*
 * Reads the configuration document into one AppConfig and hands that instance out for the rest of
 * the run. `current` reaches it through a run-local holder, whose creation loads the file named by
 * the environment and then runs `setup`. `parse` checks the root element, takes the app's identity
 * from the application descriptor and passes the half-filled config by reference to one reader for
 * each group of settings.
 */
#include "core/app/app_config.h"

#include "foundation/utils/boolean_utils.h"
#include "foundation/utils/number_utils.h"
#include "foundation/utils/string_utils.h"
#include "platform/runtime/application_descriptor.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/file_system.h"
#include "platform/xml/xml_element.h"

namespace oblanto {
namespace {

QString text(const XmlElement& group, const char* name) {
    return group.child(name).attribute("value");
}

void readAddresses(const XmlElement& root, AppConfig& config) {
    config.mainUriPrefix = text(root, "mainUriPrefixRelease");
    // Looks up the prefix when it is called, so `mainUriPrefix` has to be assigned before the
    // first use. The two parts are joined with nothing between them: "a/" and "b" give "a/b", but
    // "a" and "b" give "ab", so the document must supply the slash.
    const auto backEnd = [&](const char* name) { return config.mainUriPrefix + text(root, name); };
    config.searchServiceUri = backEnd("searchServiceUri");
    config.newsServiceUri = backEnd("newsServiceUri");
    config.fullSyncServiceUri = backEnd("fullSyncServiceUri");
    config.incrementalSyncServiceUri = backEnd("incrementalSyncServiceUri");
    config.authenticationServiceUri = backEnd("authenticationServiceUri");
    config.pingUri = backEnd("pingUri");

    config.oblantoUriPrefix = text(root, "oblantoUriPrefixRelease");
    const auto platform = [&](const char* name) { return config.oblantoUriPrefix + text(root, name); };
    config.bundleDownloadServiceUri = platform("bundleDownloadServiceUriRelease");
    config.coverImageBaseUriSmall = platform("coverImageBaseUriSmall");
    config.coverImageBaseUriLarge = platform("coverImageBaseUriLarge");

    // Taken as it stands, without either prefix.
    config.subscriptionPageUri = text(root, "subscriptionPageUri");
    const XmlElement apiVersion = root.child("apiVersionRelease");
    config.apiVersionHeader = {apiVersion.attribute("name"), apiVersion.attribute("value")};
}

void readTimes(const XmlElement& root, AppConfig& config) {
    // The document gives whole milliseconds: "1500" becomes one and a half seconds.
    const auto time = [&](const char* name) {
        return std::chrono::milliseconds(NumberUtils::toInt32(text(root, name)));
    };
    config.invocationTimeout = time("invocationTimeout");
    config.downloadBundleTimeout = time("downloadBundleTimeout");
    config.searchTimeout = time("searchTimeout");
    config.pingIntervalInMs = time("pingIntervalInMs");
}

void readTextColors(const XmlElement& group, AppConfig& config) {
    const auto color = [&](const char* name) { return NumberUtils::toUint32(text(group, name)); };
    config.textColorNormal = color("normal");
    config.textColorNormalHeading = color("normalHeading");
    config.textColorBoxed = color("boxed");
    config.textColorBoxedHeading = color("boxedHeading");
    config.textColorBoxedPreamble = color("boxedPreamble");
    config.textColorSearchMatch = color("searchMatch");
}

void readScreens(const XmlElement& root, AppConfig& config) {
    config.pageDimensionRatio = NumberUtils::toNumber(text(root, "pageDimensionRatio"));

    const XmlElement news = root.child("optionalFeatures").child("news");
    // The two helpers differ in what a missing attribute means: news stays on unless the document
    // turns it off, while the web browser is used only if the document asks for it.
    config.newsFeature = BooleanUtils::falseStringToBoolean(news.attribute("value"));
    config.newsFeatureOpenInWebBrowser = BooleanUtils::stringToBoolean(news.attribute("openInWebBrowser"));

    const XmlElement login = root.child("views").child("login");
    // These two are element text, not `value` attributes, so line breaks and indentation around
    // the word would become part of the setting without the trimming.
    config.views.login = {StringUtils::trim(login.child("usernameKeyboardType").text()),
                          StringUtils::trim(login.child("passwordKeyboardType").text())};
}

void readAnalytics(const XmlElement& group, AppConfig& config) {
    config.googleAnalyticsExternalPropertyId = text(group, "externalPropertyIdRelease");
    config.googleAnalyticsHostName = text(group, "hostNameRelease");
    config.googleAnalyticsCollectUri = text(group, "collectUriRelease");
    config.googleAnalyticsIsAppPropertyType = BooleanUtils::stringToBoolean(text(group, "isAppPropertyType"));
}

// Reading and parsing share one handler, so either failure names the file. Exceptions of other
// types pass through unchanged.
AppConfig load(const QString& file) {
    try {
        return AppConfig::parse(readFile(file));
    } catch (const Error& error) {
        throw Error(StringUtils::format("The configuration {0} cannot be used: {1}", file, error.message()));
    }
}

// The member is initialised before the constructor body runs, so the settings are read before
// `setup`. If loading throws, `setup` is not reached and no holder comes into being.
struct Loaded {
    Loaded() { AppConfig::setup(); }

    const AppConfig config = load(Runtime::current().environment().configFile);
};

}  // namespace

const AppConfig& AppConfig::current() {
    return runLocal<Loaded>().config;
}

AppConfig AppConfig::parse(const QByteArray& document) {
    const XmlElement root = XmlElement::parse(document);
    // Without this test, a well-formed document of another kind would pass as a configuration
    // whose settings are all missing.
    if (root.name() != "config") {
        throw Error("The root element is <" + root.name() + ">, not <config>");
    }
    const ApplicationDescriptor app = applicationDescriptor();
    // Members not named here keep the defaults from the header. Designated initialisers must
    // follow the order of declaration there.
    AppConfig config{.appName = app.name, .appId = app.id, .appVersion = app.version};
    readAddresses(root, config);
    readTimes(root, config);
    readTextColors(root.child("textColor"), config);
    readScreens(root, config);
    readAnalytics(root.child("googleanalytics"), config);
    return config;
}

void AppConfig::setup() {
    excludeFromBackup(storagePath());
}

}  // namespace oblanto
