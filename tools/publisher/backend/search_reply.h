#pragma once

#include <QByteArray>
#include <QString>

#include "publisher/backend/catalogue.h"

namespace oblanto::publisher {

/// Finds the pages that hold `phrase`, whatever its case, and returns the document with the `resultPage`th
/// 30 of them (counted from 1): newest issue first, each with a preview around its first match.
[[nodiscard]] QByteArray searchReply(const Catalogue::Listing& listing, const QString& phrase,
                                     int resultPage);

}  // namespace oblanto::publisher
