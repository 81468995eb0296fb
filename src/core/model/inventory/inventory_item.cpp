/*
 * Builds items from database rows and changes them in memory without storing anything, so a caller
 * that wants to keep a change has to write the item back itself.
 */
#include "core/model/inventory/inventory_item.h"

#include "foundation/utils/string_utils.h"
#include "platform/runtime/type_name.h"
#include "platform/storage/sql_result.h"

namespace oblanto {

// Reads each column by its name, so their order in the query doesn't matter. `selected` has no
// column and starts as false.
InventoryItem InventoryItem::fromRow(const SqlRow& row) {
    return {.bundlesize = static_cast<quint32>(row["bundlesize"].toInteger()),
            .date = row["date"].toDateTime(),
            .issue = row["issue"].toInt(),
            .key = row["key"].toText(),
            .modified = row["modified"].toDateTime(),
            .remotestatus = row["remotestatus"].toText(),
            .status = row["status"].toText(),
            .title = row["title"].toText(),
            .year = row["year"].toInt(),
            .documentpath = row["documentpath"].toText(),
            .documenttitle = row["documenttitle"].toText()};
}

// Copies and nothing more: a new bundle size doesn't turn the status into "updated" here.
void InventoryItem::update(const InventoryItem& operand) {
    bundlesize = operand.bundlesize;
    date = operand.date;
    issue = operand.issue;
    modified = operand.modified;
    title = operand.title;
    year = operand.year;
    documentpath = operand.documentpath;
    documenttitle = operand.documenttitle;
}

// The remote status alone decides, and the former status is lost: an issue on offer becomes
// "available", one that is "deleted" or "notset" becomes "notset".
void InventoryItem::markNotDownloaded() {
    status = remotestatus == RemoteItemStatus::AVAILABLE ? InventoryItemStatus::AVAILABLE
                                                         : InventoryItemStatus::NOT_SET;
}

QString InventoryItem::toString() const {
    return StringUtils::format(
        "{ {0} bundlesize={1}, date={2}, issue={3}, key={4}, modified={5}, remotestatus={6}, status={7}, "
        "title={8}, year={9}, documentpath={10}, documenttitle={11} }",
        qualifiedClassName(typeid(InventoryItem)), bundlesize, date, issue, key, modified, remotestatus,
        status, title, year, documentpath, documenttitle);
}

}  // namespace oblanto
