// Which store section ("Profiles\N") each entry of ProfileName shows. Start-up leaves out an
// index without a display name, so from such a gap on list positions and store indexes differ;
// the profile commands go through these functions so that they act on the profile the user sees.
#pragma once

namespace yfe {

class App;

// The store index of the entry at `position`. An entry that no start-up or New recorded (and
// -1, no entry) stands at its own position.
int ProfileStoreIndex(const App& app, int position);
// The list position of the entry that shows store index `index`, or -1 when none does.
int ProfileListPosition(const App& app, int index);
// Records that the entry at `position` shows store index `index`.
void RecordProfileStoreIndex(App& app, int position, int index);
// The index a new profile takes: one past the highest index that the list shows, 0 when the list
// is empty. With the indexes in step with the list this is the number of entries.
int NextProfileStoreIndex(const App& app);
// After the entry at `position` and its store section have gone: forgets the entry, and the
// entries after it, whose sections moved down by one, show one index less.
void ForgetProfileStoreIndex(App& app, int position);

}  // namespace yfe
