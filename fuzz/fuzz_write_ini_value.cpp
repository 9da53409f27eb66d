// Sets one value in arbitrary sectioned text. The input is split into section, key, value and
// file text at the first three NUL bytes. Checks what holds for every text: the result ends
// with a line end and holds the header and the key line, and no empty line stands after the
// first line (a first line of blanks only may leave one at the very start).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "launch/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string parts[3];
  for (auto& part : parts) {
    auto cut = input.find('\0');
    if (cut == std::string_view::npos) return 0;
    part = std::string(input.substr(0, cut));
    input.remove_prefix(cut + 1);
  }
  const auto& [section, key, value] = parts;
  // Names and values with line breaks cannot stand on one line; the callers never pass them.
  for (const auto& part : parts)
    if (part.find_first_of("\r\n") != std::string::npos) return 0;

  std::string out = yfe::SetIniValue(input, section, key, value);
  if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) std::abort();
  if (out.find("\r\n\r\n") != std::string::npos) std::abort();
  if (out.find("[" + section + "]") == std::string::npos) std::abort();
  if (out.find(key + "=" + value + "\r\n") == std::string::npos) std::abort();
  return 0;
}
