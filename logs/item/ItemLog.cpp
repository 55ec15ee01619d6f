/*
 * Describes the kinds of item log: where each is stored and how its row reads as a sentence.
 * ItemLog lists the kinds, and each one carries an SQL expression for its description. Query puts
 * that expression into its select list, so the database writes the sentence and the page reads it
 * like any other text column. The conditions on account, character, item and period are the same
 * for all kinds, apart from the partner in a trade.
 */
#include "logs/item/ItemLog.h"

#include "common/db/VornDBLogWriter.h"

namespace
{

// Several kinds share a pair of tables, so the table alone doesn't tell the kind of a row.
constexpr LogTables USE{"vorn_log_item_charac_use", FormatText("vorn_backup_log_item_charac_use")};
constexpr LogTables GET_THROW{"vorn_log_item_get_throw", FormatText("vorn_backup_log_item_get_throw")};
constexpr LogTables TRADE{"vorn_log_item_trade", FormatText("vorn_backup_log_item_trade")};
constexpr LogTables BUY_SELL{"vorn_log_item_buy_sell", FormatText("vorn_backup_log_item_buy_sell")};
constexpr LogTables ENCHANT{"vorn_log_item_Enchant_Change_By_Admin",
                            FormatText("vorn_backup_log_item_Enchant_Change_By_Admin")};
constexpr LogTables TRY_ENCHANT{"vorn_log_item_Try_Enchant_Info", FormatText("vorn_backup_log_item_Try_Enchant_Info")};
// Has a live table only.
constexpr LogTables MIX{"vorn_log_item_mix"};

// The select list matches the order in which the page's Bind reads it, with the description as the
// last column.
CSqlText Query(const LogConditions& conditions, const LogKind& kind, FormatText table)
{
    // The conditions added next join each log row to its item and its character. Without them, the
    // tables listed after FROM would be combined row by row.
    CSqlConditions where = OfKind(kind);
    where.Add(Sql("l.ItemNum = ii.ItemNum and c.uniquenumber = l.characteruniquenumber"));
    where.AddNameOrNumber("c.accountname", "c.AccountUniqueNumber", conditions.account);

    // The partner counts only for these two kinds, and only together with a character. Otherwise
    // the search goes by the character alone and the partner is ignored.
    const bool isTrade = kind.type == T1_FL_LOG_ITEM_TRADE_SEND || kind.type == T1_FL_LOG_ITEM_TRADE_RECV;
    if (isTrade && conditions.character && conditions.tradePartner)
    {
        // Looks from both sides: for Arin and Bela it finds Arin's rows with Bela as peer and
        // Bela's rows with Arin as peer. The outer brackets hold the "or" together, as it would
        // otherwise split the conditions joined around it.
        constexpr FormatText PAIR = "(c.charactername = %s and l.PeerCharacterName = %s)";
        where.Add(Sql("(%s or %s)", Sql(PAIR, *conditions.character, *conditions.tradePartner),
                      Sql(PAIR, *conditions.tradePartner, *conditions.character)));
    }
    else
        where.AddNameOrNumber("c.charactername", "c.UniqueNumber", conditions.character);

    AddPeriod(where, conditions.period);
    where.AddEquals("l.ItemNum", conditions.itemNumber);
    where.AddEquals("l.ItemUniqueNumber", conditions.itemUniqueNumber);
    // A description may use the columns of the log table through l, and it must give a single
    // text.
    return Sql("%s c.accountname, c.charactername, l.Time, i.LogStringKO, ii.ItemNum, ii.ItemName, "
               "l.ItemUniqueNumber, %s FROM vorn_log_type_info i, %s l, vorn2_db_account.dbo.ti_Item ii, "
               "td_character c WITH (NOLOCK) WHERE%s ORDER BY l.time DESC",
               Select(conditions.maxCount), kind.description, table, where.Text());
}

} // namespace

