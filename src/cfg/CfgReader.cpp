#include "cfg/CfgReader.h"

#include "model/App.h"
#include "cfg/CfgKeys.h"
#include "common/FileExists.h"
#include "common/TextProcs.h"

namespace yfe {

namespace {

// A file of this many unknown keys is not a real CFG file; the list keeps the first ones, as
// the other lists of the window keep at most this many entries.
constexpr int kOtherSettingsCapacity = ListBox::kCapacity;

void ShowVidModeWarning(App& app, std::string_view key, std::string_view value) {
  app.dialogs().MessageBox(JoinCrLf({"Failed to load the setting for:", "Name = " + std::string(key),
                                     "Value = " + std::string(value)}),
                           "Error Loading Settings", MsgIcon::Warning, MsgButtons::OK);
}

// The power of two that a grid snap size shows. The halving always ends: a value that is not
// a power of two stops once it is no longer above 1, and the exponent stays within the range
// of the grid's spin buttons.
int GridSnapExponentOf(std::string_view value) {
  if (value.empty()) return 0;
  auto number = CfgNumber(value);
  if (!number) return 0;
  int exponent = 0;
  for (double v = *number; v > 1 && exponent < 7; v /= 2) ++exponent;
  return exponent;
}

void SelectPopMenu(FrmMain& main, int index) {
  // The effect applies also when that button is selected already.
  if (main.popmenu.selected() == index) {
    if (main.popmenu.onClick) main.popmenu.onClick(index);
  } else {
    main.popmenu.setSelected(index);
  }
}

// Applies one value to the control of its key. A value that the control cannot hold leaves the
// control as it was.
void ApplyValue(App& app, const CfgKey& key, const std::string& value) {
  FrmMain& main = app.frmMain;
  switch (key.kind) {
    case CfgKind::GameEngine:
      if (auto n = CfgInteger(value); n && *n >= -1 && *n <= 1) (main.*key.list).setListIndex(*n);
      break;
    case CfgKind::Check:
      if (auto n = CfgInteger(value); n && (*n == 0 || *n == 1)) (main.*key.check).setValue(*n);
      break;
    case CfgKind::ClassDir: {
      (main.*key.text).setText(value);
      std::string dir = value, name;
      SplitPath(dir, name);
      app.state.ClassDir = dir;
      break;
    }
    case CfgKind::VidMode: {
      auto number = CfgNumber(value);
      auto n = CfgInteger(value);
      bool fits = n && *n >= 0 && *n <= 5;
      if (!number || *number < 1 || !fits) ShowVidModeWarning(app, key.name, value);
      if (fits) (main.*key.list).setListIndex(*n - 1);
      break;
    }
    case CfgKind::GridSnap:
      (main.*key.text).setText(value);
      app.state.GridSnapExponent = GridSnapExponentOf(value);
      break;
    case CfgKind::Text:
      (main.*key.text).setText(value);
      break;
    case CfgKind::ComboText:
      (main.*key.list).setText(value);
      break;
    case CfgKind::PopMenu:
      if (auto n = CfgInteger(value); n && *n >= 0 && *n <= 2) SelectPopMenu(main, *n);
      break;
    case CfgKind::SortTex:
      if (auto number = CfgNumber(value)) main.SortTextures.setSelected(*number == 1 ? 1 : 0);
      break;
    case CfgKind::EntryList:
      (main.*key.list).SetEntries(SplitCfgEntries(value, ListBox::kCapacity));
      break;
  }
}

void ReadLine(App& app, std::string_view line, std::string& key, std::string& value) {
  if (line.empty() || line.front() == '#' || line.find(' ') == std::string_view::npos) return;
  SplitCfgLine(line, key, value);
  if (key == kProfileKey) return;
  if (const CfgKey* known = FindCfgKey(key)) {
    ApplyValue(app, *known, value);
    return;
  }
  auto& list = app.frmMain.OtherSettingsList;
  if (list.count() < kOtherSettingsCapacity) list.AddRow(key, value);
}

}  // namespace

void SplitCfgLine(std::string_view line, std::string& key, std::string& value) {
  auto blank = line.find(' ');
  if (blank == std::string_view::npos) {
    key.assign(line);
    value.clear();
    return;
  }
  key.assign(line.substr(0, blank));
  value.assign(line.substr(blank + 1));
}

std::vector<std::string> SplitCfgEntries(std::string_view value, std::size_t limit) {
  std::vector<std::string> entries;
  while (entries.size() < limit) {
    auto semicolon = value.find(';');
    entries.emplace_back(value.substr(0, semicolon));
    if (semicolon == std::string_view::npos) break;
    value.remove_prefix(semicolon + 1);
  }
  return entries;
}

void ReadCfgText(App& app, std::string_view text) {
  std::string key, value;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    ReadLine(app, text.substr(start, i - start), key, value);
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
}

int LoadCFGFile(App& app, const std::string& svProfile) {
  app.frmMain.OtherSettingsList.Clear();
  std::string path =
      svProfile.find(':') == std::string::npos ? app.state.EditorDir + svProfile + ".cfg" : svProfile;
  // The file is read whole and closed at once; a file that cannot be read counts as missing.
  auto contents = FileExists(app.drives(), path) ? app.drives().ReadFile(path) : std::nullopt;
  if (!contents) {
    app.state.SettingsChanged = 0;
    return -1;
  }
  ReadCfgText(app, *contents);
  app.state.SettingsChanged = 0;
  return 0;
}

}  // namespace yfe
