#pragma once

#include <QString>

#include "core/model/search/search_result.h"
#include "foundation/async/promise.h"

// Every search rejects with a SearchError. The local ones ignore the case of all letters, take "%" and "_"
// for any run of characters and any one, and never time out.

namespace oblanto {

/// A search through many issues, whose hits come a page at a time.
template <class Result>
class IPagedSearchService {
public:
    virtual ~IPagedSearchService() = default;

    /// Pages are counted from 1.
    virtual IPromise<Result> query(const QString& phrase, int page = 1) = 0;
};

/// Asks the back end, which searches all issues on offer.
class ISearchService : public IPagedSearchService<SearchResult> {};

/// Searches the issues on the device.
class ILocalSearchService : public IPagedSearchService<SearchHits> {};

/// Finds all hits in one issue on the device.
class IPublicationSearchService {
public:
    virtual ~IPublicationSearchService() = default;

    virtual IPromise<SearchHits> query(const QString& key, const QString& phrase) = 0;
};

}  // namespace oblanto
