#include "platform/text/fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <algorithm>

namespace oblanto {

namespace {

/// Qt's font database belongs to the process, so the faces outlive a run.
const QString& embeddedFamily() {
    static const QString family = [] {
        int id = -1;
        for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            // The faces are embedded uncompressed, so their bytes need no copy.
            const QResource file(QString(":/fonts/OpenSans-%1.ttf").arg(face));
            id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size())));
        }
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

}  // namespace

void loadEmbeddedFont() {
    embeddedFamily();
}

QFont fontOf(const TextFormat& format) {
    QFont font;
    if (format.font == kEmbeddedFont) {
        font.setFamily(embeddedFamily());
    } else if (format.font.isEmpty() || format.font == kDeviceSansFont) {
        font.setFamily("sans-serif");
    } else {
        font.setFamily(format.font);
    }
    // The screen may be turned and text may be scaled, so it never relies on the order of a pixel's colours.
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setPixelSize(std::max(qRound(format.size.value_or(TextFormat::kDefaultSize)), 1));
    if (format.letterSpacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
    }
    return font;
}

}  // namespace oblanto
