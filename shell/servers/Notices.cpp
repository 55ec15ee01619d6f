/*
 * Cuts a notice into pieces, looks for restricted commands in them, masks the hidden command and
 * builds the message for one piece. The check uses the same split as sending, so both see the same
 * line starts. The pieces are views into the caller's text, which must outlive them.
 */
#include "shell/servers/Notices.h"

#include "common/text/Format.h"
#include "shell/context/AdminMessages.h"

namespace
{

constexpr std::size_t MAX_PIECE_SIZE = 99;

std::string_view FirstWord(std::string_view text)
{
    text = Trim(text);
    return text.substr(0, text.find_first_of(" \t\n\v\f\r"));
}

} // namespace

std::vector<std::string_view> SplitNotice(std::string_view text)
{
    std::vector<std::string_view> pieces;
    // In single-byte text, 250 bytes give pieces of 99, 99 and 52; an empty text gives none.
    while (!text.empty())
        text.remove_prefix(pieces.emplace_back(CutAtCharacter(text, MAX_PIECE_SIZE)).size());
    return pieces;
}

bool IsRestrictedNotice(std::string_view text, std::string_view hiddenCommand)
{
    const std::array<std::string_view, 5> commands{"/server", "/who", "/serverDown", "/PrepareShutdown", hiddenCommand};
    for (const std::string_view piece : SplitNotice(text))
        for (const std::string_view command : commands)
            if (!command.empty() && EqualsIgnoringCase(FirstWord(piece), command))
                return true;
    return false;
}

std::string WithoutHiddenCommand(std::string text, std::string_view hiddenCommand)
{
    constexpr std::string_view STARS = "***";
    const std::string word = ToLowerCase(hiddenCommand);
    // An empty word would be found for ever. Going on after the stars keeps a word such as "*"
    // from matching its own replacement.
    for (std::size_t at = 0; !word.empty() && (at = ToLowerCase(text).find(word, at)) != std::string::npos;
         at += STARS.size())
        text.replace(at, word.size(), STARS);
    return text;
}

Message MakeNoticeMessage(std::string_view piece)
{
    // The size counts one byte beyond the text, so 99 bytes give 100. Above 254 bytes the count
    // would no longer fit its uint8_t.
    const auto head =
        EncodeMessage(MSG_IA_ADMIN_CHAT_ALL{"Administrator", static_cast<std::uint8_t>(piece.size() + 1)});
    Message message(head.size() + piece.size() + 1);
    std::ranges::copy(piece, std::ranges::copy(head, message.begin()).out);
    return message;
}
