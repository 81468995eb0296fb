#include "publisher/http/certificate.h"

#include <QDir>
#include <QRandomGenerator>
#include <chrono>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "publisher/files.h"
#include "publisher/http/openssl.h"

namespace oblanto::publisher {
namespace {

constexpr std::chrono::seconds kBackdating = std::chrono::days(1);
constexpr std::chrono::seconds kValidity = std::chrono::years(10);

void addExtension(X509* certificate, int id, const char* value) {
    const auto extension = owned(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    checkOpenSsl(X509_add_ext(certificate, extension.get(), -1));
}

void describe(X509* certificate) {
    // A client that trusts several of these certificates tells them apart by name.
    const quint32 serial = QRandomGenerator::system()->generate();
    const QByteArray title = "Oblanto stand-in publisher " + QByteArray::number(serial, 16);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>(title.data()), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kBackdating.count());
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValidity.count());
    addExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_ext_key_usage, "serverAuth");
}

template <typename Write>
QByteArray pemOf(Write write) {
    const auto memory = owned(BIO_new(BIO_s_mem()), BIO_free);
    checkOpenSsl(write(memory.get()));
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    return {data, size};
}

}  // namespace

Certificate Certificate::make() {
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    describe(certificate.get());
    checkOpenSsl(X509_set_pubkey(certificate.get(), key.get()) &&
                 X509_sign(certificate.get(), key.get(), EVP_sha256()));
    return {
        pemOf([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }),
        pemOf([&](BIO* out) {
            return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        }),
    };
}

Certificate Certificate::keptIn(const QString& directory) {
    const QString file = QDir(directory).filePath(kFileName);
    const QString keyFile = QDir(directory).filePath("private-key.pem");
    if (QFile::exists(file) && QFile::exists(keyFile)) {
        return {readFile(file), readFile(keyFile)};
    }
    Certificate made = make();
    QFile::remove(file);  // An interruption must not leave an old certificate beside the new key.
    writeFile(keyFile, made.keyPem);
    writeFile(file, made.pem);
    return made;
}

}  // namespace oblanto::publisher
