/*
 * Keeps a list box's entries, selection, text and ticks, and a settings list's rows, consistent
 * under edits: inserts and removals shift the selected index so it keeps naming the same entry,
 * and each change of entries raises entriesVersion_ and calls Notify so views refill. Sorted lists
 * order entries with NameSortsBefore from NameOrder, both on insert and when all entries are
 * replaced.
 */
#include "model/Controls.h"

#include "common/NameOrder.h"

#include <algorithm>
#include <cstdint>

namespace yfe {

namespace {
// A sorted list orders its entries as NameSortsBefore does.
bool SortedLess(const std::string& a, const std::string& b) { return NameSortsBefore(a, b); }

void SortEntries(std::vector<std::string>& entries) { SortNames(entries); }
}  // namespace

bool ListBox::SortsBefore(const std::string& a, const std::string& b) { return SortedLess(a, b); }

std::uint64_t ListBox::SortKey(const std::string& entry) { return NameSortKey(entry); }

void ListBox::setListIndex(int index) {
  if (index < -1 || index >= count()) return;
  listIndex_ = index;
  // A list shows the selected entry's text, and none when nothing is selected.
  text_ = index >= 0 ? entries_[static_cast<std::size_t>(index)] : std::string();
  Notify();
  if (index >= 0) React(onClick);
}

int ListBox::AddItem(const std::string& entry) {
  if (count() >= kCapacity) return -1;
  // upper_bound puts a new entry after any equal ones: with {"a","c"} and "c" selected at 1,
  // adding "b" returns 1 and moves the selection to 2.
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
  // Removing the selected entry drops the selection without a reaction; the entries after it move
  // up one.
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
  // Cutting the list before sorting keeps the first kCapacity entries as given, not the first in
  // sorted order.
  if (entries.size() > static_cast<std::size_t>(kCapacity)) entries.resize(kCapacity);
  if (sorted_) SortEntries(entries);
  entries_ = std::move(entries);
  listIndex_ = -1;
  ++entriesVersion_;
  Notify();
}

void ListBox::SetTicks(std::vector<bool> ticks) {
  ticks_ = std::move(ticks);
  ++entriesVersion_;
  Notify();
}

void ListBox::Tick(int index, bool ticked) {
  // Indexes without a tick and unchanged ticks are ignored, so ItemCheck runs only on a real
  // change.
  if (index < 0 || static_cast<std::size_t>(index) >= ticks_.size() || ticks_[static_cast<std::size_t>(index)] == ticked)
    return;
  ticks_[static_cast<std::size_t>(index)] = ticked;
  Notify();
  React(onItemCheck, index);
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
