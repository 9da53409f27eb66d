#include "common/Numbers.h"

#include <charconv>
#include <cmath>

#include "common/TextProcs.h"

namespace yfe {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when the text is an optional sign and digits, with at most one "." when `point` allows.
bool IsNumber(std::string_view text, bool point) {
  std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  bool digits = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) digits = true;
    else if (text[i] == '.' && point) point = false;
    else return false;
  }
  return digits;
}

}  // namespace

std::optional<double> DecimalIn(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (!IsNumber(trimmed, true)) return std::nullopt;
  return ParseDecimal(trimmed);
}

std::optional<int> RoundedInt16In(std::string_view text) {
  auto number = DecimalIn(text);
  if (!number) return std::nullopt;
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  double rounded = std::nearbyint(*number);
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<int>(rounded);
}

std::optional<long> WholeIn(std::string_view text, long least, long greatest) {
  std::string trimmed = Trim(text);
  if (!IsNumber(trimmed, false)) return std::nullopt;
  std::string_view digits = trimmed;
  if (digits.front() == '+') digits.remove_prefix(1);
  long value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (value < least || value > greatest) return std::nullopt;
  return value;
}

}  // namespace yfe
