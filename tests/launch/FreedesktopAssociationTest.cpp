// The freedesktop association with the real xdg-mime, xdg-icon-resource and the MIME
// database tools, on a temporary XDG_DATA_HOME and XDG_CONFIG_HOME.
#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "launch/DesktopEntry.h"
#include "platform/FreedesktopAssociation.h"
#include "support/TestSupport.h"

namespace yfe::test {
namespace {

// Reads the file as raw bytes. A file that cannot be opened gives an empty string rather than an
// error, so a caller sees a mismatch instead of an exception.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file of the project's own sources.
std::string ReadSource(const std::string& relative) { return ReadWholeFile(std::string(YFE_SOURCE_DIR) + "/" + relative); }

// Runs the program and returns only its standard output, trimmed of surrounding whitespace;
// standard error is dropped. The wait is a non-fatal expectation, so a run that cannot start or
// takes over 60 seconds is reported, and the test goes on with whatever output there was, often
// none.
std::string Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed().toStdString();
}

// QProcess finds xdg-mime on PATH, so the scripts of FailingTools would answer these queries too.
std::string Query(const QStringList& arguments) { return Output("xdg-mime", arguments); }

// What the desktop takes a file for: xdg-mime's answer and GIO's (GNOME's file manager).
std::pair<std::string, std::string> TypesOf(const std::string& path) {
  // With -a, gio prints the requested attribute after its key. Everything after the key is kept;
  // when the key is missing, the whole output is returned so that the comparison fails with it in
  // view.
  const std::string gio = Output("gio", {"info", "-a", "standard::content-type", QString::fromStdString(path)});
  const std::string key = "standard::content-type: ";
  const auto at = gio.find(key);
  return {Query({"query", "filetype", QString::fromStdString(path)}),
          at == std::string::npos ? gio : gio.substr(at + key.size())};
}

// The form of the type that the association installed before: a name pattern alone, which
// claims every .map whatever its content.
const char* const kNameOnlyType =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"text/x-quake-map\">\n"
    "    <comment>Quake map</comment>\n"
    "    <sub-class-of type=\"text/plain\"/>\n"
    "    <glob pattern=\"*.map\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

// A GNU ld map file (ld -Map), as linkers write it.
const char* const kLinkerMap =
    "Archive member included to satisfy reference by file (symbol)\n\n"
    "/usr/lib/x86_64-linux-gnu/libc.a(printf.o)\n"
    "                              hello.o (printf)\n\n"
    "Memory Configuration\n\n"
    "Name             Origin             Length             Attributes\n"
    "*default*        0x0000000000000000 0xffffffffffffffff\n\n"
    "Linker script and memory map\n\n"
    "LOAD hello.o\n"
    " .text          0x0000000000401000        0x1 hello.o\n"
    "                0x0000000000401000                _start\n";

// Gives every test its own temporary home holding a sample Quake map. The helpers read the
// association back through the same tools that the desktop asks.
class FreedesktopAssociationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These must be set before any tool runs. xdg-mime, update-mime-database and gio find the
    // per-user data and config folders through HOME and the XDG variables, so without them the
    // tests would write into the real user's folders.
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    // The generic freedesktop rules, whatever desktop the tests run under.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                             "XDG_MENU_PREFIX"})
      unsetenv(name);
    // The smallest text the tests count as a Quake map: a comment line and a worldspawn entity, in
    // a file ending in .map.
    map = home.Write("maps/house.map", "// profile p0\n{\n\"classname\" \"worldspawn\"\n}\n").string();
  }
  // Runs two queries in turn: the file type of the sample map, then the default desktop entry for
  // that type. The answer is a desktop file name such as yelto_fe.desktop, or empty when no
  // default is set.
  std::string DefaultForMap() { return Query({"query", "default", QString::fromStdString(Query({"query", "filetype",
                                                                                        QString::fromStdString(map)}))}); }
  // The user's database as the older association left it.
  void PlaceNameOnlyType() {
    // The package file alone is not read by the tools; update-mime-database compiles the user's
    // mime folder into the cache they consult. An ASSERT here returns only from this helper, so
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test.
    home.Write("data/mime/packages/yelto_fe-quake-map.xml", kNameOnlyType);
    ASSERT_EQ(QProcess::execute("update-mime-database", {QString::fromStdString((home.path() / "data/mime").string())}), 0);
  }
  // Temporary folder used as HOME; the relative paths given to Write and Read are taken under it.
  TempFolder home;
  // Path of the sample map that SetUp writes.
  std::string map;
};

