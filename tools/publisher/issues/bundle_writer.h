#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "publisher/issues/issue.h"

// Writes the file format of docs/bundle-format.md. Its steps are public so that tests can spoil any of them.

namespace oblanto::publisher {

struct BundleEntry {
    QString name;
    QByteArray bytes;
};

[[nodiscard]] QByteArray writeBundle(const Issue& issue);
[[nodiscard]] QByteArray writeBundle(const std::vector<BundleEntry>& entries);
/// A bundle of `entries` under a table of contents (XML) that need not describe them.
[[nodiscard]] QByteArray writeBundle(const QByteArray& toc, const std::vector<BundleEntry>& entries);

/// content.xml, search.xml and metadata.xml, then the full picture, preview and thumbnail of each page.
[[nodiscard]] std::vector<BundleEntry> bundleEntries(const Issue& issue);
[[nodiscard]] QByteArray tableOfContents(const std::vector<BundleEntry>& entries);

}  // namespace oblanto::publisher
