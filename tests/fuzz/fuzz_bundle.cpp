// Whatever a file holds, opening it as a bundle settles, and so does reading each of its entries.

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "core/model/bundle/bundle.h"
#include "core/model/bundle/bundle_parser.h"
#include "harness.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

/// A promise that stays pending shows as libFuzzer's time-out.
template <class... Values>
bool resolves(const IPromise<Values...>& promise) {
    while (promise.pending()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (promise.state() == PromiseState::ABORTED) {
        qFatal("A promise was abandoned");
    }
    return promise.state() == PromiseState::RESOLVED;
}

void openAndRead(QByteArrayView bytes) {
    const auto data = std::make_shared<ReadBundleDataRunnable>(storagePath("input.qv"));
    writeFile(data->file, bytes);
    if (!resolves(data->execute())) {
        return;
    }
    Bundle bundle(*data);
    for (const BundleTocItem& entry : bundle.toc()) {
        resolves(bundle.read(entry));
    }
    for (int page = 0; page < bundle.numPages(); ++page) {
        resolves(bundle.read(bundle.getPreviewTocItem(page)));
    }
    try {
        std::ignore = BundleParser::parseMetaData(data->metaData);
    } catch (const Error&) {
        // A refusal is an answer.
    }
}

}  // namespace
}  // namespace oblanto

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    oblanto::ensureRuntime();
    oblanto::openAndRead({data, static_cast<qsizetype>(size)});
    return 0;
}
