// Feeds arbitrary bytes to the map header reader and the command-line splitter.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/CommandLine.h"
#include "launch/MapHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto name = yfe::ReadMapHeaderProfile(text)) {
    // A name is one trimmed line.
    if (name->find_first_of("\r\n") != std::string::npos) std::abort();
    if (!name->empty() && (name->front() == ' ' || name->back() == ' ')) std::abort();
    if (yfe::IsPlainCfgName(*name) && name->find_first_of("\\/:") != std::string::npos) std::abort();
  }
  std::size_t blanks = 0;
  for (char c : text) blanks += c == ' ';
  auto entries = yfe::SplitCommandLine(text);
  if (entries.size() > blanks + 1) std::abort();
  return 0;
}
