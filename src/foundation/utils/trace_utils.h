#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

#include "foundation/utils/printed_form.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Debug traces that stay silent until a developer describes the one object that they want to follow. They go
/// to the debug output, never to the log file. A description doesn't keep its object alive, and ends with it.
class TraceUtils {
public:
    [[nodiscard]] static TraceUtils& current();

    TraceUtils& add(const Owner& instance, const QString& desc);
    TraceUtils& remove(const Owner& instance);
    [[nodiscard]] std::optional<QString> getDescFor(const Owner& instance) const;

    /// Writes the description of `instance`, if it has one, followed by the printed forms of `parts`.
    template <class... Parts>
    TraceUtils& traceFor(const Owner& instance, const Parts&... parts) {
        if (const auto desc = getDescFor(instance); desc && !desc->isEmpty()) {
            trace({*desc, printedForm(parts)...});
        }
        return *this;
    }

private:
    static void trace(const QStringList& parts);

    std::map<std::weak_ptr<const Owner>, QString, std::owner_less<>> descriptions_;
};

}  // namespace oblanto
