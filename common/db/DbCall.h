#pragma once

#include "common/db/DbColumns.h"
#include "common/db/DbParameters.h"
#include "common/text/Format.h"

#include <functional>
#include <optional>
#include <vector>

class CODBCStatement;

enum class DbStatus
{
    Ok,
    CallFailed,  ///< The call did not run.
    FetchFailed, ///< It ran, but not all of its result arrived.
};

/// How a call ended. It is true only if it ran and all of its result arrived; otherwise the debug output says why.
struct [[nodiscard]] DbResult
{
    DbStatus status = DbStatus::CallFailed;
    int rowCount = 0;
    /// After a failed fetch, what the driver's call that ended the reading gave (an SQLRETURN).
    short returnCode = 0;

    explicit operator bool() const { return status == DbStatus::Ok; }
};

template <class Record>
struct [[nodiscard]] DbRows : DbResult
{
    std::vector<Record> rows; ///< After a failed fetch, those that came before it.
};

template <class Record>
struct [[nodiscard]] DbRow : DbResult
{
    std::optional<Record> row; ///< The last one, if there are several.
};

template <class Record>
void BindItself(CDbColumns& bind, Record& record)
{
    bind(record);
}

/// A procedure call that has not run yet. Each of its operations runs it, reads every result set to the end, and leaves
/// the statement with no cursor and nothing bound.
class [[nodiscard]] CDbCall
{
public:
    /// Binds a record's fields. Where it is left out, the record is the first column itself.
    template <class Record>
    using Binder = std::function<void(CDbColumns&, Record&)>;

    CDbCall(CODBCStatement& db, const char* text, CDbParameters parameters, bool releaseOnError);

    [[nodiscard]] bool Succeeded() &&;
    /// The same for a write that counts as done only when the driver answers success, with or without information:
    /// "no data", its answer to a call that touched no row, is a failure too.
    [[nodiscard]] bool Wrote() &&;

    /// The cursor is open while `visit` runs: it must not show a box, nor call the same statement.
    template <class Record, class Visitor>
    DbResult ForEach(const Binder<Record>& binder, Visitor&& visit) &&
    {
        return std::move(*this).ForEachWhile<Record>(binder, [&](Record& record) {
            visit(record);
            return true;
        });
    }

    /// The same until `visit` gives false. The rest of the result is then cancelled, which is no failure.
    template <class Record, class Visitor>
    DbResult ForEachWhile(const Binder<Record>& binder, Visitor&& visit) &&
    {
        Record record{};
        CDbColumns columns;
        binder(columns, record);
        return Run(columns, [&] {
            const bool goesOn = visit(record);
            record = Record{};
            return goesOn;
        });
    }

    template <class Record>
    DbRows<Record> Rows(const Binder<Record>& binder = BindItself<Record>) &&
    {
        std::vector<Record> rows;
        const DbResult result =
            std::move(*this).ForEach<Record>(binder, [&](Record& record) { rows.push_back(std::move(record)); });
        return {result, std::move(rows)};
    }

    template <class Record>
    DbRow<Record> Row(const Binder<Record>& binder = BindItself<Record>) &&
    {
        std::optional<Record> row;
        const DbResult result =
            std::move(*this).ForEach<Record>(binder, [&](Record& record) { row = std::move(record); });
        return {result, std::move(row)};
    }

private:
    DbResult Run(CDbColumns& columns, const std::function<bool()>& onRow);
    /// Gives what went wrong, or nothing.
    std::string ReadResults(CDbColumns& columns, const std::function<bool()>& onRow, int& rowCount,
                            short& returnCode) const;

    CODBCStatement& m_db;
    const char* m_text;
    CDbParameters m_parameters;
    bool m_releaseOnError;
    bool m_noDataFails = false;
};
