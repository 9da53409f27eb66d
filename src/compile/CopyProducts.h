// The copy of a compiled map into the game's maps folder: the .bsp and the light files this run
// made replace the map's set there, together or not at all, under the map's name in the game.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "compile/CompilePlan.h"

namespace yfe {

// The files beside the map as they stand before a run, to tell afterwards which the run made.
class FilesBefore {
 public:
  explicit FilesBefore(const std::vector<std::string>& files);
  // Whether `file` exists and is new or was written since.
  bool MadeSince(const std::string& file) const;

 private:
  struct Seen {
    std::string path;
    std::optional<std::filesystem::file_time_type> written;
  };
  std::vector<Seen> seen_;
};

struct CopyReport {
  std::string failure;             // why nothing was copied; empty when all went in
  std::vector<std::string> notes;  // what was done, one line each, for the output
};

// Copies the plan's .bsp, once its header fits the game, and each light file that the run made
// (after `before`) into the maps folder, named plan.gameName. A light file of that name there
// that the run did not make is removed, since the engine would light the new map with it. Each
// file is staged beside its target first and all are renamed in place only when all are
// staged: on a failure (a full disk) the folder keeps its old files, and the failure says so.
CopyReport CopyProducts(const CompilePlan& plan, const FilesBefore& before);

}  // namespace yfe
