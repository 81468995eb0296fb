#pragma once

#include <QByteArray>
#include <memory>

#include "foundation/async/promise.h"
#include "platform/display/bitmap.h"

namespace oblanto {

/// A picture that was decoded no larger than it is shown, which on most screens saves most of its memory. It
/// keeps its file, and decodes that in full as soon as it is shown at any other size.
class FittedBitmap final : public Bitmap {
public:
    /// As `AsyncLoader::load`, for a picture that will cover `size` pixels of the screen.
    [[nodiscard]] static IPromise<std::shared_ptr<Bitmap>> load(const QByteArray& file, QSize size);

    FittedBitmap(QImage reduced, QByteArray file);

private:
    void growIfResized();
    void take(const QImage& full);

    QByteArray file_;
    Connection watching_;
};

}  // namespace oblanto
