#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace oblanto {

class SqlRow;

/// What the device has of an issue. Statuses are plain texts, since they travel in XML and SQL.
struct InventoryItemStatus {
    /// Neither on the device nor on offer.
    static constexpr QLatin1String NOT_SET{"notset"};
    /// On offer, and not on the device.
    static constexpr QLatin1String AVAILABLE{"available"};
    static constexpr QLatin1String DOWNLOADED{"downloaded"};
    /// On the device, while the back end offers a bundle of another size.
    static constexpr QLatin1String UPDATED{"updated"};
};

/// What the back end says of an issue.
struct RemoteItemStatus {
    static constexpr QLatin1String NOT_SET{"notset"};
    static constexpr QLatin1String AVAILABLE{"available"};
    static constexpr QLatin1String DELETED{"deleted"};
};

/// One issue: a row of the table Inventory. An absent text is a null QString.
struct InventoryItem {
    /// In bytes, as the back end announced it; the file's size for an issue known only from its file.
    quint32 bundlesize = 0;
    std::optional<QDateTime> date;
    int issue = 0;
    QString key;
    std::optional<QDateTime> modified;
    QString remotestatus = RemoteItemStatus::NOT_SET;
    QString status = InventoryItemStatus::NOT_SET;
    QString title;
    int year = 0;
    /// The path and the title under which analytics reports the issue's pages.
    QString documentpath;
    QString documenttitle;
    /// The archive's mark in delete mode. It is never stored.
    bool selected = false;

    [[nodiscard]] static InventoryItem fromRow(const SqlRow& row);

    /// Takes over what describes the issue; the key, both statuses and the mark stay.
    void update(const InventoryItem& operand);

    /// Gives the issue the status of one whose bundle is not on the device.
    void markNotDownloaded();

    [[nodiscard]] QString toString() const;

    bool operator==(const InventoryItem&) const = default;
};

using InventoryItems = std::vector<InventoryItem>;

}  // namespace oblanto
