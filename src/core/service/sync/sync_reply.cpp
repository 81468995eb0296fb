#include "core/service/sync/sync_reply.h"

#include "foundation/utils/date_utils.h"
#include "foundation/utils/number_utils.h"
#include "platform/xml/xml_element.h"

namespace oblanto {
namespace {

InventoryItem parseItem(const XmlElement& node) {
    InventoryItem item;
    item.status = item.remotestatus = node.attribute("status");
    item.key = node.attribute("key");
    item.bundlesize = NumberUtils::toUint32(node.attribute("bundlesize"));
    item.title = node.child("title").text();
    item.issue = NumberUtils::toInt32(node.child("issue").text());
    item.year = NumberUtils::toInt32(node.child("year").text());
    item.date = DateUtils::parseIsoDateString(node.child("published").text().trimmed());
    item.modified = DateUtils::parseIsoDateString(node.child("modified").text().trimmed());
    item.documentpath = node.child("virtualpagebaseurl").text();
    item.documenttitle = node.child("windowtitle").text();
    return item;
}

std::optional<QDateTime> parseSyncDate(const QString& text) {
    try {
        return DateUtils::parseIsoDateString(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

SyncResult parseSyncReply(const QByteArray& body) {
    const XmlElement root = XmlElement::parse(body);
    SyncResult result{.syncType = parseRemoteSyncType(root.attribute("synctype")),
                      .invocationResult = InvocationResult{InvocationStatus::SUCCESS}};
    const std::vector<XmlElement> nodes = root.children("item");
    result.items.reserve(nodes.size());
    for (const XmlElement& node : nodes) {
        result.items.push_back(parseItem(node));
    }
    if (const QString status = root.attribute("status"); status == "ok" || status == "no_items") {
        result.lastSyncAt = parseSyncDate(root.attribute("syncdate"));
    } else if (result.items.empty()) {
        throw Error("The reply is no list of issues");
    }
    return result;
}

}  // namespace oblanto
