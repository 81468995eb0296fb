#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace oblanto {

/// How far a request has come. It is what crosses from the network's thread to the main thread.
struct HttpReport {
    enum class Ending { Complete, IoError, SecurityError };

    /// 0 until the reply has begun.
    int status = 0;
    /// 0 if unknown.
    qint64 announcedLength = 0;
    /// What has arrived since the last report.
    QByteArray bytes;
    /// In the last report only.
    std::optional<Ending> ending;
    QString errorText;
};

}  // namespace oblanto
