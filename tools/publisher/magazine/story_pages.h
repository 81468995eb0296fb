#pragma once

#include "publisher/magazine/edition.h"
#include "publisher/magazine/sheet.h"

// The layouts of a story's pages: one kind of opening, then one kind of text page.

namespace oblanto::publisher {

/// Either half of a picture that runs across a spread.
void panoramaPage(Sheet& sheet, const Edition& edition, const Feature& feature);
/// The headline on a picture that fills the page.
void posterPage(Sheet& sheet, const Edition& edition, const Feature& feature);
/// The headline under a round picture.
void medallionPage(Sheet& sheet, const Edition& edition, const Feature& feature);

/// A picture, the quote, and three columns.
void threeColumnPage(Sheet& sheet, const Edition& edition, const Feature& feature);
/// Two columns, with the quote, a picture and the facts beside them.
void sidebarPage(Sheet& sheet, const Edition& edition, const Feature& feature);

}  // namespace oblanto::publisher
