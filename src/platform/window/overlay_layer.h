#pragma once

#include <QByteArray>
#include <QQuickItem>
#include <memory>

class QQmlEngine;

namespace oblanto {

/// The part of the window that holds the native items. It lies over the stage and has its coordinates.
class OverlayLayer final : public QQuickItem {
public:
    explicit OverlayLayer(QQuickItem& stageItem);
    ~OverlayLayer() override;

    /// Null while the run has no window.
    [[nodiscard]] static OverlayLayer* current();

    /// A new item from its QML text, owned by the layer. Throws an Error if a module is missing. The QML
    /// engine starts with the first item.
    [[nodiscard]] QQuickItem* createItem(const QByteArray& qml);

    void giveKeysToStage() { stageItem_.forceActiveFocus(); }

private:
    QQuickItem& stageItem_;
    std::unique_ptr<QQmlEngine> engine_;
};

}  // namespace oblanto
