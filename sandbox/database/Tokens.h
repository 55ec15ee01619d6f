#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sandbox
{

/// A word, a number, a quoted text or name, or an operator, as it was written.
using Token = std::string;
using Tokens = std::vector<Token>;

/// Drops white space and comments. Throws at a quotation mark that is not closed.
Tokens Tokenize(std::string_view sql);

/// Whether the token is that keyword or operator, in whatever case.
bool Is(const Token& token, std::string_view keyword);

std::string Join(Tokens::const_iterator first, Tokens::const_iterator last);

/// Cuts at each separator that stands outside parentheses; empty pieces are left out.
std::vector<Tokens> Split(Tokens::const_iterator first, Tokens::const_iterator last, std::string_view separator);

/// The parenthesis that closes the one at `open`.
Tokens::const_iterator Closing(Tokens::const_iterator open, Tokens::const_iterator last);

} // namespace sandbox
