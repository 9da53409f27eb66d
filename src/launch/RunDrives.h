// The DOS drives of one run: the drive table, a letter for each host folder that the run needs
// but no drive shows under names DOS opens, and the run's own drive, where a file whose name
// DOS cannot open gets a short name of the front end's own (a link to the user's file, so the
// editor's saves land in it).
#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/DosDriveView.h"

namespace yfe {

// What a path is to DOS: a folder to change to, a program to run, or a map for the editor (a
// relative map path is taken from the current directory).
enum class DosPathKind { Folder, Program, Map };

// A name in the run's own drive and the user's file it stands for.
struct RunLink {
  std::string name;
  std::filesystem::path target;
};

// Besides the links, the run's own drive holds the run's copy of the batch file and the mark
// that DOSBox has reached it.
inline constexpr const char* kRunBatchName = "Yelto_fe.bat";
inline constexpr const char* kRunReadyName = "STARTED";
// What the mounts of the run's [autoexec] print, kept off the screen.
inline constexpr const char* kRunMountLogName = "MOUNTS.LOG";

class RunDrives {
 public:
  RunDrives(const DosDriveView& drives, std::string currentDirectory);

  // The DOS form of a path, one that DOS opens whenever the front end can choose it:
  // - a DOS path whose names DOS opens stays as it is, as does any text that is not a path to
  //   an existing file or folder (a relative path that is not a map, a DOS path to nothing or
  //   on an unmapped letter);
  // - a host path on a drive becomes its DOS path when DOS opens its names there;
  // - otherwise an existing file whose own name DOS cannot open gets a name in the run's own
  //   drive, and a folder that no drive shows under names DOS opens is mounted on the first
  //   free letter from C: on.
  // A folder's form ends with a backslash. nullopt when no letter is left.
  std::optional<std::string> DosForm(const std::string& path, DosPathKind kind);

  // Every folder DOSBox mounts for the run by letter, the run's own drive aside.
  const DosDriveView::Table& Mounts() const { return mounts_.table(); }
  // The letter of the run's own drive: the last one that the table leaves free; 0 when none is.
  char RunLetter() const { return runLetter_; }
  // The names given in the run's own drive, in the order they were given.
  const std::vector<RunLink>& Links() const { return links_; }

 private:
  std::optional<std::string> DosTextForm(const std::string& path, DosPathKind kind);
  std::optional<std::string> Place(const std::filesystem::path& host, DosPathKind kind);
  // Whether DOS opens `dos` (a form of `host` on a mounted drive) as it stands.
  bool Opens(const std::string& dos, const std::filesystem::path& host) const;
  // Whether another entry of the folder of `host` has the same name in upper case (DOSBox then
  // gives one of the two an alias).
  bool HasCaseTwin(const std::filesystem::path& host) const;
  std::optional<std::string> Mount(const std::filesystem::path& folder);
  std::optional<std::string> Link(const std::filesystem::path& target);

  DosDriveView drives_;  // the drive table, through which DOS paths are read
  DosDriveView mounts_;  // the table and the run's further mounts
  std::string currentDirectory_;
  char runLetter_ = 0;
  std::vector<RunLink> links_;
  std::set<std::string> taken_;  // names of the run's own drive
};

}  // namespace yfe
