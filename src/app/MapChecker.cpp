#include "app/MapChecker.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "app/HeldTextures.h"
#include "common/SystemPorts.h"
#include "cfg/CfgFile.h"
#include "common/Numbers.h"
#include "common/TextProcs.h"
#include "data/StoreKeys.h"
#include "launch/MapHeader.h"
#include "mapfile/MapSummary.h"
#include "mapfile/MissingTextures.h"
#include "settings/DriveSettings.h"
#include "settings/FrontEndStore.h"

namespace yfe {

namespace {

constexpr const char* kUsage = "usage: yelto_fe --check-map [--] MAP...\n";

// MAP... after "--check-map"; "--" ends the options, so a map whose name starts with "-" comes
// after it. False for an option or no map at all.
bool ParseMaps(const std::vector<std::string>& arguments, std::vector<std::string>& maps) {
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!optionsEnded && argument == "--") optionsEnded = true;
    else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') return false;
    else if (!argument.empty()) maps.push_back(argument);
    else return false;
  }
  return !maps.empty();
}

const char* GameName(const std::optional<int>& engine) {
  if (engine == 0) return "Quake";
  if (engine == 1) return "Quake 2";
  return "";
}

// What each profile's sources hold, read once however many maps use the profile.
class ProfileTextures {
 public:
  ProfileTextures(const SettingsStore& store, const Environment& env, std::ostream& err)
      : store_(store), err_(err), drives_(LoadDriveTable(store, env.HomeDirectory())) {
    editorDir_ = LoadFrontEndSettings(store).CommandLine;
    std::string program;
    SplitPath(editorDir_, program);
  }

  DosDriveView& drives() { return drives_; }

  // The names held by the sources of the profile the map's header names, else of the default
  // profile's.
  const std::vector<std::string>& HeldFor(const std::filesystem::path& map) {
    const std::string cfgName = MapFileProfile(drives_, map.string()).value_or(DefaultCfgName());
    auto found = held_.find(cfgName);
    if (found == held_.end()) found = held_.emplace(cfgName, Read(cfgName)).first;
    return found->second;
  }

 private:
  // The default profile's CFG file, the editor's main one when the profile names none.
  std::string DefaultCfgName() const {
    const int index = ToInt16(LeadingNumber(ReadSetting(store_, keys::DefaultProfile)));
    std::string name = ReadSetting(store_, keys::ProfileSection(index), keys::ProfileCfgFile, "Yelto");
    return name.empty() ? "Yelto" : name;
  }

  // A profile whose file cannot be read falls back to the editor's main file, as at start-up.
  std::vector<std::string> Read(const std::string& cfgName) {
    CfgFileRead read = ReadCfgFile(drives_, CfgFilePath(editorDir_, cfgName));
    if (!read.outcome.ok() && !EqualsNoCase(cfgName, "Yelto")) {
      err_ << "yelto_fe: cannot read the profile's file " << read.outcome.Describe() << "; using Yelto.cfg\n";
      read = ReadCfgFile(drives_, CfgFilePath(editorDir_, "Yelto"));
    }
    if (!read.outcome.ok()) {
      err_ << "yelto_fe: cannot read " << read.outcome.Describe() << "; no texture source to compare with\n";
      return {};
    }
    const std::vector<std::string> sources = read.profile.wadFileNames.value_or(std::vector<std::string>{});
    HeldTextures held = ListHeldTextures(drives_, GameName(read.profile.gameEngine), sources);
    for (const std::string& problem : held.problems) err_ << "yelto_fe: texture source " << problem << '\n';
    return std::move(held.names);
  }

  const SettingsStore& store_;
  std::ostream& err_;
  DosDriveView drives_;
  std::string editorDir_;
  std::map<std::string, std::vector<std::string>> held_;
};

// A DOS path is looked up on the drives; a host path is taken as it is, from the current folder
// when relative.
std::filesystem::path HostPath(const DosDriveView& drives, const std::string& map) {
  if (DosDriveView::IsDosPath(map)) return drives.Resolve(map).value_or(std::filesystem::path(map));
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(map, error);
  return error ? std::filesystem::path(map) : absolute;
}

}  // namespace

int CheckMaps(const std::vector<std::string>& arguments, SettingsStore& store, Environment& env, std::ostream& out,
              std::ostream& err) {
  std::vector<std::string> maps;
  if (!ParseMaps(arguments, maps)) {
    err << kUsage;
    return 2;
  }
  ProfileTextures profiles(store, env, err);
  int code = 0;
  for (const std::string& map : maps) {
    const std::filesystem::path host = HostPath(profiles.drives(), map);
    MapFileSummary read = ReadMapFileSummary(host);
    if (!read.outcome.ok()) {
      err << "yelto_fe: cannot read the map " << map << ": " << read.outcome.reason() << '\n';
      code = 2;
      continue;
    }
    const MapSummary& summary = read.summary;
    const std::vector<std::string> missing = MissingTextures(summary.textures, profiles.HeldFor(host));
    const std::size_t brushes = summary.worldBrushes + summary.entityBrushes;
    out << map << ": " << summary.entities << (summary.entities == 1 ? " entity, " : " entities, ") << brushes
        << (brushes == 1 ? " brush" : " brushes") << ", Textures: " << summary.textures.size() << " used, "
        << missing.size() << " in no source\n";
    for (const std::string& name : missing) out << name << '\n';
    if (!missing.empty() && code == 0) code = 1;
  }
  out.flush();
  return out ? code : 2;
}

}  // namespace yfe
