#include "core/service/search/highlight_match.h"

#include <algorithm>

#include "foundation/utils/string_utils.h"

namespace oblanto {
namespace {

constexpr int kMaxSnippets = 2;
/// What would look odd next to a snippet's dots.
constexpr QLatin1String kTrimmed{" \r\n\t,.:;/\"'!?"};

/// In lower case, with the first run of white space as one blank.
QString normalized(const QString& text) {
    QString lower = text.toLower();
    const auto isSpace = [](QChar character) { return character.isSpace(); };
    const auto start = std::find_if(lower.cbegin(), lower.cend(), isSpace);
    const auto end = std::find_if_not(start, lower.cend(), isSpace);
    if (start != end) {
        lower.replace(start - lower.cbegin(), end - start, ' ');
    }
    return lower;
}

}  // namespace

HighlightMatch HighlightMatch::build(const QString& text, const QString& keyword, qsizetype position) {
    const qsizetype headLength = std::min(position, MAX_TAIL_AND_HEAD_LENGTH);
    HighlightMatch match;
    match.head_ = text.mid(position - headLength, headLength);
    match.keyword_ = keyword;
    match.tail_ = text.mid(position + keyword.size(), MAX_TAIL_AND_HEAD_LENGTH);
    return match;
}

QString HighlightMatch::toString() const {
    // Escaping comes last: an entity survives neither the trimming of ";" nor capitals.
    return HEAD_PREFIX + StringUtils::trimLeft(head_, kTrimmed).toHtmlEscaped() + KEYWORD_PREFIX +
           keyword_.toUpper().toHtmlEscaped() + KEYWORD_SUFFIX +
           StringUtils::trimRight(tail_, kTrimmed).toHtmlEscaped() + TAIL_SUFFIX;
}

QString buildPreview(const QString& pageText, const QString& phrase) {
    const QString text = normalized(pageText);
    const QString keyword = normalized(phrase);
    QString preview;
    qsizetype position = text.indexOf(keyword);
    for (int snippets = 0; snippets < kMaxSnippets && position >= 0; ++snippets) {
        preview += HighlightMatch::build(text, keyword, position).toString();
        position = text.indexOf(keyword, position + keyword.size());
    }
    return preview;
}

}  // namespace oblanto
