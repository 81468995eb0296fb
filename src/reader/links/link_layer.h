#pragma once

#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/interfaces/i_disposable.h"
#include "platform/display/display_object.h"
#include "reader/links/link_area.h"

namespace oblanto {

/// Lies over a page's picture, shows its links as green boxes, and follows the one that is tapped. The end of
/// such a tap goes no further up. It measures as the page, even if a link reaches beyond that.
class LinkLayer : public DisplayObject, public IDisposable {
public:
    /// Follows an address, and says whether it could.
    using Handler = std::function<bool(const QString& url)>;

    /// For all layers, in place of the type's earlier handler. At first, web and mail addresses go to the
    /// system and page links nowhere.
    static void addHandlerForType(LinkAreaType type, Handler handler);

    LinkLayer();

    /// The object in whose coordinates the links are given, and whose bounds are the page.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& target() const { return target_; }
    void setTarget(std::shared_ptr<DisplayObject> target) { target_ = std::move(target); }

    /// Where links overlap, the first wins.
    [[nodiscard]] std::vector<LinkArea>& links() { return links_; }

    /// These take effect with `drawLinks`.
    void setWidth(double width) override { requestedSize_.setWidth(width); }
    void setHeight(double height) override { requestedSize_.setHeight(height); }
    void drawLinks();

    void dispose() override;

protected:
    [[nodiscard]] std::optional<QRectF> ownBounds() const override { return page_; }
    void paintOwn(QPainter& painter) const override;

private:
    void onTouchEnd(TouchEvent& event);
    void navigate(const LinkArea& link) const;

    std::vector<LinkArea> links_;
    std::shared_ptr<DisplayObject> target_;
    QSizeF requestedSize_;
    std::optional<QRectF> page_;
    std::optional<QPointF> beginLocation_;
};

}  // namespace oblanto
