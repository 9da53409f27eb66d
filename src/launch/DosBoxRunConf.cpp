#include "launch/DosBoxRunConf.h"

#include <charconv>

#include "common/Numbers.h"
#include "common/TextProcs.h"
#include "model/FrmMain.h"

namespace yfe {

namespace {

bool OneOf(const std::string& text, std::initializer_list<const char*> choices) {
  for (const char* choice : choices)
    if (text == choice) return true;
  return false;
}

// "800x600" as DOSBox's "800x600", or empty when the text holds no size.
std::string WindowSize(const std::string& videoMode) {
  const std::string mode = ToLower(Trim(videoMode));
  auto x = mode.find('x');
  if (x == std::string::npos) return {};
  auto width = WholeIn(mode.substr(0, x), 320, 16384);
  auto height = WholeIn(mode.substr(x + 1), 200, 16384);
  if (!width || !height) return {};
  return std::to_string(*width) + "x" + std::to_string(*height);
}

std::string Section(const char* name, const std::vector<std::string>& lines) {
  if (lines.empty()) return {};
  std::string text = std::string("[") + name + "]\n";
  for (const auto& line : lines) text += line + "\n";
  return text;
}

}  // namespace

DosBoxRunSettings RunSettingsOf(const FrmMain& main) {
  DosBoxRunSettings settings;
  settings.core = main.DosBoxCore.text();
  settings.cycles = main.DosBoxCycles.text();
  settings.machine = main.DosBoxMachine.text();
  settings.memory = main.txtDosBoxMemory.text();
  settings.fullScreen = main.DosBoxFullScreen.value() == 1;
  settings.windowFromVideoMode = main.DosBoxWindowFromVideoMode.value() == 1;
  settings.videoMode = main.vid_mode.text();
  settings.captureMouseOnClick = main.DosBoxCaptureMouse.value() == 1;
  return settings;
}

std::string DosBoxSettingsText(const DosBoxRunSettings& settings) {
  std::vector<std::string> sdl, dosbox, cpu;
  if (settings.fullScreen) sdl.push_back("fullscreen=true");
  if (settings.windowFromVideoMode) {
    // DOSBox sizes its window only with an output that scales.
    if (auto size = WindowSize(settings.videoMode); !size.empty()) {
      sdl.push_back("windowresolution=" + size);
      sdl.push_back("output=opengl");
    }
  }
  if (!settings.captureMouseOnClick) sdl.push_back("autolock=false");
  const std::string machine = Trim(settings.machine);
  if (machine != "svga_s3" &&
      OneOf(machine, {"vesa_nolfb", "vesa_oldvbe", "svga_et4000", "svga_et3000", "svga_paradise", "vgaonly"}))
    dosbox.push_back("machine=" + machine);
  if (auto memory = WholeIn(settings.memory, 1, 63); memory && *memory != 16)
    dosbox.push_back("memsize=" + std::to_string(*memory));
  const std::string core = Trim(settings.core);
  if (OneOf(core, {"dynamic", "normal"})) cpu.push_back("core=" + core);
  const std::string cycles = ToLower(Trim(settings.cycles));
  if (cycles == "max") cpu.push_back("cycles=max");
  else if (auto fixed = WholeIn(cycles, 1, 2000000)) cpu.push_back("cycles=fixed " + std::to_string(*fixed));
  return Section("sdl", sdl) + Section("dosbox", dosbox) + Section("cpu", cpu);
}

}  // namespace yfe
