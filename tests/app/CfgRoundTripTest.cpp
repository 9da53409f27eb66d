// Random control states written and read back give the same values, with exactly the known
// differences of the format.
#include <gtest/gtest.h>

#include <random>

#include "cfg/CfgKeys.h"
#include "cfg/CfgProfileText.h"
#include "app/CfgFiles.h"
#include "support/TestSupport.h"

namespace yfe {
namespace {

using test::Harness;
namespace fs = std::filesystem;
using Row = SettingsListView::Row;

// Holds every value the CFG file carries. The defaulted == compares field by field, so one
// differing row or text fails the round. The field order must match the brace initialiser in Take.
struct Snapshot {
  int gameEngine, vidMode, popMenuStyle, sortTextures;
  std::vector<int> checks;
  std::vector<std::string> texts, mdlPaks, textureSources;
  std::vector<std::pair<std::string, std::string>> rows;
  bool operator==(const Snapshot&) const = default;
};

// The order is fixed because Expected reaches gamma as texts[4]: txtClass_Dir 0, txtGridSnapSize
// 1, txtAngleSnapSize 2, txtPanSpeed 3, txtGamma 4.
std::vector<TextBox*> TextBoxes(FrmMain& m) {
  return {&m.txtClass_Dir, &m.txtGridSnapSize, &m.txtAngleSnapSize, &m.txtPanSpeed, &m.txtGamma,
          &m.txtSensitivity_X, &m.txtSensitivity_Y, &m.txtTurnFrames, &m.txtDepthClip, &m.txtMenuLimit};
}
std::vector<CheckBox*> CheckBoxes(FrmMain& m) { return {&m.UseVBE, &m.FlipMouse, &m.UseMap2, &m.DrawModels, &m.BrushLock}; }

Snapshot Take(Harness& h) {
  auto& m = h.main();
  // The empty braces are checks, texts and rows, which the loops below fill.
  Snapshot s{m.GameEngine.listIndex(), m.vid_mode.listIndex(), h.state().PopMenuStyle, m.SortTextures.selected(),
             {}, {}, m.MDLPakList.entries(), m.TextureSourceList.entries(), {}};
  for (auto* box : CheckBoxes(m)) s.checks.push_back(box->value());
  for (auto* box : TextBoxes(m)) s.texts.push_back(box->text());
  // TextureName is appended after the text boxes, so Expected finds it as texts.back().
  s.texts.push_back(m.TextureName.text());
  for (const auto& row : m.OtherSettingsList.rows()) s.rows.emplace_back(row.key, row.value);
  return s;
}

class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  // Both bounds are inclusive, so Between(-1, 1) gives -1, 0 or 1.
  int Between(int least, int greatest) { return std::uniform_int_distribution<int>(least, greatest)(engine_); }
  // Texts of blanks, ";", "#" and letters: the characters that the format treats specially.
  std::string Text() {
    static const std::string alphabet = "ab ;#.9/";
    // The length runs from 0 to 6, so empty texts and empty row keys occur.
    std::string text(static_cast<std::size_t>(Between(0, 6)), ' ');
    for (char& c : text) c = alphabet[static_cast<std::size_t>(Between(0, int(alphabet.size()) - 1))];
    return text;
  }
  std::vector<std::string> Texts() {
    // A list can have from zero to four entries.
    std::vector<std::string> texts(static_cast<std::size_t>(Between(0, 4)));
    for (auto& text : texts) text = Text();
    return texts;
  }

