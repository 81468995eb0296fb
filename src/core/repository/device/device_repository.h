#pragma once

#include <memory>

#include "core/model/device/device_token.h"
#include "core/repository/device/i_device_repository.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Keeps the credentials in the protected storage. The plain file of an earlier installation is read, moved
/// there and deleted, but never written; one that cannot be read is left for a later start. What the storage
/// refuses, as it does while the keyring cannot be read, still holds for the rest of the run.
class DeviceRepository : public Owner, public IDeviceRepository {
public:
    explicit DeviceRepository(std::shared_ptr<DeviceToken> token) : token_(std::move(token)) {}

    void save() override;
    void read() override;
    [[nodiscard]] IPromise<> readAgain() override;
    void remove() override;

private:
    void store(const QString& record);
    void parse(const QString& record);
    void deletePlainFile();

    std::shared_ptr<DeviceToken> token_;
};

}  // namespace oblanto
