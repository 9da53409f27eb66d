// The orders of sorted lists of names. The default texture's list: alphabetical without regard
// to letter case; names that differ only in case keep their byte order. The texture browser:
// the same, but with runs of digits compared as the numbers they are (natural order).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace yfe {

bool NameSortsBefore(const std::string& a, const std::string& b);

// The first 8 bytes in lower case, packed big-endian and padded with zero bytes: two names
// whose keys differ sort as their keys do, so a long list is sorted on the keys first and only
// names with equal keys are compared in full.
std::uint64_t NameSortKey(const std::string& name);

// Sorts a whole list of names in that order, on the keys first: several times faster than
// comparing the texts.
void SortNames(std::vector<std::string>& names);

// Natural order: "brick1_6" before "brick19_3" and "wall2" before "wall10". Runs of digits
// compare by their value (leading zeros aside), everything else as NameSortsBefore does; names
// that are equal so far fall back to NameSortsBefore.
bool NaturalNameSortsBefore(const std::string& a, const std::string& b);

}  // namespace yfe
