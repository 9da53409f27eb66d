/*
 * Tests that drive the Qt dialogs adapter and the views built on it through real widgets. Each
 * test arms WhenModalOpens with a handler for the next modal window, then makes the blocking call
 * that opens it. The handler inspects and operates the window while the call waits, and the test
 * checks what the call gives back once it returns. Message boxes are checked for their text,
 * title, icon, visible buttons and the result of each way of closing them. File dialogs are
 * checked for name filters, case-blind matching, the folder they open in and the DOS path they
 * return. PickerApp wires the adapter into a whole App and Gui, so the folder picker and the
 * setting editor run as the program shows them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "gui/Gui.h"
#include "model/FrmEditSetting.h"
#include "gui/QtDialogs.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using gui::QtDialogs;
using test::Find;
using test::Harness;
using test::WhenModalOpens;

// The table pairs each set of buttons with one way of closing the box and the result that must
// come back. MsgKeys can name the result that closing gives (closed) and the default button.
// Without them, Escape on YesNo gives No and the close box on OK gives OK.
TEST(QtDialogs, MessageBoxesShowTheirTextsAndGiveThePressedButton) {
  Harness h;
  QtDialogs dialogs(h.drives);
  struct Case {
    MsgButtons buttons;
    std::function<void(QMessageBox*)> act;
    MsgResult expected;
    MsgKeys keys = {};
  };
  // press returns a handler that clicks the standard button b, so one table can hold presses of
  // different buttons.
  auto press = [](QMessageBox::StandardButton b) { return [b](QMessageBox* box) { box->button(b)->click(); }; };
  auto closeBox = [](QMessageBox* box) { box->close(); };
  auto escape = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
  // Enter goes to the button with the focus, which is the default one.
  auto enter = [](QMessageBox* box) {
    // An ASSERT inside this void lambda ends only the lambda, so a missing focus widget fails the
    // case without sending the key.
    ASSERT_NE(box->focusWidget(), nullptr);
    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
  };
  const std::vector<Case> cases{
      {MsgButtons::YesNoCancel, press(QMessageBox::No), MsgResult::No},
      {MsgButtons::YesNoCancel, closeBox, MsgResult::Cancel},
      {MsgButtons::RetryCancel, press(QMessageBox::Retry), MsgResult::Retry},
      {MsgButtons::RetryCancel, escape, MsgResult::Cancel},
      {MsgButtons::YesNo, press(QMessageBox::Yes), MsgResult::Yes},
      {MsgButtons::OK, closeBox, MsgResult::OK},
      {MsgButtons::YesNo, escape, MsgResult::No},
      {MsgButtons::YesNo, escape, MsgResult::Cancel, {.closed = MsgResult::Cancel}},
      {MsgButtons::YesNo, closeBox, MsgResult::Cancel, {.closed = MsgResult::Cancel}},
      {MsgButtons::YesNo, enter, MsgResult::Yes},
      {MsgButtons::YesNo, enter, MsgResult::No, {.defaultButton = MsgResult::No}},
  };
  for (const auto& c : cases) {
    QString text, title;
    QMessageBox::Icon icon{};
    int buttonCount = 0;
    // The handler captures the locals by reference and fills them while MessageBox blocks, so they
    // are read only after the call returns.
    WhenModalOpens([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      // Only buttons visible to the box are counted, so a button the box holds but hides does not
      // count.
      for (QAbstractButton* button : box->buttons()) buttonCount += button->isVisibleTo(box) ? 1 : 0;
      c.act(box);
    });
    // The text is passed with CR LF; the check below expects the box to show a bare LF.
    EXPECT_EQ(dialogs.MessageBox("Could not find Yelto.exe!\r\nPlease find the Yelto root directory.", "Initialization Error",
                                 MsgIcon::Warning, c.buttons, c.keys),
              c.expected);
    EXPECT_EQ(text, "Could not find Yelto.exe!\nPlease find the Yelto root directory.");
    EXPECT_EQ(title, "Initialization Error");
    EXPECT_EQ(icon, QMessageBox::Warning);
    // OK shows 1 button, YesNoCancel 3, and YesNo and RetryCancel 2 each.
    EXPECT_EQ(buttonCount, c.buttons == MsgButtons::OK ? 1 : c.buttons == MsgButtons::YesNoCancel ? 3 : 2);
  }
}

// A box with a check box shows it unticked under the text and gives back whether it was ticked.
TEST(QtDialogs, AMessageBoxCheckBoxGivesBackItsTick) {
  Harness h;
  QtDialogs dialogs(h.drives);
  for (const bool tick : {false, true}) {
    // ticked starts as the opposite of the expected value, so the check after the call proves that
    // MessageBox wrote it.
    bool ticked = !tick;
    WhenModalOpens([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      ASSERT_NE(box->checkBox(), nullptr);
      EXPECT_EQ(box->checkBox()->text(), "Do not ask again");
      EXPECT_FALSE(box->checkBox()->isChecked());
      if (tick) box->checkBox()->click();
      box->button(QMessageBox::Yes)->click();
    });
    // The check box appears only when checkBoxText is set, and its state is written through the
    // ticked pointer.
    MsgKeys keys;
    keys.checkBoxText = "Do not ask again";
    keys.ticked = &ticked;
    EXPECT_EQ(dialogs.MessageBox("Start?", "Yelto_fe", MsgIcon::Warning, MsgButtons::YesNo, keys), MsgResult::Yes);
    EXPECT_EQ(ticked, tick);
  }
}

// Pipe-separated label and pattern pairs become one Qt filter each: the label, then the patterns
// in parentheses with ';' turned into spaces. "*.*" becomes "*", so names without a dot match too.
TEST(QtDialogs, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(gui::NameFilters("Executable files (*.BAT, *.EXE)|*.bat;*.exe|All Files (*.*)|*.*"),
            (QStringList{"Executable files (*.BAT, *.EXE) (*.bat *.exe)", "All Files (*.*) (*)"}));
}

// Waits for the file dialog to list `name` in its folder.
void ExpectListed(QFileDialog* dialog, const QString& name, bool listed) {
  // "listView" is the object name of the list in Qt's widget-based file dialog; the ASSERT fails
  // if no such child exists.
  auto* view = dialog->findChild<QListView*>("listView");
  ASSERT_NE(view, nullptr);
  auto shown = [&] {
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
      if (view->model()->index(row, 0, view->rootIndex()).data().toString() == name) return true;
    return false;
  };
  // The folder is read in the background: wait for it.
  for (int i = 0; i < 300 && !shown(); ++i) QTest::qWait(10);
  // The extra 50 ms lets late model updates land before the final check.
  QTest::qWait(50);
  EXPECT_EQ(shown(), listed) << name.toStdString();
}

TEST(QtDialogs, TheFileDialogMatchesFiltersWithoutCaseAndGivesDosPaths) {
  Harness h;
  // The files are written in upper case, while the request and the filter use lower case. GFX.WAD
  // is listed only if matching ignores case.
  h.WriteC("QUAKE/ID1/GFX.WAD", "WAD2");
  h.WriteC("QUAKE/ID1/notes.txt", "");
  QtDialogs dialogs(h.drives);
  // The fields are the initial name, title, filter string, 1-based filter index and flags. With
  // flags 4100 the dialog requires an existing file.
  FileOpenRequest request{"C:\\quake\\id1\\", "Select a File", "WAD files (*.WAD)|*.wad|All Files (*.*)|*.*", 1, 4100};
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Select a File");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    ExpectListed(dialog, "GFX.WAD", true);
    ExpectListed(dialog, "notes.txt", false);
    // After a failed expectation the dialog is rejected rather than filled in.
    if (::testing::Test::HasFailure()) return dialog->reject();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText("GFX.WAD");
    QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  });
  // The path comes back in DOS form with the case found on disk (QUAKE\ID1), not the request's
  // lower case.
  EXPECT_EQ(dialogs.FileOpen(request), std::optional<std::string>("C:\\QUAKE\\ID1\\GFX.WAD"));
}

TEST(QtDialogs, ACancelledFileDialogGivesBackTheInitialName) {
  Harness h;
  h.WriteC("YELTO/YELTO.EXE", "");
  QtDialogs dialogs(h.drives);
  FileOpenRequest request{"C:\\YELTO\\YELTO.EXE", "Yelto Commandline",
                          "Executable files (*.BAT, *.EXE)|*.bat;*.exe|All Files (*.*)|*.*", 1, 4};
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile) << "flags 4 accept any name";
    // Index 1 selects the first filter, which is compared by its label alone.
    EXPECT_EQ(dialog->selectedNameFilter().toStdString(), "Executable files (*.BAT, *.EXE)") << "the first filter";
    dialog->reject();
  });
  // Rejecting the dialog gives back the initial name unchanged.
  EXPECT_EQ(dialogs.FileOpen(request), std::optional<std::string>("C:\\YELTO\\YELTO.EXE"));
}

// An empty name, a bare program name and a name whose folder is missing all open in the folder
// given as the request's sixth field. An existing name opens in its own folder.
TEST(EveryFileDialogOpensWhereTheUserLastChoseAFileOfThatKind, TheDialogOpensInTheKindsFolderUnlessTheNameHasOne) {
  Harness h;
  h.WriteC("YELTO/YELTO.EXE", "");
  const std::filesystem::path kept = h.home.path() / "bin";
  std::filesystem::create_directories(kept);
  QtDialogs dialogs(h.drives);
  struct Case {
    std::string initialName;
    std::filesystem::path opensIn;
  } cases[] = {
      {"", kept},
      {"dosbox", kept},  // a program on the PATH: a name without a folder
      {"C:\\GONE\\YELTO.EXE", kept},
      {"C:\\YELTO\\YELTO.EXE", h.driveC / "YELTO"},  // the name's own folder wins
  };
  for (const Case& c : cases) {
    FileOpenRequest request{c.initialName, "Program", "All Files (*.*)|*.*", 1, 4100, kept.string()};
    WhenModalOpens([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      // C:\YELTO opens as the host folder YELTO under the drive C folder.
      EXPECT_EQ(dialog->directory().absolutePath().toStdString(), c.opensIn.string()) << c.initialName;
      dialog->reject();
    });
    // Even an empty initial name comes back as a filled optional holding "".
    EXPECT_EQ(dialogs.FileOpen(request), std::optional<std::string>(c.initialName));
  }
}

// The modal windows through the real adapter and their views.
struct PickerApp {
  Harness h;
  QtDialogs dialogs{h.drives};
  App app{Ports{*h.store, h.drives, dialogs, h.launcher, h.waiter, h.events, h.env, h.association}};
  gui::Gui views{app, dialogs};
};

TEST(FolderPickerView, OpeningAFolderAndOkGiveItsPathWhileTheCloseBoxCancels) {
  PickerApp p;
  std::filesystem::create_directories(p.h.driveC / "Quake" / "id1");
  std::string path = "C:\\";
  WhenModalOpens([&](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), "frmDirSelect");
    EXPECT_EQ(modal->windowTitle(), "Select Directory");
    EXPECT_EQ(Find<QLabel>(modal, "Msg1")->text(), "Select the directory where Yelto is located");
    auto* dirs = Find<QListWidget>(modal, "Dir1");
    auto quake = dirs->findItems("Quake", Qt::MatchEndsWith);
    ASSERT_EQ(quake.size(), 1);
    // A single click, then a double click, as a user does; the double click opens the folder and
    // lists its subfolders.
    QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualItemRect(quake[0]).center());
    QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualItemRect(quake[0]).center());
    auto id1 = dirs->findItems("id1", Qt::MatchEndsWith);
    ASSERT_EQ(id1.size(), 1) << "the open folder lists its subfolders";
    QTest::keyClick(modal, Qt::Key_Return);  // OK is the default button
  });
  // OK gives 0 and sets path to the open folder, C:\Quake. id1 was only listed, not opened.
  EXPECT_EQ(BrowseForFolder(p.app, path, "Select the directory where Yelto is located"), 0);
  EXPECT_EQ(path, "C:\\Quake");

  // Closing the window gives -1 and leaves path as it was.
  WhenModalOpens([](QWidget* modal) { modal->close(); });
  EXPECT_EQ(BrowseForFolder(p.app, path), -1);
  EXPECT_EQ(path, "C:\\Quake");
}

// The first editor search can reach any folder: "Other folder..." opens the desktop's folder
// dialog, and a folder outside every drive gets the first free letter, in the store at once.
TEST(TheFirstEditorSearchCanReachAnyFolder, OtherFolderMapsTheChosenFolderAndThePickerGoesOnFromIt) {
  PickerApp p;
  test::TempFolder elsewhere;  // a folder outside the home, as /opt/dos or a USB stick
  std::filesystem::create_directories(elsewhere.path() / "YELTO");
  std::string path = "C:\\";
  WhenModalOpens([&](QWidget* picker) {
    auto* other = Find<QPushButton>(picker, "cmdOtherFolder");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isVisible() && picker->rect().contains(other->geometry()));
    EXPECT_EQ(other->text(), "Other &folder...");
    // The handler is armed before the click, so it catches the folder dialog that the click opens
    // from inside the picker.
    WhenModalOpens(
        [&](QWidget* modal) {
          auto* dialog = qobject_cast<QFileDialog*>(modal);
          ASSERT_NE(dialog, nullptr);
          EXPECT_EQ(dialog->objectName(), "dlgFolder");
          EXPECT_EQ(dialog->directory().absolutePath().toStdString(), p.h.driveC.string()) << "opens where the picker is";
          // Typing the host path and pressing Return chooses a folder that lies outside every
          // mapped drive.
          dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(elsewhere.path().string()));
          QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
        },
        picker);
    QTest::mouseClick(other, Qt::LeftButton);
    // C is taken, so the new folder is mapped as d:.
    EXPECT_EQ(Find<QComboBox>(picker, "Drive1")->currentText(), "d:");
    auto* dirs = Find<QListWidget>(picker, "Dir1");
    auto yelto = dirs->findItems("YELTO", Qt::MatchEndsWith);
    ASSERT_EQ(yelto.size(), 1) << "the picker goes on from the new drive's root";
    QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualItemRect(yelto[0]).center());
    QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualItemRect(yelto[0]).center());
    QTest::keyClick(picker, Qt::Key_Return);
  });
  ASSERT_EQ(BrowseForFolder(p.app, path, "Select the directory where Yelto is located"), 0);
  EXPECT_EQ(path, "D:\\YELTO");
  // A fresh QtSettingsStore reads the store, so the mapping must already be written, not just held
  // in memory.
  EXPECT_EQ(ReadSetting(QtSettingsStore(), "Drives", "D"), elsewhere.path().string()) << "stored at once";
  EXPECT_EQ(ReadSetting(QtSettingsStore(), "Drives", "C"), p.h.driveC.string()) << "beside the drive that was";
}

TEST(EditSettingView, EnterIsOkAndEscIsCancelWithADisabledNameWhenOnlyTheValueMayChange) {
  PickerApp p;
  std::string name = "show_fps", value = "1";
  WhenModalOpens([](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Edit Setting");
    // With the fourth argument false, the name box is disabled and only the value can change.
    EXPECT_FALSE(Find(modal, "txtName")->isEnabled());
    auto* edit = Find<QLineEdit>(modal, "txtValue");
    // Selecting everything first makes the typed "0" replace the old value.
    edit->selectAll();
    QTest::keyClicks(edit, "0");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_EQ(EditSetting(p.app, name, value, false), 0);
  EXPECT_EQ(value, "0");
  EXPECT_EQ(name, "show_fps");

  WhenModalOpens([](QWidget* modal) {
    QTest::keyClicks(Find<QLineEdit>(modal, "txtValue"), "99");
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  // Escape gives -1 and drops the typed "99", so the value stays "0".
  EXPECT_EQ(EditSetting(p.app, name, value, true), -1);
  EXPECT_EQ(value, "0");
}

}  // namespace
}  // namespace yfe
