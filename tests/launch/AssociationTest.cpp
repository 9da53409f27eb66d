/*
 * Tests two ways of tying .map files to the front end. One imports reg.reg or unreg.reg from the
 * front end folder through regedit, after rewriting the icon and open-command values. The other
 * builds a desktop entry's Exec value and removes the front end as the default application for the
 * map type.
 */
#include <gtest/gtest.h>

#include "launch/DesktopEntry.h"
#include "launch/RegeditAssociation.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

TEST(RegeditAssociation, ValuesAndCommandLinesAsText) {
  // Worked value: "C:\FE\" plus yelto_fe.exe "%1" becomes a quoted registry string with every
  // backslash doubled and the inner quotes written as \".
  EXPECT_EQ("@=" + RegCommandValue("C:\\FE\\"), "@=\"C:\\\\FE\\\\yelto_fe.exe \\\"%1\\\"\"");
  EXPECT_EQ("@=" + RegIconValue("C:\\FE\\"), "@=\"C:\\\\FE\\\\yelto_fe.dll,0\"");
  EXPECT_EQ(RegeditCommandLine("C:\\FE\\", "reg.reg"), "regedit.exe /s \"C:\\FE\\reg.reg\"");
  EXPECT_EQ(RegeditCommandLine("C:\\FE\\", "unreg.reg"), "regedit.exe /s \"C:\\FE\\unreg.reg\"");
}

// The rewrite drops the blank lines and replaces the DefaultIcon value with the DLL's icon. It
// also appends a shell\open\command key that was not in the file. regedit then gets /s and the DOS
// path of the file.
TEST(RegeditAssociation, RewritesRegRegAndImportsIt) {
  Harness h;
  AppState state;
  state.FrontEndDir = "C:\\FE\\";
  RegeditAssociation association(state.FrontEndDir, h.drives, h.launcher);
  h.WriteC("FE/reg.reg",
           "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\.map]\r\n@=\"YELTO_MAPfile\"\r\n\r\n"
           "[HKEY_CLASSES_ROOT\\YELTO_MAPfile\\DefaultIcon]\r\n@=\"old\"\r\n");
  EXPECT_EQ(association.AssociateMapFiles().Describe(), "");
  EXPECT_EQ(h.home.Read("dos/FE/reg.reg"),
            "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\.map]\r\n@=\"YELTO_MAPfile\"\r\n"
            "[HKEY_CLASSES_ROOT\\YELTO_MAPfile\\DefaultIcon]\r\n@=\"C:\\\\FE\\\\yelto_fe.dll,0\"\r\n"
            "[HKEY_CLASSES_ROOT\\YELTO_MAPfile\\shell\\open\\command]\r\n"
            "@=\"C:\\\\FE\\\\yelto_fe.exe \\\"%1\\\"\"\r\n");
  ASSERT_EQ(h.launcher.starts.size(), 1u);
  EXPECT_EQ(h.launcher.starts[0].program, "regedit.exe");
  EXPECT_EQ(h.launcher.starts[0].arguments, (std::vector<std::string>{"/s", "C:\\FE\\reg.reg"}));

  EXPECT_EQ(association.UnassociateMapFiles().Describe(), "");
  EXPECT_EQ(h.launcher.starts.back().arguments, (std::vector<std::string>{"/s", "C:\\FE\\unreg.reg"}));
}

// Without a reg.reg on disk regedit is still started once. When the launcher fails, the
// description names the file it tried to import.
TEST(RegeditAssociation, MissingRegRegIsImportedAllTheSameAndAFailedStartIsTold) {
  Harness h;
  AppState state;
  state.FrontEndDir = "C:\\FE\\";
  RegeditAssociation association(state.FrontEndDir, h.drives, h.launcher);
  EXPECT_EQ(association.AssociateMapFiles().Describe(), "");
  EXPECT_EQ(h.launcher.starts.size(), 1u);
  h.launcher.succeed = false;
  EXPECT_NE(association.UnassociateMapFiles().Describe().find("C:\\FE\\unreg.reg"), std::string::npos);
}

TEST(DesktopEntry, ExecQuotesTheProgramByTheDesktopEntryRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/yelto_fe", "\"/usr/bin/yelto_fe\" -- %F"},
      {"/opt/my apps/yelto_fe", "\"/opt/my apps/yelto_fe\" -- %F"},
      {"/opt/$HOME/a\"b`c", "\"/opt/\\\\$HOME/a\\\\\"b\\\\`c\" -- %F"},
      {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\" -- %F"},
      {"/opt/100%/yelto_fe", "\"/opt/100%%/yelto_fe\" -- %F"},
  };
  for (const auto& [path, exec] : cases) EXPECT_EQ(DesktopExecValue(path), exec) << path;
}

// Only the Default Applications section is touched. A lone value loses its whole line, a list
// loses just the front end's entry, and Added Associations stays as it was.
TEST(DesktopEntry, RemovesOnlyTheFrontEndAsDefault) {
  const std::pair<const char*, const char*> cases[] = {
      {"[Default Applications]\ntext/x-quake-map=yelto_fe.desktop\ntext/plain=vim.desktop\n",
       "[Default Applications]\ntext/plain=vim.desktop\n"},
      {"[Default Applications]\ntext/x-quake-map=other.desktop;yelto_fe.desktop;\n",
       "[Default Applications]\ntext/x-quake-map=other.desktop;\n"},
      {"[Added Associations]\ntext/x-quake-map=yelto_fe.desktop;\n",
       "[Added Associations]\ntext/x-quake-map=yelto_fe.desktop;\n"},
  };
  for (const auto& [before, after] : cases)
    EXPECT_EQ(RemoveDefaultApplication(before, kMapMimeType, kDesktopFileName), after) << before;
}

}  // namespace
}  // namespace yfe::test
