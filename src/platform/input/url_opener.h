#pragma once

#include <QString>

namespace oblanto {

/// Hands an address to the system's browser or mail program. Addresses come from outside, so only those whose
/// scheme is http, https or mailto are passed on. False if the address was refused, here or by the system.
[[nodiscard]] bool openUrl(const QString& address);

}  // namespace oblanto
