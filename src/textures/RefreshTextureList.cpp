// RefreshTextureList: which reader lists a source, by its ending and the game, and the
// directory branch that walks a tree of .WAL files.
#include "model/App.h"
#include "common/TextProcs.h"
#include "textures/DirDiver.h"
#include "textures/Textures.h"

namespace yfe {

namespace {

// One refresh at a time: a refresh asked for while another lets window events run is refused.
class RefreshScope {
 public:
  explicit RefreshScope(App& app) : app_(app) {
    app_.state.RefreshingTextures = true;
    app_.ports.events.SetBusy(true);
  }
  ~RefreshScope() {
    app_.ports.events.SetBusy(false);
    app_.state.RefreshingTextures = false;
  }
  RefreshScope(const RefreshScope&) = delete;
  RefreshScope& operator=(const RefreshScope&) = delete;

 private:
  App& app_;
};

std::string LastFourUpper(const std::string& text) {
  return ToUpper(text.size() > 4 ? std::string_view(text).substr(text.size() - 4) : std::string_view(text));
}

// Lists the .WAL files of the folder that `wname` ends in, and below it; `wname` becomes that
// folder, ending with a backslash.
RefreshResult DirectoryBranch(App& app, std::string& wname) {
  ReplaceAll(wname, "/", "\\");
  std::string file;
  SplitPath(wname, file);
  auto host = wname.empty() ? std::nullopt : app.drives().Resolve(wname);
  std::error_code ec;
  if (!host || !std::filesystem::is_directory(*host, ec))
    return {RefreshResult::Missing, "No readable folder: " + (wname.empty() ? file : wname)};

  ListBox& names = app.frmMain.TextureName;
  const std::string kept = names.text();
  names.Clear();
  names.setText("");
  names.setText(kept);
  DirWalk walk(app, wname, *host);
  walk.Run();
  names.SetEntries(std::move(walk.names()));
  return {};
}

}  // namespace

RefreshResult RefreshTextureList(App& app, std::string& wname) {
  if (app.state.RefreshingTextures) return {RefreshResult::Refused, "Another texture list is still being read"};
  RefreshScope scope(app);
  if (LastFourUpper(wname) == ".WAD") {
    if (RefreshResult read = GetWADTextures(app, wname); !read.ok()) return read;
  }
  if (app.frmMain.GameEngine.text() == "Quake 2") {
    std::string ending = LastFourUpper(wname);
    if (ending == ".WAL") {
      std::string file;
      SplitPath(wname, file);
    } else if (ending == ".PAK") {
      if (RefreshResult read = GetPAKTextures(app, wname); !read.ok()) return read;
    } else if (RefreshResult walked = DirectoryBranch(app, wname); !walked.ok()) {
      return walked;
    }
  }
  ReplaceAll(wname, "\\", "/");
  return {};
}

void ReportRefreshFailure(App& app, const std::string& source, const RefreshResult& result) {
  if (result.status != RefreshResult::Failed) return;
  app.dialogs().MessageBox(JoinCrLf({kLoadFailedMessage + source, result.reason}), "Error!", MsgIcon::Warning,
                           MsgButtons::OK);
}

}  // namespace yfe
