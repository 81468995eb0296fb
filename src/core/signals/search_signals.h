#pragma once

#include <memory>

#include "platform/signals/signal.h"

namespace oblanto {

class IPublicationSearchViewModel;
class ISearchViewModel;

/// Searches all issues for the view model's query.
class SearchSignal : public Signal<std::shared_ptr<ISearchViewModel>> {};

/// Searches the view model's issue for its query.
class PublicationSearchSignal : public Signal<std::shared_ptr<IPublicationSearchViewModel>> {};

}  // namespace oblanto
