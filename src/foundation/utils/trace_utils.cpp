/*
 * Keeps descriptions of chosen objects in a map held by runLocal and writes their traces to Qt's
 * debug output. Keys are weak pointers ordered by ownership, an order that stays valid after an
 * object has died.
 */
#include "foundation/utils/trace_utils.h"

#include <QDebug>

#include "platform/runtime/runtime.h"

namespace oblanto {

TraceUtils& TraceUtils::current() {
    return runLocal<TraceUtils>();
}

TraceUtils& TraceUtils::add(const Owner& instance, const QString& desc) {
    // Nothing removes an entry when its object dies, so the dead ones are cleared out on the next
    // add.
    std::erase_if(descriptions_, [](const auto& entry) { return entry.first.expired(); });
    descriptions_.insert_or_assign(instance.shared_from_this(), desc);
    return *this;
}

TraceUtils& TraceUtils::remove(const Owner& instance) {
    descriptions_.erase(instance.weak_from_this());
    return *this;
}

std::optional<QString> TraceUtils::getDescFor(const Owner& instance) const {
    const auto found = descriptions_.find(instance.weak_from_this());
    return found == descriptions_.end() ? std::nullopt : std::optional(found->second);
}

void TraceUtils::trace(const QStringList& parts) {
    qDebug().noquote() << parts.join(' ');
}

}  // namespace oblanto
