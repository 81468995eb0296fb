/*
 * Works on paths as lists of segments: the methods split the path, compare or cut the lists, and
 * build a new state from the outcome. New paths go through setPath, whose uniform spelling lets
 * the comparisons work on plain texts. A result without segments is the path "/", which is not the
 * same as an absent result.
 */
#include "core/navigation/navigation_state.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/runtime/error.h"

namespace oblanto {

void NavigationState::setPath(const QString& path) {
    static const QRegularExpression delimiters("/+");
    static const QRegularExpression blanks("\\s+");
    // The added delimiters may double those already there, so runs are joined afterwards:
    // "Reader//My Page" becomes "/reader/my-page/", and an empty text becomes "/".
    path_ =
        QString(DELIMITER + path.toLower() + DELIMITER).replace(delimiters, DELIMITER).replace(blanks, "-");
}

void NavigationState::setLength(qsizetype length) {
    const QStringList all = segments();
    if (length > all.size()) {
        throw ArgumentError("Cannot extend length beyond segment length");
    }
    // With three segments, -1 keeps the first two and -5 keeps none.
    setSegments(all.first(length < 0 ? std::max<qsizetype>(all.size() + length, 0) : length));
}

bool NavigationState::contains(const NavigationState& other) const {
    const QStringList ours = segments();
    const QStringList theirs = other.segments();
    const auto match = [](const QString& a, const QString& b) {
        return a == b || a == WILDCARD || b == WILDCARD;
    };
    // The sizes come first, because std::equal would otherwise read past the end of `ours`.
    return theirs.size() <= ours.size() && std::equal(theirs.begin(), theirs.end(), ours.begin(), match);
}

std::optional<NavigationState> NavigationState::subtract(const NavigationState& other) const {
    if (!contains(other)) {
        return std::nullopt;
    }
    return NavigationState(segments().mid(other.length()));
}

std::optional<NavigationState> NavigationState::getOverlaps(const NavigationState& other) const {
    const QStringList ours = segments();
    const QStringList theirs = other.segments();
    QStringList shared;
    for (qsizetype index = 0; index < std::min(ours.size(), theirs.size()); ++index) {
        // Goes by place and doesn't stop at a mismatch: "/a/b/c/" and "/a/x/c/" share "/a/c/". A
        // wildcard equals just another wildcard here.
        if (ours[index] == theirs[index]) {
            shared << ours[index];
        }
    }
    return shared.isEmpty() ? std::nullopt : std::optional(NavigationState(shared));
}

std::optional<NavigationState> NavigationState::getDifferences(const NavigationState& other) const {
    const auto shared = getOverlaps(other);
    if (!shared) {
        return std::nullopt;
    }
    return NavigationState(segments().mid(shared->length()));
}

NavigationState NavigationState::mask(const NavigationState& source) const {
    QStringList masked = segments();
    const QStringList theirs = source.segments();
    for (qsizetype index = 0; index < std::min(masked.size(), theirs.size()); ++index) {
        if (masked[index] == WILDCARD) {
            masked[index] = theirs[index];
        }
    }
    return NavigationState(masked);
}

}  // namespace oblanto
