/*
 * Fills a translucent rectangle with fillOnThisThread() while the global thread pool is blocked,
 * then compares the pixels with those of QPainter's own fill. Both go through the same helper, so
 * clip, opacity and starting transform are equal.
 */
#include "platform/display/fill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <atomic>

#include "support/pictures.h"

namespace oblanto {
namespace {

QImage ground() {
    QImage image(300, 1000, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient colours(0, 0, image.width(), image.height());
    colours.setStops({{0, Qt::darkCyan}, {1, Qt::yellow}});
    QPainter(&image).fillRect(image.rect(), colours);
    return image;
}

TEST(FillTest, AFillWaitsForNoOtherThreadAndPaintsWhatTheRasterEngineWould) {
    const QRect rect(5, 3, 290, 990);
    const QColor veil = QColor::fromRgba(0x73102030);
    const QImage beneath = ground();
    for (const QRegion& clip :
         {QRegion(0, 0, 300, 1000), QRegion(10, 10, 100, 900) + QRegion(150, 0, 100, 1000)}) {
        SCOPED_TRACE(testing::Message() << clip.rectCount() << " rects of clip");
        const auto filled = [&](const auto& fill) {
            QImage image = beneath;
            QPainter painter(&image);
            painter.setClipRegion(clip);
            painter.setOpacity(0.6);
            painter.translate(40, -70);
            fill(painter);
            EXPECT_EQ(painter.transform(), QTransform::fromTranslate(40, -70));
            painter.end();
            return image;
        };

        // The pool's one thread is kept busy until the fill is done, or for far longer than a fill takes.
        QThreadPool& pool = *QThreadPool::globalInstance();
        pool.setMaxThreadCount(1);
        QSemaphore done;
        std::atomic<bool> gaveUp = false;
        // If the fill did wait for the pool, this task would time out after ten seconds and set
        // the flag, so the test would fail instead of hanging.
        pool.start([&] { gaveUp = !done.tryAcquire(1, 10'000); });
        const QImage ours = filled([&](QPainter& painter) { fillOnThisThread(painter, rect, veil); });
        done.release();
        // The task uses `done` and `gaveUp`, so it must end before the flag is read and both go
        // out of scope.
        pool.waitForDone();
        EXPECT_FALSE(gaveUp);

        const QImage theirs = filled([&](QPainter& painter) {
            // fillOnThisThread() takes its rect in device pixels whatever the painter's
            // translation, so the reference drops the translation to fill and then restores it for
            // the check in `filled`.
            painter.resetTransform();
            painter.fillRect(rect, veil);
            painter.translate(40, -70);
        });
        EXPECT_EQ(differingPixels(ours, theirs), 0);
    }
}

}  // namespace
}  // namespace oblanto
