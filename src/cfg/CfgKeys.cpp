/*
 * Keeps the fixed key table in writer order and finds a key in it by linear, case-sensitive
 * comparison.
 */
#include "cfg/CfgKeys.h"

namespace yfe {

const std::array<std::string_view, kCfgKeyCount>& CfgKeyTable() {
  // Static and constexpr, so the returned reference stays valid for the whole program; a key's
  // index here is what FindCfgKey returns.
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

}  // namespace yfe
