#pragma once

#include <QSize>
#include <QString>
#include <memory>

#include "foundation/binding/property_change.h"
#include "reader/cells/cell_indexes.h"
#include "reader/cells/current_cells.h"
#include "reader/cells/page_window.h"
#include "reader/motion/page_container.h"
#include "reader/motion/zoom_container.h"
#include "reader/reader_change_definition.h"
#include "reader/reader_settings.h"
#include "toolkit/components/render/render_synchronizer.h"

namespace oblanto {

/// The pages of one open issue: one at a time or, in landscape, two facing ones, to be swiped and zoomed.
///
/// Its host sets the mode, adds its listeners and calls `initialize`; from then on it sizes and draws the
/// reader whenever the change record that they share is invalidated. See CellIndexes for the kinds of index.
class Reader final : public Sprite, public IPageContext, public IDrawable, public IDisposable {
public:
    /// Where the issue was left in this run of the app, or else its beginning.
    static constexpr int DEFAULT_PAGE = -1;

    /// The main cell has changed.
    static constexpr Property<PageCell> kItem{"item"};
    /// A page counts as viewed.
    static constexpr Property<PageCell> kTrackingItemLeft{"trackingItemLeft"};
    static constexpr Property<PageCell> kTrackingItemRight{"trackingItemRight"};

    /// `contextView`, `synchronizer` and `pending` are the host's. The bundle is left to its owner to
    /// dispose.
    Reader(QString key, std::shared_ptr<Bundle> bundle, const DisplayObject& contextView,
           std::shared_ptr<RenderSynchronizer> synchronizer, std::shared_ptr<ReaderChangeDefinition> pending);
    ~Reader() override { dispose(); }

    [[nodiscard]] PropertyChange& propertyChange() { return propertyChange_; }

    [[nodiscard]] const QString& key() const { return key_; }
    void setKey(QString key) { key_ = std::move(key); }

    // Setting a size or a mode, even the present one, makes the next draw lay out anew and drop the zoom.
    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;
    void setWidth(double width) override { pending_->setWidth(static_cast<int>(width)); }
    void setHeight(double height) override { pending_->setHeight(static_cast<int>(height)); }
    [[nodiscard]] ReaderMode mode() const { return pending_->mode().value_or(mode_); }
    void setMode(ReaderMode mode);

    /// A square stage counts as landscape.
    [[nodiscard]] ReaderOrientation orientation() const override;
    /// Whether the cells are laid out as facing pages.
    [[nodiscard]] bool spreadMode() const;

    // Each of these four may be null.
    [[nodiscard]] const PageCell& getCurrentItem() const { return current_.main; }
    [[nodiscard]] const PageCell& getCurrentRightItem() const { return current_.right; }
    [[nodiscard]] const PageCell& trackingItemLeft() const { return trackingItemLeft_; }
    [[nodiscard]] const PageCell& trackingItemRight() const { return trackingItemRight_; }

    /// Builds the cells, and takes over the page links. `startIndex` is an item index.
    void initialize(int startIndex = DEFAULT_PAGE);
    void draw(bool force = false) override;

    /// Jumps to a basic index; one outside the issue means its nearer end.
    void goToPage(int index);

    [[nodiscard]] int toExpandedIndex(int basicIndex) const { return indexes().toExpandedIndex(basicIndex); }
    [[nodiscard]] int toBasicIndex(int itemIndex) const { return indexes().toBasicIndex(itemIndex); }
    [[nodiscard]] int toSpreadIndex(int itemIndex) const { return indexes().toSpreadIndex(itemIndex); }

    void dispose() override;

    // For the reader's own parts.

    [[nodiscard]] const PageCells& items() const { return items_; }
    [[nodiscard]] int currentIndex() const { return currentIndex_; }
    [[nodiscard]] const PageCell& item() const { return current_.main; }
    [[nodiscard]] const PageCell& rightItem() const { return current_.right; }
    /// Changes the current cells and publishes that. It moves nothing and loads nothing.
    void setItem(const PageCell& cell);

    [[nodiscard]] PageContainer& pageContainer() const { return *pageContainer_; }
    [[nodiscard]] ZoomContainer& zoomContainer() const { return *zoomContainer_; }
    [[nodiscard]] const ReaderSettings& settings() const { return settings_; }
    [[nodiscard]] QSize viewportSize() const { return viewportSize_; }
    /// Whether one page fills the width, and may run on below the viewport.
    [[nodiscard]] bool singleLandscape() const;
    [[nodiscard]] static bool isRegularItem(const PageListItem& cell) { return cell.isRegular(); }

    /// The strip's position in cells: 0 at the flyleaf, and negative beyond it.
    [[nodiscard]] double getPosition() const;
    // The cell to settle on from there. Its index becomes the current one.
    PageCell getPrevItem() { return select(indexes().previousAt(getPosition())); }
    PageCell getNextItem() { return select(indexes().nextAt(getPosition())); }
    PageCell getNearestItem() { return select(indexes().nearestAt(getPosition())); }

    [[nodiscard]] bool readingMode() const override;
    [[nodiscard]] PictureChain loadPreviewInvocation(QSize shownSize) const override {
        return previewChain(bundle_, shownSize);
    }
    [[nodiscard]] PictureChain loadMainImageInvocation() const override { return mainImageChain(bundle_); }

    /// Both pass the news on to the current cells.
    void movementChange(bool moving);
    void zoomChange(bool zooming);

    /// Moves the window of loaded cells to the current index.
    void virtualize();

private:
    [[nodiscard]] QSize stageSize() const;
    [[nodiscard]] CellIndexes indexes() const;
    PageCell select(int itemIndex);
    void showCurrentItem();
    void applySize();
    void layOut();

    QString key_;
    std::shared_ptr<Bundle> bundle_;
    const DisplayObject& contextView_;
    std::shared_ptr<RenderSynchronizer> synchronizer_;
    std::shared_ptr<ReaderChangeDefinition> pending_;
    ReaderSettings settings_;
    ReaderMode mode_ = ReaderSettings::initialMode;
    QSize viewportSize_{0, 0};

    PageCells items_;
    int currentIndex_ = 0;
    CurrentCells current_;
    PageCell trackingItemLeft_;
    PageCell trackingItemRight_;
    PageWindow window_;
    PropertyChange propertyChange_;

    std::shared_ptr<PageContainer> pageContainer_ = std::make_shared<PageContainer>(*this);
    std::shared_ptr<ZoomContainer> zoomContainer_ = std::make_shared<ZoomContainer>(*pageContainer_, *this);
};

}  // namespace oblanto
