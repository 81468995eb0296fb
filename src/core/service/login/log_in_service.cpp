#include "core/service/login/log_in_service.h"

#include "core/app/app_config.h"
#include "core/net/backend_request.h"
#include "foundation/utils/platform.h"
#include "platform/xml/xml_writer.h"

namespace oblanto {
namespace {

QByteArray requestBody(const DeviceToken& token, const User& user) {
    if (!user.hasCredentials()) {
        return writeXmlElement("data", {{"devicekey", token.deviceKey}});
    }
    return writeXmlElement("data", {{"usr", user.userName},
                                    {"pwd", user.password},
                                    {"platform", Platform::getNormalizedPlatformName()},
                                    {"adr", Platform::getHardwareAddress()}});
}

}  // namespace

IPromise<std::optional<LogInResult>> LogInService::logIn(const DeviceToken& token, const User& user) {
    const AppConfig& config = AppConfig::current();
    const auto failed = [] { return FailedInvocationResult(InvocationStatus::ERROR); };
    const auto timedOut = [] { return FailedInvocationResult(InvocationStatus::TIMEOUT); };
    if (config.authenticationServiceUri.isEmpty()) {
        return Promise::rejected<std::optional<LogInResult>>(failed());
    }

    dispatcher_ = {};
    return dispatcher_.resolveOn(loader_.complete(), [this] { return parser_->parse(loader_.data()); })
        .rejectOn(loader_.ioError(), failed)
        .rejectOn(loader_.securityError(), failed)

        .rejectAfter(config.invocationTimeout, timedOut)
        .whenDone([this] { loader_.close(); })
        .run([&] {
            loader_.load(BackendRequest::post(config.authenticationServiceUri, requestBody(token, user)));
        });
}

}  // namespace oblanto
