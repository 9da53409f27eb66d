/*
 * Keeps a table in the app state that maps each ProfileName list position to the store index of
 * the profile shown there. Any position past the table's end counts as its own index. Recording a
 * position grows the table with such entries first. Forgetting a position removes its entry and
 * closes the gap in the indexes, so the table matches the store after a deletion.
 */
#include "app/ProfileIndexes.h"

#include <algorithm>

#include "model/App.h"

namespace yfe {

namespace {

std::vector<int>& Table(App& app) { return app.state.ProfileStoreIndexes; }

}  // namespace

int ProfileStoreIndex(const App& app, int position) {
  const auto& table = app.state.ProfileStoreIndexes;
  if (position < 0 || position >= static_cast<int>(table.size())) return position;
  return table[static_cast<std::size_t>(position)];
}

int ProfileListPosition(const App& app, int index) {
  for (int position = 0; position < app.frmMain.ProfileName.count(); ++position)
    if (ProfileStoreIndex(app, position) == index) return position;
  return -1;
}

void RecordProfileStoreIndex(App& app, int position, int index) {
  auto& table = Table(app);
  // Entries before it that were never recorded keep their own positions.
  while (static_cast<int>(table.size()) <= position) table.push_back(static_cast<int>(table.size()));
  table[static_cast<std::size_t>(position)] = index;
}

int NextProfileStoreIndex(const App& app) {
  int highest = -1;
  for (int position = 0; position < app.frmMain.ProfileName.count(); ++position)
    highest = std::max(highest, ProfileStoreIndex(app, position));
  return highest + 1;
}

void ForgetProfileStoreIndex(App& app, int position) {
  auto& table = Table(app);
  if (position < 0 || position >= static_cast<int>(table.size())) return;
  const int gone = table[static_cast<std::size_t>(position)];
  table.erase(table.begin() + position);
  // Example: forgetting position 1 of {0, 2, 3} removes index 2, leaving {0, 3}. The 3 then drops
  // to 2, giving {0, 2}.
  for (int& index : table)
    if (index > gone) --index;
}

}  // namespace yfe
