#include <QLoggingCategory>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include <unistd.h>

#include "platform/runtime/runtime.h"
#include "platform/storage/file_system.h"
#include "platform/web/web_view.h"
#include "platform/window/native_overlay.h"

namespace oblanto {
namespace {

/// The density at which a page's pixel is one of the screen's.
constexpr double kPageDpi = 160;

void prepareEngine() {
    // It would print a page of its settings.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    // It refuses to start as root with its sandbox on. Everyone else keeps the sandbox.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

/// What the window shows of `item`, upright and in the item's size.
QImage pictureOf(QQuickItem& item) {
    QImage picture(item.size().toSize(), QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setTransform(item.itemTransform(nullptr, nullptr).inverted());
    painter.drawImage(QRect({}, item.window()->size()), item.window()->grabWindow());
    return picture;
}

/// Qt WebEngine, through its QML type: nothing of it is linked, or loaded before the first page is in plain
/// view. While the page is out of plain view, its last picture stands in for it.
class EngineWebView final : public WebView {
public:
    EngineWebView() : overlay_(*this, readFile(":/assets/qml/web_view.qml")) {
        prepareEngine();
        overlay_.created().add(lifetime_, [this] { connectItem(); });
        overlay_.shownChanged().add(lifetime_, [this] { swapWithItem(); });
    }

    void loadHtml(const QString& html) override { load({"showHtml", html}); }
    void loadUrl(const QString& address) override { load({"showUrl", address}); }

    void resize(QSize size) override {
        size_ = size;
        contentChanged();
    }

private:
    struct Load {
        const char* method;
        QString argument;
    };

    [[nodiscard]] std::optional<QRectF> ownBounds() const override {
        return size_.isEmpty() ? std::nullopt : std::optional(QRectF({}, size_));
    }

    void paintOwn(QPainter& painter) const override {
        painter.drawImage(QPoint(), standIn_, standIn_.rect() & QRect({}, size_));
    }

    void load(const Load& page) {
        if (QQuickItem* item = overlay_.item()) {
            QMetaObject::invokeMethod(item, page.method, Q_ARG(QString, page.argument));
        } else {
            waiting_ = page;
        }
    }

    void connectItem() {
        QQuickItem* item = overlay_.item();
        item->setProperty("pageScale",
                          std::max(1.0, std::round(Runtime::current().device().screenDpi / kPageDpi)));
        overlay_.onItemSignal(SIGNAL(vetoed()), [this, item] {
            navigationVetoed().dispatch(item->property("vetoedAddress").toString());
        });
        if (const auto page = std::exchange(waiting_, std::nullopt)) {
            load(*page);
        }
    }

    void swapWithItem() {
        QQuickItem* item = overlay_.item();
        standIn_ = item && !overlay_.shown() && stage() ? pictureOf(*item) : QImage();
        contentChanged();
    }

    QSize size_;
    std::optional<Load> waiting_;
    QImage standIn_;
    NativeOverlay overlay_;
};

}  // namespace

std::shared_ptr<WebView> createWebView() {
    return std::make_shared<EngineWebView>();
}

}  // namespace oblanto
