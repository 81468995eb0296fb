#pragma once

#include <QString>

#include "foundation/async/async_runnable.h"
#include "platform/xml/xml_element.h"

namespace oblanto {

/// Opens one bundle file (docs/bundle-format.md) on a worker: it checks the signature and decodes the table
/// of contents and the three documents, and reads no picture. Whatever the file holds, the promise settles.
class ReadBundleDataRunnable : public AsyncRunnable {
public:
    explicit ReadBundleDataRunnable(QString path) : file(std::move(path)) {}

    /// Fills the fields below, or rejects with one value, which `fault` then holds too.
    IPromise<> execute() override;
    void dispose() override;

    /// Where the entries begin.
    [[nodiscard]] qint64 basePosition() const { return basePosition_; }

    QString file;
    qint64 fileSize = 0;
    XmlElement toc;
    XmlElement metaData;
    XmlElement searchData;
    XmlElement contentData;

private:
    qint64 basePosition_ = 0;
};

}  // namespace oblanto
