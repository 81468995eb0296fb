#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "foundation/async/async_runnable.h"
#include "platform/storage/sql_result.h"
#include "platform/storage/sql_value.h"

namespace oblanto {

/// A statement for the SQLRunner, whatever the class of its rows. It does no work by itself.
class SQLRunnableBase : public AsyncRunnable {
public:
    /// A text with more than one ";" is split into its statements.
    QString text;
    SqlParameters params;
    /// The caller's tag, which the runner passes on and never reads.
    std::shared_ptr<const void> token;

protected:
    /// Puts a result into the runnable that asked for it.
    using Delivery = std::function<void(SQLRunnableBase&)>;
    /// Turns rows into the runnable's row class. It runs on the database's thread, and so has no runnable.
    using Mapper = Delivery (*)(SqlResult<>);

    SQLRunnableBase(QString text, SqlParameters params, std::shared_ptr<const void> token, Mapper mapper)
        : text(std::move(text)), params(std::move(params)), token(std::move(token)), mapper_(mapper) {}

private:
    friend class SQLRunner;

    Mapper mapper_;
};

/// A statement whose rows come back as `ItemClass`: a record with a static `fromRow(const SqlRow&)`, or plain
/// rows.
///
///     runner.execute(SQLRunnable<InventoryItem>::create(text, {{"@key", key}}))
///         .fullfills([](const auto& query) { show(query->outcome->data); });
template <class ItemClass = SqlRow>
class SQLRunnable final : public SQLRunnableBase {
public:
    explicit SQLRunnable(QString text = {}, SqlParameters params = {}, std::shared_ptr<const void> token = {})
        : SQLRunnableBase(std::move(text), std::move(params), std::move(token), &map) {}

    [[nodiscard]] static std::shared_ptr<SQLRunnable> create(QString text, SqlParameters params = {},
                                                             std::shared_ptr<const void> token = {}) {
        return std::make_shared<SQLRunnable>(std::move(text), std::move(params), std::move(token));
    }

    /// Set when the statement has succeeded.
    std::optional<SqlResult<ItemClass>> outcome;

private:
    static Delivery map(SqlResult<> result) {
        if constexpr (std::is_same_v<ItemClass, SqlRow>) {
            return deliver(std::move(result));
        } else {
            return deliver(recordsOf<ItemClass>(result));
        }
    }

    static Delivery deliver(SqlResult<ItemClass> result) {
        return [result = std::move(result)](SQLRunnableBase& runnable) mutable {
            static_cast<SQLRunnable&>(runnable).outcome = std::move(result);
        };
    }
};

template <class ItemClass = SqlRow>
using SQLRunnablePtr = std::shared_ptr<SQLRunnable<ItemClass>>;

}  // namespace oblanto
