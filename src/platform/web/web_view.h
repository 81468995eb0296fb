#pragma once

#include <QSize>
#include <QString>
#include <memory>

#include "platform/display/display_object.h"

namespace oblanto {

/// The system's view of one web page. It is placed like any display object, and never covers a dialog.
///
/// The page is outside input. It cannot navigate away, read local files, open a window or a dialog, or start
/// a download, and it leaves nothing on disk.
class WebView : public DisplayObject {
public:
    virtual void loadHtml(const QString& html) = 0;
    virtual void loadUrl(const QString& address) = 0;

    /// Nothing is loaded or shown before the view has a size.
    virtual void resize(QSize size) = 0;

    /// The page tried to go to this address, and was stopped.
    [[nodiscard]] Signal<const QString&>& navigationVetoed() { return navigationVetoed_; }

private:
    Signal<const QString&> navigationVetoed_;
};

/// Defined once for each kind of system, by the implementation that it has.
[[nodiscard]] std::shared_ptr<WebView> createWebView();

}  // namespace oblanto
