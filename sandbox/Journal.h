#pragma once

#include "sandbox/database/World.h"

#include <optional>

namespace sandbox
{

/// Makes one call go wrong, once. Whatever the call wrote is taken back.
struct Fault
{
    enum Kind
    {
        Fail,
        FailAfterRows,
        DropConnection,
        NoResult, ///< The call ends without an error, and without a result or a count of rows.
        /// The call succeeds, but its first result holds `text` in `column` of row `rows`, as a database would whose
        /// column is wider than the procedure declares.
        WiderText,
    };

    std::string procedure; ///< Empty: whichever is called.
    Kind kind = Fail;
    int skipCalls = 0;  ///< So many calls that match go through first.
    int rows = 1;       ///< For FailAfterRows, and the row of WiderText, from 1.
    std::string column; ///< For WiderText.
    std::string text;   ///< For WiderText.
};

/// What has reached the sandbox, and the faults that wait for a call. Any thread may use it.
class Journal
{
public:
    struct Call
    {
        Database database;
        std::string procedure;
        std::vector<Argument> arguments;
        std::string error; ///< Empty if the call succeeded.

        /// Like "vorn_DeleteStoreItem(int 7, bigint 12)", with texts as 'text' in UTF-8.
        std::string Text() const;
    };

    struct Message
    {
        std::string server;
        std::uint16_t type;
        Bytes bytes;                ///< With the type, so that offsets count as the protocol's do.
        std::uint16_t peerPort = 0; ///< Tells the connections to one server apart.
    };

    void Add(Call call);
    void Add(Message message);
    void Clear();

    std::vector<Call> Calls() const;
    /// The texts of the calls of the procedure, or of all.
    std::vector<std::string> CallTexts(std::string_view procedure = {}) const;
    std::vector<Message> Messages() const;
    std::vector<Message> Messages(std::uint16_t type) const;

    void Inject(Fault fault);
    std::optional<Fault> TakeFault(const std::string& procedure);
    /// Gives whether any was still waiting.
    bool ClearFaults();

    /// For benchmarks: from now on a request that was answered before gets that very reply, and is not run again.
    void RememberReplies();
    std::shared_ptr<const Bytes> RecallReply(const Bytes& request) const;
    void NoteReply(const Bytes& request, const Bytes& reply);

private:
    mutable std::mutex m_lock;
    std::vector<Call> m_calls;
    std::vector<Message> m_messages;
    std::vector<Fault> m_faults;
    bool m_remembersReplies = false;
    std::map<Bytes, std::shared_ptr<const Bytes>> m_replies;
};

} // namespace sandbox
