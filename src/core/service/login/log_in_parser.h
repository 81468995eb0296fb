#pragma once

#include <QByteArray>
#include <optional>

#include "core/service/login/log_in_result.h"

namespace oblanto {

/// Reads the back end's reply to a login (docs/backend-protocol.md).
class ILogInParser {
public:
    virtual ~ILogInParser() = default;

    /// Nothing if the reply is not well-formed XML.
    [[nodiscard]] virtual std::optional<LogInResult> parse(const QByteArray& data) const = 0;
};

class LogInParser : public ILogInParser {
public:
    [[nodiscard]] std::optional<LogInResult> parse(const QByteArray& data) const override;
};

}  // namespace oblanto
