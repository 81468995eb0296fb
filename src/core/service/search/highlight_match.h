#pragma once

#include <QString>

namespace oblanto {

/// One occurrence of a phrase, with some of the text on either side of it.
class HighlightMatch {
public:
    static constexpr qsizetype MAX_TAIL_AND_HEAD_LENGTH = 50;
    static constexpr QLatin1String HEAD_PREFIX{" ..."};
    static constexpr QLatin1String KEYWORD_PREFIX{"<match>"};
    static constexpr QLatin1String KEYWORD_SUFFIX{"</match>"};
    static constexpr QLatin1String TAIL_SUFFIX{"... "};

    /// `keyword` stands at `position` of `text`. Both are plain text.
    [[nodiscard]] static HighlightMatch build(const QString& text, const QString& keyword,
                                              qsizetype position);

    /// HTML in which the marks around the keyword, now in capitals, are the only markup.
    [[nodiscard]] QString toString() const;

private:
    QString head_;
    QString keyword_;
    QString tail_;
};

/// The first two occurrences of `phrase` in a page's text, whatever their case, as HTML with the rest in
/// lower case. It is empty if the phrase doesn't stand there literally.
[[nodiscard]] QString buildPreview(const QString& pageText, const QString& phrase);

}  // namespace oblanto
