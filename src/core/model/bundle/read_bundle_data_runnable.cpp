/*
 * Opens a bundle on the file worker and keeps its table of contents and three documents for Bundle
 * to use. readHead walks the file front to back, and its result is copied into the members before
 * the promise resolves. A failure is stored in fault and also rejects the promise.
 */
#include "core/model/bundle/read_bundle_data_runnable.h"

#include <QFileInfo>
#include <QtEndian>

#include "core/model/bundle/bundle_toc_item.h"
#include "foundation/async/short_circuit_deferred.h"
#include "platform/storage/file.h"
#include "platform/storage/file_system.h"
#include "platform/storage/inflate.h"

namespace oblanto {
namespace {

// Numbers are read little-endian, so the file starts with byte 0x51, Q, followed by 0x56, V.
constexpr quint16 kSignature = 0x5651;  // "QV"

struct Head {
    qint64 basePosition = 0;
    XmlElement toc;
    XmlElement content;
    XmlElement search;
    XmlElement metadata;
};

template <class Integer>
Integer readInteger(File& file) {
    return qFromLittleEndian<Integer>(file.read(sizeof(Integer)).constData());
}

XmlElement readToc(File& file) {
    if (readInteger<quint16>(file) != kSignature) {
        throw ArgumentError("Invalid QV signature");
    }
    // The value is dropped, but the read is needed to move on to the length.
    readInteger<quint16>(file);  // Reserved.
    const auto length = readInteger<qint32>(file);
    // The length is signed, so a negative one is caught here before it reaches read.
    if (length <= 0) {
        throw IOError("The bundle has no table of contents");
    }
    return XmlElement::parse(inflateRaw(file.read(length)));
}

/// The documents lie back to back, so only their lengths are looked up.
XmlElement readNextDocument(File& file, const XmlElement& toc, const QString& name) {
    for (const XmlElement& node : toc.children("file")) {
        // The entry's offset isn't used; the read starts wherever the previous one stopped.
        if (const BundleTocItem entry = BundleTocItem::parse(node); entry.name == name) {
            return XmlElement::parse(file.read(entry.length));
        }
    }
    throw IOError("The bundle has no " + name);
}

Head readHead(const QString& path) {
    File file(path, File::Mode::Read);
    Head head;
    head.toc = readToc(file);
    // Must be taken right after the table: the fixed part is 2 + 2 + 4 = 8 bytes, so a table of
    // 300 compressed bytes gives 308.
    head.basePosition = file.position();
    // These three calls must keep the order of the documents in the file, since each starts where
    // the last one ended.
    head.content = readNextDocument(file, head.toc, "content.xml");
    head.search = readNextDocument(file, head.toc, "search.xml");
    head.metadata = readNextDocument(file, head.toc, "metadata.xml");
    return head;
}

}  // namespace

IPromise<> ReadBundleDataRunnable::execute() {
    const QFileInfo info(file);
    // A directory is turned down before any job is queued, so the promise returned is already
    // rejected.
    if (info.isDir()) {
        fault = IllegalOperationError("Attempt to read directory");
        return ShortCircuitDeferred<>().reject(*fault);
    }
    fileSize = info.size();

    const Deferred<> opened;
    fileWorker().run(
        lifetime_, [path = file] { return readHead(path); },
        [this, opened](const Head& head) {
            basePosition_ = head.basePosition;
            toc = head.toc;
            contentData = head.content;
            searchData = head.search;
            metaData = head.metadata;
            opened.resolve();
        },
        [this, opened](const Error& error) {
            // Set before the rejection, so that a listener can already find the error in fault.
            fault = error;
            opened.reject(error);
        });
    return opened.promise();
}

void ReadBundleDataRunnable::dispose() {
    // Ending the lifetime first keeps a pending result from refilling the documents cleared below.
    lifetime_.end();
    toc = metaData = searchData = contentData = {};
}

}  // namespace oblanto
