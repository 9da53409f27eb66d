#include "app/CommandLine.h"

#include <algorithm>

namespace yfe {

std::vector<std::string> SplitCommandLine(std::string_view text) {
  std::vector<std::string> entries;
  // One entry for each blank and one after the last: the list is made once, not regrown.
  entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1);
  while (!text.empty()) {
    auto blank = text.find(' ');
    entries.emplace_back(text.substr(0, blank));
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  return entries;
}

std::vector<std::string> MapPathsFromArguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> paths;
  paths.reserve(arguments.size());
  for (const auto& argument : arguments) {
    bool quoted = argument.size() >= 2 && argument.front() == '"' && argument.back() == '"';
    paths.push_back(quoted ? argument.substr(1, argument.size() - 2) : argument);
  }
  return paths;
}

}  // namespace yfe
