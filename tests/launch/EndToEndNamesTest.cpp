// The whole launch with names that DOS cannot open, and with two launches at once: the built
// yelto_fe started as a file manager starts it, the real DOSBox, and the stand-in editor, which
// opens each map it is given, saves it anew and records it with OK or NO.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "launch/EndToEndSupport.h"
#include "platform/RunProcesses.h"

namespace yfe::test {
namespace {

// A map of a case: where it lies ("C:" for the drive, "~" for the home folder, outside every
// drive), and what DOS calls it in the run.
struct Map {
  std::string at;
  std::string dos;
};

struct NamesCase {
  const char* what;
  const char* editorFolder;
  std::vector<Map> maps;
  const char* dir;  // the editor's current folder in DOS
};

fs::path HostOf(const Harness& h, const std::string& at) {
  return at.rfind("C:", 0) == 0 ? h.driveC / at.substr(2) : h.home.path() / at.substr(1);
}

TEST(EndToEndNames, EveryLaunchReachesTheEditorAndItsSavesLandInTheUsersMaps) {
  const NamesCase cases[] = {
      {"the editor folder with a long name", "level_editor", {{"C:MAPS/A.MAP", "C:\\MAPS\\A.MAP"}}, "D:\\"},
      {"a map with a long name inside the drive table", "YELTO",
       {{"C:MAPS/e1m1_remake.map", "Y:\\E1M1_REM.MAP"}, {"C:MAPS/B.MAP", "C:\\MAPS\\B.MAP"}}, "C:\\YELTO"},
      {"a map with blanks in a long-named folder outside the drives", "YELTO",
       {{"~Quake Maps/the keep.map", "Y:\\THEKEEP.MAP"}}, "C:\\YELTO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    PrepareUser(h, h.home.Write("extra.conf", "[mixer]\nnosound=true\n"), c.editorFolder);
    std::vector<fs::path> maps;
    std::string tail, records;
    for (const auto& map : c.maps) {
      maps.push_back(HostOf(h, map.at));
      fs::create_directories(maps.back().parent_path());
      std::ofstream(maps.back(), std::ios::binary) << "{ " << map.at << " }\r\n";
      tail += " " + map.dos;
      records += "OK " + map.dos + "\r\n";
    }
    std::map<fs::path, std::vector<std::string>> before;
    for (const auto& map : maps) before[map.parent_path()] = NamesIn(map.parent_path());

    QProcess frontEnd;
    StartFrontEnd(frontEnd, h, maps);
    ASSERT_EQ(FrontEndProblem(frontEnd), "");
    const fs::path editorOut = h.driveC / c.editorFolder / "YELTO.OUT";
    bool saved = PollUntil(60s, [&] { return ReadAll(editorOut).find(records) != std::string::npos; });
    EXPECT_EQ(EndStragglers(h, 30s), 0u) << "DOSBox was left running";
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadAll(editorOut), "TAIL=" + tail + "\r\nDIR=" + c.dir + "\r\n" + records);
    for (std::size_t i = 0; i < maps.size(); ++i)
      EXPECT_EQ(ReadAll(maps[i]), "SAVED\r\n{ " + c.maps[i].at + " }\r\n") << maps[i];
    for (const auto& [folder, names] : before) EXPECT_EQ(NamesIn(folder), names) << folder;
  }
}

// Two maps opened from the file manager half a second apart: each editor gets its own map, so
// each map is saved once (one editor given the other's map would save that one twice). The
// runs' folders go with the next run.
TEST(EndToEndNames, TwoLaunchesHalfASecondApartEachOpenTheirOwnMap) {
  Harness h;
  PrepareUser(h, h.home.Write("extra.conf", "[mixer]\nnosound=true\n"));
  const fs::path one = h.WriteC("MAPS/ONE.MAP", "one\r\n"), two = h.WriteC("MAPS/TWO.MAP", "two\r\n");

  QProcess first, second;
  StartFrontEnd(first, h, {one});
  std::this_thread::sleep_for(500ms);
  StartFrontEnd(second, h, {two});
  EXPECT_EQ(FrontEndProblem(first), "");
  EXPECT_EQ(FrontEndProblem(second), "");
  auto bothSaved = [&] { return ReadAll(one).rfind("SAVED", 0) == 0 && ReadAll(two).rfind("SAVED", 0) == 0; };
  bool saved = PollUntil(60s, bothSaved);
  EXPECT_EQ(EndStragglers(h, 30s), 0u) << "DOSBox was left running";
  EXPECT_TRUE(saved);
  EXPECT_EQ(ReadAll(one), "SAVED\r\none\r\n");
  EXPECT_EQ(ReadAll(two), "SAVED\r\ntwo\r\n");

  // A run whose DOSBox has ended leaves its folder to the next run (the second launch may
  // already have swept the first one's).
  const fs::path temp = RuntimeFolder(h) / "yelto_fe";
  RunProcesses next;
  std::string folder;
  ASSERT_TRUE(next.NewRunFolder(temp.string(), folder).ok());
  EXPECT_EQ(NamesIn(temp), (std::vector<std::string>{fs::path(folder).filename().string(), "runs.lock"}));
}

}  // namespace
}  // namespace yfe::test
