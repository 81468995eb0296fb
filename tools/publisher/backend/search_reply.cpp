/*
 * Searches the page texts of a listing and writes one page of the hits as XML. All hits are
 * collected first, because the totals stand in the root element; previews are then made for the
 * requested page of results alone. Hits keep the order of the listing, and within an issue that of
 * its pages.
 */
#include "publisher/backend/search_reply.h"

#include <algorithm>

#include "publisher/xml_writer.h"

namespace oblanto::publisher {
namespace {

constexpr qint64 kHitsPerPage = 30;
constexpr qsizetype kContextLength = 70;

struct Hit {
    // Points into the listing, which must outlive the hit.
    const Issue* issue;
    int pageIndex;
};

std::vector<Hit> findHits(const Catalogue::Listing& listing, const QString& phrase) {
    std::vector<Hit> hits;
    for (const Catalogue::Entry& entry : listing.entries) {
        for (int index = 0; const Page& page : entry.issue->pages) {
            // Every text contains the empty phrase, so without this test an empty search would
            // return every page.
            if (!phrase.isEmpty() && page.text.contains(phrase, Qt::CaseInsensitive)) {
                hits.push_back({entry.issue.get(), index});
            }
            ++index;
        }
    }
    return hits;
}

/// The context is cut between words.
void writePreview(XmlWriter& xml, const QString& text, const QString& phrase) {
    // This finds a match, as `findHits` lets through just the pages that contain the phrase.
    const qsizetype at = text.indexOf(phrase, 0, Qt::CaseInsensitive);
    QString head = text.left(at);
    QString tail = text.mid(at + phrase.size());
    if (head.size() > kContextLength) {
        // The cut may fall inside a word, so everything up to the first space is dropped: "per
        // news today" becomes "news today". The tail loses its last piece in the same way.
        head = "… " + head.right(kContextLength).section(' ', 1);
    }
    if (tail.size() > kContextLength) {
        tail = tail.left(kContextLength).section(' ', 0, -2) + " …";
    }
    xml.element("preview", {}, [&] {
        xml.text(head);
        // Taken from the text, not from the phrase, to show the page's own capitals.
        xml.textElement("match", text.mid(at, phrase.size()));
        xml.text(tail);
    });
}

void writeHit(XmlWriter& xml, const Hit& hit, const QString& phrase) {
    const Issue& issue = *hit.issue;
    const QString& text = issue.pages[hit.pageIndex].text;
    xml.element("item",
                {{"key", issue.key},
                 {"publication", issue.title},
                 {"issue", issue.number},
                 {"year", issue.year},
                 {"publishdate", issue.published},
                 {"pageindex", hit.pageIndex},
                 {"rank", text.count(phrase, Qt::CaseInsensitive)}},
                [&] { writePreview(xml, text, phrase); });
}

}  // namespace

QByteArray searchReply(const Catalogue::Listing& listing, const QString& phrase, int resultPage) {
    const std::vector<Hit> hits = findHits(listing, phrase);
    const qint64 count = std::ssize(hits);
    // Page 3 starts at hit 60; zero and negative numbers count as page 1.
    const qint64 first = (std::max(resultPage, 1) - 1) * kHitsPerPage;
    XmlWriter xml;
    // The number of pages is rounded up: 61 hits give 90 / 30 = 3, and no hits give 0.
    xml.element("result",
                {{"hits", count},
                 {"resultpages", (count + kHitsPerPage - 1) / kHitsPerPage},
                 {"maxhitsperpage", kHitsPerPage}},
                [&] {
                    // A page beyond the last runs no rounds, so the reply has the totals but no
                    // items.
                    for (qint64 index = first; index < std::min(count, first + kHitsPerPage); ++index) {
                        writeHit(xml, hits[index], phrase);
                    }
                });
    return xml.bytes();
}

}  // namespace oblanto::publisher
