/*
 * Checks a map against the profile's texture sources and shows the result on the Launch panel.
 * CheckMap resolves the map, reads it through ReadMap, can add the leak path from a point file,
 * lists each source through ListSource, and then finds the used textures that no source holds.
 * Both kinds of reading are kept in a MapInfoCache and reused while the file's size and time of
 * change stay the same. UpdateMapInfo starts a background job only when ReadingKey changes; the
 * job runs CheckMap, and ShowMapCheck puts its result on the window. GoOnDespiteMissingTextures
 * runs CheckMap on the calling thread with the same cache, so the cache's mutex guards both users.
 */
#include "app/MapInfo.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "app/HeldTextures.h"
#include "app/LaunchPanel.h"
#include "common/TextProcs.h"
#include "mapfile/MissingTextures.h"
#include "mapfile/PointFile.h"
#include "model/App.h"
#include "settings/LaunchSettings.h"
#include "settings/MapQuestions.h"

namespace yfe {

namespace fs = std::filesystem;

// Readings kept by what they were read from; shared by the window and its background thread.
struct MapInfoCache {
  // A reading is reused only when both fields are equal; size stays 0 for a path that is not a
  // regular file, such as a folder source, so only its time is compared.
  struct Stamp {
    std::uintmax_t size = 0;
    fs::file_time_type time{};
    bool operator==(const Stamp&) const = default;
  };
  struct Names {
    Stamp stamp;
    HeldTextures held;
  };
  // When failure is not empty, summary and outline are left at their defaults.
  struct Reading {
    Stamp stamp;
    std::string failure;
    MapSummary summary;
    MapOutline outline;
  };
  // Held only to look up or store an entry, never while a file is read, so two threads may read
  // the same file at once; the later insert_or_assign wins.
  std::mutex mutex;
  std::map<fs::path, Reading> maps;
  std::map<std::string, Names> sources;  // by game and source text
};

namespace {

// The names on the one line; the tooltip lists them all.
constexpr std::size_t kNamesOnLine = 8;
// The most names listed for each map in the question asked before a launch.
constexpr std::size_t kNamesInQuestion = 20;

using Stamp = MapInfoCache::Stamp;

// Nullopt when the time or the size cannot be read; callers then neither use nor fill the cache
// for that path.
std::optional<Stamp> StampOf(const fs::path& path) {
  std::error_code error;
  Stamp stamp;
  stamp.time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  if (fs::is_regular_file(path, error)) stamp.size = fs::file_size(path, error);
  if (error) return std::nullopt;
  return stamp;
}

// Failures are cached as well, so an unreadable map is not read again until its size or time
// changes. A cache hit returns a copy of the kept entry.
MapInfoCache::Reading ReadMap(const fs::path& host, MapInfoCache* cache) {
  const auto stamp = StampOf(host);
  if (cache && stamp) {
    std::lock_guard lock(cache->mutex);
    auto kept = cache->maps.find(host);
    if (kept != cache->maps.end() && kept->second.stamp == *stamp) return kept->second;
  }
  MapInfoCache::Reading reading;
  MapFileRead read = ReadMapFile(host);
  if (read.outcome) {
    reading.summary = SummariseMap(read.contents);
    reading.outline = OutlineMap(read.contents);
  } else {
    // Falls back to Describe() when the outcome gives no reason text.
    reading.failure = read.outcome.reason().empty() ? read.outcome.Describe() : read.outcome.reason();
  }
  if (cache && stamp) {
    reading.stamp = *stamp;
    std::lock_guard lock(cache->mutex);
    cache->maps.insert_or_assign(host, reading);
  }
  return reading;
}

// The leak path a compiler left beside the map, unless the map was saved after it.
std::vector<OutlinePoint> LeakOf(const fs::path& map) {
  std::vector<OutlinePoint> leak;
  std::error_code error;
  const auto mapTime = fs::last_write_time(map, error);
  // .pts is tried before .lin, and a file older than the map is skipped.
  for (const char* ending : {".pts", ".lin"}) {
    fs::path points = map;
    points.replace_extension(ending);
    const auto time = fs::last_write_time(points, error);
    if (error || time < mapTime) continue;
    PointFileRead read = ReadPointFile(points);
    for (const auto& point : read.points) leak.push_back({point.x, point.y});
    // Stops only once points were found, so an empty or unreadable .pts still lets .lin be tried.
    if (!leak.empty()) break;
  }
  return leak;
}

MapInfoCache::Names ListSource(const MapCheckInputs& inputs, const std::string& source, MapInfoCache* cache) {
  const auto host = inputs.drives.Resolve(source);
  // A source that does not resolve has no stamp, so it is listed afresh on every call and never
  // cached.
  const auto stamp = host ? StampOf(*host) : std::nullopt;
  const std::string key = inputs.game + '\n' + source;
  if (cache && stamp) {
    std::lock_guard lock(cache->mutex);
    auto kept = cache->sources.find(key);
    if (kept != cache->sources.end() && kept->second.stamp == *stamp) return kept->second;
  }
  MapInfoCache::Names listed{{}, ListHeldTextures(inputs.drives, inputs.game, {source})};
  if (cache && stamp) {
    listed.stamp = *stamp;
    std::lock_guard lock(cache->mutex);
    cache->sources.insert_or_assign(key, listed);
  }
  return listed;
}

// With 10 names and most = 8, this gives the first 8 joined by ", " and then ", ...".
std::string JoinNames(const std::vector<std::string>& names, std::size_t most) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < most; ++i) text += (i ? ", " : "") + names[i];
  if (names.size() > most) text += ", ...";
  return text;
}

