// The naming rule: which names DOS opens as they stand, the short names the front end makes for
// the others, and why DOS cannot open a path of the editor's settings.
#include <gtest/gtest.h>

#include "launch/CfgPaths.h"
#include "launch/DosNames.h"

namespace yfe {
namespace {

TEST(CheckDosName, EachKindOfName) {
  using P = DosNameProblem;
  // Each row pairs a name with the single DosNameProblem that CheckDosName must report.
  // "12345678.123" sits at the 8.3 limits and passes, while "123456789" has nine characters before
  // any dot and is NotShort. Device names are rejected with or without an extension and in any
  // case ("nul.map", "Lpt9"), but "CONSOLE" and "COM10" pass.
  const std::pair<const char*, DosNameProblem> cases[] = {
      {"A.MAP", P::None},
      {"a.map", P::None},  // DOS upper-cases names itself
      {"YELTO", P::None},
      {"YELTO_FE.BAT", P::None},
      {"12345678.123", P::None},
      {"$#@!&'^`.{}", P::None},
      {"(1)-x.MAP", P::None},
      {"CONSOLE", P::None},
      {"COM10", P::None},
      {"123456789", P::NotShort},
      {"e1m1_remake.map", P::NotShort},
      {"level_editor", P::NotShort},
      {"A.MAPS", P::NotShort},
      {"A.B.C", P::NotShort},
      {".hidden", P::NotShort},
      {"A.", P::NotShort},
      {"", P::NotShort},
      {"the keep.map", P::Blank},
      {"Quake Maps", P::Blank},
      {"zo\xc3\xab", P::Character},  // UTF-8 of a host name
      {"A+B.MAP", P::Character},
      {"A,B", P::Character},
      {"A;B", P::Character},
      {"A=B", P::Character},
      {"[X]", P::Character},
      {"100%", P::Character},
      {"TAB\tX", P::Character},
      {"LEVEL_~1", P::Alias},
      {"MY_BIG~1.MAP", P::Alias},
      {"CON", P::Device},
      {"nul.map", P::Device},
      {"com1.txt", P::Device},
      {"Lpt9", P::Device},
  };
  // The quotes make empty names and blanks visible in a failure message.
  for (const auto& [name, problem] : cases) EXPECT_EQ(CheckDosName(name), problem) << '"' << name << '"';
}

TEST(ShortNameFor, UsableCharactersCutTo83WithANumberAgainstClashes) {
  struct Case {
    const char* longName;
    std::set<std::string> taken;
    const char* expected;
  };
  // Worked cases: for "archive.tar.gz" only the last extension survives, so the base "ARCHIVETAR"
  // is cut to eight as "ARCHIVET". With "E1M1_REM.MAP" taken, the number replaces the last kept
  // character to stay within eight, giving "E1M1_RE2". A name with no usable characters becomes
  // "FILE", and "con.map" becomes "CON2".
  const Case cases[] = {
      {"e1m1_remake.map", {}, "E1M1_REM.MAP"},
      {"the keep.map", {}, "THEKEEP.MAP"},
      {"zo\xc3\xab's castle.map", {}, "ZO'SCAST.MAP"},
      {"level.mapfile", {}, "LEVEL.MAP"},
      {"archive.tar.gz", {}, "ARCHIVET.GZ"},
      {"no_extension_here", {}, "NO_EXTEN"},
      {".map", {}, "MAP"},
      {"\xc3\xab\xc3\xab.map", {}, "FILE.MAP"},
      {"a.map", {"A.MAP"}, "A2.MAP"},
      {"e1m1_remake.map", {"E1M1_REM.MAP"}, "E1M1_RE2.MAP"},
      {"e1m1_remake2.map", {"E1M1_REM.MAP", "E1M1_RE2.MAP"}, "E1M1_RE3.MAP"},
      {"con.map", {}, "CON2.MAP"},
      {"com.map", {"COM.MAP"}, "COM10.MAP"},  // COM2 to COM9 are devices
  };
  for (const auto& c : cases) {
    const std::string name = ShortNameFor(c.longName, c.taken);
    EXPECT_EQ(name, c.expected) << c.longName;
    // Every name ShortNameFor makes must itself pass CheckDosName.
    EXPECT_EQ(CheckDosName(name), DosNameProblem::None) << name;
  }
}

TEST(WhyDosCannotOpen, ReasonForEachKindOfPath) {
  // Paths are judged against this single drive, C, mounted on a host folder; an empty reason means
  // DOS can open the path.
  const DosDriveView::Table table{{'C', "/home/ann/dos"}};
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"C:/QUAKE/ID1/GFX.WAD", ""},
      {"c:\\quake\\id1\\", ""},
      {"textures/e1u1/", ""},
      {"TextureSourceList", ""},  // a bare name is no path
      {"C:/Quake Maps/gfx.wad", "\"Quake Maps\" holds a blank"},
      {"C:/quake/id1/textures_all.wad", "\"textures_all.wad\" is not an 8.3 name"},
      {"C:long_name.wad", "\"long_name.wad\" is not an 8.3 name"},
      {"C:/LEVEL_~1/GFX.WAD", "\"LEVEL_~1\" holds a \"~\", the mark of the short names that DOSBox makes up"},
      {"d:/q2/pak0.pak", "no folder is mounted on drive D:"},
      {"/home/bob/q2/pak0.pak", "it lies outside every drive"},
      {"/home/ann/dos/Q2/PAK0.PAK", "it is a host path; DOS knows it as C:\\Q2\\PAK0.PAK"},
  };
  for (const auto& [path, reason] : cases) EXPECT_EQ(WhyDosCannotOpen(path, table), reason) << path;
}

}  // namespace
}  // namespace yfe
