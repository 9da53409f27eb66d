// The map paths that the front end is started with.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace yfe {

// Splits one command-line text at every blank: two blanks in a row give an empty entry
// between them, a leading blank an empty first entry, and one trailing blank adds nothing.
// An empty text gives no entries.
std::vector<std::string> SplitCommandLine(std::string_view text);

// Map paths from arguments handed over one by one: each argument is one path, blanks and
// all, without one pair of surrounding double quotes.
std::vector<std::string> MapPathsFromArguments(const std::vector<std::string>& arguments);

}  // namespace yfe
