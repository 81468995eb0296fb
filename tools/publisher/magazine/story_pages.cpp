/*
 * Lays out the pages of a story. Three kinds of page open it with a picture, headline, lead and
 * byline: one of them spans two facing pages, one fills a single page, and one has a round picture
 * on a plain ground. Two others carry the body, in three columns or in two with a sidebar. Texts
 * are measured or written first, and what stands next to them is placed by their height; on the
 * body pages the picture takes the room that is left.
 */
#include "publisher/magazine/story_pages.h"

#include "publisher/magazine/page_parts.h"

namespace oblanto::publisher {
namespace {

constexpr qreal kLeft = kTypeArea.left();
constexpr qreal kWidth = kTypeArea.width();
constexpr qreal kLinkTop = kTypeArea.bottom() - 16;

QString quoted(const Story& story) {
    return "”" + story.quote + "”";
}

QString byline(const Edition& edition, const Story& story) {
    return edition.manuscript.words.byline + ' ' + story.author;
}

/// The section and the headline, in the sky of a picture that fills the page.
void headInSky(Sheet& sheet, const QString& section, const Feature& feature, int size) {
    const QColor color = feature.opening.palette.onSky();
    const QRectF label = sheet.write(section, {Face::capitals, 14, 24, color}, kTypeArea.topLeft(), kWidth);
    const Style style{Face::serifBold, size, size * 1.02, color};
    sheet.write(feature.story.headline, style, label.bottomLeft() + QPointF(0, 14),
                balancedWidth(feature.story.headline, style, kWidth));
}

/// The lead and the byline, on the dark ground of a picture that fills the page.
void leadOnGround(Sheet& sheet, const Edition& edition, const Feature& feature) {
    const Palette& palette = feature.opening.palette;
    // Built from the bottom up: the byline stands on the foot of the type area, and its top
    // decides where the lead ends, 10 above it. In the search text the byline therefore comes
    // before the lead.
    const QRectF author = sheet.writeAbove(byline(edition, feature.story), kLabelStyle.in(palette.glow),
                                           kTypeArea.bottomLeft(), kWidth);
    sheet.writeAbove(feature.story.lead, kLeadStyle.in(palette.light), author.topLeft() - QPointF(0, 10),
                     balancedWidth(feature.story.lead, kLeadStyle, kWidth - 40));
}

void storyFoot(Sheet& sheet, const Edition& edition, const Feature& feature) {
    sheet.writeLink(edition.manuscript.words.readMore, feature.story.url,
                    {Face::sansBold, 12, 18, feature.accent(), Qt::AlignRight}, {kLeft, kLinkTop}, kWidth);
    folio(sheet, edition);
}

void factBox(Sheet& sheet, const Edition& edition, const Feature& feature, QPointF bottomLeft, qreal width) {
    constexpr qreal kPadding = 16;
    constexpr qreal kGap = 10;
    constexpr Style kName{Face::sansBold, 12, 18};
    const qreal inner = width - 2 * kPadding;
    // Measured before anything is painted, because the box grows upwards from its bottom edge and
    // its ground must lie under the text. The label and each name count as one line, so a fact
    // whose text is 36 high adds 10 + 18 + 36 = 64.
    qreal height = 2 * kPadding + kLabelStyle.leading;
    for (const Story::Fact& fact : feature.story.facts) {
        height += kGap + kName.leading + TextBlock(fact.text, kSmallStyle, inner).height();
    }
    const QRectF box(bottomLeft.x(), bottomLeft.y() - height, width, height);
    sheet.fill(box, tintOf(feature.opening.palette));
    QRectF last = sheet.write(edition.manuscript.words.facts, kLabelStyle.in(feature.accent()),
                              box.topLeft() + QPointF(kPadding, kPadding), inner);
    for (const Story::Fact& fact : feature.story.facts) {
        last = sheet.write(fact.name, kName, last.bottomLeft() + QPointF(0, kGap), inner);
        last = sheet.write(fact.text, kSmallStyle.in(kInk), last.bottomLeft(), inner);
    }
}

}  // namespace

void panoramaPage(Sheet& sheet, const Edition& edition, const Feature& feature) {
    // Both pages paint the same double-width picture, and the sheet's clip keeps the half that
    // belongs to it: the right page starts the picture at -790. The middle at 0.72 lies 1137.6
    // from the left edge of the spread, so 347.6 into the right page.
    const QRectF spread(sheet.isLeft() ? 0 : -kPage.width(), 0, 2 * kPage.width(), kPage.height());
    sheet.picture(spread, feature.opening, {.middle = 0.72});
    if (sheet.isLeft()) {
        headInSky(sheet, edition.manuscript.words.coverStory + " · " + feature.story.section, feature, 96);
        leadOnGround(sheet, edition, feature);
    } else {
        sheet.writeAbove(feature.story.caption,
                         kSmallStyle.in(feature.opening.palette.light).aligned(Qt::AlignRight),
                         kTypeArea.bottomLeft(), kWidth);
    }
    folio(sheet, edition, feature.opening.palette.far);
}

void posterPage(Sheet& sheet, const Edition& edition, const Feature& feature) {
    sheet.picture(kPage, feature.opening);
    headInSky(sheet, feature.story.section, feature, 70);
    leadOnGround(sheet, edition, feature);
    folio(sheet, edition, feature.opening.palette.far);
}

void medallionPage(Sheet& sheet, const Edition& edition, const Feature& feature) {
    const Story& story = feature.story;
    const QColor ground = tintOf(feature.opening.palette);
    const Style label = kLabelStyle.aligned(Qt::AlignHCenter);
    const Style headline{Face::serifBold, 68, 78, feature.opening.palette.near, Qt::AlignHCenter};
    sheet.fill(kPage, ground);
    sheet.medallion({105, 70, 580, 580}, feature.opening, {.top = 170, .bottom = 830}, ground);
    sheet.write(story.section, label.in(feature.accent()), {kLeft, 690}, kWidth);
    // Placed by its bottom edge, so that it ends at 788, 12 above the lead, whatever its height.
    sheet.writeAbove(story.headline, headline.fitted(story.headline, kWidth), {kLeft, 788}, kWidth);
    const QRectF lead = sheet.write(story.lead, kLeadStyle.aligned(Qt::AlignHCenter), {95, 800}, 600);
    sheet.write(byline(edition, story), label.in(kGreyInk), {kLeft, lead.bottom() + 18}, kWidth);
    folio(sheet, edition);
}

void threeColumnPage(Sheet& sheet, const Edition& edition, const Feature& feature) {
    const Columns columns(feature.story.body, kBodyStyle, feature.accent(), kWidth, 3);
    // Everything is placed upwards from the link line at 914. Columns 400 high start at 914 - 18 -
    // 400 = 496, and the quote ends at 454. A longer body thus pushes the quote up and makes the
    // picture smaller.
    const qreal textTop = kLinkTop - 18 - columns.height();
    const Style quoteStyle{Face::serifItalic, 28, 35, feature.accent(), Qt::AlignHCenter};
    const qreal quoteWidth = balancedWidth(quoted(feature.story), quoteStyle, kWidth);
    const QRectF quote = sheet.writeAbove(quoted(feature.story), quoteStyle,
                                          {kPage.center().x() - quoteWidth / 2, textTop - 42}, quoteWidth);
    sheet.rule({kLeft, textTop - 20}, kWidth, kHairline);
    // Runs to the top and side edges of the page and ends 28 above the quote, which is why the
    // quote has to be written first.
    sheet.picture({0, 0, kPage.width(), quote.top() - 28}, feature.inside, kCloseView);
    sheet.write(columns, {kLeft, textTop});
    storyFoot(sheet, edition, feature);
}

void sidebarPage(Sheet& sheet, const Edition& edition, const Feature& feature) {
    constexpr qreal kSidebarWidth = 196;
    constexpr qreal kSidebarLeft = kTypeArea.right() - kSidebarWidth;
    const Columns columns(feature.story.body, kBodyStyle, feature.accent(),
                          kWidth - kSidebarWidth - kGutter - 6, 2);
    const qreal textBottom = kTypeArea.top() + columns.height();
    sheet.write(columns, kTypeArea.topLeft());

    sheet.rule({kSidebarLeft, kTypeArea.top() + 4}, kSidebarWidth, feature.accent(), 3);
    sheet.write(quoted(feature.story), {Face::serifItalic, 28, 35, feature.accent()},
                {kSidebarLeft, kTypeArea.top() + 22}, kSidebarWidth);
    // Its bottom is level with the foot of the columns and it grows up towards the quote, so the
    // body must be tall enough for both.
    factBox(sheet, edition, feature, {kSidebarLeft, textBottom}, kSidebarWidth);

    sheet.picture({QPointF(kLeft, textBottom + kGutter), QPointF(kTypeArea.right(), kLinkTop - 12)},
                  feature.inside, kCloseView);
    // Shares its line with the link that storyFoot sets at the right.
    sheet.write(feature.story.caption, {Face::sans, 11, 18, kGreyInk}, {kLeft, kLinkTop}, kWidth);
    storyFoot(sheet, edition, feature);
}

}  // namespace oblanto::publisher
