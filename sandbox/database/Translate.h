#pragma once

#include <string>
#include <string_view>

namespace sandbox
{

/// One Transact-SQL SELECT in SQLite's words. Throws at anything else, and at SQLite's own dialect.
std::string TranslateQuery(std::string_view query);

} // namespace sandbox
