/*
 * Downloads from a local HTTPS server into a file and checks both the final event and what is left
 * on disk. A completed transfer leaves exactly the body, whatever the HTTP status; a failed or
 * aborted one leaves no file. The tests share one downloader and one target path, so each download
 * also has to cope with the result of the one before.
 */
#include "foundation/net/file_downloader.h"

#include <QFileInfo>

#include "platform/runtime/random.h"
#include "support/https_test.h"

namespace oblanto {
namespace {

class FileDownloaderTest : public HttpsTest {
protected:
    FileDownloaderTest() {
        server_.serve("bundle", {.body = body_});
        watch(*downloader_);
    }

    // Returns the name of the event that ended the download, or an empty text if there was none.
    QString download(const QString& path) {
        downloader_->download(get(path), file_);
        return ending();
    }

    const QByteArray body_ = randomBytes(3'000'000);
    const QString file_ = storageFile("downloads/issue");
    std::unique_ptr<FileDownloader> downloader_ = std::make_unique<FileDownloader>();
};

TEST_F(FileDownloaderTest, WritesTheBodyWhileItArrivesWhateverItsStatus) {
    int opened = 0;
    ProgressEvent last;
    downloader_->open().add(lifetime_, [&] { ++opened; });
    downloader_->progress().add(lifetime_, [&](const ProgressEvent& event) {
        last = event;
        // At each progress event, what has arrived but is not yet on disk must fit in the save
        // buffer.
        EXPECT_LE(event.bytesLoaded - QFileInfo(file_).size(), FileDownloader::SAVE_BUFFER_SIZE);
    });
    EXPECT_EQ(download("bundle"), "complete");
    // Aborting after completion must not delete the finished file.
    downloader_->abort();
    EXPECT_TRUE(contentOf(file_) == body_);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(last.bytesLoaded, body_.size());
    EXPECT_EQ(last.bytesTotal, body_.size());

    // A 403 still completes, and its two-byte body replaces the 3,000,000 bytes written before.
    server_.serve("refused", {.status = 403, .body = "no"});
    EXPECT_EQ(download("refused"), "complete");
    EXPECT_EQ(contentOf(file_), "no");

    server_.serve("empty", {});
    EXPECT_EQ(download("empty"), "complete");
    EXPECT_TRUE(QFileInfo(file_).exists() && QFileInfo(file_).size() == 0);
}

TEST_F(FileDownloaderTest, ACutBodyOrAFullDiskLeavesNoFile) {
    server_.deliver("bundle", {.cutAfter = 500'000});
    EXPECT_EQ(download("bundle"), "ioError");
    EXPECT_FALSE(QFileInfo::exists(file_));

    server_.deliver("bundle", {});
    server_.serve("small", {.body = "written at the end"});
    for (const char* path : {"bundle", "small"}) {
        // Writing to /dev/full fails with a full-disk error. The large body meets it during the
        // transfer, the small one when the rest is written at the end. The second link can be made
        // because the first failure removed its own.
        ASSERT_TRUE(QFile::link("/dev/full", file_));
        EXPECT_EQ(download(path), "ioError");
        EXPECT_FALSE(QFileInfo::exists(file_));
    }
    // The target is a directory, so download() itself throws and no event reports it.
    EXPECT_THROW(downloader_->download(get("bundle"), storageFile("downloads")), IOError);
}

TEST_F(FileDownloaderTest, AbortedOrDestroyedByAListenerItLeavesNoFileAndNoEvent) {
    downloader_->progress().addOnce(lifetime_, [this] { downloader_->abort(); });
    EXPECT_EQ(download("bundle"), "");
    EXPECT_FALSE(QFileInfo::exists(file_));

    // The listener destroys the downloader while it is delivering this very event, so it must not
    // touch its own members afterwards.
    downloader_->progress().addOnce(lifetime_, [this] { downloader_.reset(); });
    EXPECT_EQ(download("bundle"), "");
    EXPECT_FALSE(QFileInfo::exists(file_));
}

}  // namespace
}  // namespace oblanto
