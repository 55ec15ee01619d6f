#pragma once

#include <functional>
#include <map>

class CToolWindow;
class IToolContext;
class QWidget;

/// The tools that have a window.
enum class Tool
{
    UserManagement,
    GuildManagement,
    LogManagement,
    HappyHourEvent,
    ItemEvent,
    MonthlyArmor,
    EventMonster,
    StatisticsMoney,
    ServerManagement,
    AutoNotices,
    WorldRanking,
    PetitionSystem,
    StrategyPoint,
    OutPost,
    CashShop,
    WPShop,
    ExperienceViewer,
    Encryption,
    ArenaCharacterSend,
};

using ToolFactory = CToolWindow* (*)(IToolContext& context, QWidget* owner);
/// Which window each tool opens. The application fills it, so that the shell knows none of them.
using ToolTable = std::map<Tool, ToolFactory>;
