#pragma once

#include <QByteArrayList>
#include <concepts>
#include <vector>

#include "platform/storage/sql_value.h"

namespace oblanto {

/// One row of a query's result.
class SqlRow {
public:
    SqlRow(QByteArrayList columns, std::vector<SqlValue> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}

    [[nodiscard]] const QByteArrayList& columns() const { return columns_; }

    /// NULL if the query has no such column.
    [[nodiscard]] SqlValue operator[](QByteArrayView column) const;

private:
    QByteArrayList columns_;
    std::vector<SqlValue> values_;
};

/// A class onto which rows can be mapped. `fromRow` runs on the database's thread.
template <class Record>
concept SqlRecord = requires(const SqlRow& row) {
    { Record::fromRow(row) } -> std::same_as<Record>;
};

/// What a statement yields: its rows, as they are or as records, and what it changed.
template <class Row = SqlRow>
struct SqlResult {
    std::vector<Row> data;
    qint64 rowsAffected = 0;
    /// All rows are fetched at once.
    bool complete = true;
    qint64 lastInsertRowID = 0;
};

template <SqlRecord Record>
[[nodiscard]] SqlResult<Record> recordsOf(const SqlResult<>& result) {
    SqlResult<Record> records{{}, result.rowsAffected, result.complete, result.lastInsertRowID};
    records.data.reserve(result.data.size());
    for (const SqlRow& row : result.data) {
        records.data.push_back(Record::fromRow(row));
    }
    return records;
}

}  // namespace oblanto
