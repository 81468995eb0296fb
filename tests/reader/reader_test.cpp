/*
 * Opens an issue the long way round: it writes a bundle to storage, reads it back, and hosts a
 * reader that is laid out whenever its synchronizer renders. Gestures and turns act on that reader
 * and then run frames until all is at rest, so a test can check the outcome at once. The same
 * members serve one reader after another, and open() closes the earlier one first.
 */
#include "reader/reader_test.h"

#include "platform/display/stage.h"
#include "publisher/issues/bundle_writer.h"

namespace oblanto {

void ReaderTest::open(const publisher::Issue& issue, std::optional<int> page) {
    close();
    putFile(storageFile("issue.qv"), publisher::writeBundle(issue));
    const auto data = std::make_shared<ReadBundleDataRunnable>(storageFile("issue.qv"));
    const IPromise<> opening = data->execute();
    ASSERT_TRUE(runUntil([&] { return !opening.pending(); }));

    host_ = Stage::current().addChild(std::make_shared<Sprite>());
    const auto synchronizer = host_->addChild(std::make_shared<RenderSynchronizer>());
    synchronizer->render().add(lifetime_, [this] { layOut(); });
    reader_ =
        host_->addChild(std::make_shared<Reader>(issue.key, std::make_shared<Bundle>(*data), *host_,
                                                 synchronizer, std::make_shared<ReaderChangeDefinition>()));
    // The listeners have to be in place before initialize(), or the view of the first page could
    // be missed. Entries use cell numbers, so page 0 is noted as "L1".
    for (const auto side : {Reader::kTrackingItemLeft, Reader::kTrackingItemRight}) {
        reader_->propertyChange().add(side, lifetime_, [this](const PropertyChangeItem<PageCell>& change) {
            views_ << (change.name.endsWith("Left") ? "L" : "R") +
                          QString::number(change.newValue->itemIndex());
        });
    }
    reader_->initialize();
    if (page) {
        reader_->goToPage(*page);
    }
    // The first layout is asked for after the jump to `page`, so the reader learns its page before
    // its size.
    synchronizer->invalidate();
    rest();
}

void ReaderTest::close() {
    if (reader_) {
        std::exchange(reader_, nullptr)->dispose();
        std::exchange(host_, nullptr)->removeFromParent();
    }
}

void ReaderTest::hold(AspectRatio ratio, ReaderMode landscapeMode) {
    // Stored before the device turns, because layOut() reads it when the turn brings a new layout.
    // It also holds for readers opened later.
    landscapeMode_ = landscapeMode;
    if (reader_) {
        reader_->setMode(landscapeMode);
    }
    hand().hold(ratio);
    rest();
}

void ReaderTest::rest() {
    ASSERT_TRUE(runUntil([this] {
        settle();
        return FrameLoop::current().idle();
    }));
}

void ReaderTest::swipeForward() {
    hand().swipe(at(0.7, 0.5), at(0.3, 0.5));
    rest();
}

void ReaderTest::swipeBack() {
    hand().swipe(at(0.3, 0.5), at(0.7, 0.5));
    rest();
}

QPointF ReaderTest::at(double x, double y) {
    // Rounded to whole pixels, so that positions and distances in the tests come out exact.
    return {std::round(x * Stage::current().width()), std::round(y * Stage::current().height())};
}

testing::AssertionResult ReaderTest::showsPage(int page, QPointF point) {
    constexpr int kTolerance = 12;
    const QColor seen = Stage::current().screenshot().pixelColor(point.toPoint());
    const QColor wanted = publisher::testPageColor(page);
    // The largest difference of the three channels decides, so one channel that is off by more
    // than 12 fails the check even if the others match.
    if (std::max({std::abs(seen.red() - wanted.red()), std::abs(seen.green() - wanted.green()),
                  std::abs(seen.blue() - wanted.blue())}) <= kTolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << qPrintable(seen.name() + " is not " + wanted.name());
}

void ReaderTest::layOut() {
    // Portrait overrides the chosen mode with single pages. Mode and size are set before draw(),
    // which works with them.
    reader_->setMode(reader_->orientation() == ReaderOrientation::PORTRAIT ? ReaderMode::SINGLE
                                                                           : landscapeMode_);
    reader_->setWidth(Stage::current().width());
    reader_->setHeight(Stage::current().height());
    reader_->draw();
}

}  // namespace oblanto
