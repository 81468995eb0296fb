#include "publisher/issues/bundle_writer.h"

#include <QtEndian>

#include "publisher/xml_writer.h"

namespace oblanto::publisher {
namespace {

constexpr char kSignature[] = {'Q', 'V', 1, 0};

QString pictureName(int index, const char* size) {
    return QString("pages/%1-%2.jpg").arg(index).arg(size);
}

/// qCompress wraps the raw stream in a length and zlib's header and checksum.
QByteArray deflateRaw(const QByteArray& bytes) {
    constexpr int kLengthAndHeader = 4 + 2;
    constexpr int kChecksum = 4;
    QByteArray raw = qCompress(bytes).mid(kLengthAndHeader);
    raw.chop(kChecksum);
    return raw;
}

void writeLinks(XmlWriter& xml, const std::vector<Link>& links) {
    for (const auto& [url, area] : links) {
        xml.element("link", {{"url", url},
                             {"posx", area.x()},
                             {"posy", area.y()},
                             {"width", area.width()},
                             {"height", area.height()}});
    }
}

void writeContentPage(XmlWriter& xml, int index, const Page& page) {
    xml.element("page",
                {{"index", index},
                 {"width", page.size.width()},
                 {"height", page.size.height()},
                 {"contentfile", pictureName(index, "full")},
                 {"bitmapfile", pictureName(index, "preview")},
                 {"thumbnailfile", pictureName(index, "thumbnail")}},
                [&] {
                    if (!page.links.empty()) {
                        xml.element("links", {}, [&] { writeLinks(xml, page.links); });
                    }
                });
}

void writeSearchPage(XmlWriter& xml, int index, const Page& page) {
    xml.element("page", {{"index", index}, {"contentfile", pictureName(index, "full")}},
                [&] { xml.textElement("text", page.text); });
}

QByteArray pagesDocument(const char* root, const Issue& issue,
                         void (*writePage)(XmlWriter&, int, const Page&)) {
    XmlWriter xml;
    xml.element(root, {}, [&] {
        for (int index = issue.firstPageIndex; const Page& page : issue.pages) {
            writePage(xml, index++, page);
        }
    });
    return xml.bytes();
}

QByteArray metadata(const Issue& issue) {
    XmlWriter xml;
    xml.element("metadata", {{"key", issue.key},
                             {"title", issue.title},
                             {"issue", issue.number},
                             {"year", issue.year},
                             {"published", issue.published},
                             {"modified", issue.modified},
                             {"status", "available"}});
    return xml.bytes();
}

}  // namespace

QByteArray writeBundle(const Issue& issue) {
    return writeBundle(bundleEntries(issue));
}

QByteArray writeBundle(const std::vector<BundleEntry>& entries) {
    return writeBundle(tableOfContents(entries), entries);
}

QByteArray writeBundle(const QByteArray& toc, const std::vector<BundleEntry>& entries) {
    const QByteArray deflated = deflateRaw(toc);
    const qint32_le length(static_cast<qint32>(deflated.size()));
    QByteArray bundle(kSignature, sizeof kSignature);
    bundle.append(reinterpret_cast<const char*>(&length), sizeof length).append(deflated);
    for (const BundleEntry& entry : entries) {
        bundle += entry.bytes;
    }
    return bundle;
}

std::vector<BundleEntry> bundleEntries(const Issue& issue) {
    std::vector<BundleEntry> entries{{"content.xml", pagesDocument("content", issue, writeContentPage)},
                                     {"search.xml", pagesDocument("search", issue, writeSearchPage)},
                                     {"metadata.xml", metadata(issue)}};
    for (int index = issue.firstPageIndex; const Page& page : issue.pages) {
        entries.push_back({pictureName(index, "full"), page.full});
        entries.push_back({pictureName(index, "preview"), page.preview});
        entries.push_back({pictureName(index, "thumbnail"), page.thumbnail});
        ++index;
    }
    return entries;
}

QByteArray tableOfContents(const std::vector<BundleEntry>& entries) {
    XmlWriter xml;
    xml.element("toc", {}, [&] {
        for (qint64 offset = 0; const auto& [name, bytes] : entries) {
            xml.element("file", {{"name", name}, {"offset", offset}, {"length", bytes.size()}});
            offset += bytes.size();
        }
    });
    return xml.bytes();
}

}  // namespace oblanto::publisher
