#pragma once

#include "publisher/magazine/edition.h"
#include "publisher/magazine/sheet.h"

// What the page layouts share.

namespace oblanto::publisher {

inline constexpr QColor kHairline{0xd9, 0xd3, 0xc7};

/// The part of a scene that matters, for frames that carry no text.
inline constexpr View kCloseView{.top = 210, .bottom = 800};

/// A pale ground in the mood of a palette.
[[nodiscard]] QColor tintOf(const Palette& palette);

/// The page number and the name, in the outer bottom corner.
void folio(Sheet& sheet, const Edition& edition, const QColor& color = kGreyInk);

/// The section's name and a large headline at the top of the page. Returns where the page goes on.
qreal pageHead(Sheet& sheet, const QString& section, const QString& headline, const QColor& accent);

}  // namespace oblanto::publisher
