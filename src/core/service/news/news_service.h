#pragma once

#include <list>

#include "core/service/news/i_news_service.h"
#include "foundation/async/deferred_dispatcher.h"
#include "platform/net/http_loader.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// The client of the back end's news feed. Calls that overlap all get the first outcome.
class NewsService : public Owner, public INewsService {
public:
    IPromise<NewsResult> load() override;

private:
    struct Call {
        HttpLoader loader;
        DeferredDispatcher<QByteArray> reply;
    };

    void read(const QByteArray& body);
    /// Ends all calls, and returns what their callers wait for.
    [[nodiscard]] Deferred<NewsResult> finish();

    std::list<Call> calls_;
    Deferred<NewsResult> outcome_;
};

}  // namespace oblanto
