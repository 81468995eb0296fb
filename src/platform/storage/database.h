#pragma once

#include <QString>
#include <memory>
#include <unordered_map>

#include "platform/runtime/error.h"
#include "platform/runtime/worker.h"
#include "platform/storage/sql_result.h"
#include "platform/storage/sql_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace oblanto {

/// The database refused to open, to close or to run a statement.
class SqlError : public Error {
public:
    using Error::Error;
};

/// A connection to an SQLite file. Its calls block and throw SqlError: make them on `databaseWorker`.
///
/// Every statement commits on its own, to a write-ahead log. LIKE (without ESCAPE) ignores the case of all
/// letters, not only of those in ASCII.
class Database {
public:
    /// Creates the file and its directory when they are missing.
    void open(const QString& path);
    void close();

    /// Runs one statement, which stays prepared for the next call with the same text. A parameter that the
    /// statement doesn't use is ignored; one that is not given is NULL. A "?" is named by its position from
    /// 0.
    SqlResult<> execute(const QString& text, const SqlParameters& parameters = {});

    void forgetStatements();

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void connect(const QString& path, const char* locking);
    [[nodiscard]] Statement prepare(const QString& text);
    void bind(sqlite3_stmt* statement, const SqlParameters& parameters);
    [[nodiscard]] std::vector<SqlRow> fetch(sqlite3_stmt* statement);
    void check(int status) const;

    std::unique_ptr<sqlite3, Release> connection_;
    std::unordered_map<QString, Statement> statements_;
};

/// The run's one thread for database work.
[[nodiscard]] Worker& databaseWorker();

}  // namespace oblanto
