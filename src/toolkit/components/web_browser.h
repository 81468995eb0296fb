#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/web/web_view.h"
#include "toolkit/components/place_holder.h"

namespace oblanto {

/// A web page in a screen's layout. The page can never navigate away; the screen decides what a link does.
///
/// It shows once it is on the stage and has been drawn with a size, and never again after it has left the
/// stage.
class WebBrowser : public PlaceHolder {
public:
    WebBrowser();

    /// The page's text. An absent one is ignored.
    [[nodiscard]] const std::optional<QString>& html() const { return html_; }
    void setHtml(const std::optional<QString>& html);

    /// The page's address. An absent one is ignored.
    [[nodiscard]] const std::optional<QString>& src() const { return src_; }
    void setSrc(const std::optional<QString>& src);

    /// The address of each change of location that the page started, all of which are cancelled.
    [[nodiscard]] Signal<const QString&>& navigation() { return navigation_; }

    /// The page follows a new size a moment later. A size without area leaves it as it was.
    void draw(bool force = false) override;
    void dispose() override;

private:
    std::optional<QString> html_;
    std::optional<QString> src_;
    std::shared_ptr<WebView> webView_ = createWebView();
    Signal<const QString&> navigation_;
};

}  // namespace oblanto
