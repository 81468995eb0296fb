#pragma once

#include <QString>
#include <concepts>
#include <exception>

#include "foundation/async2/value_list.h"
#include "foundation/utils/fault_utils.h"

namespace oblanto::async2 {

/// The one object that a rejection carries: whatever went wrong, wrapped.
class DeferredFault {
public:
    template <class Source>
    DeferredFault(const Source& source) {
        source_.append(source);
        if constexpr (std::derived_from<Source, std::exception> || std::derived_from<Source, ErrorEvent>) {
            reason_ = FaultUtils::getFault(source);
        }
    }

    /// Throws an ArgumentError unless it is exactly a `Source`.
    template <class Source>
    [[nodiscard]] const Source& source() const {
        return source_.at<Source>(0);
    }

    /// An error's message or an error event's text; empty for any other source.
    [[nodiscard]] const QString& reason() const { return reason_; }

    [[nodiscard]] QString toString() const;

private:
    ValueList source_;
    QString reason_;
};

}  // namespace oblanto::async2
