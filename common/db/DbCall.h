#pragma once

#include "common/db/DbColumns.h"
#include "common/db/DbParameters.h"
#include "common/text/Format.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CODBCHandles;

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
    /// After a value that did not fit its field, a line that names it: the column, the value's length and the field's,
    /// the call and the row. The debug output has it too.
    std::string misfit;

    explicit operator bool() const { return status == DbStatus::Ok; }
};

/// A failure's text and, on a line of its own, the value that did not fit its field, if that is why the call failed.
std::string WithMisfit(std::string_view text, const DbResult& result);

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

/// What ended a reading ahead: a fetch that gave other than plain success, a column that did not fit, or a visit that
/// asked to stop.
struct ReadAheadEnd
{
    short fetchResult = 0; ///< An SQLRETURN, or 0 after a column that did not fit.
    int column = 0;
    bool visitStopped = false; ///< Then the other two say nothing.
};

/// Reads the rest of a long result on a thread of its own, so that fetching the rows and the caller's work on them
/// overlap. That thread only fetches rows that simply succeed and stores their columns; the first fetch that gives
/// anything else ends it, and the caller's thread handles that fetch as if it had made it itself. The rows reach the
/// caller's thread in their order, in batches. Once the caller stops, by a visit that throws or asks to stop, the
/// reading thread fetches at most the row that it is fetching.
class CReadAhead
{
public:
    static constexpr std::size_t BATCH_SIZE = 512;
    /// How far the reading thread may get ahead of the caller's.
    static constexpr std::size_t MAX_BATCHES = 16;

    /// Runs on the caller's thread until the reading has ended and every row read has been visited; `rowCount` counts
    /// them. It gives what ended the reading, or nothing if no thread could be started, and then has read nothing.
    /// Meanwhile `owner`, the statement's handles, can stop the reading thread before they go.
    std::optional<ReadAheadEnd> ReadOn(CODBCHandles& owner, CDbColumns& columns, int& rowCount);

protected:
    CReadAhead() = default;
    ~CReadAhead() = default;

    /// On the reading thread: the row just stored, into the batch being filled. Gives how many that has.
    virtual std::size_t Keep() = 0;
    /// Under the lock: the batch being filled, if it has any row, to the end of those waiting. Gives whether it had.
    virtual bool Hand() = 0;
    /// Under the lock: the first batch waiting, to be visited.
    virtual void Take() = 0;
    /// On the caller's thread, outside the lock: visits the batch taken, and empties it. Gives false if a visit asked
    /// to stop, and then visits no further row.
    virtual bool VisitTaken(int& rowCount) = 0;
};

template <class Record, class Visitor>
class CRecordReadAhead final : public CReadAhead
{
public:
    CRecordReadAhead(Record& record, Visitor& visit) : m_record(record), m_visit(visit) {}

private:
    std::size_t Keep() override
    {
        if (m_filling.empty())
            m_filling.reserve(BATCH_SIZE);
        m_filling.push_back({std::move(m_record)});
        m_record = Record{};
        return m_filling.size();
    }

    bool Hand() override
    {
        if (m_filling.empty())
            return false;
        m_waiting.push_back(std::exchange(m_filling, {}));
        return true;
    }

    void Take() override
    {
        m_taken = std::move(m_waiting.front());
        m_waiting.pop_front();
    }

    bool VisitTaken(int& rowCount) override
    {
        bool goesOn = true;
        for (auto kept = m_taken.begin(); goesOn && kept != m_taken.end(); ++kept)
        {
            ++rowCount;
            goesOn = m_visit(kept->record);
        }
        m_taken.clear();
        return goesOn;
    }

    /// So that a bool is a bool, and not a bit of std::vector<bool>.
    struct Kept
    {
        Record record;
    };

    Record& m_record;
    Visitor& m_visit;
    std::vector<Kept> m_filling;
    std::deque<std::vector<Kept>> m_waiting;
    std::vector<Kept> m_taken;
};

/// A procedure call that has not run yet. Each of its operations runs it, reads every result set to the end, and leaves
/// the statement with no cursor and nothing bound.
class [[nodiscard]] CDbCall
{
public:
    /// Binds a record's fields. Where it is left out, the record is the first column itself.
    template <class Record>
    using Binder = std::function<void(CDbColumns&, Record&)>;

    CDbCall(std::shared_ptr<CODBCHandles> db, const char* text, CDbParameters parameters, bool releaseOnError);

    [[nodiscard]] bool Succeeded() &&;
    /// The same for a write that counts as done only when the driver answers success, with or without information:
    /// "no data", its answer to a call that touched no row, is a failure too.
    [[nodiscard]] bool Wrote() &&;

    /// `visit` runs on the caller's thread while the cursor is open and, past the first thousand rows of the call,
    /// while a thread of its own fetches the rows that follow. So it must make no call on the same connection, and run
    /// no event loop, which could make one: it must not show a box or wait for a reply. A call on the statement
    /// meanwhile, from whatever thread, is refused without touching it, and ends this call as a failed fetch; so does
    /// the statement's Init, Clean or destructor, which first stops the thread that reads ahead.
    template <class Record, class Visitor>
    DbResult ForEach(const Binder<Record>& binder, Visitor&& visit) &&
    {
        Record record{};
        CDbColumns columns;
        binder(columns, record);
        const auto visitAhead = [&](Record& kept) {
            visit(kept);
            return !CallWasRefused();
        };
        CRecordReadAhead<Record, decltype(visitAhead)> ahead(record, visitAhead);
        return Run(
            columns,
            [&] {
                visit(record);
                record = Record{};
                return true;
            },
            &ahead);
    }

    /// The same until `visit` gives false. The rest of the result is then cancelled, which is no failure. Nothing is
    /// read ahead, so no row is fetched past the one that stops it; the rule for `visit` is that of ForEach.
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
    /// Rows that a result reads on the caller's thread before the rest may be read ahead.
    static constexpr int READ_AHEAD_AFTER = 1000;
    /// Reading threads that one call may start. Each fetch that brings information ends one: a result that brings it
    /// now and then is still read ahead, and one that brings it with every row costs no more threads than this.
    static constexpr int MAX_READERS = 4;

    /// Whether a call on the statement was refused while this one read its rows: a visit made it, or another thread.
    bool CallWasRefused() const;
    std::string RefusedCallFault() const;

    DbResult Run(CDbColumns& columns, const std::function<bool()>& onRow, CReadAhead* ahead = nullptr);
    /// Gives what went wrong, or nothing.
    std::string ReadResults(CDbColumns& columns, const std::function<bool()>& onRow, CReadAhead* ahead, int& rowCount,
                            short& returnCode, std::string& misfit) const;
    std::string Misfit(const CDbColumns& columns, int column, int row) const;

    std::shared_ptr<CODBCHandles> m_db;
    const char* m_text;
    CDbParameters m_parameters;
    bool m_releaseOnError;
    bool m_noDataFails = false;
};
