/*
 * Runs the whole program — App with the real Qt dialogs adapter and views — on a temporary home
 * holding profiles Red and Green, and drives the profile menu and the New Profile dialog with the
 * mouse and keys. `ProfileApp` writes the program, the CFG files and the profile settings, then
 * runs start-up, which must reach the interactive window. Modal dialogs are answered by
 * `WhenModalOpens` callbacks, registered before the action that opens them and nested when one
 * modal leads to another. The tests check the combo's entries and font, the stored settings text
 * and the CFG files on disk.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/Startup.h"
#include "gui/Gui.h"
#include "gui/Widgets.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Find;
using test::Harness;
using test::WhenModalOpens;
namespace fs = std::filesystem;

// The running program on a temporary home: profiles Red (0) and Green (1), each with its own
// CFG file, started through the real dialogs adapter and views.
struct ProfileApp {
  Harness h;
  gui::QtDialogs dialogs{h.drives};
  // Members initialise in declaration order: the harness and dialogs exist before App takes them
  // as ports, and App exists before the views.
  App app{Ports{*h.store, h.drives, dialogs, h.launcher, h.waiter, h.events, h.env, h.association}};
  gui::Gui views{app, dialogs};
  explicit ProfileApp(int defaultIndex = 0) {
    h.WriteC("YELTO/YELTO.EXE", "");
    // Each CFG file has its own gamma (Yelto .2, Red .3, Green .4), so the loaded one can be told
    // apart.
    h.WriteC("YELTO/Yelto.cfg", "gamma .2\r\n");
    h.WriteC("YELTO/Red.cfg", "gamma .3\r\n");
    h.WriteC("YELTO/Green.cfg", "gamma .4\r\n");
    auto& store = *h.store;
    WriteSetting(store, "Init", "CommandLine", "C:\\YELTO\\YELTO.EXE");
    // Count holds the last index rather than the number of profiles: 1 for indices 0 and 1, and
    // the tests expect 2 after adding index 2 and 0 after a deletion.
    WriteSetting(store, "Profiles", "Count", 1);
    WriteSetting(store, "Profiles", "Default", defaultIndex);
    WriteSetting(store, "Profiles\\0", "DisplayName", "Red");
    WriteSetting(store, "Profiles\\0", "CFGFile", "Red");
    WriteSetting(store, "Profiles\\1", "DisplayName", "Green");
    WriteSetting(store, "Profiles\\1", "CFGFile", "Green");
    EXPECT_EQ(RunStartup(app), StartupOutcome::Interactive);
  }
  ~ProfileApp() {
    // The change flag is cleared first, so that Close asks no save question.
    app.state.SettingsChanged = 0;
    if (app.frmMain.visible()) app.frmMain.Close();
  }
  gui::MainWindow& window() { return views.mainWindow(); }
  QComboBox* profileName() { return Find<QComboBox>(&window(), "ProfileName"); }
  QStringList entries() {
    QStringList out;
    for (int i = 0; i < profileName()->count(); ++i) out << profileName()->itemText(i);
    return out;
  }
  // Opens the profile menu with the real button and picks `item` in it with the mouse.
  void PickFromMenu(const char* item) {
    QTest::mouseClick(Find<gui::PictureButton>(&window(), "cmdProfiles"), Qt::LeftButton);
    auto* menu = Find<QMenu>(&window(), "menuProfiles");
    ASSERT_TRUE(menu->isVisible());
    // Actions are found by object name, e.g. "menuNew".
    auto* action = menu->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  }
};

void Tick(QWidget* dialog, const char* name) {
  auto* box = Find<QCheckBox>(dialog, name);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

TEST(ProfileViews, NewFromTheMenuAddsTheNamedProfileAndMakesItTheDefault) {
  ProfileApp p;
  bool dialogSeen = false;
  // The callback runs while the modal dialog is open, before `PickFromMenu` returns, so
  // `dialogSeen` can be checked afterwards.
  WhenModalOpens([&](QWidget* dialog) {
    dialogSeen = true;
    EXPECT_EQ(dialog->windowTitle(), "New Profile");
    auto* name = Find<QLineEdit>(dialog, "NewProfileName");
    auto* ok = Find<QPushButton>(dialog, "cmdOK");
    EXPECT_EQ(name->selectedText(), "New Profile") << "typing replaces the whole name";
    EXPECT_FALSE(Find<QCheckBox>(dialog, "SetDefaultProfile")->isChecked());
    // Backspace removes the whole selected name, leaving it empty.
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_FALSE(ok->isEnabled()) << "an empty name";
    QTest::keyClicks(name, "  ");
    EXPECT_FALSE(ok->isEnabled()) << "a name of blanks";
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible()) << "Enter does not press a disabled OK";
    // The name is selected first, so that "Speed" replaces the blanks.
    name->selectAll();
    QTest::keyClicks(name, "Speed");
    EXPECT_TRUE(ok->isEnabled());
    Tick(dialog, "SetDefaultProfile");
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  p.PickFromMenu("menuNew");
  ASSERT_TRUE(dialogSeen);

  EXPECT_EQ(p.entries(), (QStringList{"Red", "Green", "Speed"}));
  EXPECT_EQ(p.profileName()->currentText(), "Speed");
  EXPECT_TRUE(p.profileName()->font().bold());
  const std::string ini = p.h.StoreFileText();
  EXPECT_NE(ini.find("2\\DisplayName=Speed"), std::string::npos) << ini;
  // The new profile takes index 2 with a CFG file named p0.
  EXPECT_NE(ini.find("2\\CFGFile=p0"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Count=2"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Default=2"), std::string::npos) << ini;
  // Its CFG file is copied from Red, the current profile (gamma .3), not from Yelto.cfg.
  EXPECT_NE(p.h.home.Read("dos/YELTO/p0.cfg").find("gamma .3\r\n"), std::string::npos)
      << "the new profile starts from the window's settings";
  EXPECT_TRUE(Find<QMenu>(&p.window(), "menuProfiles")->findChild<QAction*>("menuDefault")->isChecked());
}

TEST(ProfileViews, EscAndTheCloseBoxInTheNewProfileDialogChangeNothing) {
  const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> closers{
      {"Esc", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
      {"close box", [](QWidget* dialog) { dialog->close(); }},
  };
  ProfileApp p;
  const std::string iniBefore = p.h.StoreFileText();
  // Both closers run on the same app, so the second also checks that the dialog forgets what the
  // first typed and ticked.
  for (const auto& [how, close] : closers) {
    bool dialogSeen = false;
    WhenModalOpens([&](QWidget* dialog) {
      dialogSeen = true;
      auto* name = Find<QLineEdit>(dialog, "NewProfileName");
      EXPECT_EQ(name->text(), "New Profile") << how << ": the dialog starts afresh";
      EXPECT_EQ(name->selectedText(), "New Profile") << how;
      EXPECT_EQ(dialog->focusWidget(), name) << how << ": typing goes to the name";
      EXPECT_FALSE(Find<QCheckBox>(dialog, "SetDefaultProfile")->isChecked()) << how;
      QTest::keyClicks(name, "Gone");
      Tick(dialog, "SetDefaultProfile");
      close(dialog);
      EXPECT_FALSE(dialog->isVisible()) << how;
    });
    p.PickFromMenu("menuNew");
    ASSERT_TRUE(dialogSeen) << how;
    EXPECT_EQ(p.entries(), (QStringList{"Red", "Green"})) << how;
    EXPECT_EQ(p.h.StoreFileText(), iniBefore) << how;
    // No CFG file is made for a cancelled profile.
    EXPECT_FALSE(fs::exists(p.h.driveC / "YELTO" / "p0.cfg")) << how;
    EXPECT_EQ(p.app.state.ProfileIndex, 0) << how;
  }
}

TEST(ProfileViews, TheProfileNameIsBoldAfterASwitchAndRegularWhileItsListIsDown) {
  ProfileApp p;
  QComboBox* combo = p.profileName();
  EXPECT_TRUE(combo->font().bold()) << "start-up switched to the default";
  // Opening the list makes the font regular.
  combo->showPopup();
  EXPECT_FALSE(combo->font().bold());
  QAbstractItemView* view = combo->view();
  // Down moves from Red to Green, and Return picks it.
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(combo->currentText(), "Green");
  EXPECT_TRUE(combo->font().bold());
  // The panels are built so that the gamma box exists to be read.
  p.window().BuildPanels();
  EXPECT_EQ(Find<QLineEdit>(&p.window(), "txtGamma")->text(), ".4") << "Green is loaded";
}

TEST(ProfileViews, DeletingTheDefaultReachesTheDiskWholeOnlyAfterItsMessages) {
  ProfileApp p(1);
  ASSERT_EQ(p.profileName()->currentText(), "Green");
  const std::string iniBefore = p.h.StoreFileText();
  std::string iniDuringMessage;
  WhenModalOpens([&](QWidget* modal) {
    auto* confirm = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text(), "Delete the profile \"Green\"?");
    // This is registered before Yes is clicked, so the message that follows the confirmation is
    // caught.
    WhenModalOpens([&](QWidget* next) {
      auto* message = qobject_cast<QMessageBox*>(next);
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->windowTitle(), "Delete Profile");
      // The stored text is read while the message's event loop runs.
      iniDuringMessage = p.h.StoreFileText();
      message->button(QMessageBox::Ok)->click();
    });
    confirm->button(QMessageBox::Yes)->click();
  });
  p.PickFromMenu("menuDelete");
  // The message runs an event loop; half of the command on disk then would leave "Default"
  // pointing past "Count".
  EXPECT_EQ(iniDuringMessage, iniBefore);
  const std::string ini = p.h.StoreFileText();
  EXPECT_NE(ini.find("Count=0"), std::string::npos) << ini;
  // With Green (index 1) gone, Count becomes 0 and the default falls back to Red at index 0.
  EXPECT_NE(ini.find("Default=0"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("1\\DisplayName"), std::string::npos) << ini;
  EXPECT_EQ(p.entries(), QStringList{"Red"});
}

}  // namespace
}  // namespace yfe
