#pragma once

#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "publisher/issues/issue.h"

namespace oblanto::publisher {

/// The issues on offer, and when each last changed. Thread-safe.
///
/// Sync times travel in whole seconds, so the catalogue's clock runs ahead where it must: a change made after
/// a listing is always later than that listing, and is reported exactly once.
class Catalogue {
public:
    struct Entry {
        std::shared_ptr<const Issue> issue;  ///< Its `bundle` is always set.
        bool withdrawn = false;
        qint64 changedAt = 0;  ///< Seconds since the epoch.
    };

    struct Listing {
        QDateTime time;
        std::vector<Entry> entries;  ///< Newest issue first.
    };

    /// Adds the issue, or replaces that of the same key.
    void publish(Issue issue);
    /// Throws std::out_of_range for a key that was never published.
    void withdraw(const QString& key);

    /// The issue on offer under that key, or null.
    [[nodiscard]] std::shared_ptr<const Issue> find(const QString& key) const;
    /// The issues on offer; or, given a time, all that were published, changed or withdrawn after it.
    [[nodiscard]] Listing list(const std::optional<QDateTime>& changedAfter = {});

private:
    [[nodiscard]] qint64 stampChange();

    mutable std::mutex mutex_;
    std::map<QString, Entry> entries_;
    qint64 lastChange_ = 0;
    qint64 lastListing_ = 0;
};

}  // namespace oblanto::publisher
