/*
 * Tests how Yelto_fe.bat is built and saved. BatchFileText turns BatchInputs into CRLF lines:
 * @echo OFF, a driver line when the driver is on, the editor's drive, a cd to the editor folder,
 * then the command and maps. SaveBatchFile converts the state's map paths to DOS paths and writes
 * the file to the editor folder. It also copies the front end's PIF when none is there, and
 * refuses text DOS would read as commands.
 */
#include <gtest/gtest.h>

#include "app/RunCommand.h"
#include "launch/BatchFile.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

struct BatchCase {
  const char* name;
  BatchInputs inputs;
  const char* expected;
};

TEST(BatchFileText, LinesForEachCase) {
  const std::vector<std::string> twoMaps{"C:\\MAPS\\A.MAP", "C:\\MAPS\\B.MAP"};
  // Inputs are the driver flag, driver path, editor folder, command, map list and map count. A
  // driver ending in BAT, in any case and untrimmed, is run with CALL; any other driver is run
  // directly. So " BAT" gets CALL with two blanks, while "VBE.BAT " does not.
  const BatchCase cases[] = {
      {"the five-line example", {true, "D:\\VBE\\VBE.BAT", "C:\\YELTO\\", "C:\\YELTO\\YELTO.EXE", twoMaps, 2},
       "@echo OFF\r\nCALL D:\\VBE\\VBE.BAT\r\nC:\r\ncd C:\\YELTO\\\r\nC:\\YELTO\\YELTO.EXE C:\\MAPS\\A.MAP "
       "C:\\MAPS\\B.MAP\r\n"},
      {"no maps: the command alone", {false, "D:\\VBE\\VBE.BAT", "C:\\YELTO\\", "C:\\YELTO\\YELTO.EXE", {}, -1},
       "@echo OFF\r\nC:\r\ncd C:\\YELTO\\\r\nC:\\YELTO\\YELTO.EXE\r\n"},
      {"a count of 0 ignores the entries", {false, "", "C:\\Y\\", "Y.EXE", {"C:\\A.MAP"}, 0},
       "@echo OFF\r\nC:\r\ncd C:\\Y\\\r\nY.EXE\r\n"},
      {"bat in any case", {true, "d:\\vbe\\vbe.Bat", "C:\\Y\\", "Y.EXE", {}, -1},
       "@echo OFF\r\nCALL d:\\vbe\\vbe.Bat\r\nC:\r\ncd C:\\Y\\\r\nY.EXE\r\n"},
      {"an executable driver", {true, "D:\\VBE\\UNIVBE.EXE", "C:\\Y\\", "Y.EXE", {}, -1},
       "@echo OFF\r\nD:\\VBE\\UNIVBE.EXE\r\nC:\r\ncd C:\\Y\\\r\nY.EXE\r\n"},
      {"a blank after bat, kept untrimmed", {true, "VBE.BAT ", "C:\\Y\\", "Y.EXE", {}, -1},
       "@echo OFF\r\nVBE.BAT \r\nC:\r\ncd C:\\Y\\\r\nY.EXE\r\n"},
      {"a blank before bat counts", {true, " BAT", "C:\\Y\\", "Y.EXE", {}, -1},
       "@echo OFF\r\nCALL  BAT\r\nC:\r\ncd C:\\Y\\\r\nY.EXE\r\n"},
      {"an empty driver gives an empty line", {true, "", "C:\\Y\\", "Y.EXE", {}, -1},
       "@echo OFF\r\n\r\nC:\r\ncd C:\\Y\\\r\nY.EXE\r\n"},
      {"an empty map entry keeps its blank", {false, "", "C:\\Y\\", "Y.EXE", {"A.MAP", "", "B.MAP"}, 3},
       "@echo OFF\r\nC:\r\ncd C:\\Y\\\r\nY.EXE A.MAP  B.MAP\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(BatchFileText(c.inputs), c.expected) << c.name;
}

class SaveBatchFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.WriteC("YELTO/YELTO.EXE", "");
    h.state().EditorDir = "C:\\YELTO\\";
    h.state().FrontEndDir = (h.home.path() / "fe").string() + "/";
    h.main().txtCommandline.setText("C:\\YELTO\\YELTO.EXE");
  }
  std::string Batch() { return h.home.Read("dos/YELTO/Yelto_fe.bat"); }
  Harness h;
};

