#pragma once

#include <QString>
#include <QStringList>

namespace oblanto {

/// A rule for what may be typed into a field.
class IValidator {
public:
    virtual ~IValidator() = default;

    /// What is wrong with `target`; nothing if it is valid.
    [[nodiscard]] virtual QStringList validate(const QString& target) const = 0;
};

}  // namespace oblanto
