// GetWADTextures and GetPAKTextures: the companion library writes the source's names into the
// list file, and the lines it holds afterwards become the names of TextureName.
#include <chrono>

#include "model/App.h"
#include "model/TempFolder.h"
#include "common/FileExists.h"
#include "common/TextProcs.h"
#include "textures/Textures.h"
#include "yelto_fe.h"

namespace yfe {

namespace {

using Library = int32_t (*)(const char*, const char*);
using LineRule = bool (*)(std::string_view, std::string&);

// Lets pending window events run while a long list is read: after the first few hundred lines,
// then every 50 ms of work, not for every line.
class EventCadence {
 public:
  explicit EventCadence(EventPump& events) : events_(events) {}
  void Tick() {
    if (++lines_ % 256 != 0) return;
    auto now = Clock::now();
    if (pumped_ && now - last_ < std::chrono::milliseconds(50)) return;
    events_.ProcessEvents();
    pumped_ = true;
    last_ = Clock::now();
  }

 private:
  using Clock = std::chrono::steady_clock;
  EventPump& events_;
  Clock::time_point last_;
  bool pumped_ = false;
  unsigned lines_ = 0;
};

// The next line of `rest` (ended by CR LF, LF or CR), which loses it and its line end.
std::string_view NextLine(std::string_view& rest) {
  std::size_t end = 0;
  while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r') ++end;
  if (end == rest.size()) end = std::string_view::npos;
  std::string_view line = rest.substr(0, end);
  if (end == std::string_view::npos) {
    rest = {};
  } else {
    rest.remove_prefix(end + (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1));
  }
  return line;
}

std::string HostText(const DosDriveView& drives, const std::string& path) {
  auto host = drives.Resolve(path);
  return host ? host->string() : std::string();
}

RefreshResult ReadTextureNames(App& app, const std::string& source, Library library, LineRule rule) {
  FrmMain& m = app.frmMain;
  DosDriveView& drives = app.drives();
  if (app.state.TempDir.empty()) {
    Outcome temp = EnsureTempDir(app);
    if (!temp) return {RefreshResult::Failed, "No folder for the texture list file: " + temp.Describe()};
  }
  const std::string listFile = TextureListFile(app.state.TempDir);
  if (!FileExists(drives, source)) return {};

  WriteResult written = drives.WriteFile(listFile, m.txtFileContents.text(), Flush::Scratch);
  if (!written.ok) return {RefreshResult::Failed, "Cannot write " + listFile + ": " + written.error};
  const std::string kept = m.TextureName.text();
  if (library(HostText(drives, source).c_str(), HostText(drives, listFile).c_str()) < 0)
    app.dialogs().MessageBox(kLoadFailedMessage + source, "Error!", MsgIcon::Warning, MsgButtons::OK);

  std::optional<std::string> contents = drives.ReadFile(listFile);
  if (!contents) return {RefreshResult::Failed, "Cannot read " + listFile};
  m.TextureName.Clear();
  // The names are gathered first and handed to the sorted list once; the list takes no more
  // than its capacity, so reading stops there.
  std::vector<std::string> names;
  std::string name;
  EventCadence cadence(app.ports.events);
  std::string_view rest = *contents;
  while (!rest.empty()) {
    std::string_view line = NextLine(rest);
    cadence.Tick();
    if (!rule(line, name)) continue;
    if (names.size() >= static_cast<std::size_t>(ListBox::kCapacity)) break;
    names.push_back(std::move(name));
  }
  m.TextureName.SetEntries(std::move(names));
  // Emptying the list empties its edit field too; the typed text then comes back.
  m.TextureName.setText("");
  m.TextureName.setText(kept);
  return {};
}

}  // namespace

std::string TextureListFile(const std::string& tempDir) {
  bool separated = !tempDir.empty() && (tempDir.back() == '\\' || tempDir.back() == '/');
  return tempDir + (separated || tempDir.empty() ? "" : "/") + kTextureListFileName;
}

bool WadLineName(std::string_view line, std::string& name) {
  if (line == "PALETTE") return false;
  name.assign(line);
  return true;
}

bool PakLineName(std::string_view line, std::string& name) {
  if (line.find("textures") == std::string_view::npos || line.size() < 9) return false;
  name.assign(line.substr(9));
  ReplaceAll(name, ".wal", "");
  ReplaceAll(name, ".WAL", "");
  return true;
}

RefreshResult GetWADTextures(App& app, const std::string& WadFile) {
  return ReadTextureNames(app, WadFile, ReadWadTextures, WadLineName);
}

RefreshResult GetPAKTextures(App& app, const std::string& PakFile) {
  return ReadTextureNames(app, PakFile, ReadPakTextures, PakLineName);
}

}  // namespace yfe
