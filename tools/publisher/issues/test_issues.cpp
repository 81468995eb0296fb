/*
 * Builds issues out of plain coloured pictures with block digits, the same for the same arguments.
 * listedIssue fills in the descriptive fields, testIssue adds covers and pages to it, and
 * heavyIssue starts from a testIssue without pages and fills in large ones in parallel. Pages go
 * through pageOf, which derives the smaller pictures and the text from one full picture.
 */
#include "publisher/issues/test_issues.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <array>

#include "publisher/issues/jpeg.h"
#include "publisher/parallel.h"

namespace oblanto::publisher {
namespace {

constexpr QSize kHeavyPageSize{2428, 3072};
constexpr QColor kInk{0x33, 0x33, 0x33};

/// Draws digits of 3 × 5 blocks, so that no font is needed.
void drawNumber(QPainter& painter, int number, QPoint centre, int block) {
    // One octal digit for each row.
    constexpr std::array kDigits{075557, 026227, 071747, 071717, 055711,
                                 074717, 074757, 071111, 075757, 075717};
    // The number must not be negative: a minus sign lies outside the table, and at() would throw.
    const QByteArray digits = QByteArray::number(number);
    // A digit takes three blocks and a gap of one, with no gap after the last, so two digits are 4
    // × 2 - 1 = 7 blocks wide. Half of that and of the five rows leads from the centre to the top
    // left corner.
    QPoint origin = centre - QPoint(static_cast<int>(4 * digits.size() - 1), 5) * block / 2;
    for (const char digit : digits) {
        for (int cell = 0; cell < 15; ++cell) {
            // The highest of the 15 bits is the top left cell. The digit 1 is 026227, whose rows
            // 2, 6, 2, 2, 7 read 010, 110, 010, 010, 111.
            if (kDigits.at(digit - '0') >> (14 - cell) & 1) {
                painter.fillRect(QRect(origin + QPoint(cell % 3, cell / 3) * block, QSize(block, block)),
                                 kInk);
            }
        }
        origin.rx() += 4 * block;
    }
}

QImage numberedPicture(QSize size, const QColor& ground, int number) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    drawNumber(painter, number, image.rect().center(), size.width() / 20);
    return image;
}

void addSmallPrint(QImage& image, quint32 seed) {
    constexpr int kMargin = 220;
    constexpr QSize kLetter{26, 92};
    // A fixed seed gives the same print on every run.
    QRandomGenerator random(seed);
    QPainter painter(&image);
    for (int y = kMargin; y < image.height() - kMargin; y += kLetter.height()) {
        for (int x = kMargin; x < image.width() - kMargin; x += kLetter.width()) {
            drawNumber(painter, random.bounded(10), {x, y}, 5);
        }
    }
}

Page pageOf(const QImage& picture, int issue, int index) {
    const QImage preview = resampled(picture, picture.size() / 2);
    // The thumbnail is scaled from the preview, which has a quarter of the pixels to read. A
    // quarter of a heavy page would be 607 × 768, so boundedTo holds it to 316 × 400.
    return {.size = picture.size(),
            .full = toJpeg(picture),
            .preview = toJpeg(preview),
            .thumbnail = toJpeg(resampled(preview, (picture.size() / 4).boundedTo(kTestPageSize))),
            .text = QString("Sida %1 i nummer %2.").arg(index + 1).arg(issue)};
}

}  // namespace

Issue listedIssue(int number) {
    // Number 367 falls on 1 January 2013, since 2012 has 366 days, and its year follows from that
    // date.
    const QDateTime published(QDate(2012, 1, 1).addDays(number - 1), QTime(12, 0), Qt::UTC);
    return {.key = QString("issue-%1").arg(number),
            .title = "Oblanto",
            .number = number,
            .year = published.date().year(),
            .published = published,
            .modified = published,
            .documentPath = QString("/oblanto/%1/").arg(number),
            .documentTitle = QString("Oblanto nr %1").arg(number),
            .bundle = Body()};
}

Issue testIssue(int number, int pageCount) {
    Issue issue = listedIssue(number);
    // Drops the empty body that listedIssue sets, since this issue carries real pages.
    issue.bundle.reset();
    issue.largeCover = toJpeg(numberedPicture(kTestPageSize, testPageColor(number), number));
    issue.smallCover = toJpeg(numberedPicture(kTestPageSize / 2, testPageColor(number), number));
    for (int index = 0; index < pageCount; ++index) {
        issue.pages.push_back(
            pageOf(numberedPicture(kTestPageSize, testPageColor(index), index + 1), number, index));
    }
    return issue;
}

Issue heavyIssue(int number, int pageCount) {
    Issue issue = testIssue(number, 0);
    // The pages get their places before the parallel work, so that a call writes to its own
    // element and the vector never grows meanwhile.
    issue.pages.resize(pageCount);
    inParallel(pageCount, [&](int index) {
        QImage picture = numberedPicture(kHeavyPageSize, testPageColor(index), index + 1);
        addSmallPrint(picture, index);
        issue.pages[index] = pageOf(picture, number, index);
    });
    return issue;
}

QColor testPageColor(int index) {
    constexpr int kGoldenAngle = 137;
    // Steps of 137 degrees keep neighbours far apart on the colour wheel: indexes 0 to 3 get the
    // hues 0, 137, 274 and 51.
    return QColor::fromHsv(index * kGoldenAngle % 360, 120, 240).toRgb();
}

}  // namespace oblanto::publisher
