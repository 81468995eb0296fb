#pragma once

#include "platform/storage/keyring.h"

namespace oblanto::sim {

/// A keyring that lasts as long as its simulated device, and answers at once.
class MemoryKeyring final : public Keyring {
public:
    void setRefusesWrites(bool refuses) { refusesWrites_ = refuses; }

    [[nodiscard]] Items items() const override { return items_; }

    void store(const Items& items, Done done) override {
        if (refusesWrites_) {
            done(ErrorEvent{"The keyring is locked"});
        } else {
            items_ = items;
            done(std::nullopt);
        }
    }

private:
    Items items_;
    bool refusesWrites_ = false;
};

}  // namespace oblanto::sim
