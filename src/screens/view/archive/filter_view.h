#pragma once

#include <QDateTime>
#include <functional>
#include <optional>

#include "toolkit/components/containers/container.h"

namespace oblanto {

/// The archive's panel for a range of dates and "downloaded only". It is as large as its content.
class FilterView : public Container {
public:
    /// Both dates are the starts of their days, and come as they were chosen, in whichever order.
    using Callback = std::function<void(const QDateTime& start, const QDateTime& end, bool downloadedOnly)>;

    /// The range starts out as from `earliest`, or else today, to today. Both ends can be put in any year
    /// from the one before `oldest` (or before the start, if that is older) to the one after today. OK calls
    /// `onFilter`.
    FilterView(Callback onFilter, std::optional<QDate> earliest, std::optional<QDate> oldest);
};

}  // namespace oblanto
