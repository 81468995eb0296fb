#pragma once

#include <QColor>
#include <QSize>

#include "publisher/issues/issue.h"

// Plain issues for tests and benchmarks, which change whatever they need before publishing one.

namespace oblanto::publisher {

/// The size of a test page and of its full picture. Its preview is half as wide, its thumbnail a quarter.
inline constexpr QSize kTestPageSize{316, 400};

/// An issue that is listed but has no pages, covers or bundle; thousands take no time. Its key is
/// "issue-<number>", its document path "/oblanto/<number>/" and its title "Oblanto". It is published at noon
/// UTC on day <number>, counted from 1 January 2012 as day 1.
[[nodiscard]] Issue listedIssue(int number);

/// `listedIssue` with covers and small pages, in a few milliseconds. A page is its `testPageColor` with its
/// number, counted from 1, in the middle. Its text is "Sida <page number> i nummer <number>."
[[nodiscard]] Issue testIssue(int number, int pageCount = 4);

/// `testIssue` with pages as costly as printed ones: about 1 MB each, full of small print, with previews of
/// 1214 × 1536 and full pictures of 2428 × 3072. Takes seconds.
[[nodiscard]] Issue heavyIssue(int number, int pageCount = 100);

/// Neighbouring pages differ clearly. The pictures are JPEG, so compare with some tolerance.
[[nodiscard]] QColor testPageColor(int index);

}  // namespace oblanto::publisher
