#pragma once

#include <QVariant>

class QInputMethodEvent;
class QKeyEvent;

namespace oblanto {

/// A display object that edits text while it has the focus. This is its side of Qt's input method protocol.
class TextEditor {
public:
    virtual ~TextEditor() = default;

    /// Acts on a key that went down, after the key's listeners have had it.
    virtual void edit(const QKeyEvent& key) = 0;

    virtual void compose(const QInputMethodEvent& event) = 0;

    /// Rectangles are in stage coordinates.
    [[nodiscard]] virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const = 0;
};

}  // namespace oblanto
