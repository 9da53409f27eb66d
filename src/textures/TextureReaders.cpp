// GetWADTextures and GetPAKTextures: the companion library writes the source's names into the
// list file, and the lines it holds afterwards become the names of TextureName. The
// command-line lister takes the same text from the library in memory.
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
using MemoryLibrary = int32_t (*)(const char*, char**, size_t*);
struct Readers {
  Library toListFile;
  MemoryLibrary inMemory;
};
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

std::string HostText(const DosDriveView& drives, const std::string& path) {
  auto host = drives.Resolve(path);
  return host ? host->string() : std::string();
}

// The names of the list file's text become the entries of TextureName; its typed text stays.
void FillNames(App& app, std::string_view rest, LineRule rule) {
  FrmMain& m = app.frmMain;
  const std::string kept = m.TextureName.text();
  m.TextureName.Clear();
  // The names are gathered first and handed to the sorted list once; the list takes no more
  // than its capacity, so reading stops there.
  std::vector<std::string> names;
  std::string name;
  EventCadence cadence(app.ports.events);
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
}

void ReportLoadFailed(App& app, const std::string& source) {
  app.dialogs().MessageBox(kLoadFailedMessage + source, "Error!", MsgIcon::Warning, MsgButtons::OK);
}

// The companion library hands the names over in memory; a failed read leaves what the list
// file would have held, the text of txtFileContents.
RefreshResult ReadInMemory(App& app, const std::string& source, MemoryLibrary library, LineRule rule) {
  char* names = nullptr;
  std::size_t length = 0;
  if (library(HostText(app.drives(), source).c_str(), &names, &length) < 0) {
    ReportLoadFailed(app, source);
    FillNames(app, app.frmMain.txtFileContents.text(), rule);
    return {};
  }
  FillNames(app, std::string_view(names, length), rule);
  FreeTextureNames(names);
  return {};
}

RefreshResult ReadTextureNames(App& app, const std::string& source, const Readers& readers, LineRule rule) {
  FrmMain& m = app.frmMain;
  DosDriveView& drives = app.drives();
  if (!FileExists(drives, source)) return {};
  if (app.state.ReadNamesInMemory) return ReadInMemory(app, source, readers.inMemory, rule);

  if (app.state.TempDir.empty()) {
    Outcome temp = EnsureTempDir(app);
    if (!temp) return {RefreshResult::Failed, "No folder for the texture list file: " + temp.Describe()};
  }
  const std::string listFile = TextureListFile(app.state.TempDir);
  Outcome written = drives.WriteFile(listFile, m.txtFileContents.text(), Flush::Scratch);
  if (!written) return {RefreshResult::Failed, "Cannot write " + written.Describe()};
  if (readers.toListFile(HostText(drives, source).c_str(), HostText(drives, listFile).c_str()) < 0)
    ReportLoadFailed(app, source);

  std::optional<std::string> contents = drives.ReadFile(listFile);
  if (!contents) return {RefreshResult::Failed, "Cannot read " + listFile};
  FillNames(app, *contents, rule);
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
  return ReadTextureNames(app, WadFile, {ReadWadTextures, ReadWadTextureNames}, WadLineName);
}

RefreshResult GetPAKTextures(App& app, const std::string& PakFile) {
  return ReadTextureNames(app, PakFile, {ReadPakTextures, ReadPakTextureNames}, PakLineName);
}

}  // namespace yfe
