/*
 * Searches one issue and routes the outcome: hits go to the view model's list, a fault becomes a
 * notice, and either way the busy dialog is notified at the end.
 */
#include "core/controller/search/publication_search_command.h"

#include "core/app/resources.h"
#include "core/controller/view_model_link.h"
#include "core/localization/dictionary_keys.h"
#include "core/model/bundle/bundle.h"

namespace oblanto {

void PublicationSearchCommand::execute() {
    const auto viewModel = viewModel_.lock();
    // The result handlers hold this link rather than `this`; only the last one needs the command,
    // for `busy_`.
    const ViewModelLink link(viewModel_);
    busy_ = viewModel->requestBusy();
    service_->query(viewModel->bundle()->key(), viewModel->query())
        .fullfills([link](const SearchHits& hits) { link.call(&IHitListViewModel::replaceItems, hits); })
        .fails([link](const Fault& fault) {
            const DictionaryKey message =
                fault.is(SearchError::TIMEOUT) ? DictionaryKeys::searchTimeout : DictionaryKeys::searchFailed;
            link.call(&IViewModel::requestNotice, ModalArgs(messageFor(message)));
        })
        .thenFinally(keepAlive([this] { busy_->notify(); }));
}

}  // namespace oblanto
