/*
 * Creates the pages of the log window in the order of their tabs and initialises each one as it is
 * added. The window calls InitDialogs only after it has connected to the database, since pages may
 * load data at once.
 */
#include "logs/window/MyTabCtrl.h"

#include "logs/block/LogTabBlockAccount.h"
#include "logs/connection/LogTabConnection.h"
#include "logs/guild/LogTabGuildItem.h"
#include "logs/integration/LogTabServerIntegration.h"
#include "logs/item/LogTabItem.h"
#include "logs/market/MarketTabReturnAuction.h"
#include "logs/market/MarketTabTradeCenter.h"
#include "logs/power/LogTabCombatPower.h"
#include "logs/user/LogTabUser.h"

void CMyTabCtrl::InitDialogs(const LogPageHost& host)
{
    AddPage(new CLogTabConnection(host), "Connection Log");
    AddPage(new CLogTabUser(host), "User Log");
    AddPage(new CLogTabItem(host), "CharacterItem Log");
    AddPage(new CLogTabGuildItem(host), "GuildItem Log");
    AddPage(new CLogTabServerIntegration(host), "ServerIntegration Log");
    AddPage(new CLogTabBlockAccount(host), "BlockAccount Log");
    AddPage(new CLogTabCombatPower(host), "InfluencePower Log");
    AddPage(new CMarketTabTradeCenter(host), "TradeCenter Log");
    AddPage(new CMarketTabReturnAuction(host), "ReturnAuction Log");
}

// addTab makes the tab control the page's owner, so nothing here deletes it. CurrentPage casts
// without a check and relies on only CLogPage objects being added.
void CMyTabCtrl::AddPage(CLogPage* page, const char* caption)
{
    addTab(page, caption);
    page->OnInitDialog();
}
