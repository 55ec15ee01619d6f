#include "common/db/VornDBHelper.h"

#include "tests/support/SandboxTest.h"

namespace
{

class RankingProceduresTest : public SandboxTest
{
protected:
    RankingProceduresTest()
    {
        Connect(m_game);
        DatabaseAddress world = m_settings.deployment.worldRanking;
        world.port = m_settings.worldRankingLivePort;
        if (!m_world.Init(m_settings.deployment.odbc, world))
            throw std::runtime_error("Cannot connect to the world ranking");
        ForgetCalls();
    }

    static std::vector<FameRankerRecord> Rankers(std::int32_t service)
    {
        std::vector<FameRankerRecord> rankers;
        for (std::int32_t character = 1; character <= 3; ++character)
        {
            FameRankerRecord ranker;
            ranker.ServiceUID = service;
            ranker.Column5 = static_cast<std::uint32_t>(character);
            ranker.Column10 = 100 * character;
            rankers.push_back(ranker);
        }
        return rankers;
    }

    CODBCStatement m_game;
    CODBCStatement m_world;
};

} // namespace

TEST_F(RankingProceduresTest, AnArrangeWhoseDeleteFailsArrangesNothing)
{
    using Arrange = bool (*)(CODBCStatement&, std::int32_t, const SWRK_SERVER_GROUP_INFO&);
    for (const auto& [arrange, kind] :
         {std::pair<Arrange, const char*>{CVornDBHelper::ArrangeSelfLevelRanking, "Level"},
          {CVornDBHelper::ArrangeSelfFameRanking, "Fame"},
          {CVornDBHelper::ArrangeSelfPVPRanking, "PVP"}})
    {
        const std::string deleteSelf = Format("vorn_wrk_delete_selfAll%sRanking", kind);
        FailCall(deleteSelf);
        EXPECT_FALSE(arrange(m_game, 2042, {7, "Meridian-East"})) << kind;
        EXPECT_THAT(Calls(), ElementsAre(deleteSelf + "(int 2042, int 7)"));
        ForgetCalls();
    }
}

TEST_F(RankingProceduresTest, AnInsertThatFailsEndsTheCopyAndKeepsTheRankersBeforeIt)
{
    struct Case
    {
        CODBCStatement& db;
        bool (*replace)(CODBCStatement&, std::int32_t, const std::vector<FameRankerRecord>&);
        std::int32_t service; ///< Of the rankers.
        const char* insert;
        Database database;
    };
    for (const Case& each :
         {Case{m_world, CVornDBHelper::UploadFameRankingToWRankingServer, 2042,
               "vorn_wrkR_insert_FameRanker_to_WRankingServer", Database::RankingLive},
          Case{m_game, CVornDBHelper::InsertOtherFameRankers, 2043, "vorn_wrk_insert_FameRanker", Database::Game1}})
    {
        FailCall(each.insert, Fault::Fail, 1);
        EXPECT_FALSE(each.replace(each.db, 2042, Rankers(each.service))) << each.insert;
        EXPECT_THAT(Calls(each.insert), SizeIs(2)) << "The third ranker was tried.";
        EXPECT_THAT(
            Sql("SELECT CharacterUID, Fame FROM td_WrkFameRanking WHERE ServiceUID = " + std::to_string(each.service),
                each.database),
            ElementsAre(Texts{"1", "100"}))
            << each.insert;
        ForgetCalls();
    }
}
