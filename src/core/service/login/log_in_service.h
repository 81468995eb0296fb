#pragma once

#include <memory>

#include "core/service/login/i_log_in_service.h"
#include "core/service/login/log_in_parser.h"
#include "core/service/service_base.h"
#include "foundation/async/deferred_dispatcher.h"
#include "platform/net/http_loader.h"

namespace oblanto {

/// The back end's login call, one at a time.
class LogInService : public ServiceBase, public ILogInService {
public:
    explicit LogInService(std::shared_ptr<ILogInParser> parser) : parser_(std::move(parser)) {}

    IPromise<std::optional<LogInResult>> logIn(const DeviceToken& token, const User& user) override;

private:
    std::shared_ptr<ILogInParser> parser_;
    HttpLoader loader_;
    DeferredDispatcher<std::optional<LogInResult>> dispatcher_;
};

}  // namespace oblanto
