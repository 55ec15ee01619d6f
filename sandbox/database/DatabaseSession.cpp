/*
 * Answers a database client as a server speaking TDS. OnBytes joins packets into requests, and
 * OnRequest picks the handler and sends one reply for each. A login has to choose the database
 * before calls and batches are served. Procedure calls, also those that come as a batch, run
 * through Call, which applies a waiting fault and enters the call in the journal. An SqlError
 * becomes part of the reply, while other exceptions leave the session and end the connection.
 */
#include "sandbox/database/DatabaseSession.h"

#include "common/text/Format.h"

namespace sandbox
{

DatabaseSession::DatabaseSession(QTcpSocket& socket, World& world, Journal& journal, Database ranking)
    : Session(socket), m_world(world), m_journal(journal), m_ranking(ranking)
{
}

void DatabaseSession::OnBytes(const Bytes& bytes)
{
    m_received.insert(m_received.end(), bytes.begin(), bytes.end());
    // One read may bring part of a packet or several, so what is incomplete stays in m_received
    // for the next read.
    while (m_received.size() >= tds::HEADER_SIZE)
    {
        const auto type = static_cast<tds::PacketType>(m_received[0]);
        const bool isLast = (m_received[1] & tds::LAST_PACKET) != 0;
        // The length has its high byte first and includes the header: bytes 1 and 44 make 300. A
        // length below the header's counts as a bare header, so each round uses up some bytes.
        const std::ptrdiff_t size = std::max<std::ptrdiff_t>(m_received[2] << 8 | m_received[3], tds::HEADER_SIZE);
        if (std::ssize(m_received) < size)
            return;
        m_request.insert(m_request.end(), m_received.begin() + tds::HEADER_SIZE, m_received.begin() + size);
        m_received.erase(m_received.begin(), m_received.begin() + size);
        // The request is emptied before it is handled, so the next one starts afresh.
        if (isLast)
            OnRequest(type, std::exchange(m_request, {}));
    }
}

void DatabaseSession::OnRequest(tds::PacketType type, const Bytes& request)
{
    // A replayed call reaches neither the world nor the journal, and takes no fault. Only replies
    // to Rpc requests are noted, so logins and batches are run each time.
    if (const auto remembered = m_journal.RecallReply(request))
        return Write(*remembered);

    tds::ReplyWriter reply;
    if (type == tds::PreLogin)
    {
        reply.PreLoginAnswer();
        return Write(reply.Packets());
    }
    try
    {
        if (type == tds::Login)
            LogIn(tds::ReadLogin(request), reply);
        else if (!m_database)
            return Close();
        else if (type == tds::Rpc)
            Call(tds::ReadRpc(request), reply);
        else if (type == tds::Batch)
            RunBatch(tds::ReadBatch(request), reply);
    }
    catch (const SqlError& error)
    {
        // Errors in a login or a batch query end here; Call writes its own into the reply.
        reply.Error(error);
    }
    reply.Done(type);
    const Bytes packets = reply.Packets();
    if (type == tds::Rpc)
        m_journal.NoteReply(request, packets);
    Write(packets);
}

// The database is set only after the login and the name have been accepted. The ranking name leads
// to the live or the test ranking, depending on the listener that made the session.
void DatabaseSession::LogIn(const tds::LoginRequest& login, tds::ReplyWriter& reply)
{
    if (login.user != DATABASE_LOGIN || login.password != DATABASE_PASSWORD)
        throw SqlError(SqlError::LoginFailed, Format("Login failed for user '%s'.", login.user));
    const std::string name = login.database.empty() ? "vorn2_db_1" : login.database;
    if (Is(name, "vorn2_db_1"))
        m_database = Database::Game1;
    else if (Is(name, "vorn2_db_2"))
        m_database = Database::Game2;
    else if (Is(name, RANKING_DATABASE_NAME))
        m_database = m_ranking;
    else
        throw SqlError(SqlError::UnknownDatabase, Format("Cannot open database \"%s\" requested by the login.", name));
    reply.LoginAccepted(name);
}

// A missing column, row or result set throws something other than SqlError, which closes the
// connection.
void DatabaseSession::PutWiderText(Outcome& outcome, const Fault& fault)
{
    ResultSet& result = outcome.results.at(0);
    const auto column = std::ranges::find(result.columns, fault.column, &Field::name);
    if (column == result.columns.end())
        throw std::invalid_argument("No column " + fault.column);
    // The width counts bytes in the game's code page and only grows: a text of 25 bytes turns 20
    // into 25, one of 5 leaves it at 20.
    column->type.width = std::max(column->type.width, static_cast<int>(ToWire(fault.text).size()));
    result.rows.at(static_cast<std::size_t>(fault.rows - 1))
        .at(static_cast<std::size_t>(column - result.columns.begin())) = fault.text;
}

void DatabaseSession::Call(const tds::RpcRequest& rpc, tds::ReplyWriter& reply)
{
    Journal::Call entry{*m_database, rpc.procedure, rpc.arguments};
    // Taken before the call runs, since the world has to know whether to keep what the call
    // writes.
    const std::optional<Fault> fault = m_journal.TakeFault(rpc.procedure);
    try
    {
        Row values;
        for (const Argument& argument : rpc.arguments)
            values.push_back(argument.value);
        Outcome outcome = m_world.Call(*m_database, rpc.procedure, values, !fault);
        if (fault && fault->kind == Fault::NoResult)
        {
            outcome.results.clear();
            outcome.rowsChanged.reset();
        }
        else if (fault && fault->kind == Fault::WiderText)
            PutWiderText(outcome, *fault);
        else if (fault)
        {
            // The rows go out without an end, so the error reaches the client in the middle of a
            // result. Fail and DropConnection skip this and go straight to the error.
            if (fault->kind == Fault::FailAfterRows && !outcome.results.empty())
                reply.Rows(outcome.results.front(), fault->rows);
            throw SqlError(SqlError::Raised, "The call was made to fail.");
        }
        for (const ResultSet& result : outcome.results)
        {
            reply.Rows(result, result.rows.size());
            reply.EndOfRows(result.rows.size());
        }
        // Without it FreeTDS answers "no data" to a call that brings no rows, which a write may take for a failure.
        if (outcome.results.empty() && outcome.rowsChanged)
            reply.EndOfRows(static_cast<std::size_t>(*outcome.rowsChanged));
        reply.ReturnStatus(outcome.returnValue);
    }
    catch (const SqlError& error)
    {
        // A failed call is still entered in the journal, with the error that the client gets.
        entry.error = error.what();
        reply.Error(error, rpc.procedure);
    }
    m_journal.Add(std::move(entry));
    // Thrown last, so the journal already has the call. As it is no SqlError, it passes OnRequest
    // before the reply is written, and the listener closes the connection.
    if (fault && fault->kind == Fault::DropConnection)
        throw std::runtime_error("The connection was made to drop.");
}

void DatabaseSession::RunBatch(const std::string& text, tds::ReplyWriter& reply)
{
    const Tokens tokens = Tokenize(text);
    if (tokens.empty() || Is(tokens.front(), "SET")) // Drivers set session options, none of which matters here.
        return;
    // "EXEC p" has two tokens and "EXEC dbo.p" has four, with the name last in both. Either runs
    // without arguments, and meets faults and the journal as other calls do.
    if (Is(tokens.front(), "EXEC") && (tokens.size() == 2 || (tokens.size() == 4 && Is(tokens[1], "dbo"))))
        return Call({tokens.back()}, reply);
    const ResultSet result = m_world.Select(*m_database, text);
    reply.Rows(result, result.rows.size());
}

} // namespace sandbox
