#pragma once

#include "core/model/news/news_item.h"
#include "foundation/async/promise.h"

namespace oblanto {

class INewsService {
public:
    virtual ~INewsService() = default;

    /// Fetches the news feed. Rejects with a FailedInvocationResult.
    virtual IPromise<NewsResult> load() = 0;
};

}  // namespace oblanto
