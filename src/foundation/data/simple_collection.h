#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/signals/signal.h"

namespace oblanto {

namespace detail {

template <class T>
concept Pointer = std::assignable_from<T&, std::nullptr_t> && std::indirectly_readable<T>;

}  // namespace detail

enum class CollectionChangeKind { Reset, Add, Remove, Replace };

template <class T>
struct CollectionChange {
    CollectionChangeKind kind;
    /// -1 where none applies.
    int location = -1;
    int oldLocation = -1;
    std::vector<T> items;
};

/// The list of a view model's items: one plain array, and a notification after each change.
template <class T>
class SimpleCollection {
public:
    using Array = std::vector<T>;
    /// An item, or none: the null pointer where the items are pointers.
    using MaybeItem = std::conditional_t<detail::Pointer<T>, T, std::optional<T>>;

    /// Works on `source` itself, not on a copy.
    explicit SimpleCollection(std::shared_ptr<Array> source = nullptr)
        : source_(orEmpty(std::move(source))) {}
    explicit SimpleCollection(Array items) : source_(std::make_shared<Array>(std::move(items))) {}

    [[nodiscard]] Signal<const CollectionChange<T>&>& collectionChange() { return collectionChange_; }

    [[nodiscard]] const std::shared_ptr<Array>& source() const { return source_; }
    void setSource(std::shared_ptr<Array> source) {
        source_ = orEmpty(std::move(source));
        collectionChange_.dispatch({.kind = Kind::Reset, .items = *source_});
    }

    [[nodiscard]] int length() const { return static_cast<int>(source_->size()); }
    [[nodiscard]] auto begin() const { return source_->cbegin(); }
    [[nodiscard]] auto end() const { return source_->cend(); }
    [[nodiscard]] Array toArray() const { return *source_; }

    [[nodiscard]] MaybeItem getItemAt(int index, int /*prefetch*/ = 0) const {
        return holds(index) ? MaybeItem((*source_)[index]) : MaybeItem();
    }

    /// -1 if it isn't there.
    [[nodiscard]] int getItemIndex(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void addItem(T item) { addItemAt(std::move(item), length()); }

    /// An index outside the list means its nearer end.
    void addItemAt(T item, int index) {
        source_->insert(begin() + std::clamp(index, 0, length()), item);
        collectionChange_.dispatch({.kind = Kind::Add, .location = index, .items = {std::move(item)}});
    }

    /// Returns the item that it replaced. With an index outside the list it adds, as `addItemAt` would.
    MaybeItem setItemAt(T item, int index) {
        MaybeItem replaced = getItemAt(index);
        if (holds(index)) {
            (*source_)[index] = item;
        } else {
            source_->insert(index < 0 ? begin() : end(), item);
        }
        collectionChange_.dispatch({Kind::Replace, index, index, {std::move(item)}});
        return replaced;
    }

    MaybeItem removeItemAt(int index) {
        MaybeItem removed = getItemAt(index);
        Array items;
        if (holds(index)) {
            items.push_back((*source_)[index]);
            source_->erase(begin() + index);
        }
        collectionChange_.dispatch({Kind::Remove, index, index, std::move(items)});
        return removed;
    }

    /// Starts on a new array, and leaves the old one as it is.
    void removeAll() {
        const auto old = std::exchange(source_, std::make_shared<Array>());
        collectionChange_.dispatch({.kind = Kind::Reset, .items = *old});
    }

    /// Does nothing: changes inside an item are not published.
    void itemUpdated(const T& /*item*/) {}

private:
    using Kind = CollectionChangeKind;

    static std::shared_ptr<Array> orEmpty(std::shared_ptr<Array> array) {
        return array ? std::move(array) : std::make_shared<Array>();
    }

    [[nodiscard]] bool holds(int index) const { return index >= 0 && index < length(); }

    std::shared_ptr<Array> source_;
    Signal<const CollectionChange<T>&> collectionChange_;
};

/// How a collection is passed around. As the value of a property, a new one always counts as a change.
template <class T>
using Collection = std::shared_ptr<SimpleCollection<T>>;

template <class T>
[[nodiscard]] Collection<T> collectionOf(std::vector<T> items = {}) {
    return std::make_shared<SimpleCollection<T>>(std::move(items));
}

}  // namespace oblanto
