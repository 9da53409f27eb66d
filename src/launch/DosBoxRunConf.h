// How DOSBox runs the editor, as the sections of the run's configuration that come before its
// [autoexec]. A setting at its default writes nothing, so DOSBox's own (or the user's) stays.
#pragma once
#include <string>

namespace yfe {

class FrmMain;

struct DosBoxRunSettings {
  std::string core = "auto";      // auto, dynamic, normal
  std::string cycles = "auto";    // auto, max or a whole number
  std::string machine = "svga_s3";
  std::string memory = "16";      // MB, 1 to 63
  bool fullScreen = false;
  bool windowFromVideoMode = false;
  std::string videoMode;          // "800x600": the editor's video mode
  bool captureMouseOnClick = true;
};

// The run settings the DOSBox and Video panels hold now.
DosBoxRunSettings RunSettingsOf(const FrmMain& main);

// DOSBox's own sections and keys for the settings that differ from the defaults, each section
// line followed by its keys, every line ending in "\n"; empty when all are at their defaults.
// A value DOSBox would not take (a number of cycles or MB that is no whole number in range, a
// video mode without a size) writes nothing for it.
std::string DosBoxSettingsText(const DosBoxRunSettings& settings);

}  // namespace yfe
