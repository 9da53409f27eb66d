// How DOSBox runs the editor, as the DOSBox panel holds it and the store keeps it (section
// "DOSBox"): the choices, their defaults and the machines offered, in this one place. A setting
// at its default writes nothing to a run's configuration, so DOSBox's own (or the user's) stays.
#pragma once
#include <array>
#include <string>

namespace yfe {

// The defaults, as the store keeps them.
inline constexpr const char* kDefaultDosBoxProgram = "dosbox";
inline constexpr const char* kDefaultDosBoxCore = "auto";
inline constexpr const char* kDefaultDosBoxCycles = "auto";
inline constexpr const char* kDefaultDosBoxMachine = "svga_s3";
inline constexpr const char* kDefaultDosBoxMemory = "16";  // MB

// The choices the panel offers. Cycles also takes a whole number typed in.
inline constexpr std::array<const char*, 3> kDosBoxCores{"auto", "dynamic", "normal"};
inline constexpr std::array<const char*, 2> kDosBoxCycleChoices{"auto", "max"};
// The machines (graphics cards) of DOSBox that the panel offers: svga_s3, the default, first.
inline constexpr std::array<const char*, 7> kDosBoxMachines{"svga_s3",     "vesa_nolfb",    "vesa_oldvbe", "svga_et4000",
                                                            "svga_et3000", "svga_paradise", "vgaonly"};

struct DosBoxRunSettings {
  std::string core = kDefaultDosBoxCore;        // one of kDosBoxCores
  std::string cycles = kDefaultDosBoxCycles;    // auto, max or a whole number
  std::string machine = kDefaultDosBoxMachine;  // one of kDosBoxMachines
  std::string memory = kDefaultDosBoxMemory;    // MB, 1 to 63
  bool fullScreen = false;
  bool windowFromVideoMode = false;  // a window the size of the editor's video mode
  bool captureMouseOnClick = true;
};

// The whole section: the DOSBox program, the user's extra configuration file and the run
// settings.
struct DosBoxSettings {
  std::string program = kDefaultDosBoxProgram;
  std::string extraConf;
  DosBoxRunSettings run;
};

}  // namespace yfe