TEST_F(FreedesktopAssociationTest, AssociateMakesTheFrontEndTheDefaultAndTheFirstSaveWithoutItUndoesIt) {
  // The folder name holds a blank, so the Exec check below shows that the program path is quoted.
  const std::string program = (home.path() / "my apps" / "yelto_fe").string();
  FreedesktopAssociation association(program);
  // Describe() returns an empty string on success, so a failure prints its reason in the
  // assertion.
  ASSERT_EQ(association.AssociateMapFiles().Describe(), "");

  EXPECT_EQ(Query({"query", "filetype", QString::fromStdString(map)}), "text/x-quake-map");
  EXPECT_EQ(DefaultForMap(), "yelto_fe.desktop");
  std::string entry = home.Read("data/applications/yelto_fe.desktop");
  // The whole line must match, newline on each side: the quoted program path, then "--" and the %F
  // field code that passes the chosen files.
  EXPECT_NE(entry.find("\nExec=\"" + program + "\" -- %F\n"), std::string::npos) << entry;
  EXPECT_EQ(entry.find('\r'), std::string::npos) << "desktop entries use LF line ends";
  // The icon goes into the user's hicolor theme at the 32x32 size as an XPM file.
  EXPECT_TRUE(std::filesystem::exists(home.path() / "data/icons/hicolor/32x32/apps/yelto_fe.xpm"));

  // desktop-file-validate checks the written entry against the desktop entry rules; on a nonzero
  // exit its findings are printed.
  QProcess validate;
  validate.start("desktop-file-validate", {QString::fromStdString((home.path() / "data/applications/yelto_fe.desktop").string())});
  ASSERT_TRUE(validate.waitForFinished(60000));
  EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();

  // Associating again (every save while the box is ticked) keeps one of each key.
  ASSERT_EQ(association.AssociateMapFiles().Describe(), "");
  // Byte equality proves that the second pass neither duplicated keys nor reordered the entry.
  EXPECT_EQ(home.Read("data/applications/yelto_fe.desktop"), entry);

  ASSERT_EQ(association.UnassociateMapFiles().Describe(), "");
  // After removal the default may be empty or another entry, but not this one.
  EXPECT_NE(DefaultForMap(), "yelto_fe.desktop");
  // Removal deletes both the per-user entry and the icon that the association installed.
  EXPECT_FALSE(std::filesystem::exists(home.path() / "data/applications/yelto_fe.desktop"));
  EXPECT_FALSE(std::filesystem::exists(home.path() / "data/icons/hicolor/32x32/apps/yelto_fe.xpm"));
}

TEST_F(FreedesktopAssociationTest, QuakeMapsAreKnownByTheirContentAndOtherMapFilesKeepTheirType) {
  // The association must be in place first; without its type, neither tool would report
  // text/x-quake-map for any file.
  ASSERT_EQ(FreedesktopAssociation("/usr/bin/yelto_fe").AssociateMapFiles().Describe(), "");

  struct Case {
    std::string what, path;
    bool quakeMap;
  };
  std::vector<Case> cases;
  // Every .map file in the test data's maps folder is expected to be recognised as a Quake map.
  for (const auto& entry : fs::directory_iterator(YFE_TESTDATA "/maps"))
    if (entry.path().extension() == ".map") cases.push_back({entry.path().filename().string(), entry.path().string(), true});
  // Guards against a missing or emptied test-data folder, which would leave only the hand-written
  // cases below.
  ASSERT_GE(cases.size(), 4u);
  std::string comments;
  // Eight lines of 68 bytes each (65 characters of text, one digit, CR and LF) put 544 bytes of
  // comment in front of the cube map's own text.
  for (int line = 0; line < 8; ++line) comments += "// Game: Quake. A header of comments as editors write them, line " + std::to_string(line) + "\r\n";
  const std::string cube = ReadWholeFile(YFE_TESTDATA "/maps/q1_cube.map");
  // The negative cases are other formats that also end in .map, an empty file, and brace-delimited
  // text with no worldspawn entity.
  cases.insert(cases.end(), {
      {"a header of long comments", home.Write("maps/long header.map", comments + cube).string(), true},
      {"a new map: the worldspawn entity alone", home.Write("maps/new.map", "{\r\n\"classname\" \"worldspawn\"\r\n}\r\n").string(), true},
      {"a GNU ld map", home.Write("build/hello.map", kLinkerMap).string(), false},
      {"an empty file", home.Write("maps/empty.map", "").string(), false},
      {"a JavaScript source map", home.Write("web/app.js.map", R"({"version":3,"file":"app.js","sources":["app.ts"],"mappings":"AAAA"})").string(), false},
      {"another game's map", home.Write("maps/tiles.map", "[map]\nwidth=64\nheight=64\ntiles=grass,rock\n").string(), false},
      {"braces without a worldspawn entity", home.Write("maps/braces.map", "// profile p0\n{\n}\n").string(), false},
  });
  for (const Case& c : cases) {
    // Each case is checked against both answers, xdg-mime's first and GIO's second.
    const auto [xdg, gio] = TypesOf(c.path);
    if (c.quakeMap) {
      EXPECT_EQ(xdg, kMapMimeType) << c.what;
      EXPECT_EQ(gio, kMapMimeType) << c.what;
    } else {
      EXPECT_NE(xdg, kMapMimeType) << c.what;
      EXPECT_NE(gio, kMapMimeType) << c.what;
      // Without this check, a tool that failed and printed nothing would pass the two negative
      // checks above.
      EXPECT_FALSE(xdg.empty() || gio.empty()) << c.what;
    }
  }
}

