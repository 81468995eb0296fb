/*
 * Picks the hit for a report by the report's exact type, and fills it from the report and the
 * app's configuration. A type without a hit is logged and answered with null.
 */
#include "core/service/analytics/google_analytics_data_parser.h"

#include "core/app/app_config.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"

namespace oblanto {
namespace {

// Unlike a `dynamic_cast`, this gives null for a class derived from `Record`, so a new subclass of
// a report needs a branch of its own in `parse`.
template <class Record>
const Record* exactly(const IAnalyticsData& data) {
    return typeid(data) == typeid(Record) ? static_cast<const Record*>(&data) : nullptr;
}

std::shared_ptr<IGoogleAnalyticsData> hitOf(const AnalyticsPageViewData& view) {
    const AppConfig& config = AppConfig::current();
    // The two parts are joined without a separator: "/x/" and page 5 give "/x/5". Any slash
    // between them has to come from the document path.
    const QString path = StringUtils::format("{0}{1}", view.item.documentpath, view.page);
    if (config.googleAnalyticsIsAppPropertyType) {
        return std::make_shared<GoogleAnalyticsAppViewData>(path);
    }
    return std::make_shared<GoogleAnalyticsPageViewData>(
        config.googleAnalyticsHostName, path, StringUtils::format("/{0}", view.item.documenttitle));
}

}  // namespace

std::shared_ptr<IGoogleAnalyticsData> GoogleAnalyticsDataParser::parse(const IAnalyticsData& data) const {
    if (const auto* activation = exactly<AnalyticsAppActivationData>(data)) {
        return std::make_shared<GoogleAnalyticsEventData>("app", "app-activate", activation->platform);
    }
    if (const auto* opening = exactly<AnalyticsPublicationViewData>(data)) {
        return std::make_shared<GoogleAnalyticsEventData>("publication", "publication-open",
                                                          opening->item.documentpath);
    }
    if (const auto* view = exactly<AnalyticsPageViewData>(data)) {
        return hitOf(*view);
    }
    Logger::log(this, "cannot parse object: " + printedForm(typeid(data)), Logger::levels.warning);
    return nullptr;
}

}  // namespace oblanto
