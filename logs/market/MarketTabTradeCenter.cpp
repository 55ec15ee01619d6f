/*
 * Searches the log of the trade center by period, influence, the shared filter and the kinds that
 * are ticked. One table drives the kinds: the constructor makes a box for each entry, the defaults
 * tick some of them, and a search copies their state into the flags of TradeCenterSearch. With no
 * box ticked the search is refused.
 */
#include "logs/market/MarketTabTradeCenter.h"

#include <QGroupBox>

namespace
{

struct Kind
{
    const char* name;
    const char* caption;
    bool byDefault;
    // A pointer to the flag that the box stands for, which lets one loop fill them all.
    bool TradeCenterSearch::*chosen;
};

// The boxes in m_kinds are matched to these entries by index, so both must keep the same order.
constexpr std::array KINDS{
    Kind{"buyCheck", "Buy Item", true, &TradeCenterSearch::buy},
    Kind{"sellCheck", "Sell Item", true, &TradeCenterSearch::sell},
    Kind{"cancelCheck", "Cancel Trade", false, &TradeCenterSearch::cancel},
    Kind{"exchangeCheck", "Get  Exchange", false, &TradeCenterSearch::getExchange},
    Kind{"spiCheck", "Use SPI", false, &TradeCenterSearch::spi},
    Kind{"wpCheck", "Use WP", false, &TradeCenterSearch::wp},
};

/// In the order of the list.
constexpr std::array<std::uint8_t, 4> INFLUENCES{0, INFLUENCE_NEUTRAL, INFLUENCE_CARTHEN, INFLUENCE_OSWYN};

} // namespace

CMarketTabTradeCenter::CMarketTabTradeCenter(const LogPageHost& host)
    : CMarketTab(host, "CMarketTabTradeCenter", "Trade Market itemLog",
                 {"IDX", "TradeStatus", "Character Name(UID)", "Date", "Influence", "Price(Type)", "Count",
                  "ItemUID(ItemNum)", "ItemName", "PrefixNum", "SuffixNum", "Enchant"})
{
    for (const Kind& kind : KINDS)
        m_kinds.push_back(CheckBox(kind.name, kind.caption));
    LayOut(Row{Group("Search Condition", WithFilter({m_period, {m_influence.box, m_influence.field, Stretch{}}})),
               KindGroup(m_kinds, 3)});
}

void CMarketTabTradeCenter::SetDefaultCondition()
{
    CMarketTab::SetDefaultCondition();
    m_period.Reset(LastTwoDays(m_host.context.Now()));
    for (std::size_t i = 0; i < KINDS.size(); ++i)
        m_kinds[i]->setChecked(KINDS[i].byDefault);
}

void CMarketTabTradeCenter::OnBnClickedSearch()
{
    // The list counts as 0 while it is off, and the first influence is 0 too, so "off" and "ALL"
    // both search for any. `at` throws if the list ever outgrows the table.
    TradeCenterSearch search{m_period.IsOn(), m_period.field->Value(), INFLUENCES.at(m_influence.Value())};
    int rowLimit = 0;
    if (!ReadFilter(search.filter, rowLimit))
        return;
    if (std::ranges::none_of(m_kinds, &QCheckBox::isChecked))
        return Tell(this, "No option is selected.(Kind of log)!!");
    // With the default ticks, `buy` and `sell` become true and the other four false.
    for (std::size_t i = 0; i < KINDS.size(); ++i)
        search.*KINDS[i].chosen = m_kinds[i]->isChecked();

    const CWaitCursor wait;
    ShowResult(SearchTradeCenter(m_host.db, search, rowLimit), rowLimit, "DBQueryLoadMarketData error !!");
}
