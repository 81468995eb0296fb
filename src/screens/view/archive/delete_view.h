#pragma once

#include <functional>

#include "toolkit/components/containers/container.h"

namespace oblanto {

/// The archive's panel in delete mode: a hint, and the button that deletes what has been marked.
class DeleteView : public Container {
public:
    explicit DeleteView(std::function<void()> onDelete);
};

}  // namespace oblanto
