#pragma once

#include <memory>

#include "core/repository/bundle/i_bundle_repository.h"
#include "foundation/data/sql_runner.h"
#include "platform/signals/owner.h"

namespace oblanto {

/// Creates the tables and columns that are missing, and clears away the downloads that an earlier run left
/// unfinished. Nobody waits for it: all its statements are queued by the time `execute` returns, and the SQL
/// queue keeps the order, so whatever is queued after them finds the whole schema.
class SetupDatabaseCommand : public Owner {
public:
    SetupDatabaseCommand(std::shared_ptr<SQLRunner> runner, std::shared_ptr<IBundleRepository> bundleRepo)
        : runner_(std::move(runner)), bundleRepo_(std::move(bundleRepo)) {}

    void execute();

private:
    void addColumns();

    std::shared_ptr<SQLRunner> runner_;
    std::shared_ptr<IBundleRepository> bundleRepo_;
};

}  // namespace oblanto
