#include "platform/text/styled_text.h"

#include <QColor>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace oblanto {

namespace {

/// A document that only parses: it is never laid out, and it answers every request for a resource with
/// nothing.
class SealedDocument : public QTextDocument {
public:
    SealedDocument() {
        setLayoutEnabled(false);
        setUndoRedoEnabled(false);
    }

protected:
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return {}; }
};

QString cssOf(const StyleSheet& styleSheet) {
    QString css = "a { text-decoration: none; }";
    for (const auto& [tag, style] : styleSheet) {
        css += tag + " {";
        css += style.bold ? "font-weight: bold;" : "";
        css += style.italic ? "font-style: italic;" : "";
        css += style.underline ? "text-decoration: underline;" : "";
        css += style.color ? "color: " + QColor(*style.color).name() + ";" : QString();
        css += "}";
    }
    return css;
}

QString tamed(QString html) {
    // Qt takes every "<" for the start of a tag, and swallows the text up to the next ">".
    static const QRegularExpression kStrayBracket("<(?![a-zA-Z/!?])");
    // Qt builds a table's whole grid, however large its spans claim that it is.
    static const QRegularExpression kTableTag("<(/?)\\s*t(?:able|head|body|foot|r|d|h)\\b",
                                              QRegularExpression::CaseInsensitiveOption);
    // Qt hides whatever follows a link element that is not closed.
    static const QRegularExpression kLinkTag("<link\\b[^<>]*>", QRegularExpression::CaseInsensitiveOption);
    return html.remove(kLinkTag).replace(kStrayBracket, "&lt;").replace(kTableTag, "<\\1div");
}

TextStyle styleOf(const QTextCharFormat& format, const StyleSheet& styleSheet) {
    const QRgb color = format.foreground().color().rgb() & RGB_MASK;
    const bool colored =
        format.hasProperty(QTextFormat::ForegroundBrush) &&
        std::ranges::any_of(styleSheet, [&](const auto& rule) { return rule.second.color == color; });
    return {.bold = format.fontWeight() > QFont::Medium,
            .italic = format.fontItalic(),
            .underline = format.fontUnderline(),
            .color = colored ? std::optional(color) : std::nullopt};
}

void append(StyledText& styled, const QString& text, const TextStyle& style = {}, const QString& link = {}) {
    if (!text.isEmpty()) {
        styled.spans.push_back(
            {static_cast<int>(styled.text.size()), static_cast<int>(text.size()), style, link});
        styled.text += text;
    }
}

}  // namespace

StyledText StyledText::fromPlain(const QString& text) {
    StyledText styled;
    append(styled, QString(text).replace("\r\n", "\n").replace('\r', '\n'));
    return styled;
}

StyledText StyledText::fromHtml(const QString& html, const StyleSheet& styleSheet) {
    SealedDocument document;
    document.setDefaultStyleSheet(cssOf(styleSheet));
    document.setHtml(tamed(html));

    StyledText styled;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool opensLine = !styled.text.isEmpty();
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat format = part.fragment().charFormat();
            QString text = part.fragment().text();
            text.remove(QChar::ObjectReplacementCharacter).replace(QChar::LineSeparator, '\n');
            if (!text.isEmpty() && std::exchange(opensLine, false)) {
                append(styled, "\n");
            }
            append(styled, text, styleOf(format, styleSheet), format.anchorHref());
        }
    }
    return styled;
}

}  // namespace oblanto
