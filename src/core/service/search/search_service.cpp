#include "core/service/search/search_service.h"

#include "core/app/app_config.h"
#include "core/net/backend_request.h"
#include "platform/xml/xml_element.h"
#include "platform/xml/xml_writer.h"

namespace oblanto {
namespace {

IPromise<SearchResult> resultOf(const QByteArray& body) {
    try {
        return Promise::resolved(body.trimmed().isEmpty() ? SearchResult()
                                                          : SearchResult::parse(XmlElement::parse(body)));
    } catch (const Error&) {
        return Promise::rejected<SearchResult>(SearchError::INVOCATION);
    }
}

}  // namespace

IPromise<SearchResult> SearchService::query(const QString& phrase, int page) {
    const AppConfig& config = AppConfig::current();
    const QByteArray body = writeXmlElement(
        "data", {{"device", deviceToken_->deviceKey}, {"page", QString::number(page)}}, phrase);
    const auto failed = [] { return SearchError::INVOCATION; };
    const auto timedOut = [this] {
        loader_.close();
        return SearchError::TIMEOUT;
    };

    loader_.close();
    reply_ = {};
    return reply_.resolveOn(loader_.complete(), [this] { return loader_.data(); })
        .rejectOn(loader_.ioError(), failed)
        .rejectOn(loader_.securityError(), failed)
        .rejectAfter(config.searchTimeout, timedOut)
        .run([&] { loader_.load(BackendRequest::post(config.searchServiceUri, body)); })
        .pipeInto([](const QByteArray& reply) { return resultOf(reply); });
}

}  // namespace oblanto
