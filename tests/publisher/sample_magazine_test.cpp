#include "publisher/magazine/sample_magazine.h"

#include <QTemporaryDir>
#include <set>

#include <gtest/gtest.h>

#include "publisher/files.h"
#include "publisher/magazine/edition.h"

namespace oblanto::publisher {
namespace {

TEST(SampleMagazine, TwoYearsHaveDistinctCoversAndEveryPageCount) {
    const Manuscript manuscript = Manuscript::load();
    const Scenery scenery = Scenery::load();
    std::set<QString> coverHeadlines;
    std::set<int> pageCounts;
    for (int month = 0; month < 24; ++month) {
        const Edition edition(manuscript, scenery, QDate(2025, 1, 31).addMonths(month));
        coverHeadlines.insert(edition.coverStory().coverHeadline);
        pageCounts.insert(edition.pageCount);
    }
    EXPECT_EQ(coverHeadlines.size(), 24);
    EXPECT_EQ(pageCounts, (std::set{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
}

TEST(SampleMagazine, ContentsLinksLeadToThePagesThatTheyName) {
    const QDate month(2025, 6, 1);
    const Issue issue = SampleMagazine({}).print(month);
    const Manuscript manuscript = Manuscript::load();
    const Scenery scenery = Scenery::load();
    const Edition edition(manuscript, scenery, month);
    ASSERT_EQ(issue.pages.size(), edition.pageCount);

    const std::vector<Link>& links = issue.pages[2].links;
    for (const Feature& feature : edition.features) {
        EXPECT_EQ(std::ranges::count(links, QString("page:%1").arg(feature.pageIndex), &Link::url), 1);
        EXPECT_TRUE(issue.pages[feature.pageIndex].text.contains(feature.story.headline));
    }
    for (const Page& page : issue.pages) {
        for (const Link& link : page.links) {
            EXPECT_TRUE(QRect({}, page.size).contains(link.area)) << link.url.toStdString();
        }
    }
}

TEST(SampleMagazine, PrintsAnIssueOnlyOnce) {
    const QTemporaryDir directory;
    const QDate today(2025, 11, 17);
    const Issue first = SampleMagazine(directory.path()).issues(today, 1).at(0);
    writeFile(directory.filePath("oblanto-2025-11/bundle.qv"), "kept");

    const Issue again = SampleMagazine(directory.path()).issues(today, 1).at(0);
    EXPECT_EQ(again.bundle->bytes(), "kept");
    ASSERT_EQ(again.pages.size(), first.pages.size());
    EXPECT_TRUE(again.pages[1].text.contains("Östersund"));
}

}  // namespace
}  // namespace oblanto::publisher