TEST_F(FreedesktopAssociationTest, TheOlderTypeThatClaimedEveryMapFileIsReplaced) {
  // Installs the glob-only definition that the older association left behind.
  ASSERT_NO_FATAL_FAILURE(PlaceNameOnlyType());
  const std::string linkerMap = home.Write("build/hello.map", kLinkerMap).string();
  // Precondition: with the glob alone, even a linker map is typed as a Quake map, so the checks
  // below show that the association changed this.
  ASSERT_EQ(TypesOf(linkerMap).first, kMapMimeType) << "the older type took every .map";

  FreedesktopAssociation association("/usr/bin/yelto_fe");
  // The older per-user type on its own does not count as the association being in place.
  EXPECT_FALSE(association.InPlace());
  ASSERT_EQ(association.AssociateMapFiles().Describe(), "");
  // Both tools now fall back to text/plain for the linker map, so the glob-only definition no
  // longer claims it, while the sample map keeps the Quake type.
  EXPECT_EQ(TypesOf(linkerMap), std::make_pair(std::string("text/plain"), std::string("text/plain")));
  EXPECT_EQ(TypesOf(map).first, kMapMimeType);
}

// Tools that always fail, first on the PATH while the object lives: a call that runs one fails.
class FailingTools {
 public:
  // Saves PATH, or an empty string when it is unset. Writes two scripts that print "broken" on
  // standard error and exit with status 1, then puts their folder in front of PATH so they shadow
  // the real tools. owner_all gives the owner the execute permission the shell needs to run them.
  explicit FailingTools(const TempFolder& home) : path_(getenv("PATH") ? getenv("PATH") : "") {
    for (const char* tool : {"xdg-mime", "xdg-icon-resource"}) {
      fs::path script = home.Write(std::string("failing/") + tool, "#!/bin/sh\necho broken >&2\nexit 1\n");
      fs::permissions(script, fs::perms::owner_all);
    }
    setenv("PATH", ((home.path() / "failing").string() + ":" + path_).c_str(), 1);
  }
  // Restores the saved PATH, so only calls made within the object's scope meet the failing
  // scripts.
  ~FailingTools() { setenv("PATH", path_.c_str(), 1); }

 private:
  std::string path_;
};

TEST_F(FreedesktopAssociationTest, AnAssociationInPlaceRunsNoToolAndOneThatDiffersIsMadeAgain) {
  FreedesktopAssociation association("/usr/bin/yelto_fe");
  EXPECT_FALSE(association.InPlace());
  ASSERT_EQ(association.AssociateMapFiles().Describe(), "");
  EXPECT_TRUE(association.InPlace()) << "read back from the files the tools wrote";
  {
    FailingTools failing(home);
    // Same program, association already in place: AssociateMapFiles must run no tool, or the
    // failing scripts would make it fail.
    EXPECT_EQ(association.AssociateMapFiles().Describe(), "") << "nothing ran";
    // A different program path does not match what is in place, so the tools run; the reason
    // carries the scripts' standard error text.
    EXPECT_NE(FreedesktopAssociation("/opt/yelto_fe").AssociateMapFiles().reason().find("broken"), std::string::npos)
        << "another program path is made again";
  }
  // The failed attempt still rewrote the desktop entry before a tool failed, so the first
  // program's association no longer counts as in place.
  EXPECT_FALSE(association.InPlace()) << "the entry names the other program now";
  ASSERT_EQ(association.AssociateMapFiles().Describe(), "");
  // A different default in the user's mimeapps.list also makes the association count as not in
  // place; associating again makes this entry the default once more.
  home.Write("config/mimeapps.list", "[Default Applications]\ntext/x-quake-map=trenchbroom.desktop\n");
  EXPECT_FALSE(association.InPlace()) << "another default application";
  ASSERT_EQ(association.AssociateMapFiles().Describe(), "");
  EXPECT_EQ(DefaultForMap(), "yelto_fe.desktop");
}

