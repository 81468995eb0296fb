#pragma once

#include <QRandomGenerator>
#include <QStringList>
#include <map>
#include <vector>

#include "endurance/errands.h"
#include "foundation/data/sql_runner.h"
#include "journeys/journey_test.h"

namespace oblanto {

/// A long test of the whole app against a publisher whose issues come, change and go. It remembers every
/// edition, so it can tell whether what the device holds is whole and up to date.
///
/// OBLANTO_SEED and OBLANTO_ROUNDS in the environment choose another or a longer run; see scripts/endurance.
class EnduranceTest : public JourneyTest {
protected:
    [[nodiscard]] static int roundsOr(int shortRun);

    [[nodiscard]] bool oneIn(int count) { return random_.bounded(count) == 0; }

    template <class List>
    [[nodiscard]] auto anyOf(const List& list) {
        return *std::next(std::begin(list), random_.bounded(static_cast<int>(std::size(list))));
    }
    template <class T>
    [[nodiscard]] T anyOf(std::initializer_list<T> list) {
        return anyOf<std::initializer_list<T>>(list);
    }

    /// Returns the new issue's key.
    QString publishIssue();
    /// Replaces the issue with an edition that has one page more.
    void revise(const QString& key);
    void withdraw(const QString& key);
    /// Revises an issue, or puts a new one in the place of another.
    void changeCatalogue();
    [[nodiscard]] const QStringList& offered() const { return offered_; }

    /// Downloads or updates the issue, and returns from the reader.
    void download(const QString& key);

    /// The issues that the running app lists as being on the device, and has a file of.
    [[nodiscard]] QStringList readable();
    /// The database is sound, all of `keys` are readable, and no file is a part of one.
    void expectNothingLost(const QStringList& keys);
    /// The rows are the publisher's, and their statuses and page texts are those of the files.
    void expectAgreement();

    QRandomGenerator random_{static_cast<quint32>(qEnvironmentVariableIntValue("OBLANTO_SEED"))};
    Errands errands_{app};

private:
    struct Edition {
        QByteArray bundle;
        int pages = 0;
    };

    void publishEdition(int number);
    [[nodiscard]] QString bundleFile(const QString& key) { return storageFile("bundles/" + key + ".qv"); }
    /// Null unless the issue's file is one of its editions, byte for byte.
    [[nodiscard]] const Edition* editionOnDevice(const QString& key);
    [[nodiscard]] std::optional<InventoryItem> rowOf(const QString& key);
    [[nodiscard]] std::vector<SqlRow> query(const QString& text, const SqlParameters& parameters = {});

    std::map<QString, std::vector<Edition>> editions_;
    QStringList offered_;
};

}  // namespace oblanto
