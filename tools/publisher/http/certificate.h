#pragma once

#include <QByteArray>
#include <QString>

namespace oblanto::publisher {

/// A self-signed certificate for the loopback host, with its private key, both in PEM.
struct Certificate {
    QByteArray pem;
    QByteArray keyPem;

    /// A new one. The key is an elliptic-curve key, which takes a millisecond to make.
    [[nodiscard]] static Certificate make();

    /// The one kept in `directory`, which is made and stored on first use.
    [[nodiscard]] static Certificate keptIn(const QString& directory);

    static constexpr auto kFileName = "certificate.pem";
};

}  // namespace oblanto::publisher
