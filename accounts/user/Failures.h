#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

inline constexpr const char* LOG_NOT_WRITTEN = "Failed to write log";
inline constexpr const char* PRESERVER_DISCONNECTED = "disconnected from PreServer !!";

/// What went wrong in a change of several steps, in the operator's words. They are told once the steps are over: a box
/// between two writes would give the block time to end.
class [[nodiscard]] Failures
{
public:
    /// Notes the text, once, unless the step succeeded. Gives whether it did.
    bool Check(bool succeeded, const char* text)
    {
        if (!succeeded && std::ranges::find(m_texts, std::string_view(text)) == m_texts.end())
            m_texts.push_back(text);
        return succeeded;
    }

    bool Any() const { return !m_texts.empty(); }
    const std::vector<const char*>& Texts() const { return m_texts; }

private:
    std::vector<const char*> m_texts;
};
