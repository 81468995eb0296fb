/*
 * Joins accounts, catalogue and news behind one entry point, `answer`, which sends GET and POST
 * requests on to a private handler for each route.
 */
#pragma once

#include <QString>

#include "publisher/backend/accounts.h"
#include "publisher/backend/catalogue.h"
#include "publisher/backend/news_feed.h"
#include "publisher/http/messages.h"

class QDomElement;

namespace oblanto::publisher {

/// Answers the requests of docs/backend-protocol.md. Thread-safe.
class Backend {
public:
    /// The registered devices are kept in `devicesFile`, if one is named.
    Backend(const QString& devicesFile, const Account& account) : accounts_(devicesFile) {
        // Accounts are not kept in the devices file, so this one must be added at every start
        // before its stored devices are known again.
        accounts_.add(account);
    }

    // The accounts and the catalogue lock themselves, so both may be changed through these
    // references while requests are being answered.
    [[nodiscard]] Accounts& accounts() { return accounts_; }
    [[nodiscard]] Catalogue& catalogue() { return catalogue_; }
    void setNews(std::vector<NewsArticle> articles);

    [[nodiscard]] Reply answer(const Request& request);

private:
    [[nodiscard]] Reply get(const QString& path) const;
    [[nodiscard]] Reply post(const QString& path, const QDomElement& data);

    [[nodiscard]] Reply cover(const QString& path) const;
    [[nodiscard]] Reply logIn(const QDomElement& data);
    [[nodiscard]] Reply synchronize(const QDomElement& data, bool incremental);
    [[nodiscard]] Reply search(const QDomElement& data);
    [[nodiscard]] Reply bundle(const QDomElement& data) const;

    Accounts accounts_;
    Catalogue catalogue_;
    // Guards `news_`, the one member that has no lock of its own.
    mutable std::mutex newsMutex_;
    std::vector<NewsArticle> news_ = sampleNews();
};

}  // namespace oblanto::publisher
