// The editor's profile as plain values: the 22 settings of a CFG file's key table and the
// Other Settings rows (keys outside the table), in the form the file holds them. A value read
// from a file that lacked its key is nullopt: the window then keeps what it shows. Texts are the
// file's bytes in its 8-bit code page, written back byte for byte.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace yfe {

// The rules of a spin box that steps a number in a text box.
struct SpinRule {
  double least, greatest, step;
};

// A key outside the key table, with its value, as one line of the file holds them.
struct CfgSetting {
  std::string key, value;
  bool operator==(const CfgSetting&) const = default;
};

struct CfgProfile {
  // Lists of the window hold at most this many entries; the reader keeps the first ones.
  static constexpr std::size_t kListCapacity = 32767;

  std::optional<int> gameEngine;  // "quake2": 0 Quake, 1 Quake 2, -1 none
  std::optional<bool> useVbe2;    // "use_vbe2"
  std::optional<std::string> classDir;  // "class_dir": folder and file pattern
  // "vid_mode": the list index plus 1 (1 "640x480" .. 5 "1600x1200"), 0 for none.
  std::optional<int> vidMode;
  // "snap_size": a power of two from 1 to 128.
  std::optional<std::string> snapSize;
  static constexpr const char* kSnapSizeDefault = "1";
  static constexpr int kGridSnapExponentMax = 7;
  std::optional<std::string> angleSnapSize;  // "angle_snap_size", whole degrees
  static constexpr SpinRule kAngleSnapSpin{5, 90, 1};
  std::optional<std::string> panSpeed;  // "pan_speed", 32 fastest, 1 slowest
  static constexpr SpinRule kPanSpeedSpin{2, 32, 1};
  // "gamma": a decimal fraction such as ".2".
  std::optional<std::string> gamma;
  static constexpr const char* kGammaDefault = ".2";
  static constexpr SpinRule kGammaSpin{0.2, 0.8, 0.02};
  std::optional<std::string> textureName;  // "texturename"
  std::optional<std::string> mouseSensX;   // "mouse_sens_x", 1.0 standard
  std::optional<std::string> mouseSensY;   // "mouse_sens_y"
  static constexpr SpinRule kSensitivitySpin{0.1, 4, 0.1};
  std::optional<std::string> turnFrames;  // "turn_frames"
  static constexpr SpinRule kTurnFramesSpin{5, 60, 1};
  std::optional<std::string> depthClip;  // "depth_clip"
  static constexpr SpinRule kDepthClipSpin{200, 10000, 1};
  std::optional<bool> flipMouse;          // "flip_mouse"
  std::optional<std::string> menuLimit;   // "menu_limit", pixels from the right screen edge
  static constexpr SpinRule kMenuLimitSpin{2, 50, 2};
  std::optional<bool> map2;        // "map2"
  std::optional<bool> drawModels;  // "draw_models"
  std::optional<bool> snapToInt;   // "snap_to_int"
  std::optional<int> popMenu;      // "pop_menu": 0 always visible, 1 side popup, 2 right-click
  std::optional<bool> sortTexByWidth;  // "sort_tex_size_x"
  std::optional<std::vector<std::string>> mdlPaks;       // "mdlpaks"
  std::optional<std::vector<std::string>> wadFileNames;  // "wadfilename"

  // Keys outside the table, in file order.
  std::vector<CfgSetting> otherSettings;
  // "vid_mode" values that the reader could not take as a video mode (a number below 1 or not
  // a mode at all), in file order: the window warns about each one.
  std::vector<std::string> rejectedVidModes;

  bool operator==(const CfgProfile&) const = default;
};

}  // namespace yfe
