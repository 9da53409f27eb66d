/*
 * Locates Quake 2's numbered PAK files, confirms the copy with the user, and hands a WAL copy job
 * to the shared texture-making runner. GamePaks gives the archives in numeric order, and
 * MakeTextureFolder resolves the game folder before starting the background copy.
 */
#include "app/TextureFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/TextureMaking.h"
#include "common/TextProcs.h"
#include "compile/CompileDefaults.h"
#include "model/App.h"
#include "textures/WalCopy.h"

namespace yfe {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Make a Texture Folder";

// The game's PAK files in the engine's order: pak0.pak, pak1.pak, ... of its baseq2 folder.
std::vector<fs::path> GamePaks(const std::string& gameFolder) {
  const std::string base = BaseModFolder(gameFolder, CompileGame::Quake2);
  std::vector<std::pair<int, fs::path>> numbered;
  std::error_code ec;
  // With no base folder for the game there is nothing to scan; a folder that cannot be opened sets
  // ec, so the loop runs zero times and the result is also empty.
  if (base.empty()) return {};
  for (const auto& entry : fs::directory_iterator(fs::path(gameFolder) / base, ec)) {
    const std::string name = ToUpper(entry.path().filename().string());
    // Eight characters is the shortest accepted name, "PAK" plus one digit plus ".PAK"; matching
    // is done on the upper-cased name, so pak0.pak and PAK0.PAK both pass.
    if (name.size() < 8 || name.rfind("PAK", 0) != 0 || name.substr(name.size() - 4) != ".PAK") continue;
    const std::string digits = name.substr(3, name.size() - 7);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    // Only the first six digits are parsed, which keeps stoi within int range: "PAK1234567.PAK"
    // sorts as 123456.
    numbered.emplace_back(std::stoi(digits.substr(0, 6)), entry.path());
  }
  // Pairs sort by number first, so pak2.pak comes before pak10.pak, where a sort by name would
  // reverse them.
  std::sort(numbered.begin(), numbered.end());
  std::vector<fs::path> paks;
  for (auto& [number, path] : numbered) paks.push_back(std::move(path));
  return paks;
}

}  // namespace

void MakeTextureFolder(App& app) {
  if (TextureMakingRuns(app)) return;
  std::string game = GameFolderFor(app, CompileGame::Quake2);
  // The dialog appears only when the known folder does not hold Quake 2; cancelling it ends the
  // command without a message.
  if (!HoldsGame(game, CompileGame::Quake2)) {
    auto chosen = app.dialogs().ChooseFolder("Quake 2 Game Folder (the folder that holds baseq2)",
                                             game.empty() ? app.ports.env.HomeDirectory() : game);
    if (!chosen) return;
    // A folder chosen in DOS form is turned into its host path; otherwise the text is used as
    // given.
    game = app.drives().HostPath(*chosen).value_or(fs::path(*chosen)).string();
  }
  std::vector<fs::path> paks = GamePaks(game);
  if (paks.empty()) {
    app.dialogs().MessageBox("No PAK file was found in " + (fs::path(game) / "baseq2").string() +
                                 ". Choose the Quake 2 folder that holds baseq2 with its pak0.pak.",
                             kTitle, MsgIcon::Information, MsgButtons::OK);
    return;
  }
  const fs::path folder = EditorFolder(app) / "TEXTURES";  // a short name DOS opens
  // The question gives the DOS path and the host path when a drive holds the folder, else only the
  // host path.
  const auto dos = app.drives().ToDos(folder);
  std::string question = "Copy the .wal textures of " + std::to_string(paks.size()) +
                         (paks.size() == 1 ? " PAK file" : " PAK files") + " of " + game + " into " +
                         (dos ? *dos + " (" + folder.string() + ")" : folder.string()) +
                         " and add that folder to the texture sources?";
  if (app.dialogs().MessageBox(question, kTitle, MsgIcon::Query, MsgButtons::YesNo) != MsgResult::Yes) return;
  StartTextureMaking(app, {kTitle, "No texture folder was made:", "The texture folder"},
                     [request = WalCopyRequest{std::move(paks), folder}](const MakingProgress& progress) {
                       const WalCopyReport report = CopyWalTextures(request, progress);
                       return MadeTextures{report.ok(), report.cancelled,
                                           WithSkipped(report.outcome.Describe(), report.skipped), report.Text(),
                                           request.destination};
                     });
}

}  // namespace yfe
