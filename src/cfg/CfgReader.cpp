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
    main.popmenu.Click(index);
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

void ApplyEntry(App& app, const CfgEntry& entry) {
  if (entry.key == kProfileKey) return;
  if (const CfgKey* known = FindCfgKey(entry.key)) {
    ApplyValue(app, *known, entry.value);
    return;
  }
  auto& list = app.frmMain.OtherSettingsList;
  if (list.count() < kOtherSettingsCapacity) list.AddRow(entry.key, entry.value);
}

}  // namespace

void ApplyCfgEntries(App& app, const std::vector<CfgEntry>& entries) {
  for (const CfgEntry& entry : entries) ApplyEntry(app, entry);
}

void ReadCfgText(App& app, std::string_view text) { ApplyCfgEntries(app, ParseCfgText(text)); }

std::string CfgFilePath(const App& app, const std::string& svProfile) {
  // A DOS path holds a ":"; a host path (a file chosen outside every drive) begins with "/".
  bool fullPath = svProfile.find(':') != std::string::npos || (!svProfile.empty() && svProfile.front() == '/');
  return fullPath ? svProfile : app.state.EditorDir + svProfile + ".cfg";
}

int LoadCFGFile(App& app, const std::string& svProfile) {
  app.frmMain.OtherSettingsList.Clear();
  std::string path = CfgFilePath(app, svProfile);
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
