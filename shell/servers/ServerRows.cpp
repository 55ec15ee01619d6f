/*
 * Turns server rows into cell texts for the grid, matches an address cell against an address, and
 * sums the user counts for display.
 */
#include "shell/servers/ServerRows.h"

#include "common/text/Format.h"

namespace
{

const char* StateText(SERVER_STATE state)
{
    switch (state)
    {
    case SERVER_STATE_NOT_EXECUTED: return "No Excute";
    case SERVER_STATE_NORMAL: return "Normal";
    case SERVER_STATE_ABNORMAL: return "Abnormal";
    }
    return "UnknownState";
}

} // namespace

std::vector<std::string> GetServerRowTexts(const SServerGroupRow& row)
{
    // Both lists have seven texts, so that the columns agree. Every kind other than a field
    // server, SERVER_KIND_NONE included, is shown as a group server.
    if (row.kind == SERVER_KIND_FIELD)
        return {"", "Field Server", row.address.GetString(), "", StateText(row.state), "", ""};
    return {row.name.String(),
            "Group Server",
            row.address.GetString(),
            Format("%d/%d", row.users, row.preServerUsers),
            StateText(row.state),
            std::to_string(row.limit),
            row.locked ? "TRUE" : "FALSE"};
}

bool ShowsAddress(std::string_view cellText, const SServerAddress& address)
{
    // The IP, then the port as a decimal number, between spaces, tabs and commas.
    constexpr std::string_view SEPARATORS = " \t,";
    constexpr std::size_t MAX_IP_LENGTH = 16;
    std::array<std::string_view, 2> pieces;
    for (std::string_view& piece : pieces)
    {
        // When nothing but separators is left, the search gives npos, and min makes that the end
        // of the text; the piece is then empty. "ip, 7000" gives "ip" and "7000".
        const std::size_t start = std::min(cellText.find_first_not_of(SEPARATORS), cellText.size());
        cellText.remove_prefix(start);
        piece = cellText.substr(0, cellText.find_first_of(SEPARATORS));
        cellText.remove_prefix(piece.size());
    }
    // Both IPs are cut to the same length first, so characters beyond the sixteenth do not count.
    return pieces[0].substr(0, MAX_IP_LENGTH) == address.IP.View().substr(0, MAX_IP_LENGTH) &&
           LeadingInteger(pieces[1]) == address.Port;
}

std::string GetTotalUsersText(const std::vector<SServerGroupRow>& rows)
{
    // Wider than the rows' int: two rows of 2,000,000,000 users already exceed that.
    std::int64_t users = 0;
    std::int64_t preServerUsers = 0;
    for (const SServerGroupRow& row : rows)
    {
        users += row.users;
        preServerUsers += row.preServerUsers;
    }
    return Format("%5d/%5d", users, preServerUsers);
}
