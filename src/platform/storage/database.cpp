/*
 * Wraps one SQLite connection and runs SQL texts on it. `execute` takes a text through `prepare`,
 * `bind` and `fetch`, and keeps the compiled statement in `statements_` for the next call with the
 * same text. `check` turns SQLite's failure codes into SqlError. The connection is opened without
 * a mutex of its own, so two threads must not use a Database at once.
 */
#include "platform/storage/database.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>

#include "platform/runtime/runtime.h"
#include "platform/storage/file_system.h"
#include "platform/storage/like_pattern.h"

namespace oblanto {
namespace {

/// How long to wait while another process writes.
constexpr std::chrono::milliseconds kBusyTimeout = 5s;

struct DatabaseWorker : Worker {};

const char* textOf(sqlite3_value* value) {
    return reinterpret_cast<const char*>(sqlite3_value_text(value));
}

/// `text LIKE pattern`. SQLite keeps the compiled pattern for as long as its argument stays the same.
void like(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) noexcept {
    // SQLite passes `text LIKE pattern` as like(pattern, text), so the pattern comes first.
    const char* pattern = textOf(arguments[0]);
    const char* text = textOf(arguments[1]);
    if (!pattern || !text) {
        sqlite3_result_null(context);
    } else if (const auto* kept = static_cast<LikePattern*>(sqlite3_get_auxdata(context, 0))) {
        sqlite3_result_int(context, kept->matches(text));
    } else {
        auto compiled = std::make_unique<LikePattern>(pattern);
        // Matched before it is handed over, since SQLite owns the data from then on and may
        // destroy it within sqlite3_set_auxdata itself.
        sqlite3_result_int(context, compiled->matches(text));
        sqlite3_set_auxdata(context, 0, compiled.release(),
                            [](void* data) { delete static_cast<LikePattern*>(data); });
    }
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(qint64 integer) const { return sqlite3_bind_int64(statement, index, integer); }
    int operator()(double real) const { return sqlite3_bind_double(statement, index, real); }
    int operator()(const QString& text) const {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, as `utf8` is gone when this returns.
        return sqlite3_bind_text64(statement, index, utf8.constData(),
                                   static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
};

SqlValue columnOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default:
            // The text is fetched before its length, because the fetch may convert it to UTF-8 and
            // change the byte count.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
}

QByteArrayList columnNamesOf(sqlite3_stmt* statement) {
    QByteArrayList names;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        names << sqlite3_column_name(statement, column);
    }
    return names;
}

}  // namespace

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Database::open(const QString& path) {
    try {
        createDirectory(QFileInfo(path).path());
        connect(path, "NORMAL");
    } catch (const IOError& error) {
        throw SqlError(error.message());
    } catch (const SqlError&) {
        // Sharing the log takes a file of its own. On a full disk we do without, so that the user can still
        // see what to delete.
        connect(path, "EXCLUSIVE");
    }
}

void Database::connect(const QString& path, const char* locking) {
    close();
    sqlite3* connection = nullptr;
    const int status =
        sqlite3_open_v2(path.toUtf8(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a connection even if opening fails. Owning it before the check lets
    // `check` read its message and the guard close it.
    connection_.reset(connection);
    auto abandon = qScopeGuard([this] { connection_.reset(); });
    check(status);
    check(sqlite3_busy_timeout(connection, kBusyTimeout.count()));
    check(sqlite3_create_function(connection, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, like,
                                  nullptr, nullptr));
    const QString settings = "PRAGMA locking_mode=%1; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
    // The locking mode comes first: set to EXCLUSIVE before the first access in WAL mode, it
    // spares SQLite the shared-memory file.
    check(sqlite3_exec(connection, settings.arg(locking).toUtf8(), nullptr, nullptr, nullptr));
    abandon.dismiss();
}

void Database::close() {
    // sqlite3_close refuses while statements are left, so they go first. If it still fails, the
    // connection stays owned; if it succeeds, `release` keeps the deleter from closing it twice.
    forgetStatements();
    check(sqlite3_close(connection_.get()));
    std::ignore = connection_.release();
}

SqlResult<> Database::execute(const QString& text, const SqlParameters& parameters) {
    if (!connection_) {
        throw SqlError("The database is not open");
    }
    auto cached = statements_.find(text);
    if (cached == statements_.end()) {
        cached = statements_.emplace(text, prepare(text)).first;
    }
    sqlite3_stmt* statement = cached->second.get();
    if (!statement) {
        return {};  // The text holds only blanks and comments.
    }

    // Whatever throws below drops the statement from the cache, so a half-run one with old
    // bindings is not used again.
    auto forget = qScopeGuard([&] { statements_.erase(cached); });
    // The difference is 0 for a SELECT, where sqlite3_changes would repeat an earlier count, and
    // it includes rows changed by triggers: 10 before and 13 after make 3.
    const qint64 changesBefore = sqlite3_total_changes64(connection_.get());
    bind(statement, parameters);
    SqlResult<> result{.data = fetch(statement)};
    result.rowsAffected = sqlite3_total_changes64(connection_.get()) - changesBefore;
    // After a statement that inserts nothing, this is still the row ID of an earlier insert on the
    // connection.
    result.lastInsertRowID = sqlite3_last_insert_rowid(connection_.get());
    check(sqlite3_reset(statement));
    // A reset keeps the bindings. Clearing them makes a parameter that the next call leaves out
    // NULL rather than its old value.
    sqlite3_clear_bindings(statement);
    forget.dismiss();
    return result;
}

void Database::forgetStatements() {
    statements_.clear();
}

Database::Statement Database::prepare(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const char* rest = utf8.constData();
    const auto next = [&] {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), rest, -1, &statement, &rest));
        return Statement(statement);
    };
    Statement statement = next();
    // "SELECT 1; SELECT 2" yields a second statement and throws; after "SELECT 1; " just a blank
    // is left, which compiles to null.
    if (next()) {
        throw SqlError("The text holds more than one statement");
    }
    return statement;
}

void Database::bind(sqlite3_stmt* statement, const SqlParameters& parameters) {
    for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index) {
        const char* name = sqlite3_bind_parameter_name(statement, index);
        // SQLite counts parameters from 1, but the keys of nameless ones start at 0: the first "?"
        // is looked up as "0". Named ones keep their prefix, as in ":id". A parameter not given
        // stays NULL.
        const auto given = parameters.find(name ? QString(name) : QString::number(index - 1));
        if (given != parameters.end()) {
            check(std::visit(Binder{statement, index}, given->second.content()));
        }
    }
}

std::vector<SqlRow> Database::fetch(sqlite3_stmt* statement) {
    std::vector<SqlRow> rows;
    int status = sqlite3_step(statement);
    // Only now, since the first step prepares the statement anew if the schema has changed.
    const QByteArrayList names = columnNamesOf(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        std::vector<SqlValue> values;
        values.reserve(static_cast<std::size_t>(names.size()));
        for (int column = 0; column < names.size(); ++column) {
            values.push_back(columnOf(statement, column));
        }
        rows.emplace_back(names, std::move(values));
    }
    // The loop also ends on an error, which throws here and discards the rows read so far.
    check(status);
    return rows;
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw SqlError(QString::fromUtf8(sqlite3_errmsg(connection_.get())));
    }
}

// Made with the default of one thread, so database jobs run in the order in which they were
// submitted.
Worker& databaseWorker() {
    return runLocal<DatabaseWorker>();
}

}  // namespace oblanto
