// The setting keys of a CFG file, in the order the writer writes them, with the control of the
// main window that holds each value.
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "model/FrmMain.h"

namespace yfe {

// How a key's value is encoded and which control takes it.
enum class CfgKind {
  GameEngine,  // list index of GameEngine, -1 for none
  Check,       // a check box, 0 or 1
  ClassDir,    // txtClass_Dir; ClassDir follows the value's folder part
  VidMode,     // list index of vid_mode plus 1, 0 for none
  GridSnap,    // txtGridSnapSize; GridSnapExponent follows the value
  Text,        // a text box's text as it stands
  ComboText,   // the edit text of TextureName
  PopMenu,     // PopMenuStyle and the popmenu option buttons
  SortTex,     // 1 when SortTexWidth is selected, else 0
  EntryList,   // a list's entries joined by ";"
};

struct CfgKey {
  std::string_view name;
  CfgKind kind;
  CheckBox FrmMain::*check = nullptr;
  TextBox FrmMain::*text = nullptr;
  ListBox FrmMain::*list = nullptr;
};

inline constexpr std::size_t kCfgKeyCount = 22;
const std::array<CfgKey, kCfgKeyCount>& CfgKeyTable();

// The table entry of a key (exact, case-sensitive), or nullptr for a key outside the table.
const CfgKey* FindCfgKey(std::string_view name);

// The key that names the current profile: written by the writer, ignored by the reader.
inline constexpr std::string_view kProfileKey = "profile";

// A value read as a decimal number: blanks around it allowed, "." as the decimal point, no
// exponent. nullopt for an empty text, anything else around the number, or a value too large
// to hold.
std::optional<double> CfgNumber(std::string_view value);

// The value as a 16-bit integer, a fraction rounded to the nearest whole number and a half to
// the even neighbour; nullopt when it is not a number or lies outside the 16-bit range.
std::optional<int> CfgInteger(std::string_view value);

}  // namespace yfe
