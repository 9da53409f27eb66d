/*
 * Turns one texture source's names into list rows and back. Load sorts the name indexes once into
 * order_. Refilter walks order_, keeps the names whose lower-case form holds the filter, and
 * records their indexes in shown_, so EntryOf maps a row back to a name. The multi-row selection
 * in selTextures is kept apart from the list's current entry, and SelectRows normalises it.
 */
#include "model/FrmTextureBrowser.h"

#include <algorithm>
#include <numeric>

#include "common/NameOrder.h"
#include "common/TextProcs.h"

namespace yfe {

FrmTextureBrowser::FrmTextureBrowser() : FormModel("frmTextureBrowser") {
  caption = "Textures";
  cmdOK.setEnabled(false);
  cmdMakeWadOfSelected.setEnabled(false);
}

void FrmTextureBrowser::Load(Contents contents, const std::string& current) {
  contents_ = std::move(contents);
  // Emptied so that the lower-case names are built again for the new contents when a filter is
  // next typed.
  lowered_.clear();
  // Listed in natural order ("brick1_6" before "brick19_3"), whatever order the source gave.
  order_.resize(contents_.names.size());
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  // Stable, so names that sort as equal keep the source's order.
  std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    return NaturalNameSortsBefore(contents_.names[a], contents_.names[b]);
  });
  ++contentsVersion_;
  lstTextures.Clear();
  {
    // Blocks the filter's reaction while it is emptied, so that the list is built only once, by
    // the Refilter below keeping `current`.
    ReactionBlocker quiet(txtFilter);
    txtFilter.setText("");
  }
  lblPalette.setCaption(contents_.palette);
  cmdMakeWadOfSelected.setVisible(contents_.wadMaking);
  Refilter(current);
}

void FrmTextureBrowser::FilterChange() { Refilter(Chosen()); }

void FrmTextureBrowser::Refilter(const std::string& keep) {
  const std::string filter = ToLower(txtFilter.text());
  // The names in lower case are made once, when a filter is first typed.
  if (!filter.empty() && lowered_.size() != contents_.names.size()) {
    lowered_.reserve(contents_.names.size());
    for (const std::string& name : contents_.names) lowered_.push_back(ToLower(name));
  }
  std::vector<std::string> entries;
  // Reserved only when unfiltered, because then every name is listed.
  entries.reserve(filter.empty() ? contents_.names.size() : 0);
  shown_.clear();
  int keepRow = -1;
  for (std::size_t i : order_) {
    if (!filter.empty() && lowered_[i].find(filter) == std::string::npos) continue;
    // Takes the first listed match. With the filter "brick", brick1 and brick19 listed, and keep
    // "brick19", keepRow is 1.
    if (keepRow < 0 && contents_.names[i] == keep) keepRow = static_cast<int>(entries.size());
    shown_.push_back(i);
    entries.push_back(contents_.names[i]);
  }
  lstTextures.SetEntries(std::move(entries));
  if (lstTextures.count() > 0) lstTextures.setListIndex(keepRow >= 0 ? keepRow : 0);
  else ListClick();
  const int row = lstTextures.listIndex();
  // The current row becomes the only selected one; the selection is empty when no row is current.
  SelectRows(row >= 0 ? std::vector<int>{row} : std::vector<int>{});
  Describe();
}

void FrmTextureBrowser::ListClick() { cmdOK.setEnabled(lstTextures.listIndex() >= 0); }

void FrmTextureBrowser::SelectRows(std::vector<int> rows) {
  // Out-of-range rows are dropped, then the rest is sorted and deduplicated. With 4 rows, {3, -1,
  // 1, 3} becomes {1, 3}.
  std::erase_if(rows, [this](int row) { return row < 0 || row >= lstTextures.count(); });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  cmdMakeWadOfSelected.setEnabled(!rows.empty());
  selTextures.setRows(std::move(rows));
}

void FrmTextureBrowser::SelectAll() {
  std::vector<int> rows(static_cast<std::size_t>(lstTextures.count()));
  std::iota(rows.begin(), rows.end(), 0);
  SelectRows(std::move(rows));
}

std::vector<std::size_t> FrmTextureBrowser::SelectedEntries() const {
  std::vector<std::size_t> entries;
  entries.reserve(selTextures.rows().size());
  // Each selected row maps through shown_ to an index into contents_.names.
  for (int row : selTextures.rows()) entries.push_back(EntryOf(row));
  return entries;
}

std::string FrmTextureBrowser::Chosen() const {
  int row = lstTextures.listIndex();
  return row >= 0 ? lstTextures.entry(row) : std::string();
}

void FrmTextureBrowser::Describe() {
  // A source that could not be read shows its problem instead of a count.
  if (!contents_.problem.empty()) {
    lblSource.setCaption(contents_.problem);
    return;
  }
  std::size_t all = contents_.names.size(), shown = shown_.size();
  // With 12 of 40 shown this gives "12 of 40"; with all 40 shown, just "40".
  std::string count = shown == all ? std::to_string(all) : std::to_string(shown) + " of " + std::to_string(all);
  lblSource.setCaption(count + (all == 1 ? " texture in " : " textures in ") + contents_.source);
}

}  // namespace yfe
