/*
 * Searches on the device or on the back end, and passes the hits or a notice to the view model.
 * Remote hits are combined with the inventory, so that they carry the status they have on this
 * device; local hits are passed on as they come. The query and the local limit are read once, in
 * the constructor, so a later change on the screen doesn't touch this search.
 */
#include "core/controller/search/search_command.h"

#include <QHash>

#include "core/net/network_state.h"

namespace oblanto {
namespace {

// Indexes the inventory by key, so a hit costs one lookup instead of a pass over the rows. If the
// inventory has only key A, as DOWNLOADED, then hits A and B come back as DOWNLOADED and
// AVAILABLE.
SearchHits withLocalStatuses(SearchHits hits, const InventoryItems& inventory) {
    QHash<QString, QString> statuses;
    for (const InventoryItem& item : inventory) {
        statuses.insert(item.key, item.status);
    }
    for (SearchResultItem& hit : hits) {
        hit.status = statuses.value(hit.key, InventoryItemStatus::AVAILABLE);
    }
    return hits;
}

}  // namespace

SearchCommand::SearchCommand(const std::shared_ptr<ISearchViewModel>& vm,
                             std::shared_ptr<ISearchService> remoteService,
                             std::shared_ptr<ILocalSearchService> localService,
                             std::shared_ptr<IInventoryRepository> inventoryRepo)
    : vm_(vm),
      query_(vm->query()),
      limitToLocalItems_(vm->limitToLocalItems()),
      remoteService_(std::move(remoteService)),
      localService_(std::move(localService)),
      inventoryRepo_(std::move(inventoryRepo)) {}

void SearchCommand::execute() {
    const bool local = limitToLocalItems_ || NetworkState::current().offline();
    const IPromise<SearchHits> search = local ? localService_->query(query_) : searchRemotely();
    search
        .fullfills(
            keepAlive([this](const SearchHits& hits) { vm_.call(&ISearchViewModel::replaceItems, hits); }))
        .fails(keepAlive([this](const Fault& fault) {
            vm_.call(fault.is(SearchError::TIMEOUT) ? &ISearchViewModel::showTimeoutNotice
                                                    : &ISearchViewModel::showGenericErrorNotice);
        }));
}

IPromise<SearchHits> SearchCommand::searchRemotely() {
    // The query goes out before the inventory read is started, so neither has to wait for the
    // other to finish.
    const IPromise<SearchResult> reply = remoteService_->query(query_);
    return Promise::when(reply, inventoryRepo_->getItems())
        .pipeInto([](const InventoryItems& inventory, const SearchResult& result) {
            return Promise::resolved(withLocalStatuses(result.matches, inventory));
        });
}

}  // namespace oblanto
