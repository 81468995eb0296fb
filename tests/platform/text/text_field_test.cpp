/*
 * Checks how a TextField measures, wraps, aligns, styles and paints its text, and below that the
 * TypesetText and StyledText beneath it. The field's tests lay it over a white ground and either
 * ask for its measures or count pixels of one exact colour in a screenshot. The opacity test
 * paints TypesetText into images of its own and compares them channel by channel. The markup tests
 * need no stage content: they turn HTML into StyledText and look at the text and the spans that
 * come out.
 */
#include "platform/text/text_field.h"

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>

#include "platform/display/stage.h"
#include "platform/text/fonts.h"
#include "platform/text/typeset_text.h"
#include "support/device_test.h"
#include "support/pictures.h"

namespace oblanto {
namespace {

// Written without alpha, as pixelsOf masks the alpha away before it compares.
constexpr QRgb kRed = 0xff0000;

class TextFieldTest : public DeviceTest {
protected:
    // The white ground covers the stage, so ink is told from it by colour alone. The field stays
    // at the origin unless a test moves it, which lets tests read screen coordinates as the
    // field's own.
    TextFieldTest() {
        const auto ground = Stage::current().addChild(std::make_shared<Shape>());
        ground->drawing().fillRect({0, 0, 768, 1024}, Qt::white);
        field->setDefaultTextFormat({.font = kEmbeddedFont, .size = 20});
        field->setAutoSize(TextFieldAutoSize::Left);
        field->setAntiAliasType(AntiAliasType::Advanced);
        field->setMultiline(true);
        field->setStyleSheet({{"match", {.color = kRed}}, {"a", {.underline = true}}});
        Stage::current().addChild(field);
    }

    /// How many pixels around the field have exactly `color`, and what they span.
    std::pair<int, QRect> pixelsOf(QRgb color) {
        const QImage screen = hand().screenshot();
        std::pair<int, QRect> found;
        // Just this corner of the screen is searched, so a test has to keep its ink within 500 by
        // 250 pixels.
        for (int y = 0; y < 250; ++y) {
            for (int x = 0; x < 500; ++x) {
                if ((screen.pixel(x, y) & RGB_MASK) == color) {
                    // Uniting with the null rectangle gives the other one, so the first match
                    // needs no case of its own. Without a match the count is 0 and the rectangle
                    // stays null. Soft glyph edges blend with the ground and are not counted.
                    found = {found.first + 1, found.second.united({x, y, 1, 1})};
                }
            }
        }
        return found;
    }

