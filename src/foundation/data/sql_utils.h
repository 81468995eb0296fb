#pragma once

#include <QString>
#include <vector>

#include "foundation/utils/pair.h"
#include "platform/storage/sql_value.h"

namespace oblanto {

/// Fills a runnable's `params`.
struct SQLUtils {
    /// A pair with an empty key is named by its position in the list, from 0.
    static SqlParameters& setNamedParams(const std::vector<Pair<QString, SqlValue>>& namedProps,
                                         SqlParameters& target) {
        for (std::size_t position = 0; const auto& [key, value] : namedProps) {
            target[key.isEmpty() ? QString::number(position) : key] = value;
            ++position;
        }
        return target;
    }

    static SqlParameters& setNamedParam(const QString& name, const SqlValue& value, SqlParameters& target) {
        return setNamedParams({{name, value}}, target);
    }
};

}  // namespace oblanto
