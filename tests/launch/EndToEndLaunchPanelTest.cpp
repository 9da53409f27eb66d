// The Launch panel with real parts: maps chosen in the window's list reach the stand-in editor
// through the real DOSBox, in order, and the real DOSBox takes every run setting the DOSBox
// panel writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/Startup.h"
#include "common/TextProcs.h"
#include "launch/DosBoxRunConf.h"
#include "launch/EndToEndSupport.h"
#include "platform/SystemPorts.h"

namespace yfe::test {
namespace {

// A user starts the front end from the application menu, adds two maps, looks at the preview
// and presses Run; the next start offers the two maps as recent.
TEST(EndToEndLaunchPanel, MapsAddedInTheWindowReachTheEditorInOrderAndComeBackAsRecent) {
  Harness h;
  PrepareUser(h, h.home.Write("extra.conf", "[mixer]\nnosound=true\n"));
  h.WriteC("MAPS/A.MAP", "{ a }");
  h.WriteC("MAPS/B.MAP", "{ b }");
  // These three DOSBox panel choices must show up in the preview: memsize under [dosbox], core and
  // cycles under [cpu].
  WriteSetting(*h.store, keys::DosBoxCore, "dynamic");
  WriteSetting(*h.store, keys::DosBoxCycles, "max");
  WriteSetting(*h.store, keys::DosBoxMemory, "32");
  // The runtime folder is owner-only and becomes the temp directory, so this run's DOSBox names it
  // and EndStragglers can find it.
  fs::create_directories(RuntimeFolder(h));
  fs::permissions(RuntimeFolder(h), fs::perms::owner_all);
  h.env.tempDirectory = RuntimeFolder(h).string();
  // HOME points at the temporary home and SDL gets dummy drivers, since this launch is made from
  // inside the test process.
  ScopedVariable home("HOME", h.home.path().string()), video("SDL_VIDEODRIVER", "dummy"),
      audio("SDL_AUDIODRIVER", "dummy");
  QtLauncher launcher;
  Ports ports{*h.store, h.drives, h.dialogs, launcher, h.waiter, h.events, h.env, h.association};
  {
    // This App lives only in this block, so it is gone before the second App is made on the same
    // ports.
    App app(ports);
    ASSERT_EQ(RunStartup(app), StartupOutcome::Interactive);
    // The file dialog returns B before A; that order must hold in the preview, the editor's tail
    // and both lists at the next start.
    h.dialogs.ExpectFilesOpen({"C:\\MAPS\\B.MAP", "C:\\MAPS\\A.MAP"});
    app.frmMain.cmdAddMap.Click();
    app.frmMain.listView.setListIndex(6);
    // Firing the timer by hand builds the preview without waiting.
    app.frmMain.tmrRunPreview.Tick();
    const std::string preview = app.frmMain.txtRunPreview.text();
    EXPECT_NE(preview.find("C:\\YELTO\\YELTO.EXE C:\\MAPS\\B.MAP C:\\MAPS\\A.MAP\n"), std::string::npos) << preview;
    EXPECT_NE(preview.find("[dosbox]\nmemsize=32\n[cpu]\ncore=dynamic\ncycles=max\n[autoexec]\n"), std::string::npos)
        << preview;
    app.frmMain.cmdRun.Click();
    AwaitRunStart(app);
    EXPECT_FALSE(app.frmMain.visible()) << "Run closes the window";
  }
  const fs::path editorOut = h.driveC / "YELTO" / "YELTO.OUT";
  // The editor handles maps in order, so A's OK line comes last; polling stops once it appears or
  // after 60 s.
  bool editorRan = PollUntil(60s, [&] { return ReadAll(editorOut).find("OK C:\\MAPS\\A.MAP") != std::string::npos; });
  // Stragglers are ended before the ASSERT, since a failed ASSERT returns and would leave DOSBox
  // running.
  EXPECT_EQ(EndStragglers(h, 30s), 0u) << "DOSBox was left running";
  ASSERT_TRUE(editorRan) << "the editor never ran\n" << ReadAll(editorOut);
  // The line ends are CRLF. TAIL holds the command tail with its leading blank, and DIR holds the
  // editor's current folder.
  EXPECT_EQ(ReadAll(editorOut),
            "TAIL= C:\\MAPS\\B.MAP C:\\MAPS\\A.MAP\r\nDIR=C:\\YELTO\r\nOK C:\\MAPS\\B.MAP\r\nOK C:\\MAPS\\A.MAP\r\n");
  EXPECT_EQ(h.home.Read("dos/BACKUPS/A.bak"), "{ a }") << "backups as for a direct launch";

  App next(ports);
  ASSERT_EQ(RunStartup(next), StartupOutcome::Interactive);
  // The second start offers both maps, in chosen order, as recent and in the map list.
  EXPECT_EQ(next.frmMain.RecentMaps.entries(), (std::vector<std::string>{"C:\\MAPS\\B.MAP", "C:\\MAPS\\A.MAP"}));
  EXPECT_EQ(next.frmMain.MapList.entries(), (std::vector<std::string>{"C:\\MAPS\\B.MAP", "C:\\MAPS\\A.MAP"}));
  next.state.SettingsChanged = 0;
  next.frmMain.Close();
}

struct Written {
  std::string section, key, value;
};

// KeysOf splits INI text into (section, key, value) triples and skips blank lines. A "[...]" line
// drops its first and last characters and becomes the current section. Other lines split at the
// first "=", so "[cpu]" then "core=dynamic" gives {"cpu", "core", "dynamic"}.
std::vector<Written> KeysOf(const std::string& text) {
  std::vector<Written> keys;
  std::string section;
  for (auto line : SplitLines(text)) {
    std::string entry(line);
    if (entry.empty()) continue;
    if (entry.front() == '[') {
      section = entry.substr(1, entry.size() - 2);
      continue;
    }
    auto equals = entry.find('=');
    keys.push_back({section, entry.substr(0, equals), entry.substr(equals + 1)});
  }
  return keys;
}

// Each choice of the DOSBox panel, run by the real DOSBox: no complaint in its output, and
// DOSBox's own "config -get" reads back every key with the value written.
TEST(EndToEndLaunchPanel, DosBoxTakesEveryRunSettingItIsGiven) {
  // with changes a default DosBoxRunSettings through one lambda, so each case lists only the
  // fields it sets.
  auto with = [](auto change) {
    DosBoxRunSettings settings;
    change(settings);
    return settings;
  };
  const DosBoxRunSettings cases[] = {
      with([](auto& s) {
        s.core = "dynamic";
        s.cycles = "max";
        s.memory = "32";
        s.fullScreen = true;
        s.windowFromVideoMode = true;
        s.captureMouseOnClick = false;
      }),
      with([](auto& s) {
        s.core = "normal";
        s.cycles = "30000";
        s.machine = "vesa_nolfb";
      }),
      with([](auto& s) { s.machine = "vesa_oldvbe"; }),
      with([](auto& s) { s.machine = "svga_et4000"; }),
      with([](auto& s) { s.machine = "svga_et3000"; }),
      with([](auto& s) { s.machine = "svga_paradise"; }),
      with([](auto& s) { s.machine = "vgaonly"; }),
  };
  Harness h;
  for (const auto& settings : cases) {
    const std::string written = DosBoxSettingsText(settings, "1024x768");
    const auto keys = KeysOf(written);
    // With no keys, the readback loop would check nothing.
    ASSERT_FALSE(keys.empty());
    const fs::path out = h.home.path() / "out";
    // The folder is emptied for each case, so K files from an earlier case cannot satisfy this
    // one.
    fs::remove_all(out);
    fs::create_directories(out);
    // The appended [autoexec] mounts out as C:, writes each key's "config -get" result to K<i>.TXT
    // (key 0 of [cpu] core gives "config -get cpu core>c:\K0.TXT") and exits, so waitForFinished
    // returns.
    std::string conf = written + "[autoexec]\nmount c \"" + out.string() + "\"\n";
    for (std::size_t i = 0; i < keys.size(); ++i)
      conf += "config -get " + keys[i].section + " " + keys[i].key + ">c:\\K" + std::to_string(i) + ".TXT\n";
    conf += "exit\n";
    const fs::path confFile = h.home.Write("run.conf", conf);

    QProcess dosbox;
    dosbox.setProcessEnvironment(UserEnvironment(h));
    // With merged channels, readAll gathers both stdout and stderr for the complaint search.
    dosbox.setProcessChannelMode(QProcess::MergedChannels);
    dosbox.start(YFE_DOSBOX, {"-conf", QString::fromStdString(confFile.string())});
    ASSERT_TRUE(dosbox.waitForFinished(60000)) << written;
    const std::string output = dosbox.readAll().toStdString();
    // The output is lower-cased, so the complaint is found in any casing.
    EXPECT_EQ(ToLower(output).find("not a valid value"), std::string::npos) << written << output;
    EXPECT_EQ(ToLower(output).find("unknown"), std::string::npos) << written << output;
    // Trim drops the line end and blanks around the value that DOSBox wrote.
    for (std::size_t i = 0; i < keys.size(); ++i)
      EXPECT_EQ(Trim(ReadAll(out / ("K" + std::to_string(i) + ".TXT"))), keys[i].value)
          << "[" << keys[i].section << "] " << keys[i].key;
  }
}

}  // namespace
}  // namespace yfe::test
