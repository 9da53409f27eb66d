// Writing a whole file so that it is replaced whole or not at all: a temporary file beside the
// target, flushed to the disk, renamed over it.
#pragma once
#include <filesystem>
#include <string_view>

#include "common/Outcome.h"

namespace yfe {

// Whether a write waits until the data is on the disk: settings and CFG files do; a scratch
// file that lives only while the program reads it back (the texture list file) need not, and
// skipping the flush spares tens of milliseconds on a busy disk.
enum class Flush { ToDisk, Scratch };

// Writes `contents` to the host file `target` atomically. A target the user may not write is
// refused with the system's reason, as an editor would, instead of being replaced; a target that
// is a symbolic link is written through to the file it names (beside that file), so the link
// stays a link. The new file keeps the old one's permissions. On any failure the target is
// left as it was and no temporary file remains; the outcome names `target`.
Outcome WriteFileAtomic(const std::filesystem::path& target, std::string_view contents,
                        Flush flush = Flush::ToDisk);

// A copy of a file staged beside its target under a temporary name, to be renamed over the
// target by Commit, so that several files can be replaced together: each staged first, then
// each committed. A staged copy that is not committed is removed. Targets are taken as
// WriteFileAtomic takes them (refused when the user may not write them, written through a link).
class StagedCopy {
 public:
  StagedCopy() = default;
  ~StagedCopy();
  StagedCopy(StagedCopy&& other) noexcept;
  StagedCopy& operator=(StagedCopy&& other) noexcept;
  StagedCopy(const StagedCopy&) = delete;
  StagedCopy& operator=(const StagedCopy&) = delete;

  // Copies `source` to a temporary file beside `target`, flushed to the disk. On failure
  // (a full disk) nothing remains of it; the outcome names `target`.
  Outcome Stage(const std::filesystem::path& source, const std::filesystem::path& target);
  // Renames the staged copy over its target; the outcome names the target.
  Outcome Commit();

 private:
  void Discard();
  std::filesystem::path temp_, file_, target_;
};

}  // namespace yfe
