#include "model/Controls.h"

#include <algorithm>
#include <cstdint>

namespace yfe {

namespace {
// A sorted list orders its entries alphabetically without regard to letter case; entries that
// differ only in case keep their byte order. One pass over the common prefix.
bool SortedLess(const std::string& a, const std::string& b) {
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

// SortedLess on a whole list. Each entry is first ranked by a key of its first 8 bytes, in lower
// case, packed big-endian and padded with zero bytes: a key that differs orders as SortedLess
// does (a lower byte first; a shorter text, padded, first), so only entries with equal keys are
// compared in full. Sorting the small keys rather than the texts is several times faster.
void SortEntries(std::vector<std::string>& entries) {
  struct Keyed {
    std::uint64_t key;
    std::string* entry;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(entries.size());
  for (std::string& entry : entries) keyed.push_back({ListBox::SortKey(entry), &entry});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : SortedLess(*a.entry, *b.entry);
  });
  std::vector<std::string> sorted;
  sorted.reserve(entries.size());
  for (const Keyed& k : keyed) sorted.push_back(std::move(*k.entry));
  entries = std::move(sorted);
}
}  // namespace

bool ListBox::SortsBefore(const std::string& a, const std::string& b) { return SortedLess(a, b); }

std::uint64_t ListBox::SortKey(const std::string& entry) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    unsigned char c = i < entry.size() ? static_cast<unsigned char>(entry[i]) : 0;
    key = key << 8 | (c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
  return key;
}

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= count()) return;
  listIndex_ = index;
  if (index >= 0) text_ = entries_[static_cast<std::size_t>(index)];
  Notify();
  if (index >= 0) React(onClick);
}

int ListBox::AddItem(const std::string& entry) {
  if (count() >= kCapacity) return -1;
  auto at = sorted_ ? std::upper_bound(entries_.begin(), entries_.end(), entry, SortedLess) : entries_.end();
  int index = static_cast<int>(at - entries_.begin());
  entries_.insert(at, entry);
  if (listIndex_ >= index) ++listIndex_;
  ++entriesVersion_;
  Notify();
  return index;
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= count()) return;
  entries_.erase(entries_.begin() + index);
  if (listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  ++entriesVersion_;
  Notify();
}

void ListBox::Clear() {
  entries_.clear();
  listIndex_ = -1;
  ++entriesVersion_;
  Notify();
}

void ListBox::SetEntries(std::vector<std::string> entries) {
  if (entries.size() > static_cast<std::size_t>(kCapacity)) entries.resize(kCapacity);
  if (sorted_) SortEntries(entries);
  entries_ = std::move(entries);
  listIndex_ = -1;
  ++entriesVersion_;
  Notify();
}

void ListBox::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Notify();
  React(onChange);
}

void SettingsListView::RemoveRow(int index) {
  if (index < 0 || index >= count()) return;
  rows_.erase(rows_.begin() + index);
  if (selected_ == index) selected_ = -1;
  else if (selected_ > index) --selected_;
  Notify();
}

}  // namespace yfe
