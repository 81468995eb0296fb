#include "publisher/publisher.h"

#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "publisher/client.h"
#include "publisher/files.h"
#include "publisher/issues/bundle_writer.h"
#include "publisher/issues/test_issues.h"

namespace oblanto::publisher {
namespace {

using testing::ElementsAre;

/// The given attributes of each item, joined by blanks.
QStringList itemsOf(const QDomElement& root, const char* first, const char* second) {
    QStringList items;
    for (auto item = root.firstChildElement("item"); !item.isNull(); item = item.nextSiblingElement("item")) {
        items << item.attribute(first) + ' ' + item.attribute(second);
    }
    return items;
}

class PublisherTest : public testing::Test {
protected:
    QDomElement ask(const char* path, const QString& data) {
        return rootOf(client_.post(path, data).body.bytes());
    }

    Publisher publisher_;
    Client client_{publisher_.server()};
    const QString key_ = publisher_.registerDevice();
};

TEST_F(PublisherTest, GivesEachLoginVerdict) {
    publisher_.accounts().add({"eva@oblanto.example", "<&>", 1});
    const auto logIn = [&](const char* password, const char* address) {
        return ask(route::kLogIn,
                   QString("<data usr='Eva@oblanto.example' pwd='%1' adr='%2'/>").arg(password, address));
    };
    const auto verify = [&](const QDomElement& login) {
        return ask(route::kLogIn, "<data devicekey='" + login.attribute("devicekey") + "'/>")
            .attribute("status");
    };

    EXPECT_EQ(logIn("wrong", "a").attribute("status"), "invalidcredentials");
    const QDomElement first = logIn("&lt;&amp;>", "a");
    EXPECT_EQ(first.attribute("status"), "newdevice");
    EXPECT_EQ(verify(first), "valid");
    EXPECT_EQ(logIn("&lt;&amp;>", "b").attribute("status"), "devicequotaexceeded");
    EXPECT_EQ(verify(logIn("&lt;&amp;>", "a")), "valid");
    EXPECT_EQ(verify(first), "unknowndevice");
}

TEST_F(PublisherTest, RefusesStrangersAndNonsense) {
    publisher_.publish(testIssue(1));
    EXPECT_EQ(ask(route::kFullSync, "<data devicekey='x'/>").attribute("status"), "unknowndevice");
    EXPECT_EQ(client_.post(route::kSearch, "<data device='x'>sida</data>").status, 403);
    EXPECT_EQ(client_.post(route::kBundle, "<data pub='issue-1'/>").status, 403);
    EXPECT_EQ(client_.post(route::kLogIn, "<data").status, 400);
}

TEST_F(PublisherTest, ReportsEachChangeOnceEvenWithinOneSecond) {
    QDomElement reply;
    const auto changes = [&] {
        reply = ask(route::kIncrementalSync,
                    QString("<data devicekey='%1' date='%2'/>").arg(key_, reply.attribute("syncdate")));
        return itemsOf(reply, "key", "status");
    };
    publisher_.publish(listedIssue(1));
    publisher_.publish(listedIssue(2));
    EXPECT_THAT(changes(), ElementsAre("issue-2 available", "issue-1 available"));
    EXPECT_EQ(reply.attribute("synctype"), "full");

    publisher_.withdraw("issue-1");
    publisher_.publish(listedIssue(3));
    EXPECT_THAT(changes(), ElementsAre("issue-3 available", "issue-1 deleted"));
    EXPECT_EQ(reply.attribute("synctype"), "incremental");
    EXPECT_THAT(changes(), ElementsAre());
    EXPECT_EQ(reply.attribute("status"), "no_items");

    EXPECT_THAT(itemsOf(ask(route::kFullSync, "<data devicekey='" + key_ + "'/>"), "key", "status"),
                ElementsAre("issue-3 available", "issue-2 available"));
}

TEST_F(PublisherTest, ServesTheBundleAndCoversOfAnIssueOnOffer) {
    Issue issue = testIssue(1);
    issue.key = "a/b c";
    publisher_.publish(issue);
    const QString download = "<data device='" + key_ + "' pub='a/b c'/>";

    const QByteArray bundle = client_.post(route::kBundle, download).body.bytes();
    EXPECT_EQ(bundle, writeBundle(issue));
    EXPECT_THAT(itemsOf(ask(route::kFullSync, "<data devicekey='" + key_ + "'/>"), "key", "bundlesize"),
                ElementsAre("a/b c " + QString::number(bundle.size())));
    EXPECT_EQ(QImage::fromData(client_.get("paper/a%2Fb%20c/cal").body.bytes()).size(), kTestPageSize);
    EXPECT_EQ(client_.get("paper/a%2Fb%20c/cas").body.bytes(), issue.smallCover);

    publisher_.withdraw(issue.key);
    EXPECT_EQ(client_.post(route::kBundle, download).status, 404);
}

TEST_F(PublisherTest, SearchesWithoutCaseThirtyHitsAtATime) {
    Issue issue = testIssue(1, 32);
    issue.pages[1].text = "Tåg & buss till Östersund i dag";
    publisher_.publish(issue);
    const auto search = [&](const char* phrase, int page) {
        return client_
            .post(route::kSearch,
                  QString("<data device='%1' page='%2'>%3</data>").arg(key_).arg(page).arg(phrase))
            .body.bytes();
    };

    EXPECT_TRUE(search("östersund", 1)
                    .contains("<preview>Tåg &amp; buss till <match>Östersund</match> i dag</preview>"));
    const QDomElement second = rootOf(search("SIDA", 2));
    EXPECT_EQ(second.attribute("hits"), "31");
    EXPECT_EQ(second.attribute("resultpages"), "2");
    EXPECT_THAT(itemsOf(second, "key", "pageindex"), ElementsAre("issue-1 31"));
}

TEST_F(PublisherTest, ItsConfigurationLeadsToItsServices) {
    const QDomElement config = rootOf(publisher_.configuration());
    EXPECT_EQ(config.firstChildElement("mainUriPrefixRelease").attribute("value"), publisher_.server().url());
    const auto pathOf = [&](const char* name) {
        return config.firstChildElement(name).attribute("value").toStdString();
    };

    EXPECT_EQ(client_.Head('/' + pathOf("pingUri"))->status, 200);
    const QDomElement item = rootOf(client_.get(pathOf("newsServiceUri")).body.bytes())
                                 .firstChildElement("channel")
                                 .firstChildElement("item");
    EXPECT_TRUE(QDateTime::fromString(item.firstChildElement("pubDate").text(), Qt::RFC2822Date).isValid());
    EXPECT_TRUE(item.firstChildElement("encoded").text().contains("<a href="));
}

TEST(Publisher, KeepsItsDevicesAndCertificateOverARestart) {
    const QTemporaryDir state;
    std::optional<Publisher> publisher(Settings{.stateDirectory = state.path()});
    const QString key = publisher->registerDevice();
    const quint16 port = publisher->server().port();
    Client client(publisher->server());

    publisher.emplace(Settings{.stateDirectory = state.path(), .port = port});
    const Reply reply = client.post(route::kLogIn, "<data devicekey='" + key + "'/>");
    EXPECT_EQ(rootOf(reply.body.bytes()).attribute("status"), "valid");
    EXPECT_FALSE(readFile(state.filePath("devices.json")).contains(key.toUtf8()));
}

}  // namespace
}  // namespace oblanto::publisher
