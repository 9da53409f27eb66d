#include "app/TextureLister.h"

#include "model/App.h"
#include "model/NullPorts.h"
#include "common/TextProcs.h"
#include "settings/DriveSettings.h"
#include "textures/Textures.h"

namespace yfe {

namespace {

constexpr const char* kUsage =
    "usage: yelto_fe --list-textures SOURCE [--game \"Quake\"|\"Quake 2\"]\n"
    "       yelto_fe --list-textures [--game \"Quake\"|\"Quake 2\"] -- SOURCE\n";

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

struct Command {
  std::string source, game;
};

// SOURCE and an optional --game GAME in either order; "--" ends the options, so a source
// whose name starts with "-" comes after it.
bool ParseCommand(const std::vector<std::string>& arguments, Command& command) {
  bool haveSource = false, optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument == "--game" && i + 1 < arguments.size()) {
      command.game = arguments[++i];
      if (command.game != "Quake" && command.game != "Quake 2") return false;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      return false;
    } else if (!haveSource) {
      command.source = argument;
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
  ConsoleDialogs dialogs(err);
  NoLauncher launcher("not available while listing textures");
  NoWaiter waiter;
  NoEvents events;
  NoAssociation association("not available while listing textures");
  App app(Ports{store, drives, dialogs, launcher, waiter, events, env, association});
  // The names come from the readers in memory: no list file is written or read.
  app.state.ReadNamesInMemory = true;
  app.state.TempDir = env.TempDirectory() + "/";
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
