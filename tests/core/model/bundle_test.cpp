/*
 * Writes generated issue files to device storage, opens them with the runnable that reads the
 * header and table, and then reads single pictures through a bundle. Opening has to succeed first,
 * because a bundle is built from what the runnable holds after its run. Damage to the table or a
 * document must fail the opening as a whole, while a bad entry fails just its own read.
 */
#include "core/model/bundle/bundle.h"

#include "core/model/bundle/bundle_parser.h"
#include "publisher/issues/bundle_writer.h"
#include "publisher/issues/test_issues.h"
#include "support/device_test.h"
#include "support/promises.h"

namespace oblanto {
namespace {

using namespace publisher;
using testing::ElementsAre;

class BundleTest : public DeviceTest {
protected:
    IPromise<> open(const QByteArray& bytes) {
        // Every call writes to the same name, so the file of an earlier call is replaced.
        putFile(storageFile("issue.qv"), bytes);
        data_ = std::make_shared<ReadBundleDataRunnable>(storageFile("issue.qv"));
        return data_->execute();
    }

    const Issue issue_ = testIssue(7, 3);
    std::shared_ptr<ReadBundleDataRunnable> data_;
};

TEST_F(BundleTest, DescribesItsIssueAndServesItsPicturesInOrder) {
    // The two bytes after the signature are overwritten and the file must still open, so the
    // reader may not depend on them.
    valueOf(*this, open(writeBundle(issue_).replace(2, 2, "??")));
    const InventoryItem item = BundleParser::parseMetaData(data_->metaData);
    EXPECT_EQ(item.issue, issue_.number);
    EXPECT_EQ(item.date, issue_.published);

    Bundle bundle(*data_);
    EXPECT_EQ(bundle.key(), "issue-7");
    EXPECT_EQ(bundle.numPages(), 3);
    QByteArrayList served;
    // Kinds and pages are mixed on purpose: the answers must follow the order of the calls, not
    // the order of the pages.
    for (const auto& entry :
         {bundle.getContentTocItem(2), bundle.getThumbnailTocItem(0), bundle.getPreviewTocItem(1)}) {
        bundle.read(entry).fullfills([&](const QByteArray& bytes) { served << bytes; });
    }
    settle();
    EXPECT_THAT(served,
                ElementsAre(issue_.pages[2].full, issue_.pages[0].thumbnail, issue_.pages[1].preview));
    // Pages count from 0, so index 3 is one past the last of three. The lookup gives no entry and
    // the read turns that into a fault.
    EXPECT_EQ(faultOf(*this, bundle.read(bundle.getPreviewTocItem(3))).toString(),
              "Parameter item must be non-null");
}

TEST_F(BundleTest, ADamagedFileFailsToOpen) {
    const QByteArray good = writeBundle(issue_);
    const auto entries = bundleEntries(issue_);
    const std::map<std::string, QByteArray> damaged{
        {"empty", ""},
        {"cut in the table", good.left(20)},
        {"negative table length", QByteArray(good).replace(4, 4, "\xff\xff\xff\xff")},
        {"huge table length", QByteArray(good).replace(4, 4, "\xff\xff\xff\x7f")},
        {"table that is no XML", writeBundle("<toc", entries)},
        {"document without an entry", writeBundle("<toc/>", entries)},
        {"negative document length",
         writeBundle(R"(<t><file name="content.xml" length="-1"/></t>)", entries)},
        {"cut in a document", good.left(good.indexOf("<text>"))},
    };
    for (const auto& [name, bytes] : damaged) {
        EXPECT_EQ(faultOf(*this, open(bytes)).size(), 1U) << name;
    }
    EXPECT_EQ(faultOf(*this, open("<html></html>")).toString(), "Invalid QV signature");
    // The same runnable runs again with another path, so it must take the path afresh at each run.
    data_->file = storageFile({});
    EXPECT_EQ(faultOf(*this, data_->execute()).toString(), "Attempt to read directory");
}

TEST_F(BundleTest, AnEntryOutsideTheFileFailsAloneAndDisposalAbandonsTheRest) {
    valueOf(*this, open(writeBundle(issue_)));
    Bundle bundle(*data_);
    // The claims cover negative numbers, ends beyond the file, and values wider than 32 bits. Cut
    // to 32 bits, 4294967296 would become 0 and 4294967297 would become 1, and both would wrongly
    // point inside the file.
    for (const QByteArray claim :
         {"offset='-1' length='4'", "length='-4'", "length='2147483647'", "offset='2147483647' length='1'",
          "offset='4294967296' length='1'", "length='4294967297'"}) {
        const auto entry = BundleTocItem::parse(XmlElement::parse("<file " + claim + "/>"));
        EXPECT_EQ(faultOf(*this, bundle.read(entry)).size(), 1U) << claim.constData();
    }
    EXPECT_EQ(valueOf(*this, bundle.read(bundle.getContentTocItem(0))), issue_.pages[0].full);

    // Nothing runs between this read and the disposal, so the read is still waiting when the
    // bundle goes. Settling afterwards shows that no late answer replaces the abort.
    const auto waiting = bundle.read(bundle.getContentTocItem(1));
    bundle.dispose();
    settle();
    EXPECT_EQ(waiting.state(), PromiseState::ABORTED);
}

}  // namespace
}  // namespace oblanto
