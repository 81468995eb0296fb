#pragma once

#include <QDate>
#include <vector>

#include "publisher/magazine/manuscript.h"
#include "publisher/magazine/scenery.h"

namespace oblanto::publisher {

/// A story as one issue runs it.
struct Feature {
    const Story& story;
    QString coverHeadline;
    Illustration opening;
    Illustration inside;  ///< The same scene in another light.
    int pageIndex = 0;

    /// The colour of the story's drop cap, headings and quote.
    [[nodiscard]] QColor accent() const { return mix(opening.palette.accent, opening.palette.near, 0.12); }
};

/// The flat plan of one month's issue, which depends on nothing but the month.
///
/// The cover, the editor's letter and the contents come first. The cover story follows on three pages, then
/// the notices, then two pages for each further story. An odd page count makes room for a look at the next
/// issue, and an advertisement is on the back.
struct Edition {
    Edition(const Manuscript& manuscript, const Scenery& scenery, QDate month);

    static constexpr int kLetterIndex = 1;
    static constexpr int kCoverStoryIndex = 3;
    static constexpr int kNoticesIndex = 6;

    [[nodiscard]] const Feature& coverStory() const { return features.front(); }
    [[nodiscard]] const Letter::Month& letterMonth() const {
        return manuscript.letter.months.at(month.month() - 1);
    }
    /// "Nr 5 · maj 2026"
    [[nodiscard]] QString dateline() const;
    /// The story that belongs to `storyMonth`, in that year's colours.
    [[nodiscard]] Feature feature(QDate storyMonth) const;
    [[nodiscard]] Illustration illustration(const QString& scene, const QString& palette) const;

    const Manuscript& manuscript;
    const Scenery& scenery;
    const QDate month;
    const int serial;  ///< Months since the year 0.
    const int pageCount;
    std::vector<Feature> features;
};

}  // namespace oblanto::publisher
