#include "platform/storage/system_keyring.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>

#include <qt6keychain/keychain.h>

#include "platform/runtime/application_descriptor.h"

namespace oblanto {
namespace {

constexpr auto kEncoding = QDataStream::Qt_6_0;

// As text, since a keyring may keep text and binary entries of one name side by side.
QString encode(const Keyring::Items& items) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kEncoding);
    stream << items;
    return bytes.toBase64();
}

Keyring::Items decode(const QString& text) {
    Keyring::Items items;
    QDataStream stream(QByteArray::fromBase64(text.toLatin1()));
    stream.setVersion(kEncoding);
    stream >> items;
    return items;
}

/// A job that deletes itself when it has finished. Jobs run in the order in which they are started.
template <class Job>
Job* jobFor(const QString& entry) {
    auto* job = new Job(applicationDescriptor().id);
    job->setKey(entry);
    job->setInsecureFallback(false);
    return job;
}

/// An absolute path, which no program's name can be.
QString entryOfDirectory(const QString& storageDirectory) {
    return QDir::cleanPath(QDir(storageDirectory).absolutePath());
}

}  // namespace

SystemKeyring::SystemKeyring(Entry entry, const QString& storageDirectory)
    : entry_(entry == Entry::Program ? QCoreApplication::applicationName()
                                     : entryOfDirectory(storageDirectory)),
      formerEntry_(entry == Entry::Program ? entryOfDirectory(storageDirectory) : QString()) {}

void SystemKeyring::load(std::function<void()> loaded) {
    auto* job = jobFor<QKeychain::ReadPasswordJob>(entry_);
    QObject::connect(job, &QKeychain::Job::finished, &receiver_, [this, job, loaded = std::move(loaded)] {
        if (job->error() == QKeychain::EntryNotFound && !formerEntry_.isEmpty()) {
            loadFormerEntry(loaded);
        } else {
            items_ = job->error() == QKeychain::NoError ? decode(job->textData()) : Items();
            loaded();
        }
    });
    job->start();
}

void SystemKeyring::loadFormerEntry(const std::function<void()>& loaded) {
    auto* job = jobFor<QKeychain::ReadPasswordJob>(formerEntry_);
    QObject::connect(job, &QKeychain::Job::finished, &receiver_, [this, job, loaded] {
        if (job->error() == QKeychain::NoError) {
            items_ = decode(job->textData());
            // The former entry goes only once the items are in the new one. A write that is refused leaves it
            // to be moved at the next start; the run has the items all the same.
            store(items_, [](const std::optional<ErrorEvent>& /*refusal*/) {});
        }
        loaded();
    });
    job->start();
}

void SystemKeyring::store(const Items& items, Done done) {
    QKeychain::Job* job = nullptr;
    if (items.isEmpty()) {
        job = jobFor<QKeychain::DeletePasswordJob>(entry_);
    } else {
        auto* write = jobFor<QKeychain::WritePasswordJob>(entry_);
        write->setTextData(encode(items));
        job = write;
    }
    QObject::connect(job, &QKeychain::Job::finished, &receiver_, [this, job, items, done = std::move(done)] {
        const bool goneAlready = items.isEmpty() && job->error() == QKeychain::EntryNotFound;
        if (job->error() == QKeychain::NoError || goneAlready) {
            items_ = items;
            forgetFormerEntry();
            done(std::nullopt);
        } else {
            done(ErrorEvent{job->errorString()});
        }
    });
    job->start();
}

void SystemKeyring::forgetFormerEntry() {
    if (!formerEntry_.isEmpty()) {
        jobFor<QKeychain::DeletePasswordJob>(std::exchange(formerEntry_, QString()))->start();
    }
}

}  // namespace oblanto
