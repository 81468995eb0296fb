#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "publisher/backend/backend.h"
#include "publisher/backend/routes.h"
#include "publisher/http/https_server.h"
#include "publisher/issues/issue.h"

namespace oblanto::publisher {

struct Settings {
    /// Where the certificate and the registered devices outlive the publisher. If empty, nothing is kept.
    QString stateDirectory;
    quint16 port = 0;  ///< 0 picks a free one.
    Account account{"demo@oblanto.example", "demo"};
};

/// What differs between the configurations that a publisher hands out.
struct AppOptions {
    bool news = true;
    bool openNewsInWebBrowser = false;
    QString analyticsPropertyId = "UA-12345678-1";
    bool isAppPropertyType = false;
};

/// Stands in for a magazine's back end, publishing platform and analytics service, all on one loopback port.
/// It starts with one account, some news and no issues, and serves until it is destroyed. Thread-safe.
///
///     Publisher publisher;
///     publisher.publish(testIssue(1));
///     publisher.server().deliver(route::kBundle, {.stallAfter = 1000});
///     publisher.server().serve(route::kSync, Reply::error(500));
class Publisher {
public:
    explicit Publisher(const Settings& settings = {});

    /// The text of a config.xml that points the app at this publisher.
    [[nodiscard]] QByteArray configuration(const AppOptions& options = {}) const;
    /// What the app must trust.
    [[nodiscard]] const QByteArray& certificatePem() const { return server_.certificatePem(); }

    /// Faults, other replies, going offline, and the requests received.
    [[nodiscard]] HttpsServer& server() { return server_; }

    /// The account that it started with.
    [[nodiscard]] const Account& account() const { return account_; }
    [[nodiscard]] Accounts& accounts() { return backend_.accounts(); }
    /// A device key of `account()`, as a login would give it.
    [[nodiscard]] QString registerDevice() { return accounts().registerDevice(account_.user).value(); }

    /// Adds the issue, or changes that of the same key. The app takes another bundle size for a new edition.
    void publish(Issue issue) { backend_.catalogue().publish(std::move(issue)); }
    void withdraw(const QString& key) { backend_.catalogue().withdraw(key); }

    void setNews(std::vector<NewsArticle> articles) { backend_.setNews(std::move(articles)); }

private:
    const Account account_;
    Backend backend_;
    HttpsServer server_;
};

}  // namespace oblanto::publisher
