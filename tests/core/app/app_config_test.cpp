/*
 * Checks how the configuration is read, what missing or unusable input turns into, and how
 * settings reach request headers and messages. Tests that need `AppConfig::current` to see their
 * own document go through `restartWith`, while the test of the defaults calls `parse` directly and
 * needs no restart.
 */
#include "core/app/app_config.h"

#include "core/app/resources.h"
#include "core/localization/app_dictionary.h"
#include "core/net/backend_request.h"
#include "support/device_test.h"

namespace oblanto {
namespace {

class AppConfigTest : public DeviceTest {
protected:
    void restartWith(const QByteArray& document) {
        environment().configFile = storageFile("config.xml");
        putFile(environment().configFile, document);
        // Comes last, so that the fresh run finds both the path and the document in place.
        restart();
    }
};

TEST_F(AppConfigTest, ReadsEachKindOfSettingFromTheEmbeddedDocument) {
    const AppConfig& config = AppConfig::current();
    EXPECT_EQ(config.pingUri, config.mainUriPrefix + "info/ping");
    // The {0} is still there after reading; filling it in is left to whoever uses the address.
    EXPECT_EQ(config.coverImageBaseUriLarge, config.oblantoUriPrefix + "paper/{0}/cal");
    EXPECT_EQ(config.downloadBundleTimeout, 6min);
    EXPECT_EQ(config.pageDimensionRatio, 0.79);
    EXPECT_EQ(config.textColorSearchMatch, 0xfcaf21U);
    EXPECT_FALSE(config.newsFeature);
    EXPECT_TRUE(config.newsFeatureOpenInWebBrowser);
    for (const QString& uri :
         {config.mainUriPrefix, config.oblantoUriPrefix, config.googleAnalyticsCollectUri}) {
        EXPECT_EQ(QUrl(uri).scheme(), "https");
    }
}

TEST_F(AppConfigTest, WhatIsMissingOrMisspeltReadsAsItsDefault) {
    // Capitalised booleans are not recognised: "False" leaves `newsFeature` at its default of
    // true, and "True" leaves `newsFeatureOpenInWebBrowser` at false. Likewise "soon" is no number
    // and gives 0 ms.
    const AppConfig config = AppConfig::parse(R"(<config>
        <mainUriPrefixDebug value="https://debug.example/"/> <searchTimeout value="soon"/>
        <optionalFeatures><news value="False" openInWebBrowser="True"/></optionalFeatures>
        <views><login><usernameKeyboardType>number</usernameKeyboardType></login></views></config>)");
    EXPECT_EQ(config.pingUri, "");
    EXPECT_EQ(config.searchTimeout, 0ms);
    EXPECT_TRUE(config.newsFeature);
    EXPECT_FALSE(config.newsFeatureOpenInWebBrowser);
    EXPECT_EQ(config.views.login.usernameKeyboardType, "number");
    EXPECT_EQ(config.views.login.passwordKeyboardType, "");
}

TEST_F(AppConfigTest, AMalformedDocumentIsAnErrorThatNamesIt) {
    // No text at all, tags that do not match, and well-formed XML with the wrong root.
    for (const char* document : {"", "<config><pingUri></config>", "<html/>"}) {
        restartWith(document);
        // The restart above goes through even with a bad document; the error comes when the
        // configuration is asked for.
        EXPECT_THAT([] { std::ignore = AppConfig::current(); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("config.xml cannot be used: ")));
    }
}

TEST_F(AppConfigTest, RequestsCarryTheApiVersionOnlyIfItHasAName) {
    const HttpHeader accept{"Accept", "text/xml"};
    const HttpHeader version{"X-Api", "2"};
    // The embedded document gives the version no name, so Accept stands alone.
    EXPECT_EQ(BackendRequest::get("https://a.example").headers, std::vector{accept});

    restartWith(R"(<config><apiVersionRelease name="X-Api" value="2"/></config>)");
    EXPECT_THAT(BackendRequest::post("https://a.example", "<a/>").headers,
                testing::UnorderedElementsAre(accept, version));
    // A publishing request carries the version but no Accept header.
    EXPECT_EQ(PublishingRequest::post("https://a.example", "<a/>").headers, std::vector{version});
}

TEST_F(AppConfigTest, TheLoginMessageNamesTheSubscriptionPage) {
    restartWith(R"(<config><subscriptionPageUri value="tidning.example"/></config>)");
    Resources::setDictionary(std::make_shared<AppDictionary>());
    EXPECT_TRUE(messageFor(DictionaryKeys::loginSubscribtionInfo)
                    .startsWith("Läs mer om våra erbjudanden på tidning.example.<br/>Genom"));
    // A key without a text returns the caller's fallback.
    EXPECT_EQ(Resources::dictionary().getString("unknown", "default"), "default");
}

}  // namespace
}  // namespace oblanto
