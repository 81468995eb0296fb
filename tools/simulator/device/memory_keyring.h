#pragma once

#include "platform/storage/keyring.h"

namespace oblanto::sim {

/// A keyring that lasts as long as its simulated device, and answers at once. While it is locked, as a
/// phone's may be at a start in the background, it can be neither read nor written.
class MemoryKeyring final : public Keyring {
public:
    void setRefusesWrites(bool refuses) { refusesWrites_ = refuses; }
    void setLocked(bool locked) { locked_ = locked; }

    [[nodiscard]] std::optional<Items> items() const override {
        return locked_ ? std::nullopt : std::optional(items_);
    }

    void reload(std::function<void()> loaded) override { loaded(); }

    void store(const Items& items, Done done) override {
        if (refusesWrites_ || locked_) {
            done(ErrorEvent{"The keyring is locked"});
        } else {
            items_ = items;
            done(std::nullopt);
        }
    }

private:
    Items items_;
    bool refusesWrites_ = false;
    bool locked_ = false;
};

}  // namespace oblanto::sim