// Counted(1, "entity", "entities") gives "1 entity"; a count of 0 gives "0 entities".
std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The map the panel's line is about: the selected one, else the first.
std::string ShownMap(const FrmMain& main) {
  const auto& list = main.MapList;
  // A negative or stale listIndex falls back to entry 0. An empty list gives an empty string,
  // which UpdateMapInfo treats as no map.
  if (list.listIndex() >= 0 && list.listIndex() < list.count()) return list.entry(list.listIndex());
  return list.count() > 0 ? list.entry(0) : std::string();
}

std::string LastName(const std::string& path) {
  // Both separators are checked because the map may be a DOS or a host path: "C:\MAPS\E1M1.MAP"
  // gives "E1M1.MAP".
  const auto cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Any change to the game, the map name, the size or time of the map or of its .pts or .lin, or the
// source list gives a new key and so a new reading. Files without a stamp add nothing to the key.
std::string ReadingKey(const MapCheckInputs& inputs, const std::string& map) {
  std::string key = inputs.game + '\n' + map;
  if (auto host = inputs.drives.Resolve(map))
    for (const char* ending : {"", ".pts", ".lin"}) {
      fs::path file = *host;
      // The empty ending keeps the map file itself.
      if (*ending) file.replace_extension(ending);
      if (auto stamp = StampOf(file))
        key += '\n' + std::to_string(stamp->size) + ' ' + std::to_string(stamp->time.time_since_epoch().count());
    }
  for (const auto& source : inputs.sources) key += '\n' + source;
  return key;
}

// Runs through the closure that the background job returns, and moves the outline and the leak
// into the picture.
void ShowMapCheck(App& app, MapCheck check, const std::vector<std::string>& sources) {
  app.frmMain.txtMapInfo.setCaption(MapInfoLine(check));
  app.frmMain.txtMapInfo.setTooltip(MapInfoDetails(check, sources));
  app.frmMain.picMapOutline.setPicture(std::move(check.outline), std::move(check.leak));
}

}  // namespace

std::shared_ptr<MapInfoCache> NewMapInfoCache() { return std::make_shared<MapInfoCache>(); }

MapCheck CheckMap(const MapCheckInputs& inputs, const std::string& map, MapInfoCache* cache) {
  MapCheck check;
  const auto host = inputs.drives.Resolve(map);
  // On an early return, sourcesRead stays false and missing stays empty.
  if (!host) {
    check.failure = "the file is missing";
    return check;
  }
  MapInfoCache::Reading read = ReadMap(*host, cache);
  if (!read.failure.empty()) {
    check.failure = std::move(read.failure);
    return check;
  }
  check.summary = std::move(read.summary);
  check.outline = std::move(read.outline);
  // The leak is reduced over the outline, so it must come after the outline is moved in.
  if (inputs.leak) check.leak = ReducePathOverOutline(LeakOf(*host), check.outline);
  std::vector<std::string> held;
  for (const auto& source : inputs.sources) {
    HeldTextures listed = ListSource(inputs, source, cache).held;
    // A source that gives no names and no problem still gets a reason, so the tooltip can say why
    // it was not used.
    if (listed.names.empty() && listed.problems.empty()) listed.problems.push_back(source + ": it holds no textures");
    // A source counts as read only when it lists at least one name; the problems of a source that
    // did list names are dropped.
    if (listed.names.empty()) check.unreadableSources.insert(check.unreadableSources.end(), listed.problems.begin(), listed.problems.end());
    else check.sourcesRead = true;
    held.insert(held.end(), listed.names.begin(), listed.names.end());
  }
  // Without a readable source, missing stays empty, so the launch question is not asked for this
  // map.
  if (check.sourcesRead) check.missing = MissingTextures(check.summary.textures, held);
  return check;
}

std::string MapInfoLine(const MapCheck& check) {
  if (!check.failure.empty()) return "Cannot read this map: " + check.failure;
  const MapSummary& s = check.summary;
  std::string line = Counted(s.entities, "entity", "entities") + ", " +
                     Counted(s.worldBrushes + s.entityBrushes, "brush", "brushes") + ". Textures: " +
                     std::to_string(s.textures.size()) + " used";
  if (s.textures.empty()) return line;
  if (!check.sourcesRead)
    return line + (check.unreadableSources.empty() ? ", not checked: the profile has no texture source"
                                                   : ", not checked: no texture source could be read");
  if (check.missing.empty()) return line + ", all in the texture sources";
  return line + ", " + std::to_string(check.missing.size()) + " in no source: " + JoinNames(check.missing, kNamesOnLine);
}

