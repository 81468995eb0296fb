#pragma once

#include "platform/display/symbol.h"

namespace oblanto {

/// The badge in a cover's corner, which says what a tap on the cover would fetch.
class CornerStatus : public SymbolSprite {
public:
    static constexpr int DOWNLOADABLE = 1;
    static constexpr int UPDATEABLE = 2;
    static constexpr int DOWNLOADING = 3;
    static constexpr int NONE = 4;

    CornerStatus();

    [[nodiscard]] int currentStatus() const { return currentStatus_; }

    /// While an issue downloads it keeps the badge that it had. An unknown code shows none.
    void setStatus(int code);

private:
    int currentStatus_ = 0;
};

}  // namespace oblanto
