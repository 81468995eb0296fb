#pragma once

#include <QStringList>

#include "foundation/utils/printed_form.h"
#include "platform/runtime/error.h"

namespace oblanto {

/// Texts for what went wrong.
struct FaultUtils {
    /// An error's message, an error event's text, or the printed form of anything else.
    template <class T>
    [[nodiscard]] static QString getFault(const T& source) {
        if constexpr (std::derived_from<T, std::exception>) {
            return QString::fromUtf8(source.what());
        } else if constexpr (std::derived_from<T, ErrorEvent>) {
            return source.text;
        } else {
            return printedForm(source);
        }
    }

    template <class... T>
    [[nodiscard]] static QStringList getFaults(const T&... sources) {
        return {getFault(sources)...};
    }
};

}  // namespace oblanto
