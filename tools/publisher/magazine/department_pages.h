#pragma once

#include "publisher/magazine/edition.h"
#include "publisher/magazine/sheet.h"

// The layouts of the pages that return in every issue.

namespace oblanto::publisher {

void coverPage(Sheet& sheet, const Edition& edition);
void letterPage(Sheet& sheet, const Edition& edition);
void contentsPage(Sheet& sheet, const Edition& edition);
void noticesPage(Sheet& sheet, const Edition& edition);
void nextIssuePage(Sheet& sheet, const Edition& edition);
void backPage(Sheet& sheet, const Edition& edition);

}  // namespace oblanto::publisher
