#pragma once

#include <memory>

#include "core/service/search/i_search_services.h"
#include "foundation/data/sql_runner.h"

// The two searches of the page texts that downloads leave in the database.

namespace oblanto {

class LocalSearchService : public ILocalSearchService {
public:
    static constexpr int kHitsPerPage = 30;

    explicit LocalSearchService(std::shared_ptr<SQLRunner> runner) : runner_(std::move(runner)) {}

    IPromise<SearchHits> query(const QString& phrase, int page = 1) override;

private:
    std::shared_ptr<SQLRunner> runner_;
};

class PublicationSearchService : public IPublicationSearchService {
public:
    explicit PublicationSearchService(std::shared_ptr<SQLRunner> runner) : runner_(std::move(runner)) {}

    IPromise<SearchHits> query(const QString& key, const QString& phrase) override;

private:
    std::shared_ptr<SQLRunner> runner_;
};

}  // namespace oblanto
