#include "core/controller/inventory/setup_database_command.h"

#include "core/repository/sql.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"

namespace oblanto {
namespace {

void log(const QString& message, LoggerLevel level) {
    Logger::log(typeid(SetupDatabaseCommand), message, level);
}

}  // namespace

// Everything goes into the queue before this returns, and so ahead of all else: the first statements of the
// start screen and of a synchronisation name the added columns, and would otherwise come between.
void SetupDatabaseCommand::execute() {
    bundleRepo_->removeUnfinishedDownloads();
    runner_->execute(SQLRunnable<>::create(SQL::texts().APP_SETUP))
        .fullfills([] { log("setup done", Logger::levels.notice); })
        .fails([] { log("setup failed", Logger::levels.error); });
    addColumns();
}

// A batch for each column, since adding one that is there fails, and would drop the rest of its batch.
void SetupDatabaseCommand::addColumns() {
    IPromise<SQLRunnablePtr<>> last;
    for (const QString& statement : StringUtils::delimit(SQL::texts().APP_SETUP_ADDITIONS_0, ";")) {
        last = runner_->execute(SQLRunnable<>::create(statement));
    }
    last.fullfills([] { log("additions done", Logger::levels.notice); }).fails([] {
        log("additions failed or already present", Logger::levels.notice);
    });
}

}  // namespace oblanto
