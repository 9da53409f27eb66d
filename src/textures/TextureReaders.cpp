// GetWADTextures, GetPAKTextures and GetBSPTextures: the companion library writes the source's names into the
// list file, and the lines it holds afterwards become the names. The command-line lister takes
// the same text from the library in memory.
#include <chrono>

#include "common/FileExists.h"
#include "common/TempDir.h"
#include "common/TextProcs.h"
#include "textures/Archives.h"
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
  explicit EventCadence(const std::function<void()>& letEventsRun) : letEventsRun_(letEventsRun) {}
  void Tick() {
    if (!letEventsRun_ || ++lines_ % 256 != 0) return;
    auto now = Clock::now();
    if (pumped_ && now - last_ < std::chrono::milliseconds(50)) return;
    letEventsRun_();
    pumped_ = true;
    last_ = Clock::now();
  }

 private:
  using Clock = std::chrono::steady_clock;
  const std::function<void()>& letEventsRun_;
  Clock::time_point last_;
  bool pumped_ = false;
  unsigned lines_ = 0;
};

std::string HostText(const DosDriveView& drives, const std::string& path) {
  auto host = drives.Resolve(path);
  return host ? host->string() : std::string();
}

// The names of the list file's text, no more than the name list takes.
std::vector<std::string> NamesOf(const TextureReading& reading, std::string_view rest, LineRule rule) {
  std::vector<std::string> names;
  std::string name;
  EventCadence cadence(reading.letEventsRun);
  while (!rest.empty()) {
    std::string_view line = NextLine(rest);
    cadence.Tick();
    if (!rule(line, name)) continue;
    if (names.size() >= kMostTextureNames) break;
    names.push_back(std::move(name));
  }
  return names;
}

TextureNotice LoadFailed(const std::string& source) { return {TextureNotice::LoadFailed, source}; }

// The companion library hands the names over in memory; a failed read leaves what the list
// file would have held, the text of the buffer.
RefreshResult ReadInMemory(const TextureReading& reading, const std::string& source, MemoryLibrary library,
                           LineRule rule) {
  char* names = nullptr;
  std::size_t length = 0;
  RefreshResult result;
  if (library(HostText(reading.drives, source).c_str(), &names, &length) < 0) {
    result.notices.push_back(LoadFailed(source));
    result.names = NamesOf(reading, reading.listFileStart, rule);
    return result;
  }
  result.names = NamesOf(reading, std::string_view(names, length), rule);
  FreeTextureNames(names);
  return result;
}

RefreshResult ReadTextureNames(TextureReading& reading, const std::string& source, const Readers& readers,
                               LineRule rule) {
  DosDriveView& drives = reading.drives;
  if (!FileExists(drives, source)) return {};
  if (reading.inMemory) return ReadInMemory(reading, source, readers.inMemory, rule);

  if (reading.tempDir.empty()) {
    Outcome temp = FindTempDir(reading.env, reading.tempDir);
    if (!temp) return {RefreshResult::Failed, "No folder for the texture list file: " + temp.Describe(), {}, {}};
  }
  const std::string listFile = TextureListFile(reading.tempDir);
  Outcome written = drives.WriteFile(listFile, reading.listFileStart, Flush::Scratch);
  if (!written) return {RefreshResult::Failed, "Cannot write " + written.Describe(), {}, {}};
  RefreshResult result;
  if (readers.toListFile(HostText(drives, source).c_str(), HostText(drives, listFile).c_str()) < 0)
    result.notices.push_back(LoadFailed(source));

  std::optional<std::string> contents = drives.ReadFile(listFile);
  if (!contents) {
    result.status = RefreshResult::Failed;
    result.reason = "Cannot read " + listFile;
    return result;
  }
  result.names = NamesOf(reading, *contents, rule);
  return result;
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

RefreshResult GetWADTextures(TextureReading& reading, const std::string& WadFile) {
  return ReadTextureNames(reading, WadFile, {ReadWadTextures, ReadWadTextureNames}, WadLineName);
}

bool BspLineName(std::string_view line, std::string& name) {
  if (line.empty()) return false;
  name.assign(line);
  return true;
}

RefreshResult GetBSPTextures(TextureReading& reading, const std::string& BspFile) {
  return ReadTextureNames(reading, BspFile, {ReadBspTextures, ReadBspTextureNames}, BspLineName);
}

RefreshResult GetPAKTextures(TextureReading& reading, const std::string& PakFile) {
  RefreshResult result = ReadTextureNames(reading, PakFile, {ReadPakTextures, ReadPakTextureNames}, PakLineName);
  // The library reads no more than the most entries of a directory; one that claims more is told.
  std::uint64_t entries = 0;
  if (auto host = reading.drives.Resolve(PakFile); host && result.ok() && result.notices.empty()) {
    FileBytes file(*host, PakFile);
    if (file.Open() && CountPakEntries(file, entries) && entries > kMostPakEntries)
      result.notices.push_back(PakEntriesNotRead(PakFile, entries - kMostPakEntries));
  }
  return result;
}

}  // namespace yfe
