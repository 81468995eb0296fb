#pragma once

#include <QString>

namespace oblanto {

/// The two sizes in which an issue's cover comes.
enum class PublicationCoverType { Small, Large };

/// "small" or "large".
[[nodiscard]] QString nameOf(PublicationCoverType type);
/// "S" or "L".
[[nodiscard]] QString valueOf(PublicationCoverType type);
[[nodiscard]] QString toString(PublicationCoverType type);

}  // namespace oblanto
