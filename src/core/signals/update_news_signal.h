#pragma once

#include <memory>

#include "platform/signals/signal.h"

namespace oblanto {

class INewsViewModel;

/// Loads the news feed into the view model.
class UpdateNewsSignal : public Signal<std::shared_ptr<INewsViewModel>> {};

}  // namespace oblanto
