#pragma once

#include <QDomDocument>
#include <QTemporaryFile>

#include <httplib.h>

#include "publisher/http/https_server.h"

namespace oblanto::publisher {

/// A blocking client that trusts the server's certificate and no other, and shares no code with the app.
class Client : public httplib::SSLClient {
public:
    explicit Client(const HttpsServer& server) : SSLClient("127.0.0.1", server.port()) {
        trusted_.open();
        trusted_.write(server.certificatePem());
        trusted_.close();
        set_ca_cert_path(trusted_.fileName().toStdString());
        set_keep_alive(true);
        set_url_encode(false);
        set_read_timeout(std::chrono::minutes(2));
    }

    /// A request that fails gives the status 0.
    Reply get(const std::string& path) { return replyOf(Get('/' + path)); }
    Reply post(const std::string& path, const QString& data) {
        return replyOf(Post('/' + path, data.toStdString(), "text/xml"));
    }

private:
    static Reply replyOf(const httplib::Result& result) {
        return result ? Reply{result->status, QByteArray::fromStdString(result->body)} : Reply{.status = 0};
    }

    QTemporaryFile trusted_;
};

inline QDomElement rootOf(const QByteArray& xml) {
    QDomDocument document;
    document.setContent(xml, true);
    return document.documentElement();
}

}  // namespace oblanto::publisher
