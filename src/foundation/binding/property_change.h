#pragma once

#include <QByteArray>
#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/utils/string_utils.h"
#include "platform/signals/signal.h"

namespace oblanto {

/// Names a property and gives its type. Its publisher declares it:
/// `static constexpr Property<int> kCurrentPage{"currentPage"};`
template <class T>
struct Property {
    using Value = T;
    const char* name;
};

/// What a listener hears of a change.
template <class T>
struct PropertyChangeItem {
    QString name;
    T oldValue;
    T newValue;

    [[nodiscard]] QString toString() const {
        return StringUtils::format("{ [{0}] name={1}, oldValue={2}, newValue={3} }",
                                   "oblanto::PropertyChangeItem", name, oldValue, newValue);
    }
};

/// The listeners of one object's properties.
///
/// A change is delivered at once, in the order of registration, to the listeners of that moment: `add`,
/// `remove` and `removeAll` count from the next change on. A listener whose lifetime has ended is never
/// called.
class PropertyChange {
public:
    /// `listener` takes a `PropertyChangeItem<T>`, or nothing. The same code with the same plain captures,
    /// such as `[this]`, is one listener however often its owner adds it.
    template <class T, ListenerOf<PropertyChangeItem<T>> Listener>
    Connection add(Property<T> property, Lifetime& lifetime, Listener listener) {
        const Identity identity{keyOf(property), &lifetime, typeid(Listener), capturesOf(listener)};
        if (const Entry* known = find(identity)) {
            return known->connection;
        }
        const auto entry = std::make_shared<TypedEntry<T>>(identity);
        entry->connection = entry->signal.add(lifetime, std::move(listener));
        append(entry);
        return entry->connection;
    }

    /// Removes the listeners that were added to `property` with `lifetime`.
    template <class T>
    void remove(Property<T> property, const Lifetime& lifetime) {
        erase(keyOf(property), &lifetime);
    }

    /// Removes all listeners of `property`.
    template <class T>
    void remove(Property<T> property) {
        erase(keyOf(property), nullptr);
    }

    void removeAll() { entries_.clear(); }

    /// Tells the listeners, unless the two values are equal and `force` is off; objects held by pointer are
    /// equal only to themselves. The publisher has stored the new value by now.
    template <class T>
    void change(Property<T> property, typename Property<T>::Value oldValue,
                typename Property<T>::Value newValue, bool force = false) {
        if constexpr (std::equality_comparable<T>) {
            if (!force && oldValue == newValue) {
                return;
            }
        }
        const PropertyChangeItem<T> item{property.name, std::move(oldValue), std::move(newValue)};
        for (const auto& entry : entriesOf(keyOf(property))) {
            static_cast<TypedEntry<T>&>(*entry).signal.dispatch(item);
        }
    }

    /// The body of a setter: stores `value` in `field`, then publishes the change.
    template <class T>
    void set(Property<T> property, T& field, typename Property<T>::Value value, bool force = false) {
        T oldValue = std::exchange(field, value);
        change(property, std::move(oldValue), std::move(value), force);
    }

private:
    using Key = std::pair<std::string_view, std::type_index>;

    struct Identity {
        Key key;
        const Lifetime* lifetime;
        std::type_index code;
        /// Absent where the captures cannot be compared, which makes the listener like no other.
        std::optional<QByteArray> captures;

        friend bool operator==(const Identity&, const Identity&) = default;
    };

    struct Entry {
        explicit Entry(Identity identity) : identity(std::move(identity)) {}
        virtual ~Entry() = default;

        Identity identity;
        Connection connection;
    };

    template <class T>
    struct TypedEntry : Entry {
        using Entry::Entry;
        Signal<const PropertyChangeItem<T>&> signal;
    };

    template <class T>
    static Key keyOf(Property<T> property) {
        return {property.name, typeid(T)};
    }

    template <class Listener>
    static std::optional<QByteArray> capturesOf(const Listener& listener) {
        if constexpr (std::is_empty_v<Listener>) {
            return QByteArray();
        } else if constexpr (std::has_unique_object_representations_v<Listener>) {
            return QByteArray(reinterpret_cast<const char*>(&listener), sizeof listener);
        } else {
            return std::nullopt;
        }
    }

    [[nodiscard]] const Entry* find(const Identity& identity) const;
    [[nodiscard]] std::vector<std::shared_ptr<Entry>> entriesOf(const Key& key) const;
    void append(std::shared_ptr<Entry> entry);
    void erase(const Key& key, const Lifetime* lifetime);

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace oblanto
