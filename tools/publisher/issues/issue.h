#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "publisher/http/body.h"

namespace oblanto::publisher {

struct Link {
    QString url;  ///< "https://…", "mailto:…", or "page:" and a page index.
    QRect area;   ///< In the units of the page's size.
};

/// One page. Nothing in it is checked, so a test can give it a size of 0 or pictures that are none.
struct Page {
    QSize size;
    QByteArray full;  ///< The three pictures, encoded.
    QByteArray preview;
    QByteArray thumbnail;
    QString text;
    std::vector<Link> links;
};

struct Issue {
    QString key;
    QString title;
    int number = 0;
    int year = 0;
    QDateTime published;
    QDateTime modified;
    QString documentPath;  ///< Path and title under which the app reports page views.
    QString documentTitle;
    QByteArray largeCover;
    QByteArray smallCover;
    std::vector<Page> pages;
    /// The `index` of the first page in the bundle, which the others count on from. Nothing asks that it be
    /// 0.
    int firstPageIndex = 0;
    /// What a download sends; if absent, a bundle of the fields above. If empty, the issue is listed but
    /// cannot be downloaded.
    std::optional<Body> bundle;
};

}  // namespace oblanto::publisher
