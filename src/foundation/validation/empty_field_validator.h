#pragma once

#include <utility>

#include "foundation/validation/i_validator.h"

namespace oblanto {

/// Refuses the empty text. A text of blanks is not empty.
class EmptyFieldValidator : public IValidator {
public:
    explicit EmptyFieldValidator(QString errorMessage) : errorMessage_(std::move(errorMessage)) {}

    [[nodiscard]] QStringList validate(const QString& target) const override {
        return target.isEmpty() ? QStringList{errorMessage_} : QStringList{};
    }

private:
    QString errorMessage_;
};

}  // namespace oblanto