 private:
  std::mt19937 engine_;
};

// What a list comes back as: its entries joined, then split again.
std::vector<std::string> ListAfterReading(const std::vector<std::string>& entries) {
  // The expected list is whatever the joined text splits back into. For example, {"a", "b", ""}
  // joins to "a;b", so the trailing empty entry is lost.
  return SplitCfgEntries(JoinCfgEntries(entries), ListBox::kCapacity);
}

// The expected state after reading: the rows' own rules, and table keys given to controls.
Snapshot Expected(Snapshot s, FrmMain& m) {
  s.mdlPaks = ListAfterReading(s.mdlPaks);
  s.textureSources = ListAfterReading(s.textureSources);
  // Only a selection of 1 survives; -1 and 0 both come back as 0.
  if (s.sortTextures != 1) s.sortTextures = 0;
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& [key, value] : s.rows) {
    // Rebuilds each row as it is written, "key value", and splits it the reader's way, so a key
    // holding a blank such as "a b" is expected as SplitCfgLine divides it. The line always holds
    // the joining blank, so front() is defined even for an empty key.
    std::string line = key + " " + value, k, v;
    // A key starting with "#", such as "#x", makes the whole line a comment, so the row does not
    // come back.
    if (line.front() == '#') continue;
    SplitCfgLine(line, k, v);
    if (k == "profile") continue;
    // A "gamma" row overrides the gamma box. Because the loop runs in file order, the last such
    // row wins.
    if (k == "gamma") { s.texts[4] = v; continue; }
    if (k == "texturename") { s.texts.back() = v; continue; }
    rows.emplace_back(k, v);
  }
  s.rows = rows;
  (void)m;
  return s;
}

// Ranges start at -1 so that "nothing selected" is part of the rounds.
void Randomise(Harness& h, Random& r) {
  auto& m = h.main();
  m.GameEngine.setListIndex(r.Between(-1, 1));
  m.vid_mode.setListIndex(r.Between(-1, 4));
  for (auto* box : CheckBoxes(m)) box->setValue(r.Between(0, 1));
  for (auto* box : TextBoxes(m)) box->setText(r.Text());
  m.TextureName.setText(r.Text());
  m.popmenu.setSelected(r.Between(-1, 2));
  h.state().PopMenuStyle = r.Between(0, 2);
  m.SortTextures.setSelected(r.Between(-1, 1));
  m.MDLPakList.SetEntries(r.Texts());
  m.TextureSourceList.SetEntries(r.Texts());
  m.OtherSettingsList.Clear();
  // Keys that Expected treats specially, a comment key, a key with a blank, and an empty key.
  static const std::vector<std::string> specialKeys = {"profile", "gamma", "texturename", "#x", "a b", ""};
  for (int i = r.Between(0, 4); i > 0; --i) {
    // One key in three comes from specialKeys; the rest are random texts.
    std::string key = r.Between(0, 2) == 0 ? specialKeys[static_cast<std::size_t>(r.Between(0, 5))] : r.Text();
    m.OtherSettingsList.AddRow(key, r.Text());
  }
  m.UseProfiles.setValue(r.Between(0, 1));
  h.state().ProfileDisplayName = r.Text();
  h.state().CfgName = "p";
}

TEST(CfgRoundTrip, WrittenStatesReadBackWithOnlyTheKnownDifferences) {
  Harness h;
  h.state().EditorDir = "C:\\Yelto\\";
  fs::create_directories(h.driveC / "Yelto");
  // A fixed seed makes a failing round repeat with the same states.
  Random r(20240611);
  for (int round = 0; round < 300; ++round) {
    Randomise(h, r);
    Snapshot written = Take(h);
    // 0 means the save succeeded; the failure tests below expect -1.
    ASSERT_EQ(SaveCFGFile(*h.app, "round"), 0);
    // Scramble the controls so that only the file can bring the values back.
    Randomise(h, r);
    ASSERT_EQ(LoadCFGFile(*h.app, "round"), 0);
    Snapshot read = Take(h);
    // The expected state is derived from the snapshot taken before the save, not from the
    // scrambled controls.
    Snapshot expected = Expected(written, h.main());
    EXPECT_EQ(read.popMenuStyle, expected.popMenuStyle) << round;
    // Loading must also move the popmenu buttons to the loaded style, even though Randomise set
    // them apart from PopMenuStyle.
    EXPECT_EQ(h.main().popmenu.selected(), expected.popMenuStyle) << "the button of that style is selected";
    // On failure, prints the file as it lies under the home's dos folder, which is drive C.
    EXPECT_TRUE(read == expected) << "round " << round << "\n" << h.home.Read("dos/Yelto/round.cfg");
    // Loading sets every control, yet it must leave the settings marked unchanged.
    EXPECT_EQ(h.state().SettingsChanged, 0);
  }
}

}  // namespace
}  // namespace yfe
