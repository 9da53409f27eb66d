// A full disk: drive C: on a small tmpfs of its own, filled to the last byte. A direct launch
// onto it says which file it could not write, starts nothing and leaves every file there as it
// was. The tmpfs lives in a mount namespace of the test's own, so nothing outside it sees it;
// where mounting is not allowed the test is skipped.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "app/Startup.h"
#include "support/SmallDisk.h"
#include "app/TextureMaking.h"
#include "app/TextureWad.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

namespace fs = std::filesystem;
using test::FillUp;
using test::Harness;
using test::SmallDisk;

// Every file below `folder` with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), folder).string()] = bytes.str();
  }
  return files;
}

TEST(FullDisk, ADirectLaunchSaysWhichFileItCouldNotWriteAndChangesNothing) {
  Harness h;
  SmallDisk disk(h.driveC, "256k");
  if (!disk.problem().empty()) GTEST_SKIP() << "no small disk can be mounted here: " << disk.problem();

  WriteSetting(*h.store, "Init", "CommandLine", "C:\\YELTO\\YELTO.EXE");
  WriteSetting(*h.store, "Init", "CreateBackups", "1");
  WriteSetting(*h.store, "Init", "BackupsDir", "C:\\BACKUPS\\");
  WriteSetting(*h.store, "Profiles", "Count", "0");
  WriteSetting(*h.store, "Profiles", "Default", "0");
  WriteSetting(*h.store, "Profiles\\0", "DisplayName", "Main");
  WriteSetting(*h.store, "Profiles\\0", "CFGFile", "Yelto");
  h.WriteC("YELTO/YELTO.EXE", "MZ");
  h.WriteC("YELTO/Yelto.cfg", "gamma .2\r\n");
  h.WriteC("YELTO/mymod.cfg", "gamma .7\r\nvid_mode 3\r\n");
  h.WriteC("YELTO/Yelto_fe.bat", "@echo OFF\r\nrem the last run's\r\n");
  h.WriteC("BACKUPS/old.bak", "an older backup");
  h.WriteC("MAPS/A.MAP", "// profile mymod\r\n{\r\n}\r\n");
  FillUp(h.driveC / "filler");
  const auto before = FilesBelow(h.driveC);

  h.env.arguments = {"C:\\MAPS\\A.MAP"};
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  EXPECT_EQ(RunStartup(*h.app), StartupOutcome::Ended);

  ASSERT_EQ(h.dialogs.shown.size(), 1u);
  const std::string& text = h.dialogs.shown[0].text;
  EXPECT_NE(text.find("mymod.cfg"), std::string::npos) << text;
  EXPECT_NE(text.find(std::strerror(ENOSPC)), std::string::npos) << text;
  EXPECT_TRUE(h.launcher.starts.empty()) << "nothing is started";
  EXPECT_TRUE(h.launcher.runFolders.empty());
  EXPECT_EQ(FilesBelow(h.driveC), before) << "every file as it was, and no temporary file left";
}

TEST(FullDisk, MakingAWadSaysTheDiskIsFullAndKeepsTheOldWadAndTheSources) {
  Harness h;
  SmallDisk disk(h.driveC, "256k");
  if (!disk.problem().empty()) GTEST_SKIP() << "no small disk can be mounted here: " << disk.problem();
  h.PlaceEditorAndTwoMaps();
  h.WriteC("YELTO/TEXTURES.WAD", "the last WAD");
  FillUp(h.driveC / "filler");
  const auto before = FilesBelow(h.driveC);
  h.state().SettingsChanged = 0;

  h.dialogs.ExpectModal("frmMakeWad", [&h](FormModel&) {
    FrmMakeWad& d = h.app->frmMakeWad;
    d.lstWadSources.Clear();
    d.lstWadSources.AddItem((fs::path(YFE_TESTDATA) / "compile/box.bsp").string());
    d.txtWadFile.setText((h.driveC / "YELTO/TEXTURES.WAD").string());
    d.cmdMakeWadOK.Click();
  });
  h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::Yes);  // replace the last WAD
  h.dialogs.ExpectModal("frmWadProgress", [&h](FormModel&) {
    h.app->frmWadProgress.job.Wait();
    TextureMakingTick(*h.app);
  });
  h.dialogs.ExpectMessage("Make a Texture WAD", MsgResult::OK);
  MakeTextureWad(*h.app);

  const std::string& text = h.dialogs.shown.back().text;
  EXPECT_EQ(text.rfind("No texture WAD was written:", 0), 0u) << text;
  EXPECT_NE(text.find(std::strerror(ENOSPC)), std::string::npos) << text;
  EXPECT_EQ(h.main().TextureSourceList.count(), 0);
  EXPECT_EQ(h.state().SettingsChanged, 0);
  EXPECT_EQ(FilesBelow(h.driveC), before) << "the last WAD as it was, and no temporary file left";
}

}  // namespace
}  // namespace yfe