// A host path inside drive C's folder becomes C:\MAPS\A.MAP. The relative b.map is resolved
// against the current directory, which lies outside every drive, so it gets D:. A path already in
// DOS form stays as it is.
TEST_F(SaveBatchFileTest, HostMapPathsBecomeDosPathsAndOutsideFoldersGetTheNextLetter) {
  h.WriteC("MAPS/A.MAP", "{");
  h.home.Write("elsewhere/b.map", "{");
  h.env.currentDirectory = (h.home.path() / "elsewhere").string();
  h.state().MapFiles = {(h.driveC / "MAPS" / "A.MAP").string(), "b.map", "C:\\MAPS\\A.MAP"};
  h.state().MapFileCount = 3;
  ASSERT_EQ(SaveBatchFile(*h.app), 0);
  EXPECT_EQ(Batch(), "@echo OFF\r\nC:\r\ncd C:\\YELTO\\\r\nC:\\YELTO\\YELTO.EXE C:\\MAPS\\A.MAP D:\\b.map C:\\MAPS\\A.MAP\r\n");
}

// The PIF is copied from the front end folder when the editor folder has none. A YELTO_FE.PIF in
// another letter case counts as present, so no second copy is made.
TEST_F(SaveBatchFileTest, ProgramInformationFileCopiedOnlyWhenMissing) {
  h.home.Write("fe/yelto_fe.pif", "front end's");
  ASSERT_EQ(SaveBatchFile(*h.app), 0);
  EXPECT_EQ(h.home.Read("dos/YELTO/yelto_fe.pif"), "front end's");

  h.WriteC("YELTO/YELTO_FE.PIF", "user's own");
  std::filesystem::remove(h.driveC / "YELTO" / "yelto_fe.pif");
  ASSERT_EQ(SaveBatchFile(*h.app), 0);
  EXPECT_FALSE(std::filesystem::exists(h.driveC / "YELTO" / "yelto_fe.pif")) << "any letter case counts as present";
  EXPECT_EQ(h.home.Read("dos/YELTO/YELTO_FE.PIF"), "user's own");
}

TEST_F(SaveBatchFileTest, MissingFrontEndPifIsNoFailure) {
  EXPECT_EQ(SaveBatchFile(*h.app), 0);
  EXPECT_FALSE(Batch().empty());
}

// Each case must return -1, write no file, and show a Yelto_fe message saying DOS would read the
// text as a command.
TEST_F(SaveBatchFileTest, TextsThatDosWouldReadAsCommandsAreRefused) {
  struct Case {
    const char* what;
    std::string driver, map;
  };
  const Case cases[] = {
      {"pipe in a map", "", "C:\\MAPS\\A.MAP|DEL C:\\*.*"},
      {"redirection in a map", "", "C:\\MAPS\\A.MAP>NUL"},
      {"input redirection in a map", "", "C:\\MAPS\\<A.MAP"},
      {"a variable in a map", "", "C:\\MAPS\\%PATH%.MAP"},
      {"a line break in a map", "", "C:\\MAPS\\A.MAP\r\nDEL C:\\*.*"},
      {"a pipe in the driver", "C:\\VBE.BAT | DEL C:\\*.*", "C:\\MAPS\\A.MAP"},
  };
  for (const auto& c : cases) {
    // The driver is turned on only in the case that gives driver text, so the map is the only
    // checked text in the other cases.
    h.main().LoadDriver.setValue(c.driver.empty() ? 0 : 1);
    h.main().txtDriver.setText(c.driver);
    h.state().MapFiles = {c.map};
    h.state().MapFileCount = 1;
    h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
    EXPECT_EQ(SaveBatchFile(*h.app), -1) << c.what;
    EXPECT_FALSE(std::filesystem::exists(h.driveC / "YELTO" / "Yelto_fe.bat")) << c.what;
    EXPECT_NE(h.dialogs.shown.back().text.find("DOS would read"), std::string::npos) << c.what;
  }
}

// A folder at the batch file's path makes the write fail. The message carries the file's DOS path
// and a reason that mentions the directory.
TEST_F(SaveBatchFileTest, FailedWriteNamesTheFileAndTheReason) {
  std::filesystem::create_directories(h.driveC / "YELTO" / "Yelto_fe.bat");
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK);
  EXPECT_EQ(SaveBatchFile(*h.app), -1);
  const auto& text = h.dialogs.shown.back().text;
  EXPECT_NE(text.find("C:\\YELTO\\Yelto_fe.bat"), std::string::npos) << text;
  EXPECT_NE(text.find("directory"), std::string::npos) << text;
}

}  // namespace
}  // namespace yfe::test
