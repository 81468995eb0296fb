#pragma once

#include <QSize>
#include <memory>
#include <vector>

#include "reader/links/link_layer.h"
#include "reader/page/i_page_context.h"
#include "reader/page/image_adapter.h"
#include "reader/page/page_change_definition.h"
#include "reader/page/page_state.h"
#include "toolkit/components/render/frame_synchronizer.h"

namespace oblanto {

/// One cell of the strip: a page, or one of the two blank ends.
///
/// It loads its preview when it is asked to show, and its reading picture only once it has stood still for a
/// moment as a current cell in reading mode. Changes wait for its next draw, which it schedules itself. Its
/// context must dispose it before going away.
class PageListItem : public Sprite, public IDrawable, public IDisposable {
public:
    /// `pageIndex` names the page's pictures in the bundle. A page without an area stays blank.
    PageListItem(int itemIndex, int pageIndex, int itemWidth, int itemHeight, IPageContext& context);

    [[nodiscard]] int itemIndex() const { return itemIndex_; }
    [[nodiscard]] int pageIndex() const { return pageIndex_; }
    /// The page's natural size, in the units of its links.
    [[nodiscard]] int itemWidth() const { return naturalSize_.width(); }
    [[nodiscard]] int itemHeight() const { return naturalSize_.height(); }
    /// Neither the flyleaf nor the endpaper.
    [[nodiscard]] bool isRegular() const;

    [[nodiscard]] PageState state() const { return state_; }
    [[nodiscard]] ImageAdapter& adapter() const { return *adapter_; }
    [[nodiscard]] FrameSynchronizer& synchronizer() { return synchronizer_; }
    [[nodiscard]] std::vector<LinkArea>& links() { return linkLayer_->links(); }

    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;
    void setWidth(double width) override { pending_.setWidth(static_cast<int>(width)); }
    void setHeight(double height) override { pending_.setHeight(static_cast<int>(height)); }
    /// The mode to fit the page for.
    void setMode(ReaderMode mode) { pending_.setReaderMode(mode); }

    [[nodiscard]] bool current() const { return current_; }
    void setCurrent(bool current);
    [[nodiscard]] bool readingMode() const { return current_ && context_.readingMode(); }

    /// True starts the preview's load, and the cell turns visible when it has arrived. False drops the
    /// pictures.
    void setVisible(bool visible) override;

    /// While either goes on, a current cell shows its preview, which is cheaper to paint.
    void movementChange(bool moving);
    void zoomChange(bool zooming) { movementChange(zooming); }

    void draw(bool force = false) override;
    void dispose() override;

    [[nodiscard]] QString toString() const;

private:
    using Picture = std::shared_ptr<Bitmap>;

    void loadPreview();
    void load(PictureChain chain, PageState loading, void (PageListItem::*arrived)(const Picture&));
    void previewArrived(const Picture& picture);
    void mainImageArrived(const Picture& picture);
    void unload();

    void preparePreviewMode();
    void prepareReadingMode();
    void scheduleAdapterMode(ImageAdapterMode mode, int frames);

    // The steps of a draw.
    void applySize();
    void applyReaderMode();
    void applyPictures();
    void applyAdapterMode();
    void refit();

    int itemIndex_;
    int pageIndex_;
    QSize naturalSize_;
    IPageContext& context_;
    std::shared_ptr<ImageAdapter> adapter_;
    std::shared_ptr<LinkLayer> linkLayer_ = std::make_shared<LinkLayer>();
    QSizeF cellSize_{0, 0};
    ReaderMode mode_ = ReaderMode::NONE;
    PageState state_ = PageState::preload;
    bool current_ = false;
    bool newlyCurrent_ = false;
    /// Asked to show before it was first fitted, it loads its preview once it knows the size.
    bool previewAwaitsFit_ = false;
    FrameSynchronizer synchronizer_;
    PageChangeDefinition pending_{synchronizer_};
};

using PageCell = std::shared_ptr<PageListItem>;
using PageCells = std::vector<PageCell>;

}  // namespace oblanto
