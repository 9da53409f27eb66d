#include "cfg/CfgKeys.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/TextProcs.h"

namespace yfe {

const std::array<CfgKey, kCfgKeyCount>& CfgKeyTable() {
  using K = CfgKind;
  using F = FrmMain;
  static const std::array<CfgKey, kCfgKeyCount> table{{
      {"quake2", K::GameEngine, nullptr, nullptr, &F::GameEngine},
      {"use_vbe2", K::Check, &F::UseVBE},
      {"class_dir", K::ClassDir, nullptr, &F::txtClass_Dir},
      {"vid_mode", K::VidMode, nullptr, nullptr, &F::vid_mode},
      {"snap_size", K::GridSnap, nullptr, &F::txtGridSnapSize},
      {"angle_snap_size", K::Text, nullptr, &F::txtAngleSnapSize},
      {"pan_speed", K::Text, nullptr, &F::txtPanSpeed},
      {"gamma", K::Text, nullptr, &F::txtGamma},
      {"texturename", K::ComboText, nullptr, nullptr, &F::TextureName},
      {"mouse_sens_x", K::Text, nullptr, &F::txtSensitivity_X},
      {"mouse_sens_y", K::Text, nullptr, &F::txtSensitivity_Y},
      {"turn_frames", K::Text, nullptr, &F::txtTurnFrames},
      {"depth_clip", K::Text, nullptr, &F::txtDepthClip},
      {"flip_mouse", K::Check, &F::FlipMouse},
      {"menu_limit", K::Text, nullptr, &F::txtMenuLimit},
      {"map2", K::Check, &F::UseMap2},
      {"draw_models", K::Check, &F::DrawModels},
      {"snap_to_int", K::Check, &F::BrushLock},
      {"pop_menu", K::PopMenu},
      {"sort_tex_size_x", K::SortTex},
      {"mdlpaks", K::EntryList, nullptr, nullptr, &F::MDLPakList},
      {"wadfilename", K::EntryList, nullptr, nullptr, &F::TextureSourceList},
  }};
  return table;
}

const CfgKey* FindCfgKey(std::string_view name) {
  for (const auto& key : CfgKeyTable())
    if (key.name == name) return &key;
  return nullptr;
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
