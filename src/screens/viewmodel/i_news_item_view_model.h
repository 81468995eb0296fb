#pragma once

#include <QString>
#include <optional>

#include "core/modal/modal_args.h"
#include "core/modal/modal_response.h"
#include "core/model/news/news_item.h"

namespace oblanto {

class DisplayObject;

/// A view model that is given its record after it was made.
template <class Data>
class IViewBinder {
public:
    virtual ~IViewBinder() = default;

    virtual void createFromData(const Data& data) = 0;
};

/// The article screen's news item. Until it has one, it reads as an item with nothing in it.
class INewsItemViewModel {
public:
    virtual ~INewsItemViewModel() = default;

    /// The item's HTML page, if it has one.
    [[nodiscard]] virtual const std::optional<QString>& article() const = 0;
    [[nodiscard]] virtual const QString& title() const = 0;
    [[nodiscard]] virtual const QString& preamble() const = 0;

    virtual void retrace() = 0;
    /// Hands the item's link to the system's browser.
    virtual void openInBrowser() = 0;
    /// `view` may be null.
    virtual void createFromNavigation(DisplayObject* view, const NewsItem& item) = 0;
    virtual DialogHandle requestNotice(const ModalArgs& args) = 0;
};

}  // namespace oblanto
