// Whatever the back end answers, a parser gives a result or an Error.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "core/model/news/news_item.h"
#include "core/model/search/search_result.h"
#include "core/service/login/log_in_parser.h"
#include "core/service/sync/inventory_merge.h"
#include "core/service/sync/sync_reply.h"
#include "foundation/utils/date_utils.h"
#include "harness.h"
#include "platform/runtime/error.h"
#include "platform/xml/xml_element.h"

// One body is fed to the parsers of login, news, sync and search replies, and the parsed values go
// on into the date formatting and the inventory merge.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oblanto;
    ensureRuntime();
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // This call stands outside the try blocks, so an Error thrown here would end the run as a
    // crash.
    std::ignore = LogInParser().parse(body);
    try {
        for (const NewsItem& item : NewsResult::parse(XmlElement::parse(body)).items) {
            std::ignore = DateUtils::formatShortDateString(item.publishDate);
        }
        const SyncResult reply = parseSyncReply(body);
        std::ignore = DateUtils::formatIsoDateString(reply.lastSyncAt);
        // The same items go in several times, so the merge also meets issues it already has.
        std::ignore = mergeIncrementally(rebuildInventory({}, reply.items, reply.items).inserts, reply.items);
    } catch (const Error&) {
        // A refusal is an answer.
    }
    // A block of its own, so that a body refused above still reaches the search parser.
    try {
        for (const SearchResultItem& hit : SearchResult::parse(XmlElement::parse(body)).matches) {
            std::ignore = DateUtils::formatShortDateString(hit.publishDate);
        }
    } catch (const Error&) {
    }
    return 0;
}
