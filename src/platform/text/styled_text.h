#pragma once

#include <QRgb>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace oblanto {

/// What sets a stretch of text apart from its format.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// 0xRRGGBB.
    std::optional<QRgb> color;

    bool operator==(const TextStyle&) const = default;
};

/// The styles that HTML elements take on top of their usual ones, by tag name. The tags need not be HTML's
/// own.
using StyleSheet = std::map<QString, TextStyle>;

/// A text with its styles and links. Lines are separated by line feeds.
struct StyledText {
    struct Span {
        int start = 0;
        int length = 0;
        TextStyle style;
        /// The address of the link that the span lies in, or empty.
        QString link;
    };

    [[nodiscard]] static StyledText fromPlain(const QString& text);

    /// Keeps the text, the line and paragraph breaks, bold, italic, underlines, links and the colours of
    /// `styleSheet`. Everything else is dropped: images, sizes, other colours, comments and scripts. Nothing
    /// is ever loaded, and no markup is too broken.
    [[nodiscard]] static StyledText fromHtml(const QString& html, const StyleSheet& styleSheet);

    QString text;
    /// In order; together they cover the text.
    std::vector<Span> spans;
};

}  // namespace oblanto
