// Feeds arbitrary bytes to the CFG reader as a file's text and applies them to the window model,
// with dialogs that always answer OK.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

#include "model/App.h"
#include "model/NullPorts.h"
#include "app/CfgWindow.h"

namespace {

using namespace yfe;

// Settings held in memory, keyed by the section, a backslash and the key; a later Set of the same
// pair replaces the value. Get finds only what Set wrote, RemoveSection always reports false, Keys
// and Sections are always empty and Sync always succeeds.
class MemoryStore : public SettingsStore {
 public:
  std::optional<std::string> Get(const std::string& section, const std::string& key) const override {
    auto it = values_.find(section + "\\" + key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void Set(const std::string& section, const std::string& key, const std::string& value) override {
    values_[section + "\\" + key] = value;
  }
  bool RemoveSection(const std::string&) override { return false; }
  std::vector<std::string> Keys(const std::string&) const override { return {}; }
  std::vector<std::string> Sections(const std::string&) const override { return {}; }
  Outcome Sync() override { return Outcome::Success(); }

 private:
  std::map<std::string, std::string> values_;
};

// Every message box answers OK, no file is ever chosen and a modal form is hidden at once, so no
// input can wait on a user.
class OkDialogs : public Dialogs {
 public:
  MsgResult MessageBox(const std::string&, const std::string&, MsgIcon, MsgButtons, MsgKeys) override {
    return MsgResult::OK;
  }
  std::optional<std::string> FileOpen(const FileOpenRequest&) override { return std::nullopt; }
  void ShowModal(FormModel& form) override { form.Hide(); }
};

// Fixed answers with no arguments, so the reader depends on the input bytes alone.
struct NullEnvironment : Environment {
  std::vector<std::string> Arguments() const override { return {}; }
  std::string CurrentDirectory() const override { return "/"; }
  std::string TempDirectory() const override { return "/tmp"; }
  std::string HomeDirectory() const override { return "/"; }
  std::string ProgramPath() const override { return "/yelto_fe"; }
  int ScreenHeightTwips() const override { return 11520; }
};

// The ports and the App are statics built on the first call and kept for every later input, so
// values written to the store by one input are still there for the next.
App& TheApp() {
  static MemoryStore store;
  static DosDriveView drives;
  static OkDialogs dialogs;
  static NoLauncher launcher;
  static NoWaiter waiter;
  static NoEvents events;
  static NullEnvironment env;
  static NoAssociation association;
  static App app(Ports{store, drives, dialogs, launcher, waiter, events, env, association});
  return app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  App& app = TheApp();
  // The shared App keeps this list between inputs; clearing it keeps earlier inputs' entries out
  // of this one.
  app.frmMain.OtherSettingsList.Clear();
  ShowCfgProfile(app, ParseCfgProfile(std::string_view(reinterpret_cast<const char*>(data), size)));
  // Halving a double to 1 takes at most about 1024 steps: the reader always ends.
  if (app.state.GridSnapExponent < 0 || app.state.GridSnapExponent > 1100) std::abort();
  app.frmMain.StepGridSnap(-1);  // stepping brings any exponent back into 0..7
  if (app.state.GridSnapExponent < 0 || app.state.GridSnapExponent > 7) std::abort();
  if (app.frmMain.OtherSettingsList.count() > ListBox::kCapacity) std::abort();
  // What was read can always be written again.
  std::string text = CfgTextOfWindow(app);
  // Text this short is taken to mean the window's settings were not all written out.
  if (text.size() < 20) std::abort();
  return 0;
}
