/*
 * Writes a catalogue listing as the XML reply to a sync, one item per entry in the order given.
 */
#include "publisher/backend/sync_reply.h"

#include "publisher/xml_writer.h"

namespace oblanto::publisher {
namespace {

void writeItem(XmlWriter& xml, const Catalogue::Entry& entry) {
    const Issue& issue = *entry.issue;
    // A withdrawn entry still holds its issue, so a deleted item carries the same fields as an
    // available one.
    const char* status = entry.withdrawn ? "deleted" : "available";
    xml.element("item", {{"status", status}, {"key", issue.key}, {"bundlesize", issue.bundle->size()}}, [&] {
        xml.textElement("title", issue.title);
        xml.textElement("issue", issue.number);
        xml.textElement("year", issue.year);
        xml.textElement("published", issue.published);
        xml.textElement("modified", issue.modified);
        xml.textElement("virtualpagebaseurl", issue.documentPath);
        xml.textElement("windowtitle", issue.documentTitle);
    });
}

}  // namespace

QByteArray syncReply(const Catalogue::Listing& listing, const char* type) {
    const char* status = listing.entries.empty() ? "no_items" : "ok";
    XmlWriter xml;
    // `syncdate` is the catalogue's time for this listing. A client that sends it back as `date`
    // in an incremental sync gets the changes made after it.
    xml.element("result", {{"status", status}, {"syncdate", listing.time}, {"synctype", type}}, [&] {
        for (const Catalogue::Entry& entry : listing.entries) {
            writeItem(xml, entry);
        }
    });
    return xml.bytes();
}

}  // namespace oblanto::publisher
