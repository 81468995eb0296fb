#include "platform/display/image_decoder.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/display/bitmap.h"
#include "platform/display/geometry.h"
#include "platform/display/jpeg_reduction.h"
#include "platform/display/scaled_image.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/worker.h"

namespace oblanto {
namespace {

/// One picture at a time: a decoding holds buffers besides its result (and one that Qt reduces, a larger
/// copy), and a page turn needs only one picture, so more at once would raise the peak of memory and not the
/// speed of reading.
struct DecodingWorker {
    Worker worker{1};
    Lifetime releases;
};

/// Freeing a smaller picture costs too little to be worth sending it to another thread.
constexpr qsizetype kPictureWorthReleasingBytes = 1'000'000;

// Told by our own list of signatures, so that no other of Qt's readers ever sees outside data.
QByteArray formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) {
        return "png";
    }
    return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a") ? "gif" : "";
}

/// A reader that has checked the picture's header. Throws IOError for what must not be decoded.
class PictureReader {
public:
    explicit PictureReader(const QByteArray& bytes) : reader_(&buffer_, formatOf(bytes)) {
        if (formatOf(bytes).isEmpty()) {
            throw IOError("The data is not a JPEG, PNG or GIF picture");
        }
        buffer_.setData(bytes);
        buffer_.open(QIODevice::ReadOnly);
        reader_.setAutoDetectImageFormat(false);
        const QSize size = reader_.size();
        if (size.isEmpty()) {
            throw IOError("The picture is damaged");
        }
        if (std::max(size.width(), size.height()) > ImageDecoder::kMaxSide ||
            areaOf(size) > ImageDecoder::kMaxPixels) {
            throw IOError(QString("The picture is too large: %1 x %2").arg(size.width()).arg(size.height()));
        }
    }

    [[nodiscard]] QSize size() const { return reader_.size(); }

    [[nodiscard]] bool reducesTo(QSize reducedSize) const {
        const QSize size = reader_.size();
        return !reducedSize.isEmpty() && reducedSize.width() < size.width() &&
               reducedSize.height() < size.height();
    }

    /// Whether a reduction to `reducedSize` may leave out Qt's larger copy. An orientation that the picture
    /// gives is not applied either way, since the reader is not told to (`setAutoTransform`).
    [[nodiscard]] bool reducesJpegTo(QSize reducedSize) const {
        return reader_.format() == "jpeg" && reducesTo(reducedSize);
    }

    [[nodiscard]] QImage read(QSize reducedSize) {
        if (reducesTo(reducedSize)) {
            reader_.setScaledSize(reducedSize);
        }
        QImage image = reader_.read();
        if (image.isNull()) {
            throw IOError("The picture is damaged: " + reader_.errorString());
        }
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return image;
    }

private:
    QBuffer buffer_;
    QImageReader reader_;
};

/// Decoding frees a picture's worth of buffers, and pictures that are no longer shown are freed meanwhile,
/// in the middle of the heaps where glibc would keep them. It is done before a large decoding as well: what
/// was freed since the last one (the previous file's bytes, the frames of a page turn) would otherwise stay
/// resident beside the largest copy that the decoding holds. The trim walks every heap with its lock held, so
/// the main thread waits for it at its next allocation: a small picture, such as a cover, frees less than
/// glibc keeps spare at the top of a heap anyway, and is not worth a frame's worth of waiting.
void giveFreedMemoryBack(QSize source) {
#ifdef __GLIBC__
    constexpr qint64 kWorthTrimmingBytes = 4'000'000;
    constexpr qint64 kBytesPerPixel = 4;
    if (areaOf(source) * kBytesPerPixel >= kWorthTrimmingBytes) {
        malloc_trim(0);
    }
#else
    Q_UNUSED(source);
#endif
}

}  // namespace

bool isPicture(const QByteArray& bytes) {
    try {
        const PictureReader reader(bytes);
        return true;
    } catch (const IOError&) {
        return false;
    }
}

void releaseOffMainThread(QImage picture) {
    if (picture.sizeInBytes() < kPictureWorthReleasingBytes) {
        return;
    }
    auto& decoding = runLocal<DecodingWorker>();
    decoding.worker.run(
        decoding.releases, [picture = std::move(picture)]() mutable { picture = QImage(); }, [] {},
        [](const Error&) {});
}

void ImageDecoder::decode(QByteArray bytes, QSize reducedSize, ShowingOf showing) {
    struct Decoded {
        QImage image;
        std::optional<Layer> layer;
    };
    cancel();
    runLocal<DecodingWorker>().worker.run(
        lifetime_,
        [bytes = std::move(bytes), reducedSize, showing = std::move(showing)] {
            Decoded decoded;
            QSize source;
            bool spaced = false;
            {
                PictureReader reader(bytes);
                source = reader.size();
                giveFreedMemoryBack(source);
                std::optional<QImage> reduced;
                if (reader.reducesJpegTo(reducedSize)) {
                    reduced = decodeReducedJpeg(bytes, reducedSize);
                }
                spaced = reduced.has_value();
                decoded.image = spaced ? *std::move(reduced) : reader.read(reducedSize);
            }
            giveFreedMemoryBack(source);
            // The decoding's buffers are gone before the copy is made, so the copy adds nothing to the peak.
            if (!spaced) {
                decoded.image = withSpacedRows(decoded.image);
            }
            if (showing) {
                const Showing shown = showing(decoded.image.size());
                decoded.layer =
                    Bitmap::layerOf(decoded.image, shown.toDevice, shown.parentToDevice, shown.filters);
            }
            return decoded;
        },
        [this](Decoded decoded) {
            layer_ = std::move(decoded.layer);
            complete_.dispatch(decoded.image);
        },
        [this](const Error& error) { ioError_.dispatch({error.message()}); });
}

void ImageDecoder::cancel() {
    lifetime_.end();
    layer_.reset();
}

}  // namespace oblanto
