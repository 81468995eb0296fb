#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "publisher/issues/issue.h"
#include "publisher/magazine/manuscript.h"
#include "publisher/magazine/scenery.h"

namespace oblanto::publisher {

/// "Oblanto", a monthly in Swedish that draws and sets itself. Printing an issue takes a second or two of one
/// core, so issues are kept in a directory and printed only once. Needs a QGuiApplication.
class SampleMagazine {
public:
    explicit SampleMagazine(QString directory);

    /// The `count` issues up to that of `today`'s month, newest first; those not yet kept are printed on all
    /// cores. Their bundles stay on disk, and their pages hold only the text.
    [[nodiscard]] std::vector<Issue> issues(QDate today, int count) const;

    /// One month's issue with all its pictures. Nothing is kept.
    [[nodiscard]] Issue print(QDate month) const;

    /// What a list says of that issue. It has no pages.
    [[nodiscard]] Issue describe(QDate month) const;

private:
    [[nodiscard]] Issue kept(QDate month) const;

    const QString directory_;
    const Manuscript manuscript_ = Manuscript::load();
    const Scenery scenery_ = Scenery::load();
};

}  // namespace oblanto::publisher
