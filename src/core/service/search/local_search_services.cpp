#include "core/service/search/local_search_services.h"

#include "core/repository/sql.h"
#include "core/service/search/highlight_match.h"

namespace oblanto {
namespace {

using HitQuery = SQLRunnable<SearchResultItem>;

QString patternOf(const QString& phrase) {
    return '%' + phrase + '%';
}

IPromise<SearchHits> findHits(SQLRunner& runner, const QString& phrase, const QString& statement,
                              SqlParameters parameters) {
    const Deferred<SearchHits> found;
    runner.execute(HitQuery::create(statement, std::move(parameters)))
        .fullfills([found, phrase](const std::shared_ptr<HitQuery>& query) {
            SearchHits hits = std::move(query->outcome->data);
            for (SearchResultItem& hit : hits) {
                hit.previewText = buildPreview(hit.previewText, phrase);
            }
            found.resolve(std::move(hits));
        })
        .fails([found] { found.reject(SearchError::INVOCATION); });
    return found.promise();
}

}  // namespace

IPromise<SearchHits> LocalSearchService::query(const QString& phrase, int page) {
    return findHits(
        *runner_, phrase, SQL::texts().SEARCH_LOCAL_ITEMS,
        {{"@query", patternOf(phrase)}, {"@skip", (page - 1) * kHitsPerPage}, {"@take", kHitsPerPage}});
}

IPromise<SearchHits> PublicationSearchService::query(const QString& key, const QString& phrase) {
    return findHits(*runner_, phrase, SQL::texts().SEARCH_PUBLICATION,
                    {{"@id", key}, {"@phrase", patternOf(phrase)}});
}

}  // namespace oblanto
