// Numbers read and written with "." as the decimal point whatever the locale, one reader for
// each form a text takes: a text's leading number (the spin boxes, the store's numbers), a whole
// text as a decimal (the CFG values), rounded to 16 bits, or as a whole number in a range (the
// store's counts, the DOSBox run settings), and a word in any form a program prints a number
// (the maps).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace yfe {

// The whole text as a decimal number: blanks around it allowed, an optional sign, digits with
// at most one ".", no exponent. nullopt for anything else or a value too large to hold.
std::optional<double> DecimalIn(std::string_view text);

// A whole word as a number in any form that programs print one (a map writer's "%g", "%.17g"
// or shortest round trip): an optional sign ("+" or "-"), digits with at most one "." ("1.",
// ".5"), then an optional exponent: "e" or "E", an optional sign and digits ("1e-05",
// "6.123233995736766e-17"). No blanks, "inf", "nan" or hexadecimal. A value too small for a
// double reads as 0, as C's reader gives it; nullopt for anything else or a value too large.
std::optional<double> PrintedNumberIn(std::string_view word);

// The whole text as a decimal number rounded to a 16-bit integer, a half to the even neighbour
// (2.5 gives 2); nullopt when it is no number or lies outside -32768..32767.
std::optional<int> RoundedInt16In(std::string_view text);

// The whole text as a whole number from `least` to `greatest`: blanks around it allowed, an
// optional sign, digits only. nullopt for anything else.
std::optional<long> WholeIn(std::string_view text, long least, long greatest);

// The leading decimal number of a text: leading blanks skipped, an optional sign, digits with
// "." as the decimal point. A text that does not begin with a number reads as 0.
double LeadingNumber(std::string_view text);

// A number rounded to 15 significant digits, without trailing zeros or a trailing point,
// with "0" before the point for values below 1 ("0.22", "-0.5", "128").
std::string FormatNumber(double value);

// Rounds to the nearest whole number and clamps into the 16-bit range.
int ToInt16(double value);

}  // namespace yfe
