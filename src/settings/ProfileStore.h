// Profiles in the settings store as plain values: each "Profiles\N" section holds one profile's
// display name and CFG base name; "Profiles" holds Count (the highest index) and Default.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/SettingsStore.h"

namespace yfe {

// The highest index a start reads.
inline constexpr int kHighestProfileIndex = 32767;

// One profile's section.
struct ProfileEntry {
  std::string displayName, cfgFile;
  bool operator==(const ProfileEntry&) const = default;
};

// The section of `index`; a missing key reads as an empty text.
ProfileEntry ReadProfileEntry(const SettingsStore& store, int index);
void WriteProfileEntry(SettingsStore& store, int index, const ProfileEntry& entry);

// Adds the profile at `index`, which becomes the highest index that holds a profile (Count).
void AddProfileEntry(SettingsStore& store, int index, const ProfileEntry& entry);

// What the store holds of the profile list: Count, when it is a whole number, and the indexes of
// the sections below "Profiles", ascending.
struct StoredProfiles {
  std::optional<int> count;
  std::vector<int> sections;
  // The highest index that Count or a section names; -1 for none.
  int Highest() const;
  // Whether Count is damaged or leaves out sections that the store holds.
  bool CountDisagrees() const;
};
StoredProfiles ReadStoredProfiles(const SettingsStore& store);

// On a store that holds no profile section at all (a first run): adds `entry` as profile 0 and
// makes it the default. False, changing nothing, when the store holds any part of a profile list.
bool AddFirstProfileEntry(SettingsStore& store, const ProfileEntry& entry);

// Adds a new profile past every section that the store holds now (another copy of the program
// may have added one meanwhile) and past `atLeast`, never over an existing section, and sets
// Count to the highest index. Returns the index.
int AddNewProfileEntry(SettingsStore& store, const ProfileEntry& entry, int atLeast);

// Removes the profile at `index` of the profiles 0 to `last`: the sections after it move down by
// one, the last section goes and Count becomes last - 1. Start-up lists every section the store
// holds, past Count too, so a last section that stayed would come back as a copy of the one
// before it: a failed removal is tried again, and a section that still stays is emptied (start-up
// shows no profile for it) and makes the outcome a failure that names it.
Outcome DeleteProfileEntry(SettingsStore& store, int index, int last);

// The default index after the profile at `deleted` has gone: one less when it stood after the
// deleted one, the same otherwise (the caller chooses a new one when the default itself went).
int DefaultAfterDeleting(int defaultIndex, int deleted);

}  // namespace yfe
