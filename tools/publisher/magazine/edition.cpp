/*
 * Works out from a month alone how many pages its issue has, which stories it runs and where they
 * start. The constructor places the cover story first and then fills the page pairs after the
 * notices, using feature() to pick a story and its colours. Manuscript and scenery are held by
 * reference and must outlive the edition, as the stories inside its features do.
 */
#include "publisher/magazine/edition.h"

namespace oblanto::publisher {
namespace {

constexpr int kFewestPages = 12;
constexpr int kPageCounts = 13;
constexpr int kStride =
    5;  // Shares no factor with 12 or 13, so stepping by it repeats no story or page count early.

}  // namespace

Edition::Edition(const Manuscript& manuscript, const Scenery& scenery, QDate month)
    : manuscript(manuscript),
      scenery(scenery),
      month(month),
      serial(month.year() * 12 + month.month() - 1),
      pageCount(kFewestPages + serial * kStride % kPageCounts) {
    features.push_back(feature(month));
    features.back().pageIndex = kCoverStoryIndex;
    // The direction changes with the year, so a cover story gets other company the next time: May
    // is followed by October in even years and by December in odd ones.
    const int step = month.year() % 2 == 0 ? kStride : -kStride;
    // Leaves one page over for the back, or two when the count is odd. Even 24 pages hold just
    // nine stories, so none of the twelve comes twice.
    for (int index = kNoticesIndex + 1; index + 2 < pageCount; index += 2) {
        features.push_back(feature(month.addMonths(step * static_cast<int>(features.size()))));
        features.back().pageIndex = index;
    }
}

QString Edition::dateline() const {
    return QString("%1 %2 · %3 %4")
        .arg(manuscript.words.number)
        .arg(month.month())
        .arg(letterMonth().name)
        .arg(month.year());
}

Feature Edition::feature(QDate storyMonth) const {
    const Story& story = manuscript.stories.at(storyMonth.month() - 1);
    // Even years open with the first cover palette and odd years with the second, mirrored. The
    // inside picture takes the opposite of both, so a story needs two covers.
    const int variant = storyMonth.year() % 2;
    Feature feature{story, story.covers.at(variant).headline,
                    illustration(story.scene, story.covers.at(variant).palette),
                    illustration(story.scene, story.covers.at(1 - variant).palette)};
    feature.opening.mirrored = variant == 1;
    feature.inside.mirrored = variant == 0;
    return feature;
}

Illustration Edition::illustration(const QString& scene, const QString& palette) const {
    return {scenery.scenes.at(scene), scenery.palettes.at(palette), scenery.propsSvg,
            static_cast<quint32>(serial)};
}

}  // namespace oblanto::publisher
