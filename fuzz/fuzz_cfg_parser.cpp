// Feeds arbitrary bytes to the CFG parser alone: every entry it gives is a setting line that
// parses back to itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cfg/CfgParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace yfe;
  auto entries = ParseCfgText(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string again;
  for (const auto& entry : entries) {
    if (!entry.key.empty() && entry.key.front() == '#') std::abort();
    if (entry.key.find_first_of(" \r\n") != std::string::npos) std::abort();
    if (entry.value.find_first_of("\r\n") != std::string::npos) std::abort();
    again += entry.key + " " + entry.value + "\r\n";
  }
  if (ParseCfgText(again) != entries) std::abort();
  return 0;
}
