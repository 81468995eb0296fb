/*
 * Produces a run of monthly issues and keeps them on disk. issues() asks kept() for one month
 * after another, in parallel; kept() calls print() if a file is missing, and then reads the result
 * back from the folder. print() lets Edition plan the issue, draws a sheet for each layout in turn
 * and scales the covers from the first page. describe() supplies the fields that need no drawing,
 * for both.
 */
#include "publisher/magazine/sample_magazine.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <functional>

#include "publisher/files.h"
#include "publisher/issues/bundle_writer.h"
#include "publisher/issues/jpeg.h"
#include "publisher/magazine/department_pages.h"
#include "publisher/magazine/story_pages.h"
#include "publisher/parallel.h"

namespace oblanto::publisher {
namespace {

constexpr QSize kLargeCoverSize{650, 822};
constexpr QSize kSmallCoverSize{325, 411};
constexpr int kCoverQuality = 92;

using Layout = std::function<void(Sheet&, const Edition&)>;

// The feature is captured by reference, so the edition it belongs to must live as long as the
// layout.
Layout withFeature(void (*layout)(Sheet&, const Edition&, const Feature&), const Feature& feature) {
    return [layout, &feature](Sheet& sheet, const Edition& edition) { layout(sheet, edition, feature); };
}

// The position in this list is the page index, so it must agree with the indexes that Edition
// gives out: the cover story at 3, the notices at 6 and further stories from 7. An issue of 16
// pages has 7 fixed entries, 4 × 2 for the stories and the back.
std::vector<Layout> layoutsOf(const Edition& edition) {
    // Used for two pages running; the sheet is all that differs between the calls.
    const Layout panorama = withFeature(panoramaPage, edition.coverStory());
    std::vector<Layout> layouts{coverPage,  letterPage, contentsPage,
                                panorama,   panorama,   withFeature(sidebarPage, edition.coverStory()),
                                noticesPage};
    for (size_t index = 1; index < edition.features.size(); ++index) {
        // Neighbouring stories alternate between two pairs of layouts.
        const bool odd = index % 2 == 1;
        layouts.push_back(withFeature(odd ? medallionPage : posterPage, edition.features[index]));
        layouts.push_back(withFeature(odd ? threeColumnPage : sidebarPage, edition.features[index]));
    }
    if (edition.pageCount % 2 == 1) {
        layouts.emplace_back(nextIssuePage);
    }
    layouts.emplace_back(backPage);
    return layouts;
}

}  // namespace

SampleMagazine::SampleMagazine(QString directory) : directory_(std::move(directory)) {
    // Done once here, before issues() starts to print in parallel.
    loadFonts();
}

std::vector<Issue> SampleMagazine::issues(QDate today, int count) const {
    std::vector<Issue> issues(count);
    // Element 0 is the current month and higher ones lie further back. The vector has its full
    // size already, so the calls write to separate elements.
    inParallel(count, [&](int age) { issues[age] = kept(today.addMonths(-age)); });
    return issues;
}

Issue SampleMagazine::print(QDate month) const {
    const Edition edition(manuscript_, scenery_, month);
    Issue issue = describe(month);
    for (const Layout& layout : layoutsOf(edition)) {
        // The number of finished pages is the index of the next, which gives the sheet its page
        // number and side.
        Sheet sheet(static_cast<int>(issue.pages.size()));
        layout(sheet, edition);
        issue.pages.push_back(sheet.finish());
    }
    const QImage cover = QImage::fromData(issue.pages.front().full);
    issue.largeCover = toJpeg(resampled(cover, kLargeCoverSize), kCoverQuality);
    issue.smallCover = toJpeg(resampled(cover, kSmallCoverSize), kCoverQuality);
    return issue;
}

Issue SampleMagazine::describe(QDate month) const {
    const Words& words = manuscript_.words;
    // Only year and month count, so any day of a month describes the same issue.
    const QDateTime published = QDate(month.year(), month.month(), 1).startOfDay();
    return {.key = "oblanto-" + month.toString("yyyy-MM"),
            .title = words.name,
            .number = month.month(),
            .year = month.year(),
            .published = published,
            .modified = published,
            .documentPath = QString("/oblanto/%1/%2/").arg(month.year()).arg(month.month()),
            .documentTitle = QString("%1 %2/%3").arg(words.name).arg(month.month()).arg(month.year())};
}

Issue SampleMagazine::kept(QDate month) const {
    Issue issue = describe(month);
    const QString folder = directory_ + '/' + issue.key + '/';
    const QString bundle = folder + "bundle.qv";
    const QString largeCover = folder + "cover-large.jpg";
    const QString smallCover = folder + "cover-small.jpg";
    const QString texts = folder + "pages.txt";

    const auto exists = [](const QString& file) { return QFile::exists(file); };
    // One missing file is enough to print the issue again and write all four, so they stem from
    // the same printing. If all exist, they are used as they are.
    if (!std::ranges::all_of(std::array{bundle, largeCover, smallCover, texts}, exists)) {
        const Issue printed = print(month);
        QStringList lines;
        std::ranges::transform(printed.pages, std::back_inserter(lines), &Page::text);
        writeFile(bundle, writeBundle(printed));
        writeFile(largeCover, printed.largeCover);
        writeFile(smallCover, printed.smallCover);
        // One line for each page, so a page's text must not contain a line break, or reading would
        // find too many pages. An empty text still keeps its line.
        writeFile(texts, lines.join('\n').toUtf8());
    }

    // Read from the files even just after printing, so a new issue and a kept one come out alike.
    // The pages carry nothing but text here; their pictures are in the bundle.
    issue.bundle = Body::ofFile(bundle);
    issue.largeCover = readFile(largeCover);
    issue.smallCover = readFile(smallCover);
    for (const QByteArray& line : readFile(texts).split('\n')) {
        issue.pages.push_back({.text = line});
    }
    return issue;
}

}  // namespace oblanto::publisher
