#include "app/TextureWad.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "app/TextureMaking.h"
#include "common/TextProcs.h"
#include "model/App.h"
#include "model/FileKinds.h"
#include "textures/WadMaking.h"

namespace yfe {

namespace {

namespace fs = std::filesystem;

const PictureReader* pictureReader = nullptr;

// The textures selected in the browser while the dialog shows them, and the line of its source
// list that stands for them. The line is no host path (those begin with '/'), so it is told
// apart from the other sources by its text; removing it drops them from the making.
struct BrowserSelection {
  std::vector<ChosenTexture> textures;
  std::string line;
};
BrowserSelection browserSelection;

constexpr const char* kTitle = "Make a Texture WAD";

// TEXTURES.WAD in the editor's folder (a short name on a drive, so DOS opens it), or the first
// of TEXTURE1.WAD to TEXTURE9.WAD that does not exist yet.
std::string DefaultWadFile(App& app) {
  const fs::path folder = EditorFolder(app);
  std::error_code ec;
  fs::path file = folder / "TEXTURES.WAD";
  for (char n = '1'; fs::exists(file, ec) && n <= '9'; ++n) file = folder / (std::string("TEXTURE") + n + ".WAD");
  return file.string();
}

// A path as a file dialog gives it (DOS or host), as a host path.
std::string HostOf(App& app, const std::string& path) {
  const auto host = app.drives().HostPath(path);
  return host ? host->string() : path;
}

void AddSource(App& app, const std::string& hostPath) {
  ListBox& list = app.frmMakeWad.lstWadSources;
  for (int i = 0; i < list.count(); ++i)
    if (list.entry(i) == hostPath) return;
  list.AddItem(hostPath);
  list.setListIndex(list.count() - 1);
}

void Tell(App& app, const std::string& text, MsgIcon icon) {
  app.dialogs().MessageBox(text, kTitle, icon, MsgButtons::OK);
}

WadMakingRequest RequestOf(App& app) {
  const FrmMakeWad& d = app.frmMakeWad;
  WadMakingRequest request;
  request.output = d.txtWadFile.text();
  for (int i = 0; i < d.lstWadSources.count(); ++i) {
    const std::string& source = d.lstWadSources.entry(i);
    if (!browserSelection.line.empty() && source == browserSelection.line) request.chosen = browserSelection.textures;
    else request.sources.emplace_back(source);
  }
  request.paletteFile = d.txtWadPalette.text();
  request.pictures = pictureReader;
  return request;
}

// Makes the WAD in the background; the report counts the textures and names their sources.
void StartMaking(App& app, WadMakingRequest request) {
  StartTextureMaking(app, {kTitle, "No texture WAD was written:", "The texture WAD"},
                     [request = std::move(request)](const MakingProgress& progress) {
                       const WadMakingReport report = MakeWad(request, progress);
                       return MadeTextures{report.ok(), report.cancelled,
                                           WithSkipped(report.outcome.Describe(), report.skipped), report.Text(),
                                           request.output};
                     });
}

// Shows the dialog with the sources it lists already; Make starts the making.
void ShowMakeWadDialog(App& app) {
  FrmMakeWad& d = app.frmMakeWad;
  d.txtWadFile.setText(DefaultWadFile(app));
  d.txtWadPalette.setText("");
  d.accepted = false;
  d.Show();
  app.dialogs().ShowModal(d);
  std::optional<WadMakingRequest> request;
  if (d.accepted) request = RequestOf(app);
  browserSelection = {};
  if (request) StartMaking(app, std::move(*request));
}

}  // namespace

void SetWadPictureReader(const PictureReader* reader) { pictureReader = reader; }

void MakeTextureWad(App& app) {
  if (TextureMakingRuns(app)) return;
  browserSelection = {};
  app.frmMakeWad.lstWadSources.Clear();
  const std::string game = GameFolderFor(app, CompileGame::Quake);
  if (!game.empty()) AddSource(app, game);
  ShowMakeWadDialog(app);
}

void MakeTextureWadOf(App& app, std::vector<ChosenTexture> chosen) {
  if (TextureMakingRuns(app) || chosen.empty()) return;
  const std::size_t count = chosen.size();
  browserSelection = {std::move(chosen),
                      std::to_string(count) + (count == 1 ? " texture" : " textures") + " selected in the browser"};
  app.frmMakeWad.lstWadSources.Clear();
  AddSource(app, browserSelection.line);
  ShowMakeWadDialog(app);
}

void AddWadSourceFile(App& app) {
  FileOpenRequest request{"", "Add a Texture Source",
                          "Maps, PAK and WAD files, pictures (*.bsp;*.pak;*.wad;*.png;*.tga;*.pcx)|"
                          "*.bsp;*.pak;*.wad;*.png;*.tga;*.pcx|All Files (*.*)|*.*",
                          1, 4100};
  for (const std::string& chosen : FileOpenManyOfKind(app, FileKind::TextureSources, request))
    AddSource(app, HostOf(app, chosen));
}

void AddWadSourceFolder(App& app) {
  const ListBox& list = app.frmMakeWad.lstWadSources;
  const bool onPath = list.listIndex() >= 0 && list.entry(list.listIndex()) != browserSelection.line;
  const std::string start = onPath ? list.entry(list.listIndex()) : app.ports.env.HomeDirectory();
  if (auto chosen = app.dialogs().ChooseFolder("Add a Game Folder or a Folder of Pictures", start))
    AddSource(app, HostOf(app, *chosen));
}

void RemoveWadSource(App& app) {
  ListBox& list = app.frmMakeWad.lstWadSources;
  if (list.listIndex() >= 0) list.RemoveItem(list.listIndex());
}

void BrowseWadFile(App& app) {
  TextBox& box = app.frmMakeWad.txtWadFile;
  FileOpenRequest request{box.text(), "Texture WAD to Write", "WAD2 files (*.WAD)|*.wad", 1, 4};
  if (auto chosen = app.dialogs().FileOpen(request); chosen && !chosen->empty()) box.setText(HostOf(app, *chosen));
}

void BrowseWadPalette(App& app) {
  TextBox& box = app.frmMakeWad.txtWadPalette;
  FileOpenRequest request{box.text(), "Quake Palette", "Quake palette (*.lmp)|*.lmp|All Files (*.*)|*.*", 1, 4100};
  if (auto chosen = FileOpenOfKind(app, FileKind::TextureSources, request); chosen && !chosen->empty())
    box.setText(HostOf(app, *chosen));
}

void AcceptMakeWad(App& app) {
  FrmMakeWad& d = app.frmMakeWad;
  std::string file = Trim(d.txtWadFile.text());
  if (d.lstWadSources.count() == 0) {
    Tell(app, "Add a source first: a game folder, a map (.bsp), a PAK or WAD file, or a folder of pictures.",
         MsgIcon::Information);
    return;
  }
  if (file.empty()) {
    Tell(app, "Name the WAD file to write.", MsgIcon::Information);
    return;
  }
  if (fs::path(file).extension().empty()) file += ".WAD";
  file = HostOf(app, file);
  std::error_code ec;
  if (fs::is_directory(file, ec)) {
    Tell(app, file + " is a folder: name the WAD file to write in it.", MsgIcon::Information);
    return;
  }
  if (fs::exists(file, ec) &&
      app.dialogs().MessageBox(file + " already exists. Replace it?", kTitle, MsgIcon::Query, MsgButtons::YesNo,
                               {MsgResult::No, MsgResult::No}) != MsgResult::Yes)
    return;
  d.txtWadFile.setText(file);
  d.accepted = true;
  d.Hide();
}

}  // namespace yfe
