#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/signals/signal.h"

class QQuickItem;

namespace oblanto {

class DisplayObject;

/// A Qt Quick item that lies over a display object, its anchor, follows its bounds and shares its focus.
///
/// Nothing on the stage can be painted over such an item. So it shows only while its anchor is in plain view:
/// within the user's reach, and neither faded, filtered, masked, clipped nor scaled. At all other times, and
/// in a run without a window, the anchor paints a stand-in.
class NativeOverlay {
public:
    /// The anchor must outlive the overlay. The item is made from `qml` when it is first to be shown.
    NativeOverlay(DisplayObject& anchor, QByteArray qml);
    ~NativeOverlay();

    /// Null until `created`, and after the window is gone.
    [[nodiscard]] QQuickItem* item() const;
    [[nodiscard]] Signal<>& created() { return created_; }

    /// Changes between a frame's layout and its painting, so that item and stand-in never show together.
    [[nodiscard]] bool shown() const { return shown_; }
    [[nodiscard]] Signal<>& shownChanged() { return shownChanged_; }

    /// Listens to a signal that only QML knows, given as `SIGNAL(textEdited())`. Needs the item.
    void onItemSignal(const char* signal, std::function<void()> listener);

private:
    void arrange();
    void createItem();
    void shareFocus();

    DisplayObject& anchor_;
    QByteArray qml_;
    QPointer<QObject> item_;
    bool shown_ = false;
    Signal<> created_;
    Signal<> shownChanged_;
    Lifetime lifetime_;
};

}  // namespace oblanto
