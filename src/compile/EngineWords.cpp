#include "compile/EngineWords.h"

#include "common/TextProcs.h"
#include "compile/LeakCheck.h"

namespace yfe {

std::string EngineWords(std::string_view output) {
  std::string failing, last;
  for (std::string_view line : SplitLines(output)) {
    const std::string text = Trim(line);
    if (text.empty()) continue;
    // An engine's fatal message names itself an error before a colon: "QUAKE ERROR: ...",
    // "Error: ...", "Engine Error: ...".
    const std::string lower = ToLower(text);
    const std::size_t colon = lower.find(':');
    if (colon != std::string::npos && lower.substr(0, colon).find("error") != std::string::npos) return text;
    if (IsFailingLine(text)) failing = text;
    last = text;
  }
  return failing.empty() ? last : failing;
}

}  // namespace yfe
