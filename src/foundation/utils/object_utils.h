#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace oblanto {

/// Fills maps of named values, such as the parameters of a statement.
struct ObjectUtils {
    template <class Value>
    using Object = std::map<QString, Value>;

    /// Sets every entry of `source` on `target`, whose other entries stay.
    template <class Value>
    static void copy(const Object<Value>& source, Object<Value>& target) {
        for (const auto& [name, value] : source) {
            target.insert_or_assign(name, value);
        }
    }

    /// Sets each of `values` under the key of the same index, or under that index where there is no key.
    template <class Value>
    static void initObjectFromArray(Object<Value>& target, const std::vector<Value>& values,
                                    const QStringList& keys = {}) {
        for (qsizetype i = 0; i < std::ssize(values); ++i) {
            const QString key = keys.value(i);
            target.insert_or_assign(key.isEmpty() ? QString::number(i) : key, values[i]);
        }
    }
};

}  // namespace oblanto
