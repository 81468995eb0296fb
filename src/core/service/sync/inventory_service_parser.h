#pragma once

#include <QByteArray>
#include <optional>

#include "core/model/inventory/inventory_item.h"

namespace oblanto {

/// A place for a reader of other inventory formats. The inventory service reads its replies itself.
class IInventoryServiceParser {
public:
    virtual ~IInventoryServiceParser() = default;

    [[nodiscard]] virtual std::optional<InventoryItems> parse(const QByteArray& result) const = 0;
};

/// Knows no format, and so gives no list.
class InventoryServiceParser : public IInventoryServiceParser {
public:
    [[nodiscard]] std::optional<InventoryItems> parse(const QByteArray& /*result*/) const override {
        return std::nullopt;
    }
};

}  // namespace oblanto
