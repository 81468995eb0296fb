#pragma once

#include <QColor>
#include <memory>
#include <optional>

#include "publisher/issues/test_issues.h"
#include "reader/reader.h"
#include "support/device_test.h"

namespace oblanto {

/// A reader over the whole stage, hosted the way the reader screen does it.
class ReaderTest : public DeviceTest {
protected:
    ~ReaderTest() override { close(); }

    /// `page`, a basic index, is gone to before the first layout, as a search hit does.
    void open(const publisher::Issue& issue, std::optional<int> page = std::nullopt);
    void open(int pageCount) { open(publisher::testIssue(1, pageCount)); }
    void close();

    /// Portrait shows single pages; landscape shows `landscapeMode`.
    void hold(AspectRatio ratio, ReaderMode landscapeMode = ReaderMode::SPREAD);

    /// Runs until nothing moves, loads or ticks.
    void rest();

    /// Flicks towards the later pages, or the earlier ones, and rests.
    void swipeForward();
    void swipeBack();

    /// A point on the stage, in shares of its width and height.
    [[nodiscard]] static QPointF at(double x, double y);
    /// Whether the screen has the colour of this page, counted from 0, at `point`.
    [[nodiscard]] testing::AssertionResult showsPage(int page, QPointF point = at(0.5, 0.3));

    [[nodiscard]] Reader& reader() { return *reader_; }
    [[nodiscard]] ZoomContainer& zoom() { return reader_->zoomContainer(); }
    [[nodiscard]] PageListItem& cell(int itemIndex) { return *reader_->items().at(itemIndex); }
    [[nodiscard]] int mainIndex() { return reader_->item()->itemIndex(); }

    /// The page views since the last call, such as "L2 R3".
    [[nodiscard]] QString takeViews() { return std::exchange(views_, {}).join(' '); }

private:
    void layOut();

    std::shared_ptr<Sprite> host_;
    std::shared_ptr<Reader> reader_;
    ReaderMode landscapeMode_ = ReaderMode::SPREAD;
    QStringList views_;
};

}  // namespace oblanto
