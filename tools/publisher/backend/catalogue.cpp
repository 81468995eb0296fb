/*
 * Keeps the latest state of each issue by key and lists what is on offer or has changed. Withdrawn
 * issues stay as entries, so that a later sync can report them. Each change and each listing moves
 * a shared clock, which the mutex guards.
 */
#include "publisher/backend/catalogue.h"

#include <algorithm>

#include "publisher/issues/bundle_writer.h"

namespace oblanto::publisher {

void Catalogue::publish(Issue issue) {
    // The bundle is written before the lock is taken, so readers need not wait for it.
    if (!issue.bundle) {
        issue.bundle = writeBundle(issue);
    }
    const auto shared = std::make_shared<const Issue>(std::move(issue));
    const std::scoped_lock lock(mutex_);
    // The whole entry is replaced, so publishing a withdrawn issue puts it on offer again.
    entries_[shared->key] = {.issue = shared, .changedAt = stampChange()};
}

void Catalogue::withdraw(const QString& key) {
    const std::scoped_lock lock(mutex_);
    Entry& entry = entries_.at(key);
    entry.withdrawn = true;
    entry.changedAt = stampChange();
}

std::shared_ptr<const Issue> Catalogue::find(const QString& key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = entries_.find(key);
    return found == entries_.end() || found->second.withdrawn ? nullptr : found->second.issue;
}

Catalogue::Listing Catalogue::list(const std::optional<QDateTime>& changedAfter) {
    const std::scoped_lock lock(mutex_);
    // If a listing at second 100 is followed by a change in that same second, the change is
    // stamped 101. The next listing is then timed at least 101, so a sync from 100 reports the
    // change and one from 101 does not.
    lastListing_ = std::max({QDateTime::currentSecsSinceEpoch(), lastChange_, lastListing_});
    Listing listing{.time = QDateTime::fromSecsSinceEpoch(lastListing_, Qt::UTC)};
    const qint64 since = changedAfter ? changedAfter->toSecsSinceEpoch() : 0;
    for (const auto& [key, entry] : entries_) {
        if (changedAfter ? entry.changedAt > since : !entry.withdrawn) {
            listing.entries.push_back(entry);
        }
    }
    std::ranges::sort(listing.entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.issue->published, a.issue->key) > std::tie(b.issue->published, b.issue->key);
    });
    return listing;
}

qint64 Catalogue::stampChange() {
    lastChange_ = std::max(QDateTime::currentSecsSinceEpoch(), lastListing_ + 1);
    return lastChange_;
}

}  // namespace oblanto::publisher
