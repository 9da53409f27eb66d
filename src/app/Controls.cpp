/*
 * Implements the list box's edits and the settings list's row removal. Each edit keeps the
 * selected index on the same entry as entries are inserted, removed or replaced. Every change
 * calls Notify, and each change to the entries also bumps entriesVersion_. Selecting by index also
 * copies the entry into the text and fires onClick.
 */
#include "app/Controls.h"

#include <algorithm>

namespace yfe {

namespace {
// A sorted list orders its entries alphabetically without regard to letter case.
bool SortedLess(const std::string& a, const std::string& b) {
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
  auto diff = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                           [&](char x, char y) { return lower(x) < lower(y); });
  if (diff) return true;
  auto reverse = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                              [&](char x, char y) { return lower(x) < lower(y); });
  // Ties without case fall back to the plain comparison: "abc" and "ABC" are equal without case,
  // so "ABC" sorts first because uppercase codes are lower, which keeps the order strict.
  return !reverse && a < b;
}
}  // namespace

bool ListBox::SortsBefore(const std::string& a, const std::string& b) { return SortedLess(a, b); }

void ListBox::setListIndex(int index) {
  // An index of -1 clears the selection: it still notifies, but it sets no text and fires no
  // onClick.
  if (index < -1 || index >= count()) return;
  listIndex_ = index;
  if (index >= 0) text_ = entries_[static_cast<std::size_t>(index)];
  Notify();
  if (index >= 0 && onClick) onClick();
}

int ListBox::AddItem(const std::string& entry) {
  if (count() >= kCapacity) return -1;
  // upper_bound places a new entry after any equal ones; an unsorted list appends.
  auto at = sorted_ ? std::upper_bound(entries_.begin(), entries_.end(), entry, SortedLess) : entries_.end();
  int index = static_cast<int>(at - entries_.begin());
  entries_.insert(at, entry);
  // An insertion at or before the selection moves the selection down one, so it stays on the same
  // entry.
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
  if (sorted_) std::sort(entries.begin(), entries.end(), SortedLess);
  entries_ = std::move(entries);
  listIndex_ = -1;
  ++entriesVersion_;
  Notify();
}

void ListBox::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Notify();
  if (onChange) onChange();
}

void SettingsListView::RemoveRow(int index) {
  if (index < 0 || index >= count()) return;
  rows_.erase(rows_.begin() + index);
  if (selected_ == index) selected_ = -1;
  else if (selected_ > index) --selected_;
  Notify();
}

}  // namespace yfe