TEST_F(FreedesktopAssociationTest, AnotherDefaultIsLeftAloneByTheRemoval) {
  FreedesktopAssociation association("/usr/bin/yelto_fe");
  ASSERT_EQ(association.AssociateMapFiles().Describe(), "");
  // Another application becomes the default after the association was made.
  home.Write("config/mimeapps.list", "[Default Applications]\ntext/x-quake-map=trenchbroom.desktop\n");
  ASSERT_EQ(association.UnassociateMapFiles().Describe(), "");
  // The file is byte-identical after removal: a default that names another entry is not touched.
  EXPECT_EQ(home.Read("config/mimeapps.list"), "[Default Applications]\ntext/x-quake-map=trenchbroom.desktop\n");
}

TEST_F(FreedesktopAssociationTest, AnInstalledProgramUsesItsInstalledEntryInsteadOfWritingASecondOne) {
  // An installed prefix: the program, its desktop entry and its MIME type, as the package lays them.
  const fs::path prefix = home.path() / "prefix";
  // The program is an empty file; the test never runs it.
  const std::string program = home.Write("prefix/bin/yelto_fe", "").string();
  home.Write("prefix/share/applications/yelto_fe.desktop",
             "[Desktop Entry]\nType=Application\nName=Yelto_fe\nExec=yelto_fe -- %F\nMimeType=text/x-quake-map;\n");
  // The installed MIME package is the project's own definition, read from the source tree.
  home.Write("prefix/share/mime/packages/yelto_fe-quake-map.xml", ReadSource("data/yelto_fe-quake-map.xml"));
  // Compiles the prefix's MIME database, which the tools read once XDG_DATA_DIRS names the prefix.
  ASSERT_EQ(QProcess::execute("update-mime-database", {QString::fromStdString((prefix / "share/mime").string())}), 0);
  // Makes the prefix's share folder the system data folder that the tools search, after the user's
  // own.
  setenv("XDG_DATA_DIRS", (prefix / "share").c_str(), 1);
  // An entry that an earlier run from the build folder wrote would hide the installed one, and
  // the type it installed would claim every .map over the installed type.
  home.Write("data/applications/yelto_fe.desktop", "[Desktop Entry]\nNoDisplay=true\n");
  ASSERT_NO_FATAL_FAILURE(PlaceNameOnlyType());
  const std::string linkerMap = home.Write("build/hello.map", kLinkerMap).string();

  FreedesktopAssociation association(program);
  ASSERT_EQ(association.AssociateMapFiles().Describe(), "");
  EXPECT_EQ(Query({"query", "filetype", QString::fromStdString(map)}), "text/x-quake-map");
  EXPECT_EQ(DefaultForMap(), "yelto_fe.desktop");
  // The stale per-user entry is deleted rather than rewritten, so the tools find the installed
  // one.
  EXPECT_FALSE(fs::exists(home.path() / "data/applications/yelto_fe.desktop"));
  EXPECT_FALSE(fs::exists(home.path() / "data/mime/packages/yelto_fe-quake-map.xml"))
      << "no per-user MIME type beside the installed one";
  // With the per-user glob type gone, the linker map is no longer claimed.
  EXPECT_NE(TypesOf(linkerMap).first, kMapMimeType);

  // The removal takes back the user's choice, and a per-user type that was left behind; the
  // installed entry still offers to open maps.
  ASSERT_NO_FATAL_FAILURE(PlaceNameOnlyType());
  ASSERT_EQ(association.UnassociateMapFiles().Describe(), "");
  EXPECT_NE(TypesOf(linkerMap).first, kMapMimeType);
  // The user's default for the type no longer names this entry.
  EXPECT_EQ(home.Read("config/mimeapps.list").find("text/x-quake-map=yelto_fe.desktop"), std::string::npos);
  EXPECT_TRUE(fs::exists(prefix / "share/applications/yelto_fe.desktop"));

  // The same program run from elsewhere (its build folder) writes its own entry as before.
  FreedesktopAssociation fromBuild(home.Write("build/yelto_fe", "").string());
  ASSERT_EQ(fromBuild.AssociateMapFiles().Describe(), "");
  EXPECT_TRUE(fs::exists(home.path() / "data/applications/yelto_fe.desktop"));
  // Cleared at the end so that later tests in the process no longer find the prefix's entry and
  // type.
  unsetenv("XDG_DATA_DIRS");
}

}  // namespace
}  // namespace yfe::test
