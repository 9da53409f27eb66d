#include "app/TextureLister.h"

#include <filesystem>
#include <random>

#include "model/App.h"
#include "common/TextProcs.h"
#include "settings/DriveSettings.h"
#include "textures/Textures.h"

namespace fs = std::filesystem;

namespace yfe {

namespace {

constexpr const char* kUsage = "usage: yelto_fe --list-textures SOURCE [--game \"Quake\"|\"Quake 2\"]\n";

// Message boxes become lines on standard error; every other dialog is declined.
class ConsoleDialogs : public Dialogs {
 public:
  explicit ConsoleDialogs(std::ostream& err) : err_(err) {}
  MsgResult MessageBox(const std::string& text, const std::string& title, MsgIcon, MsgButtons buttons,
                       MsgKeys = {}) override {
    err_ << "yelto_fe: " << (title == "Yelto_fe" ? "" : title + " ") << text << '\n';
    if (text != kListFullMessage) failed = true;
    return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
  }
  std::optional<std::string> FileOpen(const FileOpenRequest&) override { return std::nullopt; }
  void ShowModal(FormModel& form) override { form.Hide(); }
  bool failed = false;

 private:
  std::ostream& err_;
};

class NoLauncher : public Launcher {
 public:
  bool StartDetached(const std::string&, const std::vector<std::string>&, const std::string&,
                     std::string* reason) override {
    if (reason) *reason = "not available while listing textures";
    return false;
  }
};
class NoWaiter : public Waiter {
 public:
  void Wait(int) override {}
};
class NoEvents : public EventPump {
 public:
  void ProcessEvents() override {}
  void SetBusy(bool) override {}
};
class NoAssociation : public Association {
 public:
  std::string AssociateMapFiles() override { return "not available while listing textures"; }
  std::string UnassociateMapFiles() override { return "not available while listing textures"; }
};

// A folder of its own for the list file, so that listers running side by side never share one;
// removed with the object.
class PrivateFolder {
 public:
  explicit PrivateFolder(const fs::path& parent) {
    std::random_device random;
    for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
      fs::path candidate = parent / ("yelto_fe-" + std::to_string(random()) + std::to_string(random()));
      std::error_code ec;
      if (fs::create_directory(candidate, ec)) {
        fs::permissions(candidate, fs::perms::owner_all, ec);
        path_ = candidate;
      }
    }
  }
  ~PrivateFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct Command {
  std::string source, game;
};

bool ParseCommand(const std::vector<std::string>& arguments, Command& command) {
  bool haveSource = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--game" && i + 1 < arguments.size()) {
      command.game = arguments[++i];
      if (command.game != "Quake" && command.game != "Quake 2") return false;
    } else if (!haveSource && arguments[i] != "--game") {
      command.source = arguments[i];
      haveSource = true;
    } else {
      return false;
    }
  }
  return haveSource && !command.source.empty();
}

}  // namespace

int ListTextures(const std::vector<std::string>& arguments, SettingsStore& store, Environment& env,
                 std::ostream& out, std::ostream& err) {
  Command command;
  if (!ParseCommand(arguments, command)) {
    err << kUsage;
    return 2;
  }
  // Without --game, the game under which the source's kind is listed.
  if (command.game.empty()) command.game = EndsWithNoCase(command.source, ".wad") ? "Quake" : "Quake 2";

  DosDriveView drives(LoadDriveTable(store, env.HomeDirectory()));
  if (!drives.Resolve(command.source)) {
    err << "yelto_fe: no such file or folder: " << command.source << '\n';
    return 1;
  }
  PrivateFolder temp(env.TempDirectory());
  if (temp.path().empty()) {
    err << "yelto_fe: cannot create a folder in " << env.TempDirectory() << '\n';
    return 1;
  }

  ConsoleDialogs dialogs(err);
  NoLauncher launcher;
  NoWaiter waiter;
  NoEvents events;
  NoAssociation association;
  App app(Ports{store, drives, dialogs, launcher, waiter, events, env, association});
  app.state.TempDir = temp.path().string() + "/";
  ListBox& game = app.frmMain.GameEngine;
  for (int i = 0; i < game.count(); ++i)
    if (game.entry(i) == command.game) game.setListIndex(i);

  // What a click on the source in the window runs.
  std::string wname = command.source;
  RefreshResult refreshed = RefreshTextureList(app, wname);
  if (!refreshed.ok()) err << "yelto_fe: " << refreshed.reason << '\n';

  std::string text;
  for (const std::string& name : app.frmMain.TextureName.entries()) text.append(name).push_back('\n');
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  return refreshed.ok() && !dialogs.failed && out ? 0 : 1;
}

}  // namespace yfe
