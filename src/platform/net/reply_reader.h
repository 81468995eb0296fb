#pragma once

#include <QNetworkReply>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/net/http_report.h"

namespace oblanto {

/// Turns a reply's many small events into a few reports, on the network's thread. It makes no report while
/// the last one is unacknowledged, so a busy main thread holds the server back. Destroying it aborts the
/// reply.
class ReplyReader {
public:
    ReplyReader(QNetworkReply* reply, std::function<void(HttpReport)> report);
    ~ReplyReader();

    void acknowledge();

private:
    void gather();
    void reportWhenFree();

    std::unique_ptr<QNetworkReply> reply_;
    std::function<void(HttpReport)> report_;
    QTimer gathering_;
    bool untrusted_ = false;
    bool finished_ = false;
    bool reportDue_ = false;
    bool acknowledged_ = true;
};

}  // namespace oblanto
