#pragma once

#include "screens/viewmodel/view_model_base.h"

namespace oblanto {

/// The info screen needs only the way back.
class IHelpViewModel : public virtual IViewModel {};

class HelpViewModel : public ViewModelBase, public IHelpViewModel {
public:
    explicit HelpViewModel(Injector& injector) : ViewModelBase(injector) {}
};

}  // namespace oblanto
