/*
 * Collects a cell's pending changes and wakes its synchronizer once for a whole run of them.
 */
#include "reader/page/page_change_definition.h"

#include <utility>

#include "foundation/utils/string_utils.h"

namespace oblanto {

void PageChangeDefinition::invalidate() {
    // The flag is set even when there is no synchronizer left to tell.
    if (!std::exchange(invalidated_, true) && synchronizer_ != nullptr) {
        synchronizer_->invalidate();
    }
}

void PageChangeDefinition::dispose() {
    // The fields are cleared directly, not through the setters, and the synchronizer goes first,
    // so nothing wakes it any more.
    synchronizer_ = nullptr;
    adapterMode_ = ImageAdapterMode::none;
    readerMode_ = ReaderMode::NONE;
    previewImage_.reset();
    mainImage_.reset();
}

QString PageChangeDefinition::toString() const {
    return StringUtils::format(
        "{ {0} adapterMode={1}, readerMode={2}, mainImage={3}, previewImage={4}, invalidated={5} }",
        qualifiedClassName(typeid(*this)), adapterMode_, readerMode_, mainImage_, previewImage_,
        invalidated());
}

}  // namespace oblanto
