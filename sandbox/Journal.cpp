/*
 * Collects the calls and messages that sessions report, and hands out copies, so a reader can go
 * through them while other threads add more. Faults travel the other way: they wait in the order
 * they came until a matching call takes one out. Replies are kept by their whole request, but only
 * after RememberReplies. One mutex guards it all, and since a thread cannot lock it twice, the
 * filtering readers go through the locking ones.
 */
#include "sandbox/Journal.h"

#include <fmt/format.h>

namespace sandbox
{

std::string Journal::Call::Text() const
{
    std::vector<std::string> texts;
    for (const auto& [type, value, declared] : arguments)
    {
        if (std::holds_alternative<Null>(value))
            texts.emplace_back("NULL");
        else if (type.kind == SqlType::VarChar)
            texts.push_back(fmt::format("'{}'", ToText(value)));
        else
            texts.push_back(fmt::format("{} {}", type.Name(), ToText(value)));
    }
    return fmt::format("{}({})", procedure, fmt::join(texts, ", "));
}

void Journal::Add(Call call)
{
    const std::scoped_lock lock(m_lock);
    m_calls.push_back(std::move(call));
}

void Journal::Add(Message message)
{
    const std::scoped_lock lock(m_lock);
    m_messages.push_back(std::move(message));
}

// Waiting faults and remembered replies stay.
void Journal::Clear()
{
    const std::scoped_lock lock(m_lock);
    m_calls.clear();
    m_messages.clear();
}

std::vector<Journal::Call> Journal::Calls() const
{
    const std::scoped_lock lock(m_lock);
    return m_calls;
}

std::vector<std::string> Journal::CallTexts(std::string_view procedure) const
{
    std::vector<std::string> texts;
    for (const Call& call : Calls())
        if (procedure.empty() || call.procedure == procedure)
            texts.push_back(call.Text());
    return texts;
}

std::vector<Journal::Message> Journal::Messages() const
{
    const std::scoped_lock lock(m_lock);
    return m_messages;
}

std::vector<Journal::Message> Journal::Messages(std::uint16_t type) const
{
    std::vector<Message> messages = Messages();
    std::erase_if(messages, [type](const Message& message) { return message.type != type; });
    return messages;
}

void Journal::Inject(Fault fault)
{
    const std::scoped_lock lock(m_lock);
    m_faults.push_back(std::move(fault));
}

std::optional<Fault> Journal::TakeFault(const std::string& procedure)
{
    const std::scoped_lock lock(m_lock);
    for (auto fault = m_faults.begin(); fault != m_faults.end(); ++fault)
    {
        // The name is tested first, so only matching calls count a fault down: with skipCalls 2,
        // two of them find 2 and 1 and pass, and the third finds 0. The search ends at the fault
        // that is due, so those behind it are not counted down by this call.
        if ((fault->procedure.empty() || fault->procedure == procedure) && fault->skipCalls-- == 0)
        {
            Fault due = std::move(*fault);
            m_faults.erase(fault);
            return due;
        }
    }
    return std::nullopt;
}

bool Journal::ClearFaults()
{
    const std::scoped_lock lock(m_lock);
    return !std::exchange(m_faults, {}).empty();
}

void Journal::RememberReplies()
{
    const std::scoped_lock lock(m_lock);
    m_remembersReplies = true;
    m_replies.clear();
}

// The shared pointer keeps the reply alive once the lock is released, even if RememberReplies
// empties the map meanwhile.
std::shared_ptr<const Bytes> Journal::RecallReply(const Bytes& request) const
{
    const std::scoped_lock lock(m_lock);
    const auto found = m_replies.find(request);
    return found == m_replies.end() ? nullptr : found->second;
}

void Journal::NoteReply(const Bytes& request, const Bytes& reply)
{
    const std::scoped_lock lock(m_lock);
    // A repeated request keeps its first reply, since emplace does not overwrite.
    if (m_remembersReplies)
        m_replies.emplace(request, std::make_shared<const Bytes>(reply));
}

} // namespace sandbox
