/*
 * Turns the DOSBox panel's settings into the sdl, dosbox and cpu sections placed before the run's
 * [autoexec]. Each setting is trimmed and checked against its range or its list of choices. It is
 * written only when it is valid and not the default, and a section with no keys is left out.
 */
#include "launch/DosBoxRunConf.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "common/Numbers.h"
#include "common/TextProcs.h"

namespace yfe {

namespace {

template <std::size_t N>
bool OneOf(const std::string& text, const std::array<const char*, N>& choices) {
  for (const char* choice : choices)
    if (text == choice) return true;
  return false;
}

// "800x600" as DOSBox's "800x600", or empty when the text holds no size.
std::string WindowSize(const std::string& videoMode) {
  const std::string mode = ToLower(Trim(videoMode));
  auto x = mode.find('x');
  if (x == std::string::npos) return {};
  // The width must be 320 to 16384 and the height 200 to 16384, split at the first "x": " 800X600
  // " gives "800x600", while "640x150" gives nothing.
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

std::string DosBoxSettingsText(const DosBoxRunSettings& settings, const std::string& videoMode) {
  std::vector<std::string> sdl, dosbox, cpu;
  if (settings.fullScreen) sdl.push_back("fullscreen=true");
  if (settings.windowFromVideoMode) {
    // DOSBox sizes its window only with an output that scales.
    if (auto size = WindowSize(videoMode); !size.empty()) {
      sdl.push_back("windowresolution=" + size);
      sdl.push_back("output=opengl");
    }
  }
  if (!settings.captureMouseOnClick) sdl.push_back("autolock=false");
  const std::string machine = Trim(settings.machine);
  if (machine != kDefaultDosBoxMachine && OneOf(machine, kDosBoxMachines)) dosbox.push_back("machine=" + machine);
  // The default is parsed in the same range, so the comparison is between numbers. A memory text
  // outside 1 to 63 writes nothing.
  const auto defaultMemory = WholeIn(kDefaultDosBoxMemory, 1, 63);
  if (auto memory = WholeIn(settings.memory, 1, 63); memory && memory != defaultMemory)
    dosbox.push_back("memsize=" + std::to_string(*memory));
  const std::string core = Trim(settings.core);
  if (core != kDefaultDosBoxCore && OneOf(core, kDosBoxCores)) cpu.push_back("core=" + core);
  const std::string cycles = ToLower(Trim(settings.cycles));
  // Cycles are either "max" or a whole number from 1 to 2000000, written as "fixed". Any other
  // text, such as "auto", leaves DOSBox's own setting.
  if (cycles == "max") cpu.push_back("cycles=max");
  else if (auto fixed = WholeIn(cycles, 1, 2000000)) cpu.push_back("cycles=fixed " + std::to_string(*fixed));
  return Section("sdl", sdl) + Section("dosbox", dosbox) + Section("cpu", cpu);
}

}  // namespace yfe
