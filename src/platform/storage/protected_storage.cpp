#include "platform/storage/protected_storage.h"

#include "platform/runtime/runtime.h"

namespace oblanto {
namespace {

Keyring* keyring() {
    return Runtime::current().environment().keyring.get();
}

Keyring::Items storedItems() {
    return keyring() ? keyring()->items() : Keyring::Items();
}

void store(const Keyring::Items& items, Lifetime& lifetime, std::function<void()> stored,
           ProtectedStorage::Refused refused) {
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
    if (keyring()) {
        keyring()->store(items, report);
    } else {
        report(ErrorEvent{"The device has no keyring"});
    }
}

}  // namespace

ProtectedStorage::ProtectedStorage() : items_(storedItems()) {}

ProtectedStorage& ProtectedStorage::current() {
    return runLocal<ProtectedStorage>();
}

std::optional<QByteArray> ProtectedStorage::read(const QString& name) const {
    return items_.contains(name) ? std::optional(items_[name]) : std::nullopt;
}

bool ProtectedStorage::isStored(const QString& name) const {
    const Keyring::Items stored = storedItems();
    return stored.contains(name) && stored[name] == read(name);
}

void ProtectedStorage::write(const QString& name, const QByteArray& value, Lifetime& lifetime,
                             std::function<void()> stored, Refused refused) {
    items_[name] = value;
    store(items_, lifetime, std::move(stored), std::move(refused));
}

void ProtectedStorage::remove(const QString& name, Lifetime& lifetime, Refused refused) {
    if (items_.remove(name) > 0 || storedItems().contains(name)) {
        store(
            items_, lifetime, [] {}, std::move(refused));
    }
}

}  // namespace oblanto
