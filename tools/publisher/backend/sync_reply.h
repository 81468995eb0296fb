#pragma once

#include <QByteArray>

#include "publisher/backend/catalogue.h"

namespace oblanto::publisher {

/// The document that answers a synchronisation; `type` is "full" or "incremental".
[[nodiscard]] QByteArray syncReply(const Catalogue::Listing& listing, const char* type);

}  // namespace oblanto::publisher
