#include "platform/net/reply_reader.h"

#include <chrono>
#include <thread>
#include <utility>

namespace oblanto {
namespace {

using namespace std::chrono_literals;

// Bytes are left to gather: up to this many, for at most this long. It is real time, like the network's.
constexpr qint64 kGatherBytes = 256 * 1024;
constexpr auto kGatherTime = 16ms;
/// Qt passes each packet on from yet another thread. Being woken for every one would halve a download's
/// speed, so this thread takes a nap and then many at once.
constexpr auto kNap = 500us;

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRedirect(const QNetworkReply& reply) {
    return statusOf(reply) >= 300 && statusOf(reply) < 400;
}

/// 0 if unknown. The length of a compressed body says nothing about the bytes that we get.
qint64 announcedLengthOf(const QNetworkReply& reply) {
    const QByteArray encoding = reply.rawHeader("Content-Encoding");
    if (reply.operation() == QNetworkAccessManager::HeadOperation ||
        !(encoding.isEmpty() || encoding == "identity")) {
        return 0;
    }
    return std::max<qint64>(0, reply.header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

/// Qt also calls it an error when a reply with an error status has arrived whole.
bool transportFailed(const QNetworkReply& reply) {
    const bool fromStatus = statusOf(reply) >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied;
    return reply.error() != QNetworkReply::NoError && !fromStatus;
}

}  // namespace

ReplyReader::ReplyReader(QNetworkReply* reply, std::function<void(HttpReport)> report)
    : reply_(reply), report_(std::move(report)) {
    gathering_.setSingleShot(true);
    gathering_.callOnTimeout([this] { reportWhenFree(); });
    QObject::connect(reply, &QNetworkReply::sslErrors, &gathering_, [this] { untrusted_ = true; });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &gathering_, [this] { reportWhenFree(); });
    QObject::connect(reply, &QNetworkReply::readyRead, &gathering_, [this] { gather(); });
    QObject::connect(reply, &QNetworkReply::finished, &gathering_, [this] {
        finished_ = true;
        reportWhenFree();
    });
}

ReplyReader::~ReplyReader() {
    reply_->disconnect(&gathering_);
    reply_->abort();
}

void ReplyReader::acknowledge() {
    acknowledged_ = true;
    if (reportDue_) {
        reportWhenFree();
    }
}

void ReplyReader::gather() {
    if (reply_->bytesAvailable() >= kGatherBytes) {
        reportWhenFree();
    } else if (!gathering_.isActive()) {
        gathering_.start(kGatherTime);
    } else {
        std::this_thread::sleep_for(kNap);
    }
}

void ReplyReader::reportWhenFree() {
    reportDue_ = !acknowledged_;
    if (reportDue_) {
        return;
    }
    acknowledged_ = false;
    gathering_.stop();

    HttpReport report;
    // A redirect is no news, unless Qt doesn't follow it.
    if (finished_ || !isRedirect(*reply_)) {
        report.status = statusOf(*reply_);
        report.announcedLength = announcedLengthOf(*reply_);
    }
    if (finished_ && transportFailed(*reply_)) {
        const bool insecure = untrusted_ || reply_->error() == QNetworkReply::InsecureRedirectError;
        report.ending = insecure ? HttpReport::Ending::SecurityError : HttpReport::Ending::IoError;
        report.errorText = reply_->errorString();
    } else {
        report.bytes = reply_->readAll();
        if (finished_) {
            report.ending = HttpReport::Ending::Complete;
        }
    }
    report_(std::move(report));
}

}  // namespace oblanto
