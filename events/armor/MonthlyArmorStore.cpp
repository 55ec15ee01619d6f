/*
 * Wraps the stored procedures for monthly armor events, one function each, and turns their results
 * into records or a plain success flag.
 */
#include "events/armor/MonthlyArmorStore.h"

DbRows<SMONTHLY_ARMOR_EVENT> DBQueryGetMonthlyEventInfo(CODBCStatement& db)
{
    return db.Call("{call dbo.vorn_GetMonthlyArmorEventByTool}")
        .Rows<SMONTHLY_ARMOR_EVENT>([](CDbColumns& bind, SMONTHLY_ARMOR_EVENT& event) {
            // The order follows the columns of the procedure's result and not the struct:
            // OptionDays comes after the two names.
            bind(event.EventNum, event.StartTime, event.EndTime, event.ArmorItemNum, event.ArmorExtraNum,
                 event.OptionItemNum, event.ArmorName, event.OptionName, event.OptionDays);
        });
}

DbRows<SMONTHLY_ARMOR_ITEM> DBQueryGetMonthlyArmorInfo(CODBCStatement& db)
{
    // By these two the database picks the armors that can take part; what they mean is its own affair.
    constexpr std::tuple<std::int32_t, std::uint8_t> ARMOR_FILTER{194, 20};
    return db.Call("{call dbo.vorn_GetMonthlyArmorList(?,?)}", ARMOR_FILTER)
        .Rows<SMONTHLY_ARMOR_ITEM>([](CDbColumns& bind, SMONTHLY_ARMOR_ITEM& armor) {
            bind(armor.SkillLevel, armor.ItemIndex, armor.ArmorExtraNum, armor.ArmorName, armor.UnitKindMask);
        });
}

DbRows<SMONTHLY_OPTION_ITEM> DBQueryGetMonthlyOptionInfo(CODBCStatement& db)
{
    // These are the same three effects that OptionFitsArmor looks for, so a new kind of option has
    // to be added in both places.
    return db
        .Call("{call dbo.vorn_GetMonthlyOptionList(?,?,?)}", DES_MONTHLY_OPTION, DES_SPECIAL_MONTHLY_OPTION,
              DES_EXTRA_MONTHLY_OPTION)
        .Rows<SMONTHLY_OPTION_ITEM>([](CDbColumns& bind, SMONTHLY_OPTION_ITEM& option) {
            bind(option.OptionItemNum, option.OptionName, option.UnitKindMask);
        });
}

bool DBQueryInsertMonthlyEvent(CODBCStatement& db, const SMONTHLY_ARMOR_EVENT& event)
{
    // The same call serves new events, with number 0, and modified ones. The two names are not
    // sent.
    const auto result = db.Call("{call dbo.vorn_InsertMonthlyArmorEvent(?,?,?,?,?,?,?)}", event.EventNum,
                                TimeAsTextOrNull(event.StartTime), TimeAsTextOrNull(event.EndTime), event.ArmorItemNum,
                                event.ArmorExtraNum, event.OptionItemNum, event.OptionDays)
                            .Row<std::int32_t>();
    // Success takes both a call that worked and a first value other than 0; a missing row counts
    // as 0 and so as a failure.
    return result && result.row.value_or(0) != 0;
}

bool DBQueryDeleteMonthlyEvent(CODBCStatement& db, std::int32_t eventNum)
{
    return db.Call("{call dbo.vorn_DeleteMonthlyArmorEvent(?)}", eventNum).Succeeded();
}
