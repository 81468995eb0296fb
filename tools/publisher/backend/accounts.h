#pragma once

#include <QString>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace oblanto::publisher {

struct Account {
    QString user;
    QString password;
    int deviceQuota = 5;
};

/// The subscribers and their registered devices. Thread-safe.
class Accounts {
public:
    /// The devices are kept in `file`, if one is named: of a key only its hash.
    explicit Accounts(QString file = {});

    /// Adds the account, or replaces that of the same user.
    void add(const Account& account);
    [[nodiscard]] bool accepts(const QString& user, const QString& password) const;

    /// A new device key, or none if the user's quota is used up. A device that comes back with the same
    /// hardware address takes its earlier place, and its earlier key ends.
    std::optional<QString> registerDevice(const QString& user, const QString& hardwareAddress = {});
    [[nodiscard]] bool knowsDevice(const QString& deviceKey) const;
    void forgetDevices();

private:
    struct Device {
        QString keyHash;
        QString user;
        QString hardwareAddress;
    };

    void store(std::vector<Device> devices);

    const QString file_;
    mutable std::mutex mutex_;
    std::map<QString, Account> accounts_;
    std::vector<Device> devices_;
};

}  // namespace oblanto::publisher
