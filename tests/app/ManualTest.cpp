// F1's manual: the installed README, else the README beside the program (a build folder), else
// the manual page; a manual not found, or one that no viewer opens, is told.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Manual.h"
#include "model/App.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
namespace fs = std::filesystem;

TEST(TheKeyboard, F1OpensTheInstalledReadmeElseTheOneBesideTheProgramElseTheManualPage) {
  Harness h;
  test::TempFolder prefix;
  h.env.programPath = (prefix.path() / "bin" / "yelto_fe").string();
  const fs::path installed = prefix.path() / "share" / "doc" / "yelto-fe" / "README.md";
  const fs::path beside = prefix.path() / "bin" / "README.md";
  const fs::path page = prefix.path() / "share" / "man" / "man1" / "yelto_fe.1.gz";
  EXPECT_EQ(ManualPlaces(h.env.programPath), (std::vector<std::string>{installed.string(), beside.string(), page.string()}));

  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK,
                          "The manual was not found. It was looked for at:\r\n" + installed.string() + "\r\n" +
                              beside.string() + "\r\n" + page.string());
  h.main().Help();
  EXPECT_TRUE(h.dialogs.documents.empty());

  for (const fs::path& file : {page, beside, installed}) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "manual";
    h.main().Help();
    ASSERT_FALSE(h.dialogs.documents.empty());
    EXPECT_EQ(h.dialogs.documents.back(), file.string()) << "the first of the places that holds one";
  }

  h.dialogs.documentsOpen = false;
  h.dialogs.ExpectMessage("Yelto_fe", MsgResult::OK,
                          "No program of the desktop could open the manual:\r\n" + installed.string());
  h.main().Help();
}

}  // namespace
}  // namespace yfe
