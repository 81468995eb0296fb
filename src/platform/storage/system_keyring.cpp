#include "platform/storage/system_keyring.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <memory>

#include <qt6keychain/keychain.h>

#include "platform/runtime/activity.h"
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

/// Starts the job and calls `finished` when it has, while `receiver` exists. Meanwhile a result is on its
/// way.
void start(QKeychain::Job* job, const QObject& receiver, std::function<void()> finished) {
    QObject::connect(job, &QKeychain::Job::finished, &receiver,
                     [finished = std::move(finished),
                      waiting = std::make_shared<Activity>(Activity::Kind::Request)] { finished(); });
    job->start();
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
    read(entry_, [this, loaded = std::move(loaded)](EntryRead reading, const Items& items) {
        if (reading == EntryRead::Missing && !formerEntry_.isEmpty()) {
            loadFormerEntry(loaded);
            return;
        }
        // A keyring that cannot be read is not taken for an empty one: the app would replace what it holds.
        items_ = reading == EntryRead::Unreadable ? std::nullopt : std::optional(items);
        loaded();
    });
}

void SystemKeyring::reload(std::function<void()> loaded) {
    if (items_) {
        loaded();
    } else {
        load(std::move(loaded));
    }
}

void SystemKeyring::read(const QString& entry, Reading done) {
    auto* job = jobFor<QKeychain::ReadPasswordJob>(entry);
    start(job, receiver_, [this, job, entry, done = std::move(done)] {
        if (job->error() == QKeychain::NoError) {
            done(EntryRead::Found, decode(job->textData()));
        } else {
            judgeFailedRead(job->error(), applicationDescriptor().id, entry, receiver_,
                            [done](EntryRead reading) { done(reading, {}); });
        }
    });
}

void SystemKeyring::loadFormerEntry(const std::function<void()>& loaded) {
    read(formerEntry_, [this, loaded](EntryRead reading, const Items& items) {
        items_ = reading == EntryRead::Unreadable ? std::nullopt : std::optional(items);
        if (reading == EntryRead::Found) {
            // The former entry goes only once the items are in the new one. A write that is refused leaves it
            // to be moved at the next start; the run has the items all the same.
            store(items, [](const std::optional<ErrorEvent>& /*refusal*/) {});
        }
        loaded();
    });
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
    start(job, receiver_, [this, job, items, done = std::move(done)] {
        const bool goneAlready = items.isEmpty() && job->error() == QKeychain::EntryNotFound;
        if (job->error() == QKeychain::NoError || goneAlready) {
            items_ = items;
            forgetFormerEntry();
            done(std::nullopt);
        } else {
            done(ErrorEvent{job->errorString()});
        }
    });
}

void SystemKeyring::forgetFormerEntry() {
    if (!formerEntry_.isEmpty()) {
        start(jobFor<QKeychain::DeletePasswordJob>(std::exchange(formerEntry_, QString())), receiver_, [] {});
    }
}

}  // namespace oblanto
