// A texture source made in the background (a WAD of Quake textures, a folder of Quake 2's .WAL
// files): the progress window with Cancel while it is made, then the made file or folder added
// to the texture sources (or read afresh when listed already) and the report shown.
#pragma once
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/CompileSettings.h"

namespace yfe {

class App;

// What a making came to.
struct MadeTextures {
  bool ok = false, cancelled = false;
  std::string failure;             // why nothing was made
  std::string report;              // what was made, from where, for the user
  std::filesystem::path made;      // the WAD file or the folder, a host path
};

// The making's texts: the windows' title, and the leads of the failure and of the report.
struct MakingTexts {
  std::string title;   // "Make a Texture WAD"
  std::string failed;  // "No texture WAD was written:"
  std::string made;    // "The texture WAD"
};

// Called by the work before each step; false: the user cancelled.
using MakingProgress = std::function<bool(std::size_t done, std::size_t total, const std::string& what)>;
// Runs on a thread of its own: it must not touch window models.
using MakingWork = std::function<MadeTextures(const MakingProgress& progress)>;

// `why`, followed by what was skipped, grouped by reason: one line per reason, naming up to
// three of the things skipped for it and counting the rest.
template <class Skipped>
std::string WithSkipped(std::string why, const std::vector<Skipped>& skipped) {
  std::vector<std::pair<std::string, std::vector<std::string>>> reasons;  // in the order first met
  for (const auto& skip : skipped) {
    auto same = std::find_if(reasons.begin(), reasons.end(), [&](const auto& r) { return r.first == skip.why; });
    if (same == reasons.end()) same = reasons.insert(reasons.end(), {skip.why, {}});
    same->second.push_back(skip.what);
  }
  constexpr std::size_t kMostNamed = 3;
  for (const auto& [reason, whats] : reasons) {
    why += "\n";
    for (std::size_t i = 0; i < whats.size() && i < kMostNamed; ++i) why += (i ? ", " : "") + whats[i];
    if (whats.size() > kMostNamed) why += " and " + std::to_string(whats.size() - kMostNamed) + " more";
    why += ": " + reason;
  }
  return why;
}

// The game's folder as the Compile panel holds it, else the one its settings find.
std::string GameFolderFor(App& app, CompileGame game);
// The editor's folder, on a drive DOS opens; the home when the editor's folder names none.
std::filesystem::path EditorFolder(App& app);

// True while a making runs; another is not started then.
bool TextureMakingRuns(App& app);
// Starts `work` and shows its progress; returns once the progress window has closed.
void StartTextureMaking(App& app, MakingTexts texts, MakingWork work);
// The tick of tmrWadMaking: the progress shown; once the making has ended, what it came to.
void TextureMakingTick(App& app);
// The progress window's Cancel: the making stops and leaves nothing made.
void CancelTextureMaking(App& app);

}  // namespace yfe
