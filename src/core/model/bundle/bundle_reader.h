#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "foundation/async/promise.h"
#include "foundation/interfaces/i_disposable.h"
#include "platform/signals/lifetime.h"

namespace oblanto {

/// Reads slices of one bundle file on a worker, one at a time and in the order in which they were asked for.
/// The file is opened by the first read, and a read that fails doesn't disturb the next.
class BundleReader : public IDisposable {
public:
    BundleReader(const QString& file, qint64 basePosition);

    /// Resolves with exactly `length` bytes from `offset` after the base position.
    IPromise<QByteArray> execute(int offset, int length);

    /// Closes the file. Waiting reads, and all later ones, never settle.
    void dispose() override;

private:
    class Source;

    /// Touched only on the worker; null once disposed.
    std::shared_ptr<Source> source_;
    Lifetime lifetime_;
};

}  // namespace oblanto
