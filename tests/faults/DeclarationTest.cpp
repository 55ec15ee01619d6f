#include "tests/faults/Sweep.h"

namespace
{

sandbox::DatabaseKind KindOf(Database database)
{
    return database == Database::Game1 || database == Database::Game2 ? sandbox::DatabaseKind::Game
                                                                      : sandbox::DatabaseKind::Ranking;
}

/// As the driver declares a parameter of the type: every timestamp goes as a datetime2 with seven digits.
std::string Declaration(const sandbox::SqlType& type)
{
    switch (type.kind)
    {
    case sandbox::SqlType::DateTime: return "datetime2(7)";
    case sandbox::SqlType::VarChar:
    case sandbox::SqlType::VarBinary:
    case sandbox::SqlType::Binary: return Format("%s(%d)", type.Name(), type.width);
    default: return type.Name();
    }
}

} // namespace

// A server plans a call by the types and widths that the client declares, not by the values that come: each parameter
// of every call that the tools make is declared as the procedure declares it.
TEST(Scenarios, DeclareEveryParameterAsItsProcedureDoes)
{
    Texts wrong;
    std::set<std::string> procedures;
    for (const sandbox::Journal::Call& call : CSweep::CallsMade())
    {
        const sandbox::Procedure& procedure = sandbox::Catalog::BuiltIn().Find(call.procedure, KindOf(call.database));
        ASSERT_EQ(call.arguments.size(), procedure.parameters.size()) << call.Text();
        for (std::size_t i = 0; i < call.arguments.size(); ++i)
            if (const std::string declared = Declaration(procedure.parameters[i].type);
                call.arguments[i].declared != declared)
                wrong.push_back(Format("%s %s: %s in place of %s", call.procedure, procedure.parameters[i].name,
                                       call.arguments[i].declared, declared));
        procedures.insert(call.procedure);
    }
    std::ranges::sort(wrong);
    wrong.erase(std::unique(wrong.begin(), wrong.end()), wrong.end());
    EXPECT_THAT(wrong, IsEmpty());
    EXPECT_GT(procedures.size(), 100U);
}
