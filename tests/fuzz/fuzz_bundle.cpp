// Whatever a file holds, opening it as a bundle settles, and so does reading each of its entries.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "core/model/bundle/bundle.h"
#include "core/model/bundle/bundle_parser.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/system_clock.h"
#include "platform/storage/file_system.h"

namespace oblanto {
namespace {

struct Harness {
    int argumentCount = 0;
    QCoreApplication application{argumentCount, nullptr};
    QTemporaryDir storage;
    Runtime runtime{{.clock = std::make_shared<SystemClock>(), .storageDirectory = storage.path()}};
};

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
    // Never destroyed: libFuzzer leaves through exit(), when Qt is no longer whole.
    [[maybe_unused]] static const auto* const harness = std::make_unique<oblanto::Harness>().release();
    oblanto::openAndRead({data, static_cast<qsizetype>(size)});
    return 0;
}
