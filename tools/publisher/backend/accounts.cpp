/*
 * Checks subscribers' passwords and hands out device keys within each user's quota. A key leaves
 * here in plain form once, from `registerDevice`; memory and file hold its hash, against which
 * `knowsDevice` compares. Public methods take the mutex, and changes to the device list go through
 * `store`.
 */
#include "publisher/backend/accounts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

#include "publisher/files.h"

namespace oblanto::publisher {
namespace {

QString newDeviceKey() {
    // Four words of 32 bits make 128 random bits, written as 32 hex digits.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

QString hashOf(const QString& deviceKey) {
    return QCryptographicHash::hash(deviceKey.toUtf8(), QCryptographicHash::Sha256).toHex();
}

}  // namespace

Accounts::Accounts(QString file) : file_(std::move(file)) {
    if (!QFile::exists(file_)) {
        return;
    }
    for (const QJsonValue device : QJsonDocument::fromJson(readFile(file_)).array()) {
        devices_.push_back(
            {device["keyHash"].toString(), device["user"].toString(), device["address"].toString()});
    }
}

void Accounts::add(const Account& account) {
    const std::scoped_lock lock(mutex_);
    // User names are matched in lower case, here and in every lookup, so the stored devices must
    // carry the lower-case name too.
    accounts_[account.user.toLower()] = account;
}

bool Accounts::accepts(const QString& user, const QString& password) const {
    const std::scoped_lock lock(mutex_);
    const auto account = accounts_.find(user.toLower());
    return account != accounts_.end() && account->second.password == password;
}

// The user must have an account, or `at` throws. The work is done on a copy, so a refusal leaves
// the earlier device registered.
std::optional<QString> Accounts::registerDevice(const QString& user, const QString& hardwareAddress) {
    const std::scoped_lock lock(mutex_);
    const QString owner = user.toLower();
    std::vector<Device> devices = devices_;
    // This comes before the count: with a quota of 5 and 5 devices, a returning address leaves 4
    // and gets a key, while a new address is refused. An empty address matches nothing and so
    // takes a new place each time.
    std::erase_if(devices, [&](const Device& device) {
        return device.user == owner && !hardwareAddress.isEmpty() &&
               device.hardwareAddress == hardwareAddress;
    });
    if (std::ranges::count(devices, owner, &Device::user) >= accounts_.at(owner).deviceQuota) {
        return std::nullopt;
    }
    QString key = newDeviceKey();
    devices.push_back({hashOf(key), owner, hardwareAddress});
    store(std::move(devices));
    return key;
}

bool Accounts::knowsDevice(const QString& deviceKey) const {
    const std::scoped_lock lock(mutex_);
    const auto device = std::ranges::find(devices_, hashOf(deviceKey), &Device::keyHash);
    // The file may name users who have no account in this run; their keys are not accepted.
    return device != devices_.end() && accounts_.contains(device->user);
}

void Accounts::forgetDevices() {
    const std::scoped_lock lock(mutex_);
    store({});
}

// The caller holds the mutex, which cannot be locked twice. The file is written first, so if that
// throws, `devices_` still agrees with the earlier state.
void Accounts::store(std::vector<Device> devices) {
    if (!file_.isEmpty()) {
        QJsonArray list;
        for (const auto& [keyHash, user, address] : devices) {
            list.append(QJsonObject{{"keyHash", keyHash}, {"user", user}, {"address", address}});
        }
        writeFile(file_, QJsonDocument(list).toJson());
    }
    devices_ = std::move(devices);
}

}  // namespace oblanto::publisher
