// Numbers read from whole texts, with "." as the decimal point whatever the locale: the CFG
// values, the store's whole numbers and the DOSBox run settings. (A text's leading number, as
// the spin boxes read it, is LeadingNumber in TextProcs.h.)
#pragma once
#include <optional>
#include <string_view>

namespace yfe {

// The whole text as a decimal number: blanks around it allowed, an optional sign, digits with
// at most one ".", no exponent. nullopt for anything else or a value too large to hold.
std::optional<double> DecimalIn(std::string_view text);

// The whole text as a decimal number rounded to a 16-bit integer, a half to the even neighbour
// (2.5 gives 2); nullopt when it is no number or lies outside -32768..32767.
std::optional<int> RoundedInt16In(std::string_view text);

// The whole text as a whole number from `least` to `greatest`: blanks around it allowed, an
// optional sign, digits only. nullopt for anything else.
std::optional<long> WholeIn(std::string_view text, long least, long greatest);

}  // namespace yfe
