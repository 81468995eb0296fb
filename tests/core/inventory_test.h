#pragma once

#include <QStringList>
#include <memory>

#include "core/core_test.h"
#include "core/repository/bundle/i_bundle_repository.h"
#include "core/repository/inventory/i_inventory_repository.h"
#include "foundation/data/sql_runner.h"
#include "publisher/issues/bundle_writer.h"
#include "publisher/issues/test_issues.h"
#include "support/promises.h"

namespace oblanto {

using publisher::listedIssue;
using publisher::testIssue;
using publisher::writeBundle;

/// A test of the core on a registered device that is online, with its database set up.
class InventoryTest : public CoreTest {
protected:
    InventoryTest();

    /// A new run on the same storage.
    void startAgain();

    [[nodiscard]] std::shared_ptr<IInventoryRepository> inventory() { return get<IInventoryRepository>(); }
    [[nodiscard]] std::shared_ptr<IBundleRepository> bundles() { return get<IBundleRepository>(); }

    IPromise<> startSync(bool full = false);
    void sync(bool full = false) { valueOf(*this, startSync(full)); }
    void download(const QString& key);

    /// Publishes the issue, synchronises and downloads it.
    void install(const publisher::Issue& issue);

    /// The rows, newest first, each as "key status remotestatus".
    [[nodiscard]] QStringList rows();
    /// The stored page texts of an issue, in page order.
    [[nodiscard]] QStringList pageTexts(const QString& key);
    [[nodiscard]] QStringList filesIn(const QString& directory);
    std::vector<SqlRow> sql(const QString& text, const SqlParameters& parameters = {});

private:
    void setUpDatabase();
};

}  // namespace oblanto
