#include "core/controller/inventory/setup_database_command.h"

#include "core/repository/sql.h"
#include "foundation/logging/logger.h"
#include "foundation/utils/string_utils.h"

namespace oblanto {
namespace {

/// The start of SQLite's message when an added column exists.
constexpr auto kColumnAlreadyThere = "duplicate column name";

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

// A batch for each column, since adding one that is there fails, and would drop the rest of its batch. That
// is the failure of every start but the first, and SQLite tells it from others only by its message. Any other
// failure, such as a full disk, leaves the column missing and every read that names it failing.
void SetupDatabaseCommand::addColumns() {
    for (const QString& statement : StringUtils::delimit(SQL::texts().APP_SETUP_ADDITIONS_0, ";")) {
        runner_->execute(SQLRunnable<>::create(statement)).fails([statement](const Fault& fault) {
            const ErrorEvent* error = fault.find<ErrorEvent>();
            if (const QString reason = error ? error->text : fault.toString();
                !reason.startsWith(kColumnAlreadyThere)) {
                log("addition failed: " + statement + ": " + reason, Logger::levels.warning);
            }
        });
    }
}

}  // namespace oblanto
