#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace oblanto {

/// The screens on display, bottom first, as a path such as "/reader/thumbnavigation/". The path always begins
/// and ends with "/", and holds no "//", no capitals and no white space.
class NavigationState {
public:
    /// Stands for the segment at the same place of another path.
    static constexpr QChar WILDCARD = u'*';
    static constexpr QChar DELIMITER = u'/';

    NavigationState() = default;
    explicit NavigationState(const QStringList& texts) { setSegments(texts); }
    [[nodiscard]] static NavigationState create(const QString& path) { return NavigationState({path}); }

    [[nodiscard]] const QString& path() const { return path_; }
    void setPath(const QString& path);

    [[nodiscard]] QStringList segments() const { return path_.split(DELIMITER, Qt::SkipEmptyParts); }
    void setSegments(const QStringList& segments) { setPath(segments.join(DELIMITER)); }

    [[nodiscard]] qsizetype length() const { return segments().size(); }
    /// Keeps the first segments; a negative length counts from the end. It cannot add any.
    void setLength(qsizetype length);

    /// Whether this path begins with `other`; a wildcard on either side matches.
    [[nodiscard]] bool contains(const NavigationState& other) const;
    /// What follows `other`, if this path contains it.
    [[nodiscard]] std::optional<NavigationState> subtract(const NavigationState& other) const;

    /// Whether both have the same segment at some place.
    [[nodiscard]] bool overlaps(const NavigationState& other) const { return getOverlaps(other).has_value(); }
    [[nodiscard]] std::optional<NavigationState> getOverlaps(const NavigationState& other) const;
    /// This path less as many of its first segments as overlap, if any do.
    [[nodiscard]] std::optional<NavigationState> getDifferences(const NavigationState& other) const;

    [[nodiscard]] bool hasWildcard() const { return path_.contains(WILDCARD); }
    /// This path with its wildcards filled in from `source`, as far as that reaches.
    [[nodiscard]] NavigationState mask(const NavigationState& source) const;

    [[nodiscard]] NavigationState clone() const { return *this; }
    [[nodiscard]] QString toString() const { return path_; }
    bool operator==(const NavigationState&) const = default;

private:
    QString path_ = DELIMITER;
};

}  // namespace oblanto
