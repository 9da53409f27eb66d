/*
 * Keeps a profile's compile settings as store sections: the game, folders, engine and a numbered
 * list of steps. A section counts as present only when it holds the game key. Storing writes the
 * profile's current section and a copy under that game's own section, all in one batch. When the
 * game changes, it first copies the previous settings to the old game's section.
 */
#include "settings/CompileStore.h"

#include "common/Numbers.h"
#include "data/SettingsStore.h"

namespace yfe {

namespace {

// The most steps a section is read with: a damaged count does not make a long list.
constexpr long kStepLimit = 32;

std::string GameName(CompileGame game) { return game == CompileGame::Quake2 ? "Quake 2" : "Quake"; }

std::optional<CompileSettings> ReadSection(const SettingsStore& store, const std::string& section) {
  // The game key marks a stored section: without it the result is nothing, even if other keys of
  // the section exist.
  if (!store.Get(section, keys::CompileGame)) return std::nullopt;
  CompileSettings settings;
  // Any stored text but exactly "Quake 2", an empty one included, reads as Quake.
  settings.game = ReadSetting(store, section, keys::CompileGame) == "Quake 2" ? CompileGame::Quake2 : CompileGame::Quake;
  settings.gameDir = ReadSetting(store, section, keys::CompileGameDir);
  settings.mod = ReadSetting(store, section, keys::CompileMod);
  settings.engine = ReadSetting(store, section, keys::CompileEngine);
  settings.engineArguments = ReadSetting(store, section, keys::CompileEngineArguments);
  // A count that WholeIn does not accept within 0..kStepLimit falls back to 0 and gives no steps.
  const long count = WholeIn(ReadSetting(store, section, keys::CompileStepCount), 0, kStepLimit).value_or(0);
  for (int i = 0; i < count; ++i) {
    CompileStep step;
    step.name = ReadSetting(store, section, keys::CompileStepKey(i, "Name"));
    // A missing "On" key reads as "1", so only an explicit "0" turns a step off.
    step.enabled = ReadSetting(store, section, keys::CompileStepKey(i, "On"), "1") != "0";
    step.program = ReadSetting(store, section, keys::CompileStepKey(i, "Program"));
    step.arguments = ReadSetting(store, section, keys::CompileStepKey(i, "Arguments"));
    settings.steps.push_back(std::move(step));
  }
  return settings;
}

void WriteSection(SettingsStore& store, const std::string& section, const CompileSettings& settings) {
  // Clearing the section first drops the keys of steps past the new count, e.g. steps 3 and 4 when
  // five steps become three.
  store.RemoveSection(section);
  WriteSetting(store, section, keys::CompileGame, GameName(settings.game));
  WriteSetting(store, section, keys::CompileGameDir, settings.gameDir);
  WriteSetting(store, section, keys::CompileMod, settings.mod);
  WriteSetting(store, section, keys::CompileEngine, settings.engine);
  WriteSetting(store, section, keys::CompileEngineArguments, settings.engineArguments);
  WriteSetting(store, section, keys::CompileStepCount, static_cast<long>(settings.steps.size()));
  for (std::size_t i = 0; i < settings.steps.size(); ++i) {
    const CompileStep& step = settings.steps[i];
    const int index = static_cast<int>(i);
    WriteSetting(store, section, keys::CompileStepKey(index, "Name"), step.name);
    WriteSetting(store, section, keys::CompileStepKey(index, "On"), step.enabled ? "1" : "0");
    WriteSetting(store, section, keys::CompileStepKey(index, "Program"), step.program);
    WriteSetting(store, section, keys::CompileStepKey(index, "Arguments"), step.arguments);
  }
}

}  // namespace

std::optional<CompileSettings> LoadCompileSettings(const SettingsStore& store, const std::string& cfgName) {
  return ReadSection(store, keys::CompileSection(cfgName));
}

std::optional<CompileSettings> LoadCompileSettingsForGame(const SettingsStore& store, const std::string& cfgName,
                                                          CompileGame game) {
  // The current section is used only when it holds this game; otherwise the game's own section is
  // read.
  if (auto current = LoadCompileSettings(store, cfgName); current && current->game == game) return current;
  auto kept = ReadSection(store, keys::CompileGameSection(cfgName, GameName(game)));
  // The game is set to the one asked for, whatever the game key of that section says.
  if (kept) kept->game = game;
  return kept;
}

void StoreCompileSettings(SettingsStore& store, const std::string& cfgName, const CompileSettings& settings) {
  // The batch groups the writes of the up to three sections below.
  StoreBatch batch(store);
  // A section written before each game had its own keeps the other game's settings this way.
  if (auto previous = LoadCompileSettings(store, cfgName); previous && previous->game != settings.game)
    WriteSection(store, keys::CompileGameSection(cfgName, GameName(previous->game)), *previous);
  WriteSection(store, keys::CompileSection(cfgName), settings);
  // The game's own section is written as well, so a later switch back to this game finds these
  // settings.
  WriteSection(store, keys::CompileGameSection(cfgName, GameName(settings.game)), settings);
}

}  // namespace yfe
