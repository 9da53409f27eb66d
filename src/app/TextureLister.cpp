#include "app/TextureLister.h"

#include <filesystem>

#include "app/TextureNotices.h"
#include "common/NameOrder.h"
#include "common/TextProcs.h"
#include "settings/DriveSettings.h"
#include "textures/Textures.h"

namespace yfe {

namespace {

constexpr const char* kUsage =
    "usage: yelto_fe --list-textures SOURCE [--game \"Quake\"|\"Quake 2\"]\n"
    "       yelto_fe --list-textures [--game \"Quake\"|\"Quake 2\"] -- SOURCE\n";

// A notice becomes a line on standard error, as its message box would read; true when it tells
// of a failure.
bool TellNotice(const TextureNotice& notice, std::ostream& err) {
  NoticeMessage message = TextureNoticeMessage(notice);
  err << "yelto_fe: " << (message.title == "Yelto_fe" ? "" : message.title + " ") << message.text << '\n';
  return notice.kind != TextureNotice::ListFull;
}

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

// A WAD, PAK or BSP source is a regular file (a link to one too); any other source is a folder of
// .WAL files. A FIFO, a device or a folder named like an archive lists nothing and is refused
// before anything opens it.
bool IsListableSource(const std::filesystem::path& host, const std::string& source) {
  std::error_code error;
  const auto type = std::filesystem::status(host, error).type();
  if (type == std::filesystem::file_type::regular) return true;
  const bool archive =
      EndsWithNoCase(source, ".wad") || EndsWithNoCase(source, ".pak") || EndsWithNoCase(source, ".bsp");
  return !archive && type == std::filesystem::file_type::directory;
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
  if (command.game.empty())
    command.game = EndsWithNoCase(command.source, ".wad") || EndsWithNoCase(command.source, ".bsp") ? "Quake" : "Quake 2";

  DosDriveView drives(LoadDriveTable(store, env.HomeDirectory()));
  const auto host = drives.Resolve(command.source);
  if (!host) {
    err << "yelto_fe: no such file or folder: " << command.source << '\n';
    return 1;
  }
  if (!IsListableSource(*host, command.source)) {
    err << "yelto_fe: not a regular file: " << command.source << '\n';
    return 1;
  }
  // What a click on the source in the window lists; the names come from the readers in memory:
  // no list file is written or read.
  std::string tempDir = env.TempDirectory() + "/";
  TextureReading reading{drives, env, command.game, true, tempDir, {}, {}};
  std::string wname = command.source;
  // A folder is walked itself, relative or not, and names its textures from itself: the window's
  // refresh takes the last part of its text for a file in the folder (the dialog's choice), so
  // the folder's text ends with a separator here.
  std::error_code error;
  if (std::filesystem::is_directory(*host, error) && wname.back() != '/' && wname.back() != '\\') wname += '/';
  RefreshResult refreshed = ListSourceTextures(reading, wname);
  bool failed = false;
  for (const TextureNotice& notice : refreshed.notices) failed = TellNotice(notice, err) || failed;
  if (!refreshed.ok()) err << "yelto_fe: " << refreshed.reason << '\n';

  // In the order of the window's sorted list.
  std::vector<std::string> names = std::move(refreshed.names).value_or(std::vector<std::string>{});
  SortNames(names);
  std::size_t length = 0;
  for (const std::string& name : names) length += name.size() + 1;
  std::string text;
  text.reserve(length);
  for (const std::string& name : names) text.append(name).push_back('\n');
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  return refreshed.ok() && !failed && out ? 0 : 1;
}

}  // namespace yfe