// Unlike the one line, this lists every missing name, not only the first kNamesOnLine.
std::string MapInfoDetails(const MapCheck& check, const std::vector<std::string>& sources) {
  if (!check.failure.empty()) return {};
  std::string text;
  if (!check.missing.empty()) {
    text = "Textures that none of the texture sources holds:";
    for (const auto& name : check.missing) text += "\n  " + name;
    text += "\n";
  }
  text += sources.empty() ? "No texture source is set on the Profile panel." : "Texture sources searched:";
  for (const auto& source : sources) text += "\n  " + source;
  for (const auto& unreadable : check.unreadableSources) text += "\nNot read: " + unreadable;
  return text;
}

MapCheckInputs MapCheckInputsOf(const App& app) {
  const FrmMain& m = app.frmMain;
  // Empty rows of the list are skipped, and leak keeps its default of true.
  MapCheckInputs inputs{app.ports.drives, m.GameEngine.text(), {}};
  for (const auto& source : m.TextureSourceList.entries())
    if (!source.empty()) inputs.sources.push_back(source);
  return inputs;
}

void UpdateMapInfo(App& app) {
  FrmMain& m = app.frmMain;
  const bool shown = m.OptionBox[kLaunchPanel].visible();
  // The timer also stays on while a job is pending, so a finished reading is still collected after
  // the panel is hidden.
  m.tmrMapInfo.setEnabled(shown || m.mapInfoJob.pending());
  if (!shown) return;
  const std::string map = ShownMap(m);
  if (map.empty()) {
    // The key is cleared so that a map added later always gets a new reading.
    m.mapInfoKey.clear();
    m.txtMapInfo.setCaption("No map in the list");
    m.txtMapInfo.setTooltip({});
    m.picMapOutline.setPicture({}, {});
    return;
  }
  MapCheckInputs inputs = MapCheckInputsOf(app);
  std::string key = ReadingKey(inputs, map);
  // The same key means the shown reading is still current.
  if (key == m.mapInfoKey) return;
  m.mapInfoKey = std::move(key);
  if (!m.mapInfoCache) m.mapInfoCache = NewMapInfoCache();
  m.txtMapInfo.setCaption("Reading " + LastName(map) + "...");
  m.txtMapInfo.setTooltip({});
  // The shared_ptr keeps the cache alive for the job. CheckMap runs away from the window and
  // returns a closure that shows its result.
  m.mapInfoJob.Start([inputs = std::move(inputs), map, cache = m.mapInfoCache, &app]() -> BackgroundJob::Done {
    MapCheck check = CheckMap(inputs, map, cache.get());
    // The sources are copied out for the tooltip, because inputs stays with the job's lambda.
    return [&app, check = std::move(check), sources = inputs.sources]() mutable {
      ShowMapCheck(app, std::move(check), sources);
    };
  });
}

void TickMapInfo(App& app) {
  // Finish comes first, so a finished reading is shown before UpdateMapInfo compares stamps and
  // maybe starts the next one.
  app.frmMain.mapInfoJob.Finish();
  UpdateMapInfo(app);
}

bool GoOnDespiteMissingTextures(App& app, const std::vector<std::string>& maps) {
  MapCheckInputs inputs = MapCheckInputsOf(app);
  // With no source, nothing can be found missing, so nothing is asked.
  if (inputs.sources.empty()) return true;
  inputs.leak = false;  // only the textures are asked about
  const std::vector<std::string> notAsked = LoadMapsNotAskedAboutTextures(app.store());
  if (!app.frmMain.mapInfoCache) app.frmMain.mapInfoCache = NewMapInfoCache();
  std::vector<std::string> asked;
  std::string list;
  for (const auto& map : maps) {
    // Compared with SameMap rather than by string equality.
    if (std::any_of(notAsked.begin(), notAsked.end(), [&map](const std::string& k) { return SameMap(k, map); }))
      continue;
    const MapCheck check = CheckMap(inputs, map, app.frmMain.mapInfoCache.get());
    // Maps that cannot be read, or whose sources could not be read, have no missing names and are
    // not asked about.
    if (check.missing.empty()) continue;
    asked.push_back(map);
    list += "\r\n" + LastName(map) + ": " + JoinNames(check.missing, kNamesInQuestion);
  }
  if (asked.empty()) return true;
  const std::string text = "Yelto will show these textures as missing, as none of the texture sources holds them:\r\n" +
                           list + "\r\n\r\nStart Yelto anyway?";
  bool notAgain = false;
  MsgKeys keys;
  keys.defaultButton = MsgResult::Yes;
  keys.checkBoxText = asked.size() == 1 ? "Do not ask again for this map" : "Do not ask again for these maps";
  keys.ticked = &notAgain;
  // Any answer other than Yes, such as No or closing the box, stops the launch, and the tick is
  // not stored.
  if (app.dialogs().MessageBox(text, "Yelto_fe", MsgIcon::Warning, MsgButtons::YesNo, keys) != MsgResult::Yes)
    return false;
  if (notAgain) AddMapsNotAskedAboutTextures(app.store(), asked);
  return true;
}

}  // namespace yfe
