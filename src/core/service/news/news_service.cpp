#include "core/service/news/news_service.h"

#include "core/app/app_config.h"
#include "core/net/backend_request.h"
#include "core/service/invocation_result.h"
#include "foundation/logging/logger.h"
#include "platform/xml/xml_element.h"

namespace oblanto {

IPromise<NewsResult> NewsService::load() {
    const AppConfig& config = AppConfig::current();
    const auto failed = [] { return FailedInvocationResult(InvocationStatus::ERROR); };
    Call& call = calls_.emplace_back();
    call.reply.resolveOn(call.loader.complete(), [&call] { return call.loader.data(); })
        .rejectOn(call.loader.ioError(), failed)
        .rejectOn(call.loader.securityError(), failed)
        .rejectAfter(config.invocationTimeout,
                     [] { return FailedInvocationResult(InvocationStatus::TIMEOUT); })
        .run([&] { call.loader.load(BackendRequest::get(config.newsServiceUri)); })
        .fullfills(whileAlive([this](const QByteArray& body) { read(body); }))
        .fails(whileAlive([this](const Fault& fault) { finish().reject(fault); }));
    return outcome_.promise();
}

void NewsService::read(const QByteArray& body) {
    try {
        const NewsResult news = NewsResult::parse(XmlElement::parse(body));
        finish().resolve(news);
    } catch (const XmlError& error) {
        Logger::log(typeid(NewsService), error.message(), Logger::levels.warning);
        finish().reject(FailedInvocationResult(InvocationStatus::ERROR));
    }
}

Deferred<NewsResult> NewsService::finish() {
    calls_.clear();
    return std::exchange(outcome_, {});
}

}  // namespace oblanto
