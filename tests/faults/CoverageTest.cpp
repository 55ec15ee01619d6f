/*
 * Lists the catalog's procedures that no sweep reaches, leaving out keys that start with
 * preserver_ or sandbox_, and fails if there are any.
 */
#include "tests/faults/Sweep.h"

TEST(Scenarios, ReachEveryProcedureThatTheClientCalls)
{
    const std::set<std::string> reached = CSweep::ProceduresReached();
    Texts missed;
    for (const auto& [key, procedure] : sandbox::Catalog::BuiltIn().procedures)
        if (!key.starts_with("preserver_") && !key.starts_with("sandbox_") && !reached.contains(procedure.name))
            missed.push_back(procedure.name);
    EXPECT_THAT(missed, IsEmpty());
}
