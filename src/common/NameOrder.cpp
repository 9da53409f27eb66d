/*
 * Compares and sorts names in case-insensitive ASCII order, with ties broken by byte order, and in
 * a natural order where runs of digits compare as numbers. SortNames sorts key-and-pointer pairs
 * using NameSortKey and calls NameSortsBefore only on equal keys. It then permutes the names in
 * place.
 */
#include "common/NameOrder.h"

#include <algorithm>
#include <string_view>

namespace yfe {

bool NameSortsBefore(const std::string& a, const std::string& b) {
  // One pass over the common prefix.
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  std::size_t n = std::min(a.size(), b.size());
  int byteOrder = 0;
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x == y) continue;
    unsigned char lx = lower(x), ly = lower(y);
    if (lx != ly) return lx < ly;
    // The first difference that is only one of case is remembered and decides only when the names
    // are otherwise equal: "Ab" sorts before "ab" because 'A' < 'a'.
    if (byteOrder == 0) byteOrder = x < y ? -1 : 1;
  }
  // A name that is a prefix of the other sorts first: "ab" before "Abc".
  if (a.size() != b.size()) return a.size() < b.size();
  return byteOrder < 0;
}

std::uint64_t NameSortKey(const std::string& name) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : 0;
    // Bytes past the end count as 0, so a shorter name keys no higher than a longer one that
    // starts with it.
    key = key << 8 | (c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  return key;
}

void SortNames(std::vector<std::string>& names) {
  struct Keyed {
    std::uint64_t key;
    std::string* name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names.size());
  for (std::string& name : names) keyed.push_back({NameSortKey(name), &name});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : NameSortsBefore(*a.name, *b.name);
  });
  // The names move to their places in place, cycle by cycle, instead of into a second list:
  // a long list costs no second block of memory to fill.
  for (std::size_t start = 0; start < keyed.size(); ++start) {
    // A null pointer marks a slot already filled by an earlier cycle.
    if (!keyed[start].name) continue;
    std::string held = std::move(names[start]);
    for (std::size_t at = start;;) {
      // The pointer stored for slot `at` gives, as an index into names, the position the name for
      // that slot comes from.
      const auto source = static_cast<std::size_t>(keyed[at].name - names.data());
      keyed[at].name = nullptr;
      // The cycle closes, so the name first taken from `start` goes into the last slot.
      if (source == start) {
        names[at] = std::move(held);
        break;
      }
      names[at] = std::move(names[source]);
      at = source;
    }
  }
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
unsigned char Lower(char c) {
  auto u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + 32) : u;
}

// The digits of a run from `at`, without its leading zeros; `at` moves past the run.
std::string_view DigitRun(const std::string& text, std::size_t& at) {
  std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  while (start + 1 < at && text[start] == '0') ++start;
  return std::string_view(text).substr(start, at - start);
}

}  // namespace

bool NaturalNameSortsBefore(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      std::string_view x = DigitRun(a, i), y = DigitRun(b, j);
      // Without leading zeros, a longer run is a larger number. In "brick1_6" against "brick19_3",
      // the run "1" is shorter than "19", so brick1_6 sorts first; runs of equal length compare as
      // text.
      if (x.size() != y.size()) return x.size() < y.size();
      if (x != y) return x < y;
      continue;
    }
    unsigned char x = Lower(a[i++]), y = Lower(b[j++]);
    if (x != y) return x < y;
  }
  // When one name runs out first, that name sorts first.
  if ((i < a.size()) != (j < b.size())) return j < b.size();
  // Names that are equal under this order, such as "a01" and "a1" or names differing only in case,
  // are decided by NameSortsBefore.
  return NameSortsBefore(a, b);
}

}  // namespace yfe
