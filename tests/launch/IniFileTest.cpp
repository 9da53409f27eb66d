/*
 * Checks SetIniValue, which sets one key in one section of INI text and returns the new text, and
 * WriteIniValue, which applies the same edit to a file named by a DOS path on the harness's
 * drives. The table pins down each rule for the text. The file test checks the return codes, that
 * a missing file is not created, and that an existing file is rewritten in place.
 */
#include <gtest/gtest.h>

#include "launch/IniFile.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

// One table row: a label printed on failure, the input text and the text expected back.
struct IniCase {
  const char* name;
  const char* before;
  const char* after;
};

// Section A, key k, value v throughout.
TEST(SetIniValue, EveryCase) {
  const IniCase cases[] = {
      {"empty lines dropped, entry replaced", "REGEDIT4\r\n\r\n[A]\r\nk=old\r\n\r\n[B]\r\nx=1\r\n",
       "REGEDIT4\r\n[A]\r\nk=v\r\n[B]\r\nx=1\r\n"},
      {"new entry last in its section", "REGEDIT4\r\n[A]\r\ny=2\r\n[B]\r\nx=1\r\n",
       "REGEDIT4\r\n[A]\r\ny=2\r\nk=v\r\n[B]\r\nx=1\r\n"},
      {"section last in the file", "[B]\r\nx=1\r\n[A]\r\ny=2", "[B]\r\nx=1\r\n[A]\r\ny=2\r\nk=v\r\n"},
      {"header as the last line", "REGEDIT4\r\n[A]", "REGEDIT4\r\n[A]\r\nk=v\r\n"},
      {"missing section appended", "REGEDIT4\r\n[B]\r\nx=1\r\n", "REGEDIT4\r\n[B]\r\nx=1\r\n[A]\r\nk=v\r\n"},
      {"empty file", "", "[A]\r\nk=v\r\n"},
      {"only the first of two entries", "[A]\r\nk=1\r\nk=2\r\n", "[A]\r\nk=v\r\nk=2\r\n"},
      {"a blank before = is another key", "[A]\r\nk =old\r\n[B]\r\n", "[A]\r\nk =old\r\nk=v\r\n[B]\r\n"},
      {"headers compare with letter case", "[a]\r\nk=1\r\n", "[a]\r\nk=1\r\n[A]\r\nk=v\r\n"},
      {"blanks around a header", "  [A]  \r\nk=1\r\n", "[A]  \r\nk=v\r\n"},
      {"blanks before the next header end the section", "[A]\r\ny=2\r\n   [B]\r\nk=1\r\n",
       "[A]\r\ny=2\r\nk=v\r\n   [B]\r\nk=1\r\n"},
      {"only the first section of that name", "[A]\r\nx=1\r\n[A]\r\nk=1\r\n", "[A]\r\nx=1\r\nk=v\r\n[A]\r\nk=1\r\n"},
      {"LF and CR line ends read too", "[A]\nk=1\r[B]\n", "[A]\r\nk=v\r\n[B]\r\n"},
      {"blanks at the very start go", "  REGEDIT4\r\n[A]\r\n", "REGEDIT4\r\n[A]\r\nk=v\r\n"},
      {"a single line keeps them when the section is added", "  REGEDIT4", "  REGEDIT4\r\n[A]\r\nk=v\r\n"},
      {"value containing =", "[A]\r\nk=a=b\r\n", "[A]\r\nk=v\r\n"},
  };
  // The default line end is CR LF, as every expected text shows.
  for (const auto& c : cases) EXPECT_EQ(SetIniValue(c.before, "A", "k", "v"), c.after) << c.name;
}

// With LF passed, the existing lines are rewritten with LF too, not only the new one.
TEST(SetIniValue, OtherLineEnd) { EXPECT_EQ(SetIniValue("[A]\r\nx=1\r\n", "A", "k", "v", "\n"), "[A]\nx=1\nk=v\n"); }

TEST(WriteIniValue, MissingFileIsLeftMissingAndExistingFileRewritten) {
  Harness h;
  // A missing file gives -1 and is not created.
  EXPECT_EQ(WriteIniValue(h.drives, "C:\\FE\\REG.REG", "A", "k", "v"), -1);
  EXPECT_FALSE(std::filesystem::exists(h.driveC / "FE" / "REG.REG"));
  // The file is written in lower case yet found through the upper-case DOS path.
  h.WriteC("FE/reg.reg", "REGEDIT4\r\n\r\n[A]\r\nk=old\r\n");
  EXPECT_EQ(WriteIniValue(h.drives, "C:\\FE\\REG.REG", "A", "k", "v"), 0);
  // The rewrite keeps the lower-case name and drops the empty line, as SetIniValue does.
  EXPECT_EQ(h.home.Read("dos/FE/reg.reg"), "REGEDIT4\r\n[A]\r\nk=v\r\n");
}

}  // namespace
}  // namespace yfe::test
