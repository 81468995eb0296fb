#include "toolkit/components/web_browser.h"

#include "platform/runtime/clock.h"

namespace oblanto {
namespace {

constexpr auto kViewPortDelay = 33ms;

}  // namespace

WebBrowser::WebBrowser() : PlaceHolder(0, 0) {
    pending().reset();
    addChild(webView_);
    webView_->navigationVetoed().add(lifetime_,
                                     [this](const QString& address) { navigation_.dispatch(address); });
    removedFromStage().addOnce(lifetime_, [this] { webView_->setVisible(false); });
}

void WebBrowser::setHtml(const std::optional<QString>& html) {
    if (html && webView_) {
        html_ = html;
        webView_->loadHtml(*html);
    }
}

void WebBrowser::setSrc(const std::optional<QString>& src) {
    if (src && webView_) {
        src_ = src;
        webView_->loadUrl(*src);
    }
}

void WebBrowser::draw(bool force) {
    if (!pending().invalidated()) {
        return;
    }
    const QRectF area(0, 0, width(), height());
    PlaceHolder::draw(force);
    // A size without area leaves the page where and as large as it was.
    if (area.isEmpty()) {
        return;
    }
    // Until it has followed, a larger page must neither show beyond the new size nor count in it.
    setScrollRect(area);
    if (webView_) {
        after(kViewPortDelay, lifetime_, [this] { webView_->resize(bounds().size().toSize()); });
    }
}

void WebBrowser::dispose() {
    PlaceHolder::dispose();
    removeChildren();
    webView_ = nullptr;
}

}  // namespace oblanto
