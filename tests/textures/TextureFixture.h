// A harness with the main window's model and the helpers that the texture tests share.
#pragma once
#include <string>
#include <vector>

#include "SourceFiles.h"
#include "support/TestSupport.h"
#include "app/TextureRefresh.h"
#include "textures/Textures.h"

namespace yfe::test {

using Names = std::vector<std::string>;

class TextureTest : public ::testing::Test {
 protected:
  TextureTest() { h.state().TempDir = h.env.tempDirectory + "/"; }

  FrmMain& m() { return h.main(); }
  // Chooses the game and starts from a window without unsaved changes.
  void Game(const std::string& game) {
    for (int i = 0; i < m().GameEngine.count(); ++i)
      if (m().GameEngine.entry(i) == game) m().GameEngine.setListIndex(i);
    h.state().SettingsChanged = 0;
  }
  Names ShownNames() { return m().TextureName.entries(); }
  void SetSources(Names entries) { m().TextureSourceList.SetEntries(std::move(entries)); }
  void Select(int index) { m().TextureSourceList.setListIndex(index); }
  // Empty files on drive C:, such as "Q2/textures/e1u1/floor1_1.wal".
  void Touch(const Names& files) {
    for (const auto& file : files) h.WriteC(file, "");
  }
  std::string ListFileText() { return h.home.Read("tmp/_yfe~001.tmp"); }

  Harness h;
};

}  // namespace yfe::test
