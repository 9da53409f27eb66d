#include "common/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "common/TextProcs.h"

namespace yfe {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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

// A decimal number of digits with at most one "." and an optional sign, read with "." whatever
// the locale; nullopt for anything else or a value out of range.
std::optional<double> ParseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The end of the digits and "." of a number's mantissa from `i` on, counting its digits; a
// second "." ends it.
std::size_t MantissaEnd(std::string_view text, std::size_t i, std::size_t& digits) {
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) ++digits;
    else if (text[i] == '.' && !point) point = true;
    else break;
  }
  return i;
}

// `text` (no "+" in front) read by from_chars in every form but hexadecimal.
std::from_chars_result ReadGeneral(std::string_view text, double& value) {
  return std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
}

}  // namespace

std::optional<double> PrintedNumberIn(std::string_view word) {
  const bool sign = !word.empty() && (word[0] == '+' || word[0] == '-');
  std::size_t digits = 0;
  const std::size_t mantissaEnd = MantissaEnd(word, sign ? 1 : 0, digits);
  if (digits == 0) return std::nullopt;
  bool negativeExponent = false;
  if (mantissaEnd < word.size()) {
    std::size_t i = mantissaEnd;
    if (word[i] != 'e' && word[i] != 'E') return std::nullopt;
    if (++i < word.size() && (word[i] == '+' || word[i] == '-')) negativeExponent = word[i++] == '-';
    const std::size_t exponentStart = i;
    while (i < word.size() && IsDigit(word[i])) ++i;
    if (i == exponentStart || i != word.size()) return std::nullopt;
  }
  // from_chars takes "-" but no "+".
  const std::string_view number = word[0] == '+' ? word.substr(1) : word;
  double value = 0;
  const auto [end, error] = ReadGeneral(number, value);
  if (error == std::errc::result_out_of_range && negativeExponent) {
    // A finite mantissa times a negative power of ten cannot overflow: it underflowed.
    const std::string_view mantissa = number.substr(0, mantissaEnd - (word[0] == '+' ? 1 : 0));
    double part = 0;
    if (ReadGeneral(mantissa, part).ec == std::errc()) return word[0] == '-' ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
  }
  if (!digits) return 0.0;
  return ParseDecimal(number).value_or(0.0);
}

std::string FormatNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // std::to_chars writes "." whatever the locale, unlike printf.
  char buffer[400];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, written.ptr);
  if (text.find('e') == std::string::npos) return text == "-0" ? "0" : text;
  // Very small or large values: write them out in full, still without trailing zeros.
  written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 15);
  text.assign(buffer, written.ptr);
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

int ToInt16(double value) {
  if (!std::isfinite(value)) return 0;
  double rounded = std::nearbyint(value);
  return static_cast<int>(std::clamp(rounded, -32768.0, 32767.0));
}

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
