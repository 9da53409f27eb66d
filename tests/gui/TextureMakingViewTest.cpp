// "Make a texture WAD..." through the real views: the Profile panel's button, the dialog filled
// with the game folder that Steam installed, the report; and the progress window, which shows
// only for work that takes more than half a second.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "GuiTestSupport.h"
#include "app/Startup.h"
#include "gui/Gui.h"
#include "gui/WadViews.h"
#include "support/TestSupport.h"
#include "textures/SourceFiles.h"

namespace yfe {
namespace {

using test::Find;
using test::WhenModalOpens;
namespace fs = std::filesystem;

// Reads the whole file as raw bytes, with no text translation, so the .bsp goes into the pak
// unchanged.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The home holds an editor at C:\YELTO with a CFG file and a stored command line, plus a Quake
// install under the home's Steam folder whose id1/pak0.pak holds one map built from the test
// data's box.bsp. Startup must reach the window before any button is clicked.
TEST(TextureMakingViews, TheButtonMakesAWadOfTheSteamGameThroughTheDialogAndListsIt) {
  test::Harness h;
  gui::QtDialogs dialogs{h.drives};
  App app{Ports{*h.store, h.drives, dialogs, h.launcher, h.waiter, h.events, h.env, h.association}};
  gui::Gui views{app, dialogs};
  h.WriteC("YELTO/YELTO.EXE", "");
  h.WriteC("YELTO/Yelto.cfg", "quake2 0\r\n");
  WriteSetting(*h.store, "Init", "CommandLine", "C:\\YELTO\\YELTO.EXE");
  const fs::path game = h.home.path() / ".steam/steam/steamapps/common/Quake";
  fs::create_directories(game / "id1");
  std::ofstream(game / "id1/pak0.pak", std::ios::binary)
      << test::PakWith({{"maps/box.bsp", Bytes(fs::path(YFE_TESTDATA) / "compile/box.bsp")}});
  ASSERT_EQ(RunStartup(app), StartupOutcome::Interactive);

  QString listed, report;
  // The handler must be set before the click, because clicking cmdMakeWad opens the dialog modally
  // and the click returns only once the dialog closes.
  WhenModalOpens([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Make a Texture WAD");
    auto* sources = Find<QListWidget>(dialog, "lstWadSources");
    // listed stays empty unless exactly one source is listed, so the check on the game folder also
    // checks the count.
    listed = sources->count() == 1 ? sources->item(0)->text() : QString();
    // The inner handler waits for the next modal opened over the dialog, the report box. It keeps
    // the box's text and closes it with Return so the dialog can finish.
    WhenModalOpens(
        [&](QWidget* box) {
          if (auto* message = qobject_cast<QMessageBox*>(box)) report = message->text();
          QTest::keyClick(box, Qt::Key_Return);
        },
        dialog);
    // OK starts the make inside the dialog's modal loop, and the report box opens from there.
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdMakeWadOK"), Qt::LeftButton);
  });
  QTest::mouseClick(Find<QPushButton>(&views.mainWindow(), "cmdMakeWad"), Qt::LeftButton);

  EXPECT_EQ(listed.toStdString(), game.string());
  EXPECT_TRUE(report.startsWith("The texture WAD C:/YELTO/TEXTURES.WAD was made")) << report.toStdString();
  // The new WAD must also appear in the Profile panel's texture source list, with its DOS path.
  auto* sources = Find<QListWidget>(&views.mainWindow(), "TextureSourceList");
  ASSERT_EQ(sources->count(), 1);
  EXPECT_EQ(sources->item(0)->text(), "C:/YELTO/TEXTURES.WAD");
  app.state.SettingsChanged = 0;
  app.frmMain.Close();
}

// Show and Hide on the model drive the view, and exec runs its event loop until the model hides. A
// 100 ms task must never make the window appear; a 1500 ms task must.
TEST(TextureMakingViews, TheProgressWindowShowsOnlyForWorkOfMoreThanHalfASecond) {
  FrmWadProgress model;
  gui::WadProgressView view(nullptr, model);
  bool seenQuick = false;
  model.Show();
  // The timer is set before exec so it fires inside the view's loop. Its Hide is what ends exec,
  // so without it the test would not return.
  QTimer::singleShot(100, [&] {
    seenQuick = view.isVisible();
    model.Hide();
  });
  view.exec();
  EXPECT_FALSE(seenQuick);
  EXPECT_FALSE(view.isVisible());

  bool seenSlow = false;
  model.Show();
  QTimer::singleShot(1500, [&] {
    seenSlow = view.isVisible();
    model.Hide();
  });
  view.exec();
  EXPECT_TRUE(seenSlow);
  EXPECT_FALSE(view.isVisible()) << "the window goes when the model hides";
}

}  // namespace
}  // namespace yfe
