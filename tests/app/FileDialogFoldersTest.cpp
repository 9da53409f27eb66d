// Each kind of file (maps, texture sources, programs, configuration files) has its own folder in
// the store: the next dialog of that kind opens where the user last chose one.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "model/App.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
namespace fs = std::filesystem;

TEST(EveryFileDialogOpensWhereTheUserLastChoseAFileOfThatKind, EachKindKeepsItsOwnFolderInTheStore) {
  Harness h;
  auto& m = h.main();
  const fs::path maps = h.home.path() / "levels", bin = h.home.path() / "bin";
  fs::create_directories(maps);
  fs::create_directories(bin);
  std::ofstream(maps / "castle.map") << "{\r\n}\r\n";
  h.WriteC("QUAKE/ID1/MODELS.PAK", "PACK");
  h.WriteC("YELTO/extra.conf", "");
  struct Case {
    const char* key;
    std::function<void()> open;
    bool many;
    std::string chosen;  // as the dialog gives it: a DOS path on a mapped drive, else a host path
    fs::path folder;     // the host folder kept
  } cases[] = {
      {"Maps", [&] { m.cmdAddMap.Click(); }, true, (maps / "castle.map").string(), maps},
      {"TextureSources", [&] { m.cmdAddMDLPak.Click(); }, false, "C:\\QUAKE\\ID1\\MODELS.PAK", h.driveC / "QUAKE" / "ID1"},
      {"Programs", [&] { m.cmdBrowseDosBox.Click(); }, false, (bin / "dosbox-x").string(), bin},
      {"Configurations", [&] { m.cmdBrowseDosBoxConf.Click(); }, false, "C:\\YELTO\\extra.conf", h.driveC / "YELTO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The first dialog of its kind: nothing kept yet, whatever the other kinds keep.
    if (c.many) h.dialogs.ExpectFilesOpen({c.chosen});
    else h.dialogs.ExpectFileOpen([&](const FileOpenRequest&) { return std::optional<std::string>(c.chosen); });
    c.open();
    EXPECT_EQ(h.dialogs.fileRequests.back().startFolder, "");
    EXPECT_EQ(ReadSetting(*h.store, "Folders", c.key), c.folder.string());
    // The next one opens there; a Cancel keeps what was kept.
    if (c.many) h.dialogs.ExpectFilesOpen({});
    else h.dialogs.ExpectFileOpen([](const FileOpenRequest& r) { return std::optional<std::string>(r.initialName); });
    c.open();
    EXPECT_EQ(h.dialogs.fileRequests.back().startFolder, c.folder.string());
    EXPECT_EQ(ReadSetting(*h.store, "Folders", c.key), c.folder.string());
  }
  EXPECT_NE(h.StoreFileText().find("[Folders]"), std::string::npos) << "on disk";
}

}  // namespace
}  // namespace yfe
