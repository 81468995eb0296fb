/*
 * Lays out the recurring pages, each function drawing one page of an edition on the sheet it is
 * given. The inner pages begin with pageHead, which returns the height where the content starts,
 * and end with folio; the cover and the back have neither. Where texts vary in length, the
 * rectangle returned by one write places what comes next, and a picture often takes the room that
 * is left. Colours come mostly from the palettes of the cover story.
 */
#include "publisher/magazine/department_pages.h"

#include <algorithm>

#include "publisher/magazine/page_parts.h"

namespace oblanto::publisher {
namespace {

constexpr qreal kLeft = kTypeArea.left();
constexpr qreal kWidth = kTypeArea.width();

// A row of the table of contents. The page index counts from 0 and is printed one higher. The
// summary stays empty for the letter and the notices, which have no lead.
struct ContentsEntry {
    int pageIndex;
    QString section;
    QString headline;
    QString summary;
};

std::vector<ContentsEntry> contentsOf(const Edition& edition) {
    const Notices& notices = edition.manuscript.notices;
    std::vector<ContentsEntry> entries{
        {Edition::kLetterIndex, edition.manuscript.letter.section, edition.letterMonth().headline},
        {Edition::kNoticesIndex, notices.section, notices.headline}};
    for (const Feature& feature : edition.features) {
        entries.push_back(
            {feature.pageIndex, feature.story.section, feature.story.headline, feature.story.lead});
    }
    // The notices were added before the stories but come after the cover story in the issue: 1, 6,
    // 3, 7 becomes 1, 3, 6, 7.
    std::ranges::sort(entries, {}, &ContentsEntry::pageIndex);
    return entries;
}

void contentsEntry(Sheet& sheet, const ContentsEntry& entry, const QRectF& area, const QColor& accent) {
    constexpr qreal kNumberWidth = 62;
    constexpr qreal kRoomForSummary = 96;
    // The more stories an issue has, the lower the rows, and below 96 the summary is left out.
    const bool summarised = area.height() >= kRoomForSummary && !entry.summary.isEmpty();
    // Centres the text in the row. Section and headline end at 17 + 28 = 45, so half of that,
    // about 23, goes above the middle. With a summary the block counts as 84 high, which leaves 37
    // for the summary.
    const qreal top = area.center().y() - (summarised ? 42 : 23);
    const qreal left = area.left() + kNumberWidth;
    const qreal width = area.width() - kNumberWidth;
    sheet.write(QString::number(entry.pageIndex + 1), {Face::sansBold, 26, 46, accent, Qt::AlignHCenter},
                {area.left(), top + 3}, kNumberWidth - 8);
    sheet.write(entry.section, kLabelStyle.in(kGreyInk), {left, top}, width);
    sheet.write(entry.headline, {Face::serifBold, 23, 28}, {left, top + 17}, width);
    if (summarised) {
        sheet.write(entry.summary, kSmallStyle, {left, top + 47}, width - 6);
    }
    // The inset of 4 at top and bottom keeps the links of neighbouring rows 8 apart.
    sheet.linkToPage(area.adjusted(0, 4, 0, -4), entry.pageIndex);
}

/// A story's picture with its page number and headline underneath.
void contentsPicture(Sheet& sheet, const Edition& edition, const Feature& feature, const QRectF& area) {
    constexpr qreal kCaptionHeight = 34;
    const QRectF frame = area.adjusted(0, 0, 0, -kCaptionHeight);
    const Words& words = edition.manuscript.words;
    // In a mirrored scene the same part lies on the other side, so the middle moves from 0.4 to 1
    // - 0.4 = 0.6.
    sheet.picture(frame, feature.opening,
                  {.top = 150, .bottom = 830, .middle = feature.opening.mirrored ? 0.6 : 0.4});
    sheet.write(
        QString("%1, %2 %3").arg(feature.story.headline, words.page.toLower()).arg(feature.pageIndex + 1),
        kSmallStyle, frame.bottomLeft() + QPointF(0, 5), frame.width());
}

}  // namespace

void coverPage(Sheet& sheet, const Edition& edition) {
    const Words& words = edition.manuscript.words;
    const Feature& story = edition.coverStory();
    const Palette& palette = story.opening.palette;
    sheet.picture(kPage, story.opening);

    const Style label{Face::capitals, 13, 20, palette.onSky()};
    // The sky of the opening picture lies behind the name, hence the colour made for it. The
    // picture has to be drawn first, or it would cover the texts.
    sheet.write(words.name, {Face::serifBold, 178, 178, palette.onSky(), Qt::AlignHCenter}, {0, 40},
                kPage.width());
    // Tagline and dateline share one row, from the left and from the right, both 12 inside the
    // type area.
    sheet.write(words.tagline, label, {kLeft + 12, 196}, kWidth);
    sheet.write(edition.dateline(), label.aligned(Qt::AlignRight), {kLeft, 196}, kWidth - 12);

    const Style headline{Face::serifBold, 72, 76, palette.light, Qt::AlignHCenter};
    // The headline grows upwards from 896, so a second line cannot run into the two teasers that
    // start at 912.
    sheet.writeAbove(story.coverHeadline, headline.fitted(story.coverHeadline, kWidth), {kLeft, 896}, kWidth);
    const qreal half = kWidth / 2;
    for (const int side : {0, 1}) {
        // Even the shortest issue, of 12 pages, has three features, so the first two after the
        // cover story always exist.
        const Story& other = edition.features.at(1 + side).story;
        const QPointF corner(kLeft + side * half, 912);
        sheet.write(other.section, {Face::capitals, 13, 20, palette.glow, Qt::AlignHCenter}, corner, half);
        sheet.write(other.headline, {Face::serif, 26, 32, palette.light, Qt::AlignHCenter},
                    corner + QPointF(0, 20), half);
    }
    sheet.fill({kPage.center().x(), 914, 1, 48}, mix(palette.near, palette.light, 0.4));
}

void letterPage(Sheet& sheet, const Edition& edition) {
    const Letter& letter = edition.manuscript.letter;
    const Feature& story = edition.coverStory();
    const qreal top = pageHead(sheet, letter.section, edition.letterMonth().headline, story.accent());

    std::vector<Paragraph> body = letter.body;
    // The month's own opening goes before the text that all letters share, so the drop cap is
    // taken from the opening. The body is a copy because the manuscript serves other issues too.
    body.insert(body.begin(), {edition.letterMonth().opening});
    const Columns columns(body, {Face::serif, 17, 25}, story.accent(), kWidth, 2);
    sheet.write(columns, {kLeft, top});

    const qreal signatureTop = top + columns.height() + 20;
    // The invitation on the left and the author on the right share a row, and equal leadings of 26
    // keep them level.
    sheet.writeLink(letter.invitation, letter.url, {Face::sansBold, 12, 26, story.accent()},
                    {kLeft, signatureTop}, kWidth);
    sheet.write(letter.author, {Face::serifItalic, 20, 26, kInk, Qt::AlignRight}, {kLeft, signatureTop},
                kWidth);

    // The imprint is set upwards from the bottom of the page. The picture then fills what is left
    // between signature and imprint, so a longer letter makes it lower.
    const QRectF imprint =
        sheet.writeAbove(letter.imprint, {Face::sans, 10, 15, kGreyInk}, kTypeArea.bottomLeft(), kWidth);
    // Shows last month's story in its second light, the one that its own cover did not use.
    sheet.picture({QPointF(kLeft, signatureTop + 54), QPointF(kTypeArea.right(), imprint.top() - 14)},
                  edition.feature(edition.month.addMonths(-1)).inside, kCloseView);
    folio(sheet, edition);
}

void contentsPage(Sheet& sheet, const Edition& edition) {
    constexpr qreal kListWidth = 420;
    constexpr int kPictures = 3;
    const QColor accent = edition.coverStory().accent();
    const qreal top = pageHead(sheet, edition.dateline(), edition.manuscript.words.contents, accent);
    const qreal height = kTypeArea.bottom() - top;

    const std::vector<ContentsEntry> entries = contentsOf(edition);
    // The entries share the height equally. An issue of 12 pages has 5 of them, the letter, the
    // notices and three stories; one of 24 pages has 11.
    QRectF row(kLeft, top, kListWidth, height / static_cast<qreal>(entries.size()));
    for (const ContentsEntry& entry : entries) {
        sheet.rule(row.topLeft(), row.width(), kHairline);
        contentsEntry(sheet, entry, row, accent);
        row.translate(0, row.height());
    }

    // The rows moved straight down, so the right edge of the last one still marks the edge of the
    // list. The three pictures divide the same height as the list.
    QRectF frame(QPointF(row.right() + kGutter, top), QPointF(kTypeArea.right(), top + height / kPictures));
    for (int index = 0; index < kPictures; ++index) {
        contentsPicture(sheet, edition, edition.features.at(index), frame);
        frame.translate(0, frame.height());
    }
    folio(sheet, edition);
}

void noticesPage(Sheet& sheet, const Edition& edition) {
    constexpr int kShown = 4;
    constexpr qreal kPictureHeight = 215;
    const Notices& notices = edition.manuscript.notices;
    sheet.fill(kPage, tintOf(edition.coverStory().opening.palette));
    const qreal top = pageHead(sheet, notices.section, notices.headline, edition.coverStory().accent());

    const QSizeF cell((kWidth - kGutter) / 2, (kTypeArea.bottom() - top) / 2);
    for (int index = 0; index < kShown; ++index) {
        // Moves on by four notices a month and starts over at the end of the list, which must not
        // be empty. With 10 notices, serial 24316 gives 97264 % 10 = 4 and shows 4 to 7; the next
        // month shows 8, 9, 0 and 1. With fewer than four, some would appear twice on the page.
        const Notices::Notice& notice =
            notices.items.at((edition.serial * kShown + index) % notices.items.size());
        const auto [row, column] = std::div(index, 2);
        const QRectF frame(kLeft + column * (cell.width() + kGutter), top + row * cell.height(), cell.width(),
                           kPictureHeight);
        sheet.picture(frame, edition.illustration(notice.scene, notice.palette), kCloseView);
        const QRectF headline = sheet.write(notice.headline, {Face::serifBold, 24, 32},
                                            frame.bottomLeft() + QPointF(0, 12), cell.width());
        // Starts below the headline as it was actually set, so a headline of two lines pushes the
        // text down.
        sheet.write(notice.text, kBodyStyle, headline.bottomLeft() + QPointF(0, 2), cell.width());
    }
    folio(sheet, edition);
}

void nextIssuePage(Sheet& sheet, const Edition& edition) {
    // Comes from the same function as next month's cover story, so headline and palette agree with
    // that issue. The illustration still gets the serial of this one.
    const Feature next = edition.feature(edition.month.addMonths(1));
    const qreal top = pageHead(sheet, edition.manuscript.words.nextIssue, next.coverHeadline, next.accent());
    const QRectF lead = sheet.write(next.story.lead, kLeadStyle, {kLeft, top - 8}, kWidth);
    sheet.picture({lead.bottomLeft() + QPointF(0, 28), kTypeArea.bottomRight()}, next.opening,
                  {.top = 130, .bottom = 850});
    folio(sheet, edition);
}

void backPage(Sheet& sheet, const Edition& edition) {
    const Advertisement& advertisement = edition.manuscript.advertisement;
    // The scene of the front cover in its other light. Ground and text colours come from this
    // picture's palette, not from the one used on the front.
    const Illustration& picture = edition.coverStory().inside;
    const Palette& palette = picture.palette;
    const QColor ground = palette.ground(0.88);
    const auto centred = [](Face face, int size, qreal leading, const QColor& color) {
        return Style{face, size, leading, color, Qt::AlignHCenter};
    };
    sheet.fill(kPage, ground);
    sheet.write(edition.manuscript.words.name, centred(Face::serifBold, 54, 60, palette.light), {kLeft, 70},
                kWidth);
    // The medallion and the text below share an axis: 165 + 460 / 2 and 120 + 550 / 2 are both
    // 395.
    sheet.medallion({165, 170, 460, 460}, picture, {.top = 140, .bottom = 820}, ground);
    sheet.write(advertisement.headline, centred(Face::serifBold, 60, 70, palette.light), {kLeft, 680},
                kWidth);
    sheet.write(advertisement.text, centred(Face::serifItalic, 23, 31, palette.light), {120, 766}, 550);
    sheet.writeLink({}, advertisement.url, centred(Face::sansBold, 20, 30, palette.glow), {kLeft, 870},
                    kWidth);
}

}  // namespace oblanto::publisher
