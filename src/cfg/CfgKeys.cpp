#include "cfg/CfgKeys.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/TextProcs.h"

namespace yfe {

const std::array<std::string_view, kCfgKeyCount>& CfgKeyTable() {
  static constexpr std::array<std::string_view, kCfgKeyCount> table{
      "quake2",      "use_vbe2",     "class_dir",    "vid_mode",   "snap_size",  "angle_snap_size",
      "pan_speed",   "gamma",        "texturename",  "mouse_sens_x", "mouse_sens_y", "turn_frames",
      "depth_clip",  "flip_mouse",   "menu_limit",   "map2",       "draw_models", "snap_to_int",
      "pop_menu",    "sort_tex_size_x", "mdlpaks",   "wadfilename"};
  return table;
}

std::optional<std::size_t> FindCfgKey(std::string_view name) {
  const auto& table = CfgKeyTable();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i] == name) return i;
  return std::nullopt;
}

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::optional<double> CfgNumber(std::string_view value) {
  std::size_t b = 0, e = value.size();
  while (b < e && IsBlank(value[b])) ++b;
  while (e > b && IsBlank(value[e - 1])) --e;
  std::string_view text = value.substr(b, e - b);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) digits = true;
    else if (text[i] == '.' && !point) point = true;
    else return std::nullopt;
  }
  if (!digits) return std::nullopt;
  return ParseDecimal(text);
}

std::optional<int> CfgInteger(std::string_view value) {
  auto number = CfgNumber(value);
  if (!number) return std::nullopt;
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  double rounded = std::nearbyint(*number);
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace yfe
