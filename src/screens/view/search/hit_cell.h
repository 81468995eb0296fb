#pragma once

#include <memory>

#include "core/model/search/search_result.h"
#include "platform/tween/tween.h"
#include "toolkit/components/component.h"
#include "toolkit/components/label.h"

namespace oblanto {

/// The base of both searches' cells: a dark rounded box with a picture at the left, and the hit's caption and
/// preview at the right. It is as high as they need, starts hidden, and fades in whenever it is shown.
class HitCell : public Component {
public:
    /// Unless the picture would then be too wide for its column.
    static constexpr int kPictureHeight = 205;

    void setVisible(bool visible) override;
    void draw(bool force = false) override;

protected:
    struct Look {
        double boxAlpha;
        /// Above and below the content.
        Length padding;
        /// Between the caption and the preview.
        Length gap;
        Duration fadeIn;
        Easing easing;
    };

    HitCell(const SearchResultItem& hit, const Look& look);

    /// Fits the picture into a column that starts at `corner`, and returns the height that it takes.
    virtual double placePicture(QPointF corner, double columnWidth) = 0;
    /// A picture is loaded when it is first shown.
    virtual void showPicture(bool shown) = 0;

private:
    double placeTexts(QPointF corner, double columnWidth);

    Look look_;
    std::shared_ptr<HtmlLabel> caption_;
    std::shared_ptr<HtmlLabel> preview_;
};

}  // namespace oblanto
