#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

#include "foundation/async/promise.h"
#include "platform/display/bitmap.h"

namespace oblanto {

/// A picture that was decoded no larger than it is shown, which on most screens saves most of its memory. As
/// soon as it is shown at any other size it reads its file again and decodes that in full; until then it
/// keeps no copy of the file.
class FittedBitmap final : public Bitmap {
public:
    /// Reads the picture's file anew.
    using Reread = std::function<IPromise<QByteArray>()>;

    /// As `AsyncLoader::load`, for a picture that will cover `size` pixels of the screen.
    [[nodiscard]] static IPromise<std::shared_ptr<Bitmap>> load(const QByteArray& file, QSize size,
                                                                Reread reread);

    FittedBitmap(QImage reduced, Reread reread);

private:
    void growIfResized();
    void take(const QImage& full);

    Reread reread_;
    Connection watching_;
};

}  // namespace oblanto
