/*
 * Keeps the run's copy of the keyring's items and hands the whole set back on a change. A write or
 * removal alters `items_` first and notes the name in `changed_`; `store` then passes the set on
 * or refuses. If the keyring is read only later, `take` lays the noted changes over what it held.
 */
#include "platform/storage/protected_storage.h"

#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

Keyring* keyring() {
    return Runtime::current().environment().keyring.get();
}

// No keyring gives an empty set, whereas nullopt stands for one that could not be read.
std::optional<Keyring::Items> storedItems() {
    return keyring() ? keyring()->items() : Keyring::Items();
}

}  // namespace

ProtectedStorage::ProtectedStorage() {
    if (const std::optional<Keyring::Items> stored = storedItems()) {
        take(*stored);
    }
}

ProtectedStorage& ProtectedStorage::current() {
    return runLocal<ProtectedStorage>();
}

std::optional<QByteArray> ProtectedStorage::read(const QString& name) const {
    return items_.contains(name) ? std::optional(items_[name]) : std::nullopt;
}

void ProtectedStorage::readAgain(Lifetime& lifetime, std::function<void()> done) {
    if (read_) {
        done();
        return;
    }
    keyring()->reload(lifetime_.guard([this, done = lifetime.guard(std::move(done))] {
        guarded([&] {
            // Of two reloads under way, the second to answer finds `read_` set and takes nothing.
            if (const std::optional<Keyring::Items> stored = keyring()->items(); stored && !read_) {
                take(*stored);
            }
            done();
        });
    }));
}

bool ProtectedStorage::isStored(const QString& name) const {
    const std::optional<Keyring::Items> stored = storedItems();
    // Asks the keyring itself, because `items_` also shows changes that it refused.
    return read_ && stored && stored->contains(name) && stored->value(name) == read(name);
}

void ProtectedStorage::write(const QString& name, const QByteArray& value, Lifetime& lifetime,
                             std::function<void()> stored, Refused refused) {
    items_[name] = value;
    changed_.insert(name);
    store(lifetime, std::move(stored), std::move(refused));
}

void ProtectedStorage::remove(const QString& name, Lifetime& lifetime, Refused refused) {
    const std::optional<Keyring::Items> stored = storedItems();
    // An unread keyring may hold the item unseen, so the removal is noted for `take` even though
    // `store` will refuse it.
    if (items_.remove(name) > 0 || !read_ || (stored && stored->contains(name))) {
        changed_.insert(name);
        store(
            lifetime, [] {}, std::move(refused));
    }
}

void ProtectedStorage::store(Lifetime& lifetime, std::function<void()> stored, Refused refused) {
    const auto report = lifetime.guard(
        [stored = std::move(stored), refused = std::move(refused)](const std::optional<ErrorEvent>& refusal) {
            guarded([&] {
                if (refusal) {
                    refused(*refusal);
                } else {
                    stored();
                }
            });
        });
    if (!keyring()) {
        report(ErrorEvent{"The device has no keyring"});
    } else if (!read_) {
        report(ErrorEvent{"The keyring could not be read, so nothing in it is replaced"});
    } else {
        keyring()->store(items_, report);
    }
}

void ProtectedStorage::take(const Keyring::Items& stored) {
    Keyring::Items items = stored;
    // If the keyring held a=1 and b=2, and the run has written a=5 and removed b, the result is
    // a=5 alone.
    for (const QString& name : std::as_const(changed_)) {
        if (items_.contains(name)) {
            items[name] = items_[name];
        } else {
            items.remove(name);
        }
    }
    items_ = items;
    read_ = true;
}

}  // namespace oblanto