// The SQL pieces are built once and then shared by the kinds that word their description alike.
GameLog ItemLog()
{
    // The numbers are made into text so that they can be joined with words; the peer's name is
    // used as it is.
    const CSqlText change = AsText(Sql("l.ChangeCount"));
    const CSqlText current = AsText(Sql("l.CurrentCount"));
    const CSqlText parameter = AsText(Sql("l.Param1"));
    const CSqlText peer = Sql("l.PeerCharacterName");
    // Where the code page has no Hangul, the word that the other kinds use stands in.
    const std::string counter = ToGameText(QString::fromUtf8("개, Param1:")).value_or("counts, Param1:");

    const CSqlText count = Concat(current, "counts");
    // The preposition brings the opening quote and the text after the name closes it. With "Gave "
    // and "to '", a change of 3, a peer Bela and a current count of 7 read "Gave 3counts to
    // 'Bela', 7counts".
    const auto handed = [&](const char* verb, const char* preposition) {
        return Concat(verb, change, "counts ", preposition, peer, "', ", count);
    };
    // Shared by sending in the bazaar, giving a cash item and the deleted part of a rearrangement.
    const CSqlText send = handed("Send ", "to '");
    const CSqlText received = handed("Received ", "from '");
    // A change of 2 with 500 left reads "Buy 2counts, Remained SPI: 500".
    const auto inShop = [&](const char* verb) {
        return Concat(verb, change, "counts, Remained SPI: ", AsText(Sql("l.RemainedMoney")));
    };
    // The outcome carries its own spaces. A peer Bela, card 41, a change of 2 and a result of 5
    // read "'Bela'worked [41] : 2 Count Enchanted,  Current :  5 Enchant".
    const auto worked = [&](const char* outcome) {
        return Concat("'", peer, "'worked [", AsText(Sql("l.EnchantCardNumber")),
                      "] : ", AsText(Sql("l.ChangeEnchantCount")), outcome, AsText(Sql("l.ResultEnchantCount")),
                      " Enchant");
    };

    using enum LogKind::Default;
    // Each entry gives a label, a type, a default, its tables and its description. The table and
    // the description belong together: RemainedMoney is asked only of BUY_SELL, the peer's name
    // only of TRADE and ENCHANT, the card number only of ENCHANT. Moving a kind to other tables
    // therefore means checking each column its text names. Dissolution takes just the live table
    // of USE, so it has no backup table to name.
    return {
        {
            {"Start Item", T1_FL_LOG_ITEM_CHARACTER_ITEM, Off, USE, count},
            {"Storage Item", T1_FL_LOG_ITEM_STORE_ITEM, Off, USE, count},
            {"Pick Up", T1_FL_LOG_ITEM_GET_ITEM, Off, GET_THROW, Concat(change, "counts Pick up, ", count)},
            {"Trade(Gave)", T1_FL_LOG_ITEM_TRADE_SEND, On, TRADE, handed("Gave ", "to '")},
            {"Trade(Received)", T1_FL_LOG_ITEM_TRADE_RECV, On, TRADE, received},
            {"Throw away", T1_FL_LOG_ITEM_THROWAWAY_ITEM, On, GET_THROW,
             Concat("Throw away ", change, "counts, ", count)},
            {"Buy in shop", T1_FL_LOG_ITEM_BUY_ITEM, On, BUY_SELL, inShop("Buy ")},
            {"Sell in shop", T1_FL_LOG_ITEM_SELL_ITEM, On, BUY_SELL, inShop("Sell ")},
            {"Use Nomal Item", T1_FL_LOG_ITEM_USE_ITEM, On, USE, count},
            {"Use Energy Item", T1_FL_LOG_ITEM_USE_ENERGY, Off, USE, count},
            {"Use Enchant Item", T1_FL_LOG_ITEM_USE_ENCHANT, On, USE, Concat(current, counter, parameter)},
            {"Add Item By DVAminTool", T1_FL_LOG_ITEM_ADD_ITEM_BY_ADMIN, On, TRADE,
             Concat("'", peer, "' added ", change, "pieces, total ", current, "pieces")},
            {"Delete Item By DVAdminTool", T1_FL_LOG_ITEM_DEL_ITEM_BY_ADMIN, On, TRADE,
             Concat("'", peer, "' deleted ", change, "pieces, total ", current, "piece")},
            {"Add Item by Command", T1_FL_LOG_ITEM_ADD_ITEM_BY_COMMAND, On, GET_THROW,
             Concat("Add ", change, "pieces , ", current, "pieces")},
            {"Storage push", T1_FL_LOG_ITEM_INSERT_TO_STORE, On, GET_THROW,
             Concat("Deposit ", change, "pieces, total ", current, "pieces")},
            {"Storage pull", T1_FL_LOG_ITEM_DRAW_FROM_STORE, On, GET_THROW,
             Concat("Recover ", change, "pieces, total", current, "pieces")},
            {"Bazaar Send", T1_FL_LOG_ITEM_BAZAAR_SEND, On, TRADE, send},
            {"Bazaar Received", T1_FL_LOG_ITEM_BAZAAR_RECV, On, TRADE, received},
            {"GiveCashItem(Gave)", T1_FL_LOG_ITEM_GIFT_SEND, Kept, TRADE, send},
            {"GiveCashItem(Received)", T1_FL_LOG_ITEM_GIFT_RECV, Kept, TRADE, received},
            {"RearrangeItem(Deleted)", T1_FL_LOG_ITEM_REARRANGE_DELETE_ITEM, Kept, TRADE, send},
            {"RearrangeItem(Remain)", T1_FL_LOG_ITEM_REARRANGE_ITEM, Kept, TRADE, received},
            {"Enchant By DVAminTool", LOG_ENCHANT_BY_ADMIN, Kept, ENCHANT, worked(" Count Enchanted,  Current :  ")},
            {"DisEnchant By DVAminTool", LOG_DISENCHANT_BY_ADMIN, Kept, ENCHANT,
             worked(" Count DisEnchanted,  Current : ")},
            {"Try Enchant", T1_FL_LOG_ITEM_TRY_ENCHANT_INFO, Kept, TRY_ENCHANT,
             Concat("[", AsText(Sql("l.ResultType")), "]", Sql("l.CardList"))},
            {"Item Mix", T1_FL_LOG_ITEM_USE_MIX, Off, MIX, Concat(current, "counts materials:", parameter)},
            {"Dissolution", T1_FL_LOG_ITEM_DISSOLUTION_ITEM, Off, {USE.live}, count},
        },
        Query};
}
