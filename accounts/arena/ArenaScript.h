#pragma once

#include "accounts/arena/ArenaSources.h"

#include <span>

/// The Transact-SQL that puts the characters into another server's databases, in place of their old copies there.
/// A character that is not given is left as it is. The text is in code page 949, and its lines end in CR LF.
std::string MakeArenaScript(std::span<const SARENA_SOURCE_ACCOUNT> accounts, std::string_view password);

/// The script holds a password, so only the file's owner may read it. A failure leaves no file.
[[nodiscard]] bool WriteArenaScript(const QString& path, const std::string& script);
