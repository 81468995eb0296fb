#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace oblanto::publisher {

struct NewsArticle {
    QString title;
    QString link;
    QDateTime published;
    QString description;
    QString html;  ///< The article itself; may be empty.
};

/// The articles that a publisher starts with: one every other day, back from yesterday.
[[nodiscard]] std::vector<NewsArticle> sampleNews();

/// The articles as RSS 2.0.
[[nodiscard]] QByteArray newsFeed(const std::vector<NewsArticle>& articles);

}  // namespace oblanto::publisher
