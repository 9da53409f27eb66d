// CFG bytes <-> CfgProfile: the text of a file parsed into a profile, and a profile written as
// the text the editor reads. No file, no window.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfg/CfgParser.h"
#include "data/CfgProfile.h"

namespace yfe {

// The lines before the settings: "# Profile CFG for " + displayName, then, when given,
// "profile " + profileName (the profile the editor is told is current).
struct CfgHeader {
  std::string displayName;
  std::optional<std::string> profileName;
};

// Applies setting lines to a profile in file order, so that the last occurrence of a key
// decides: a key of the table to its field (a value the field cannot hold leaves it as it
// was), the profile key to nothing, any other key to the Other Settings rows.
void ApplyCfgEntries(CfgProfile& profile, const std::vector<CfgEntry>& entries);

// The profile that a CFG text holds.
CfgProfile ParseCfgProfile(std::string_view text);

// The whole text of a CFG file, lines ended by CR LF: the header, every key of the table in
// order, then the Other Settings rows. A field the profile lacks is written as empty (a text,
// a list), as no selection (-1 for the engine, 0 for the video mode) or as 0.
std::string CfgText(const CfgProfile& profile, const CfgHeader& header);

// `base` with the settings of `over` laid on it, as reading the file of `over` into a window
// that shows `base` gives: each key that `over` holds replaces that of `base`, and the Other
// Settings rows are those of `over` alone.
CfgProfile OverlayCfgProfile(CfgProfile base, const CfgProfile& over);

// A list's entries joined by ";", with every ";" at the end of the joined text removed.
std::string JoinCfgEntries(const std::vector<std::string>& entries);

// The power of two that a grid snap size shows: 0 for an empty text or one that is not a
// number; the halving stops once the value is no longer above 1, at most at 7.
int GridSnapExponentOf(std::string_view snapSize);

}  // namespace yfe
