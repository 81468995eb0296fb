/*
 * Lays out the cells of an issue in a strip and keeps track of which one or two are current. Hosts
 * record size and mode in the shared pending_, and draw applies them and lays the strip out anew.
 * Jumps and layouts both go through select, setItem and showCurrentItem, in that order: the first
 * sets currentIndex_, the second current_, and the third positions the strip and moves the window
 * from these. The cells call back into the reader as their context for pictures, orientation and
 * reading mode.
 */
#include "reader/reader.h"

#include <QHash>
#include <utility>

#include "foundation/utils/platform.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "reader/cells/cell_list.h"
#include "reader/cells/page_views.h"

namespace oblanto {
namespace {

/// Where each issue was left: the item index of its last main cell, by its key.
struct ViewState : QHash<QString, int> {};

}  // namespace

Reader::Reader(QString key, std::shared_ptr<Bundle> bundle, const DisplayObject& contextView,
               std::shared_ptr<RenderSynchronizer> synchronizer,
               std::shared_ptr<ReaderChangeDefinition> pending)
    : key_(std::move(key)),
      bundle_(std::move(bundle)),
      contextView_(contextView),
      synchronizer_(std::move(synchronizer)),
      pending_(std::move(pending)) {
    addChild(pageContainer_);
    setScrollRect(QRectF());
}

double Reader::width() const {
    return pending_->hasWidth() ? pending_->width() : viewportSize_.width();
}

double Reader::height() const {
    return pending_->hasHeight() ? pending_->height() : viewportSize_.height();
}

void Reader::setMode(ReaderMode mode) {
    // The comparison is with the pending mode, not the applied one. With nothing pending, even a
    // request for the present mode differs and invalidates.
    if (mode != pending_->mode()) {
        synchronizer_->invalidate();
    }
    pending_->setMode(mode);
}

ReaderOrientation Reader::orientation() const {
    const QSize size = stageSize();
    return size.height() > size.width() ? ReaderOrientation::PORTRAIT : ReaderOrientation::LANDSCAPE;
}

// Goes by the applied mode_, so a mode that is only requested does not change the pairing of cells
// before draw takes it over.
bool Reader::spreadMode() const {
    return mode_ == ReaderMode::SPREAD && orientation() == ReaderOrientation::LANDSCAPE;
}

bool Reader::singleLandscape() const {
    return mode() == ReaderMode::SINGLE && orientation() == ReaderOrientation::LANDSCAPE;
}

// A tablet showing a single page in landscape counts as enlarged without any zoom. Movement or
// zooming in progress rules reading mode out in either case.
bool Reader::readingMode() const {
    const bool enlarged =
        zoomContainer_->zoomed() || (singleLandscape() && Platform::getDeviceType() == Platform::TABLET);
    return enlarged && !pageContainer_->moving() && !zoomContainer_->zooming();
}

void Reader::initialize(int startIndex) {
    // The cells must exist before indexes() is used, since it derives the page count from them. An
    // issue with no stored place starts from 0, the hash's default value.
    items_ = buildCells(bundle_->content(), *this);
    currentIndex_ = indexes().translateEndpointIndex(
        startIndex == DEFAULT_PAGE ? runLocal<ViewState>().value(key_) : startIndex);
    // A child count above zero makes the next draw lay out even if neither size nor mode has
    // changed.
    pending_->setChildren(static_cast<int>(items_.size()));
    LinkLayer::addHandlerForType(LinkAreaType::page, whileAlive([this](const QString& url) {
                                     goToPage(linkedPageOf(url));
                                     return true;
                                 }));
}

void Reader::draw(bool /*force*/) {
    if (!pending_->invalidated()) {
        return;
    }
    const bool resized = pending_->hasWidth() || pending_->hasHeight();
    if (resized) {
        applySize();
    }
    // Has to come before layOut, which works with mode_, and before the reset, which empties the
    // record that mode() reads.
    mode_ = mode();
    if (!items_.empty() && (resized || pending_->mode() || pending_->children() > 0)) {
        layOut();
    }
    pending_->reset();
}

void Reader::goToPage(int index) {
    if (!items_.empty()) {
        setItem(select(indexes().mainIndexFor(toExpandedIndex(index))));
        showCurrentItem();
    }
}

// Listeners go first, so they hear nothing of the teardown. The cells refer to this reader as
// their context and must be disposed while it still exists. items_ is emptied before they are, so
// a call to goToPage or virtualize in between does nothing.
void Reader::dispose() {
    lifetime_.end();
    propertyChange_.removeAll();
    pageContainer_->dispose();
    zoomContainer_->dispose();
    for (const PageCell& cell : std::exchange(items_, {})) {
        cell->dispose();
    }
    pageContainer_->removeChildren();
    window_ = {};
    current_ = {};
    trackingItemLeft_ = trackingItemRight_ = nullptr;
    bundle_.reset();
}

void Reader::setItem(const PageCell& cell) {
    const std::size_t rightIndex = static_cast<std::size_t>(cell->itemIndex()) + 1;
    const CurrentCells before = current_;
    const CurrentCells now{cell, spreadMode() && rightIndex < items_.size() ? items_[rightIndex] : nullptr};

    const PageViews views = resolveTrackingItems(before, now);
    if (views.left) {
        propertyChange_.set(kTrackingItemLeft, trackingItemLeft_, now.main);
    }
    if (views.right) {
        propertyChange_.set(kTrackingItemRight, trackingItemRight_, now.right);
    }

    // Replaced before the cells and the kItem listeners are told, so they find the new pair. Going
    // from cells 4 and 5 to 5 alone releases 4, while 5 stays current and is announced as the main
    // cell.
    current_ = now;
    for (const PageCell& old : before.all()) {
        if (!now.contains(old)) {
            old->setCurrent(false);
        }
    }
    if (now.right && now.right != before.right) {
        now.right->setCurrent(true);
    }
    if (now.main != before.main) {
        now.main->setCurrent(true);
        runLocal<ViewState>()[key_] = now.main->itemIndex();
        propertyChange_.change(kItem, before.main, now.main);
    }
}

// With 10 cells in a strip 5000 wide, x = 1500 gives 0.3 * 10 = 3. Before the first layout the
// strip may have no width, and the position is then 0.
double Reader::getPosition() const {
    const double length = pageContainer_->width();
    return length > 0 ? pageContainer_->x() / length * static_cast<double>(items_.size()) : 0;
}

void Reader::movementChange(bool moving) {
    for (const PageCell& cell : current_.all()) {
        cell->movementChange(moving);
    }
}

void Reader::zoomChange(bool zooming) {
    for (const PageCell& cell : current_.all()) {
        cell->zoomChange(zooming);
    }
}

void Reader::virtualize() {
    if (items_.empty()) {
        return;
    }
    PageCells cells;
    for (const int index : indexes().windowAround(currentIndex_)) {
        cells.push_back(items_.at(index));
    }
    window_.moveTo(std::move(cells));
}

QSize Reader::stageSize() const {
    // A screen may be given its issue before it is shown.
    return (contextView_.stage() != nullptr ? *contextView_.stage() : Stage::current()).size();
}

CellIndexes Reader::indexes() const {
    // The two blank ends are not pages: 12 cells mean 10 pages. Without cells the count is 0, not
    // -2.
    return {.pageCount = items_.empty() ? 0 : static_cast<int>(items_.size()) - 2, .spread = spreadMode()};
}

PageCell Reader::select(int itemIndex) {
    currentIndex_ = itemIndex;
    return items_.at(itemIndex);
}

void Reader::showCurrentItem() {
    zoomContainer_->setItem(current_.main);
    pageContainer_->positionAtCurrentItem();
    virtualize();
}

void Reader::applySize() {
    viewportSize_ = QSizeF(width(), height()).toSize();
    const QRectF viewport({0, 0}, viewportSize_);
    drawing().clear();
    drawing().fillRect(viewport, Qt::transparent);
    setScrollRect(viewport);
}

void Reader::layOut() {
    // First of all, so that the cells choose their pictures for the unzoomed page.
    zoomContainer_->reset();
    // Must precede the loop, because each cell asks while drawing whether it is current.
    setItem(select(indexes().mainIndexFor(currentIndex_)));

    // A stage of 1200 by 800 gives facing cells of 600 by 800 each.
    const QSize cellSize =
        spreadMode() ? QSize(stageSize().width() / 2, stageSize().height()) : viewportSize_;
    LayoutProvider& layouts = mode_ == ReaderMode::SINGLE ? settings_.singleLayouts : settings_.spreadLayouts;
    layouts.reset();
    pageContainer_->removeChildren();
    double x = 0;
    for (const PageCell& cell : items_) {
        const LayoutDefinition& layout = *layouts.getNext();
        cell->setMode(mode_);
        cell->setWidth(cellSize.width());
        cell->setHeight(cellSize.height());
        // Drawn right here, so that the cells are fitted before showCurrentItem moves the window
        // to them.
        cell->draw();
        cell->setPosition(QPointF(x, layout.topValue()));
        // Cells 600 wide with a horizontal value of 20 start at 0, 620 and 1240.
        x += cell->width() + layout.horizontalValue();
        pageContainer_->addChild(cell);
    }
    // removeChildren has taken the zoom container out as well, so each layout adds it again, after
    // the cells.
    pageContainer_->addChild(zoomContainer_);
    showCurrentItem();
}

}  // namespace oblanto
