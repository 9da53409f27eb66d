#include "common/NameOrder.h"

#include <algorithm>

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
    if (byteOrder == 0) byteOrder = x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return byteOrder < 0;
}

std::uint64_t NameSortKey(const std::string& name) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : 0;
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
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const Keyed& k : keyed) sorted.push_back(std::move(*k.name));
  names = std::move(sorted);
}

}  // namespace yfe
