/*
 * Handles a first start: it names the editor's main CFG file, creates the first profile that uses
 * that file and builds the message shown when the file is missing.
 */
#include "app/FirstRun.h"

#include "app/CfgFiles.h"
#include "common/TextProcs.h"
#include "model/App.h"
#include "settings/ProfileStore.h"

namespace yfe {

namespace {

constexpr const char* kMainCfgName = "Yelto";

}  // namespace

bool IsMainCfgName(const std::string& cfgName) { return EqualsNoCase(cfgName, kMainCfgName); }

bool MakeFirstProfile(App& app) {
  return AddFirstProfileEntry(app.store(), {"Default", kMainCfgName});
}

void TellMainCfgMissing(App& app) {
  const std::string dosPath = CfgFilePath(app, kMainCfgName);
  std::vector<std::string> lines{"The editor's settings file is not there yet:", dosPath};
  // The host line is added only when a drive maps the DOS path.
  if (auto host = app.drives().HostPath(dosPath)) lines.push_back("is " + host->string() + " on this machine.");
  lines.insert(lines.end(), {"", "The window shows the default settings. Save writes the file: Save in the profile menu,",
                             "Run Yelto, or Yes when you quit."});
  app.dialogs().MessageBox(JoinCrLf(lines), "Yelto_fe", MsgIcon::Information, MsgButtons::OK);
}

}  // namespace yfe