    std::shared_ptr<TextField> field = std::make_shared<TextField>();
};

TEST_F(TextFieldTest, TheEmbeddedFamilyHasItsOwnBoldAndItalicFaces) {
    QFont font = fontOf({.font = kEmbeddedFont});
    // QFontInfo tells which family was really matched, where QFont would repeat the one asked for.
    EXPECT_EQ(QFontInfo(font).family(), "Open Sans");
    font.setBold(true);
    font.setItalic(true);
    EXPECT_EQ(QRawFont::fromFont(font).styleName(), "Bold Italic");
}

TEST_F(TextFieldTest, FollowsItsTextInWidthOrWhenWrappingInHeight) {
    field->setText("Läs mer om våra erbjudanden");
    const QSizeF line = field->bounds().size();
    EXPECT_EQ(line, QSizeF(field->textWidth(), field->textHeight()));
    // Without wrapping the text alone decides the size, so neither the width nor the height set
    // here shows in the bounds.
    field->setWidth(140);
    field->setHeight(500);
    EXPECT_EQ(field->bounds().size(), line);

    // With wrapping the width of 140 takes effect, while the height still follows the text: three
    // lines instead of the 500 asked for.
    field->setWordWrap(true);
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_EQ(field->bounds().size(), QSizeF(140, 3 * line.height()));

    field->setScale(2);
    // The width is given in the parent's units. At scale 2, twice the line's width is one line's
    // width inside the field, just enough for a single line. The scale stays at 2, as the new
    // width goes to the layout.
    field->setWidth(2 * line.width());
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_EQ(field->scaleX(), 2);
}

TEST_F(TextFieldTest, AlignsItsLinesAndWithoutAutoSizeClipsThem) {
    field->setDefaultTextFormat({.font = kEmbeddedFont, .size = 40, .align = TextAlign::Center});
    field->setAutoSize(TextFieldAutoSize::None);
    field->setWidth(400);
    field->setHeight(80);
    field->setText("HH\nH\nH");

    // Three lines of size 40 need more than 80 pixels, so ink in row 79, the last inside the
    // field, and none below it shows the clipping. The centre of 200 is half the width of 400.
    const QRect ink = pixelsOf(0x000000).second;
    EXPECT_NEAR(ink.center().x(), 200, 2);
    EXPECT_EQ(ink.bottom(), 79);
}

TEST_F(TextFieldTest, IsPaintedFromItsGlyphsAtAnyScale) {
    field->setText("Hål");
    // Size 20 at scale 6 is as tall on screen as size 120 at scale 1. An enlarged picture of small
    // glyphs would have wide soft edges and so fewer pixels of pure black.
    field->setScale(6);
    const int scaled = pixelsOf(0x000000).first;

    field->setScale(1);
    field->setDefaultTextFormat({.font = kEmbeddedFont, .size = 120});
    const int large = pixelsOf(0x000000).first;

    // Keeps the comparison below from passing on two nearly empty pictures.
    EXPECT_GT(large, 2000);
    EXPECT_NEAR(scaled, large, large / 10);
}

TEST_F(TextFieldTest, PaintsStyledSpansInLineAndPlainTextAsItIs) {
    field->setHtmlText("HHH <match>HHH</match> HHH");
    // The red word has the same word on either side, so its centre is the field's centre. It is
    // narrower than a third because the two spaces take their share of the width.
    const QRect match = pixelsOf(kRed).second;
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_NEAR(match.center().x(), field->width() / 2, 2);
    EXPECT_LT(match.width(), field->width() / 3);

    field->setText("<match>HHH</match>");
    EXPECT_EQ(field->text(), "<match>HHH</match>");
    EXPECT_EQ(pixelsOf(kRed).first, 0);
}

TEST_F(TextFieldTest, UnderlinesLinksOnlyIfTheStyleSheetSaysSo) {
    field->setDefaultTextFormat({.font = kEmbeddedFont, .size = 60});
    field->setHtmlText("<a href='x'>HHH</a>");
    field->setPosition({30, 40});
    // H has nothing below the baseline, so the lowest black pixel belongs to the underline if
    // there is one, and to the letters' feet if not. The tolerance admits a distance from 3 to 13
    // pixels.
    const int underlined = pixelsOf(0x000000).second.bottom();
    field->setStyleSheet({});
    EXPECT_NEAR(underlined - pixelsOf(0x000000).second.bottom(), 8, 5);
}

TEST_F(TextFieldTest, FadesWithItsObjectGlyphsAndUnderlinesAlike) {
    field->setDefaultTextFormat({.font = kEmbeddedFont, .size = 40});
    field->setHtmlText("Hål <match>HHH</match> <a href='x'>gg</a>");
    const QImage opaque = hand().screenshot();
    field->setAlpha(0.5);
    const QImage faded = hand().screenshot();

    // Every inked pixel, red, black or underline, lies between the opaque ink and the white beneath it.
    int inked = 0;
    int between = 0;
    for (int y = 0; y < 250; ++y) {
        for (int x = 0; x < 500; ++x) {
            const QColor full = opaque.pixelColor(x, y);
            const QColor half = faded.pixelColor(x, y);
            // Ink is measured by the darkest channel, so pure red counts as fully inked like
            // black. Pixels less than half inked are left out, since fading changes them too
            // little to judge.
            const int ink = 255 - std::min({full.red(), full.green(), full.blue()});
            if (ink < 128) {
                continue;
            }
            ++inked;
            // A channel that is 255 in the ink is 255 in the white ground too and must stay so.
            // Others must rise by more than 32: black at half opacity goes from 0 to about 128.
            const auto lighter = [](int opaqueChannel, int fadedChannel) {
                return opaqueChannel == 255 ? fadedChannel == 255 : fadedChannel > opaqueChannel + 32;
            };
            // The upper bound: full ink of 255 must stay below 255 - 63 = 192, so ink that all but
            // vanished fails as well.
            const bool faint = std::min({half.red(), half.green(), half.blue()}) < 255 - ink / 4;
            between += lighter(full.red(), half.red()) && lighter(full.green(), half.green()) &&
                       lighter(full.blue(), half.blue()) && faint;
        }
    }
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(between, inked);
}

TEST_F(TextFieldTest, ReportsTapsOnLinksAndOpensNothing) {
    QStringList links;
    field->link().add(lifetime_, [&](const QString& address) { links << address; });
    field->setHtmlText(
        "<a href='event:policy'>Läs mer</a><br>Läs mer<br><a href='https://a.example'>Läs mer</a>");
    // Taps the middle of each third of the height. The second line is plain text and must report
    // nothing, and the first loses its "event:" prefix on the way to the listener.
    for (int line = 0; line < 3; ++line) {
        hand().tap({20, field->height() * (line + 0.5) / 3});
    }

    EXPECT_THAT(links, testing::ElementsAre("policy", "https://a.example"));
    EXPECT_TRUE(launchedUrls().isEmpty());
}

// The second coat of a thick field is painted this way, since glyphs through a translucent painter are slow.
/// The coat laid on rounds each channel once more.
constexpr int kRounding = 2;

TEST_F(TextFieldTest, TypesetTextAtAnOpacityLooksAsItsCoatLaidOnAtThatOpacity) {
    for (const QRgb color : {0x000000u, 0x3a6ea5u}) {
        const TypesetText text(StyledText::fromPlain("Vill du göra en uppdatering?\nJA NEJ"),
                               {.font = kEmbeddedFont, .size = 31, .color = color}, {});
        for (const QColor ground : {QColor(Qt::white), QColor(Qt::transparent)}) {
            const auto twoCoats = [&](const std::function<void(QPainter&)>& secondCoat) {
                QImage image(420, 100, QImage::Format_ARGB32_Premultiplied);
                image.fill(ground);
                QPainter painter(&image);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                // The half pixel makes glyph edges fall between pixels, where blending has the
                // most to round.
                painter.translate(3.5, 2);
                text.paint(painter);
                secondCoat(painter);
                return image;
            };
            const QImage oneCoat = twoCoats([](QPainter&) {});
            // A label's coat, a quarter, and two that the painter rounds otherwise.
            for (const double opacity : {0.75, 0.25, 0.1, 0.6}) {
                // The coat painted opaque on its own, and laid on at that opacity.
                const QImage expected = twoCoats([&](QPainter& painter) {
                    QImage coat(oneCoat.size(), QImage::Format_ARGB32_Premultiplied);
                    coat.fill(Qt::transparent);
                    QPainter coatPainter(&coat);
                    coatPainter.setRenderHints(painter.renderHints());
                    // The coat takes over the painter's translation, so its glyphs meet the pixels
                    // at the same fractions.
                    coatPainter.setTransform(painter.transform());
                    text.paint(coatPainter);
                    coatPainter.end();
                    // The coat already contains the translation and would be moved twice without
                    // this.
                    painter.resetTransform();
                    painter.setOpacity(opacity);
                    painter.drawImage(0, 0, coat);
                });
                const QImage painted = twoCoats([&](QPainter& painter) { text.paint(painter, opacity); });
                const QString where = QString("%1 on %2 at %3")
                                          .arg(QColor(color).name(), ground.name(QColor::HexArgb))
                                          .arg(opacity);
                // A second coat that painted nothing could still lie close to a faint expected
                // one, so it must have changed something.
                EXPECT_NE(painted, oneCoat) << qPrintable(where);
                EXPECT_LE(largestDifference(painted, expected), kRounding) << qPrintable(where);
            }
        }
    }
}

using StyledTextTest = DeviceTest;

TEST_F(StyledTextTest, KeepsTheTextOfAnyMarkup) {
    // Pairs of markup and the text to be kept. Hidden parts, pictures and empty paragraphs leave
    // no character behind, a lone "<" before a space stays text, and a tag that is never closed is
    // dropped. Huge spans and 300 nested tables must come through like ordinary input.
    const std::vector<std::pair<QString, QString>> cases{
        {"a<br/>b <!-- <a href='x'>hidden</a> -->", "a\nb "},
        {"<p>a</p><p></p><h1>b</h1>", "a\nb"},
        {"<odd kind='x'>a</odd> &amp; &aring;", "a & å"},
        {"1 < 2 <b>and <i>3</b> > 2</u></b>", "1 < 2 and 3 > 2"},
        {"a <b", "a "},
        {"<p><img src='x.png'></p>a<img src='y.png'>b<script>c</script><style>d</style>", "ab"},
        {"<table><tr><td colspan=20000 rowspan=20000>a<td>b</table>", "a\nb"},
        {QString("<b><table><ul>").repeated(300) + "a", "a"},
        {"", ""},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(StyledText::fromHtml(html, {}).text, text) << qPrintable(html.left(80));
    }
}

TEST_F(StyledTextTest, TakesNoStyleFromFilesAndNoColourFromTheMarkup) {
    const QString sheet = storageFile("sheet.css");
    putFile(sheet, "span { font-weight: bold }");
    for (const QString& address : {sheet, QUrl::fromLocalFile(sheet).toString()}) {
        const StyledText styled = StyledText::fromHtml(
            QString("<link rel='stylesheet' type='text/css' href='%1'><style>@import url('%1');</style>"
                    "<span style='color: black'><a href='x'>a</a></span>")
                .arg(address),
            {});
        // The link makes the one span. Had the sheet been read, by path or by URL, the span would
        // be bold, and the black of the markup would show in its style too.
        ASSERT_EQ(styled.spans.size(), 1U);
        EXPECT_EQ(styled.spans[0].style, TextStyle());
    }
}

}  // namespace
}  // namespace oblanto
