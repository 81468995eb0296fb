#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace oblanto {

/// A command's way back to its view model, which it doesn't keep alive: an answer that comes after the user
/// has left the screen goes nowhere.
template <class ViewModel>
class ViewModelLink {
public:
    explicit ViewModelLink(std::weak_ptr<ViewModel> viewModel) : viewModel_(std::move(viewModel)) {}

    template <class Method, class... Args>
    void call(Method method, Args&&... args) const {
        if (const auto viewModel = viewModel_.lock()) {
            std::invoke(method, *viewModel, std::forward<Args>(args)...);
        }
    }

private:
    std::weak_ptr<ViewModel> viewModel_;
};

}  // namespace oblanto
