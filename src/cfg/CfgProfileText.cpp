/*
 * Converts between CFG text and CfgProfile. ApplyCfgEntries sends each table key to ReadValue,
 * which finds the target field through member-pointer tables and checks numeric values, and keeps
 * other keys as Other Settings rows. CfgText writes the header, each table key with ValueOf's
 * text, then those rows. OverlayCfgProfile merges two profiles field by field.
 */
#include "cfg/CfgProfileText.h"

#include <array>

#include "cfg/CfgKeys.h"
#include "common/Numbers.h"

namespace yfe {

namespace {

using Text = std::optional<std::string> CfgProfile::*;
using Flag = std::optional<bool> CfgProfile::*;
using List = std::optional<std::vector<std::string>> CfgProfile::*;

void ReadFlag(std::optional<bool>& field, std::string_view value) {
  // Only 0 or 1 is taken; 2 or a non-number leaves the field as an earlier line or the default
  // left it.
  if (auto n = RoundedInt16In(value); n && (*n == 0 || *n == 1)) field = *n == 1;
}

void ReadIndex(std::optional<int>& field, std::string_view value, int least, int greatest) {
  // Bounds are inclusive: quake2 accepts -1 to 1, pop_menu 0 to 2.
  if (auto n = RoundedInt16In(value); n && *n >= least && *n <= greatest) field = *n;
}

// "vid_mode": 0 is what the writer gives for no mode chosen, taken without a word; any other
// value below 1, a text that is no number, or one that names no mode, is rejected and warned
// about; a value that names a mode is taken.
void ReadVidMode(CfgProfile& profile, const std::string& value) {
  // Example: "3" fits and is stored; "0" is none and fits, so vidMode becomes 0 with no warning;
  // "-2" is below 1, and "9" does not fit 0..5, so both are recorded as rejected and leave vidMode
  // as it was.
  auto number = DecimalIn(value);
  auto n = RoundedInt16In(value);
  bool fits = n && *n >= 0 && *n <= 5;
  bool none = number && *number == 0;
  if (!none && (!number || *number < 1 || !fits)) profile.rejectedVidModes.push_back(value);
  if (fits) profile.vidMode = *n;
}

void ReadValue(CfgProfile& p, std::string_view key, const std::string& value) {
  // Built once on the first call; each pair ties a key to the CfgProfile member it fills. A new
  // key also needs an entry in CfgKeyTable and a branch in ValueOf.
  static const std::array<std::pair<std::string_view, Text>, 11> texts{{
      {"class_dir", &CfgProfile::classDir},     {"snap_size", &CfgProfile::snapSize},
      {"angle_snap_size", &CfgProfile::angleSnapSize}, {"pan_speed", &CfgProfile::panSpeed},
      {"gamma", &CfgProfile::gamma},           {"texturename", &CfgProfile::textureName},
      {"mouse_sens_x", &CfgProfile::mouseSensX}, {"mouse_sens_y", &CfgProfile::mouseSensY},
      {"turn_frames", &CfgProfile::turnFrames}, {"depth_clip", &CfgProfile::depthClip},
      {"menu_limit", &CfgProfile::menuLimit},
  }};
  static const std::array<std::pair<std::string_view, Flag>, 5> flags{{
      {"use_vbe2", &CfgProfile::useVbe2}, {"flip_mouse", &CfgProfile::flipMouse}, {"map2", &CfgProfile::map2},
      {"draw_models", &CfgProfile::drawModels}, {"snap_to_int", &CfgProfile::snapToInt},
  }};
  static const std::array<std::pair<std::string_view, List>, 2> lists{{
      {"mdlpaks", &CfgProfile::mdlPaks}, {"wadfilename", &CfgProfile::wadFileNames},
  }};
  for (const auto& [name, field] : texts)
    if (name == key) return void(p.*field = value);
  for (const auto& [name, field] : flags)
    if (name == key) return ReadFlag(p.*field, value);
  for (const auto& [name, field] : lists)
    if (name == key) return void(p.*field = SplitCfgEntries(value, CfgProfile::kListCapacity));
  if (key == "quake2") return ReadIndex(p.gameEngine, value, -1, 1);
  if (key == "vid_mode") return ReadVidMode(p, value);
  if (key == "pop_menu") return ReadIndex(p.popMenu, value, 0, 2);
  if (key == "sort_tex_size_x") {
    // Unlike ReadFlag, any number is accepted: 1 gives true and every other number false; a
    // non-number leaves the field as it was.
    if (auto number = DecimalIn(value)) p.sortTexByWidth = *number == 1;
  }
}

// An unset flag is written as "0", so writing and then reading turns unset into false.
std::string Flag01(const std::optional<bool>& flag) { return flag.value_or(false) ? "1" : "0"; }

// The value each key of the table is written with, in the table's order.
std::string ValueOf(const CfgProfile& p, std::string_view key) {
  // Each table key needs a branch here; a key without one is written with an empty value.
  auto text = [](const std::optional<std::string>& t) { return t.value_or(std::string()); };
  auto list = [](const std::optional<std::vector<std::string>>& l) { return JoinCfgEntries(l.value_or(std::vector<std::string>{})); };
  if (key == "quake2") return std::to_string(p.gameEngine.value_or(-1));
  if (key == "use_vbe2") return Flag01(p.useVbe2);
  if (key == "class_dir") return text(p.classDir);
  if (key == "vid_mode") return std::to_string(p.vidMode.value_or(0));
  if (key == "snap_size") return text(p.snapSize);
  if (key == "angle_snap_size") return text(p.angleSnapSize);
  if (key == "pan_speed") return text(p.panSpeed);
  if (key == "gamma") return text(p.gamma);
  if (key == "texturename") return text(p.textureName);
  if (key == "mouse_sens_x") return text(p.mouseSensX);
  if (key == "mouse_sens_y") return text(p.mouseSensY);
  if (key == "turn_frames") return text(p.turnFrames);
  if (key == "depth_clip") return text(p.depthClip);
  if (key == "flip_mouse") return Flag01(p.flipMouse);
  if (key == "menu_limit") return text(p.menuLimit);
  if (key == "map2") return Flag01(p.map2);
  if (key == "draw_models") return Flag01(p.drawModels);
  if (key == "snap_to_int") return Flag01(p.snapToInt);
  if (key == "pop_menu") return std::to_string(p.popMenu.value_or(0));
  if (key == "sort_tex_size_x") return Flag01(p.sortTexByWidth);
  if (key == "mdlpaks") return list(p.mdlPaks);
  if (key == "wadfilename") return list(p.wadFileNames);
  return {};
}

// Fold over the comma operator: a field of `from` is copied only when it holds a value, so an
// unset field keeps `to`'s value.
template <class... Fields>
void TakeSet(CfgProfile& to, const CfgProfile& from, Fields... fields) {
  ((from.*fields ? void(to.*fields = from.*fields) : void()), ...);
}

// Key and value are joined by one blank, the point where SplitCfgLine cuts when the line is read
// back.
void AddLine(std::string& text, std::string_view key, std::string_view value) {
  text.append(key);
  text.push_back(' ');
  text.append(value);
  text.append("\r\n");
}

}  // namespace

void ApplyCfgEntries(CfgProfile& profile, const std::vector<CfgEntry>& entries) {
  for (const CfgEntry& entry : entries) {
    // Skipping the profile key keeps it out of the Other Settings rows, so CfgText does not write
    // it a second time after the header.
    if (entry.key == kProfileKey) continue;
    // ReadValue sees only table keys; a table key whose value is refused is dropped rather than
    // kept as a row.
    if (FindCfgKey(entry.key)) {
      ReadValue(profile, entry.key, entry.value);
    } else if (profile.otherSettings.size() < CfgProfile::kListCapacity) {
      // A file of this many unknown keys is not a real CFG file; the list keeps the first ones.
      profile.otherSettings.push_back({entry.key, entry.value});
    }
  }
}

CfgProfile ParseCfgProfile(std::string_view text) {
  CfgProfile profile;
  ApplyCfgEntries(profile, ParseCfgText(text));
  return profile;
}

CfgProfile OverlayCfgProfile(CfgProfile base, const CfgProfile& over) {
  using P = CfgProfile;
  TakeSet(base, over, &P::gameEngine, &P::useVbe2, &P::classDir, &P::vidMode, &P::snapSize, &P::angleSnapSize,
          &P::panSpeed, &P::gamma, &P::textureName, &P::mouseSensX, &P::mouseSensY, &P::turnFrames, &P::depthClip,
          &P::flipMouse, &P::menuLimit, &P::map2, &P::drawModels, &P::snapToInt, &P::popMenu, &P::sortTexByWidth,
          &P::mdlPaks, &P::wadFileNames);
  // These are replaced, not merged: when `over` has no rows, the rows of `base` are lost.
  base.otherSettings = over.otherSettings;
  base.rejectedVidModes = over.rejectedVidModes;
  return base;
}

std::string JoinCfgEntries(const std::vector<std::string>& entries) {
  std::string joined;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) joined.push_back(';');
    joined.append(entries[i]);
  }
  while (!joined.empty() && joined.back() == ';') joined.pop_back();
  return joined;
}

std::string CfgText(const CfgProfile& profile, const CfgHeader& header) {
  std::string text = "# Profile CFG for " + header.displayName + "\r\n";
  if (header.profileName) AddLine(text, kProfileKey, *header.profileName);
  for (std::string_view key : CfgKeyTable()) AddLine(text, key, ValueOf(profile, key));
  for (const auto& row : profile.otherSettings) AddLine(text, row.key, row.value);
  return text;
}

// Example: "8" halves 8, 4, 2, 1 and gives 3; "6" goes 6, 3, 1.5, 0.75 and also gives 3; "1" or
// "0.5" gives 0.
int GridSnapExponentOf(std::string_view snapSize) {
  if (snapSize.empty()) return 0;
  auto number = DecimalIn(snapSize);
  if (!number) return 0;
  int exponent = 0;
  // Halved as long as it is above 1: a value that is no power of two ends below 1, not never.
  for (double v = *number; v > 1 && exponent < 32767; v /= 2) ++exponent;
  return exponent;
}

}  // namespace yfe
