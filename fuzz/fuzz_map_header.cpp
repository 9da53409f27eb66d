// Feeds arbitrary bytes to the map header reader and the command-line splitter.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/CommandLine.h"
#include "launch/MapHeader.h"

namespace {
// The splitter gets a command line's worth of the input (libFuzzer's default input length). On
// a whole map it made one string for every blank, tens of thousands an input, and spent nine
// tenths of the run on them. No command line is that long, and a longer one takes no other path.
constexpr std::size_t kCommandLineBytes = 4096;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto name = yfe::ReadMapHeaderProfile(text)) {
    // A name is one trimmed line.
    if (name->find_first_of("\r\n") != std::string::npos) std::abort();
    if (!name->empty() && (name->front() == ' ' || name->back() == ' ')) std::abort();
    if (yfe::IsPlainCfgName(*name) && name->find_first_of("\\/:") != std::string::npos) std::abort();
  }
  // A start cut after its last line end, as a bounded read leaves it, names the same profile or none.
  if (auto cut = yfe::ReadMapHeaderProfile(yfe::WholeLinesOf(text, false)); cut && cut != yfe::ReadMapHeaderProfile(text))
    std::abort();
  std::string_view commandLine = text.substr(0, std::min(text.size(), kCommandLineBytes));
  const auto blanks = static_cast<std::size_t>(std::count(commandLine.begin(), commandLine.end(), ' '));
  auto entries = yfe::SplitCommandLine(commandLine);
  if (entries.size() > blanks + 1) std::abort();
  return 0;
}
